// The window as the engine's evaluation service for one formula line.
#include "catalogue/notation.h"
#include "engine/auswerter.h"
#include "engine/normierung.h"
#include "window/velka.h"

namespace velkor {

void Velka::RechneFormel(qint16& nIndex) {
    if (nIndex < 0) {
        // Reset of one computation.
        if (!kern.KompModus)
            for (QString& t : kern.Originalformel) t.clear();
        BedingungMerker.clear();
        return;
    }
    if (nIndex > 27) return;
    const int n = nIndex;

    // 1. The line and its working text.
    kern.FormelNummer = nIndex;
    kern.ÄnderungenSperren = true;
    QString text = TextboxFormel[n]->Text();

    // 2. Condition memo of the complex lexer, component list, desired unit of the formula (later).
    // 3. Substitute formula, once per line and computation (later).
    // 4. Condition after "@" (later).

    // 5. The label with its title and desired-unit marks goes.
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    if (gleich >= 0) text = text.mid(gleich + 1);

    // 6. Display notation without blanks; complex literals (later).
    text = fAnzeigeNotation(text);
    text.remove(QLatin1Char(' '));
    kern.ÄnderungenSperren = true;

    // 7. Line references (later).
    // 8. Ranges (later).

    // 9. The prepared text goes into the box, from where the preparation reads it.
    TextboxFormel[n]->SetText(text);
    NormiereFormeltext(kern);

    // 10. A formula with the imaginary mark goes to the complex lexer (later);
    //     any other hides the component list.
    if (!text.contains(QLatin1Char('!'))) ComboResultat[n]->SetVisible(false);

    // 11. Evaluation, storing component 0 and showing it.
    AusdruckAuswerten(kern);

    // 12. Rebuilding the box text from the line as the user wrote it (later).

    // 13. A line with errors is coloured red by the caller.
    if (kern.FehlerAnzahl != 0) return;

    // 14. Colours of a valid line.
    const QString box = TextboxFormel[n]->Text();
    if (box.contains(QStringLiteral("?=")))
        TextboxFormel[n]->SetBackColor(FarbeGelb);
    else if (box.contains(QStringLiteral("#=")))
        TextboxFormel[n]->SetBackColor(FarbeGrün);
    else
        TextboxFormel[n]->SetBackColor(FarbeWeiss);
    TextboxResultat[n]->SetBackColor(FarbeWeiss);
    TextboxResultat[n]->SetLocked(false);
}

void Velka::ZeigeResultat(qint16, const QString& ResultatText) {
    const int n = kern.FormelNummer;
    if (n < 0 || n > 27) return;
    Textfeld& box = *TextboxResultat[n];
    box.SetFontSize(ResultatText.size() > 20 ? kern.Schriftgrösse3 : kern.Schriftgrösse1);
    QString text = fAnzeigeNotation(ResultatText);
    text.replace(QStringLiteral("×"), QStringLiteral("•"));
    box.SetText(text);
}

}  // namespace velkor
