// The component list of a complex or vector result: one of its items r, w, x, y
// shown again in a unit the user types into the list.
#include "engine/wunscheinheit.h"
#include "window/velka.h"
#include <array>

namespace velkor {

void Velka::ComboResultat_Click(int n) {
    ResultatListIndex = ComboResultat[n]->ListIndex();
}

void Velka::ComboResultat_KeyDown(int n, int& KeyCode, int) {
    Kombifeld& liste = *ComboResultat[n];
    if (KeyCode != TasteEnter) {
        liste.SetBackColor(FarbeGelb);
        return;
    }
    // The items are r, w, x, y; the stored components are x, y, r, w.
    const std::array<int, 4> komponenten{2, 3, 0, 1};
    const std::array<const char*, 4> namen{"r = ", "w = ", "x = ", "y = "};
    const bool bekannt = ResultatListIndex >= 0 && ResultatListIndex <= 3;

    QString t = liste.Text();
    const qsizetype gleich = t.indexOf(QLatin1Char('='));
    if (gleich >= 0) t = t.mid(gleich + 1);
    t.remove(QLatin1Char('?'));
    const int komponente = bekannt ? komponenten[ResultatListIndex] : 0;
    t = fWunschResultatText(kern, t, n, komponente);
    if (bekannt) liste.SetList(ResultatListIndex, QString::fromLatin1(namen[ResultatListIndex]) + t);
    // A unit that does not fit leaves the list marked as edited.
    if (kern.anzeige.WunschMassUnpassend) return;
    liste.SetBackColor(FarbeWeiss);
    liste.SetListIndex(0);
}

}  // namespace velkor
