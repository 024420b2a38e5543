// The window as the engine's evaluation service for one formula line.
#include "catalogue/notation.h"
#include "engine/auswerter.h"
#include "engine/normierung.h"
#include "platform/zahltext.h"
#include "window/velka.h"

namespace velkor {

namespace {

// The formula box text rebuilt from the line as written: the expression in display
// notation, the label before the first "=" as it stands, a line whose condition
// begins before the first "=" unchanged.
QString fWiederhergestellteFormel(const QString& original) {
    const qsizetype gleich = original.indexOf(QLatin1Char('='));
    QString text;
    if (gleich < 0) {
        text = fAnzeigeNotation(original);
    } else {
        const qsizetype at = original.indexOf(QLatin1Char('@'));
        if (at >= 0 && at <= gleich)
            text = original;
        else
            text = original.left(gleich + 1) + fAnzeigeNotation(original.mid(gleich + 1));
    }
    return fOhneRandBlanks(text);
}

}  // namespace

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
    // 3. Substitute formula, once per line and computation: the line as the user
    //    wrote it is kept for rebuilding the box (the substitution of exponent and
    //    parameter groups comes later).
    if (kern.Originalformel[n].isEmpty() && !text.isEmpty()) kern.Originalformel[n] = text;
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

    // 12. The box shows the line as the user wrote it, in display notation.
    if (!kern.KompModus) TextboxFormel[n]->SetText(fWiederhergestellteFormel(kern.Originalformel[n]));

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
