// What the complex lexer and the formula box fitting need of the sheet: the Enter
// handling of a line for an operand, the component list of a line, the formula box's font.
#include "window/velka.h"

namespace velkor {

void Velka::OperandEnter(int n, const QString& Operand) {
    if (n < 0 || n > LetzteZeile) return;
    ZeilenEnter(n, &Operand);
}

void Velka::ZeigeKomponenten(int n, const QStringList& einträge) {
    if (n < 0 || n > LetzteZeile) return;
    Kombifeld& liste = *ComboResultat[n];
    TextboxResultat[n]->SetVisible(false);
    liste.SetVisible(true);
    liste.Clear();
    for (const QString& eintrag : einträge) liste.AddItem(eintrag);
    if (liste.ListCount() > 0) liste.SetListIndex(0);
    liste.SetBackColor(FarbeWeiss);
}

void Velka::SetzeFormelschrift(int n, double punktgrösse, bool fett) {
    if (n < 0 || n > LetzteZeile) return;
    TextboxFormel[n]->SetFontSize(punktgrösse);
    TextboxFormel[n]->SetFontBold(fett);
}

}  // namespace velkor
