// The window as the engine's evaluation service for one formula line.
#include "catalogue/notation.h"
#include "engine/auswerter.h"
#include "engine/bedingungen.h"
#include "engine/ersatzformel.h"
#include "engine/formelbreite.h"
#include "engine/formlexer.h"
#include "engine/komplexlexer.h"
#include "engine/normierung.h"
#include "engine/zeilenbezug.h"
#include "engine/zeilenkopf.h"
#include "engine/zeilenwerte.h"
#include "platform/zahltext.h"
#include "window/velka.h"

namespace velkor {

namespace {

// Ranges are expanded at most this often in one line.
constexpr int MaxVonBisDurchläufe = 10;

// The formula box text rebuilt from the line as written: the expression in display
// notation behind the label in sheet form; a line whose condition begins before the
// first "=" unchanged.
QString fWiederhergestellteFormel(const QString& original) {
    const qsizetype gleich = original.indexOf(QLatin1Char('='));
    if (gleich < 0) return fAnzeigeNotation(original);
    const qsizetype at = original.indexOf(QLatin1Char('@'));
    if (at >= 0 && at <= gleich) return original;
    return fZeilenKopfForm(original.left(gleich + 1), 0) + fAnzeigeNotation(original.mid(gleich + 1));
}

bool fHatVonBis(const QString& text) {
    return text.contains(QChar(0x2026)) || text.contains(QStringLiteral("..."));
}

}  // namespace

void Velka::RechneFormel(qint16& nIndex) { RechneZeile(nIndex, nullptr); }

void Velka::RechneTeilformel(qint16 n, const QString& Teilformel) { RechneZeile(n, &Teilformel); }

void Velka::RechneZeile(qint16& nIndex, const QString* Teilformel) {
    if (nIndex < 0) {
        // Reset of one computation.
        if (!kern.zeilen.KompModus)
            for (QString& t : kern.auswertung.Originalformel) t.clear();
        BedingungMerker.clear();
        return;
    }
    if (nIndex > LetzteZeile) return;
    const int n = nIndex;

    // The line and its working text.
    kern.melder.FormelNummer = nIndex;
    kern.auswertung.ÄnderungenSperren = true;
    QString text = Teilformel ? *Teilformel : TextboxFormel[n]->Text();

    // Condition: the complex lexer's nested evaluations keep the line's condition.
    if (kern.zeilen.KompModus) {
        kern.auswertung.Bedingung = BedingungMerker;
    } else {
        kern.auswertung.Bedingung.clear();
        ComboResultat[n]->SetList(0, QString());
        // Every line reads its own desired unit, also one whose result box is hidden
        // (a complex line, a line below the visible rows): else it would show its
        // result in the desired unit of the line computed before it.
        kern.auswertung.FormelWunschEinheit = fWunschEinheit(kern, text);
    }

    // Substitute formula, once per line and computation; nested evaluations of the
    // line find the text as written kept and skip it.
    if (kern.auswertung.Originalformel[n].isEmpty() && !text.isEmpty()) {
        SichereZeilenWerte(kern, -1, n);
        ResultatMerker = TextboxResultat[n]->Text();
        ComboResultat[n]->SetVisible(false);
        text = fErsatzFormel(kern, text, n);
        TextboxResultat[n]->SetText(ResultatMerker);
        SichereZeilenWerte(kern, 0, n);
    }

    // Condition after the first "@".
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        BedingungMerker = text.mid(at);
        kern.auswertung.Bedingung = BedingungMerker;
        text = text.left(at);
        if (!fBedingungenAuswerten(kern, kern.auswertung.Bedingung, n)) {
            kern.auswertung.ÄnderungenSperren = true;
            if (!Teilformel) TextboxFormel[n]->SetText(kern.auswertung.Originalformel[n]);
            // A condition that could not be read is an error of this line, which the
            // caller marks red; were it taken as false, a plain "@" would end the run
            // on line 27, empty the later results and leave the error on line 27.
            if (kern.melder.FehlerAnzahl != 0) return;
            TextboxResultat[n]->SetBackColor(FarbeCyan);
            ComboResultat[n]->SetBackColor(FarbeCyan);
            TextboxFormel[n]->SetBackColor(FarbeCyan);
            // The values this line stores are not from this computation.
            kern.protokoll.ZeileOhneLaufwert[static_cast<std::size_t>(n)] = true;
            if (kern.auswertung.NurZeileÜberspringen) return;   // only this line is skipped
            // The rest of the sheet is not computed: later results go.
            TextboxResultat[n]->SetText(QString());
            TextboxResultat[n]->SetBackColor(FarbeCyan);
            for (int i = n + 1; i <= LetzteZeile; ++i) {
                TextboxResultat[i]->SetText(QString());
                TextboxResultat[i]->SetBackColor(FarbeWeiss);
                ComboResultat[i]->SetVisible(false);
                kern.protokoll.ZeileOhneLaufwert[static_cast<std::size_t>(i)] = true;
            }
            nIndex = LetzteZeile;
            return;
        }
    }

    // The label with its title and desired-unit marks goes.
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    if (gleich >= 0) text = text.mid(gleich + 1);

    // Display notation without blanks; polar and normal literals in bracket form.
    text = fAnzeigeNotation(text);
    text.remove(QLatin1Char(' '));
    kern.auswertung.ÄnderungenSperren = true;
    text = fFormLexer(kern, text, n);

    // Bracketed line references take the values of their lines.
    if (fIstVariablenKlammer(kern, text)) text = fSetzeVariablenTeileInFormel(kern, n, text);

    // Ranges of lines become sums.
    int durchläufe = 0;
    while (durchläufe < MaxVonBisDurchläufe && fHatVonBis(text)) {
        text = fVonBisSumme(text);
        ++durchläufe;
    }
    if (durchläufe == MaxVonBisDurchläufe)
        kern.dienste.Meldung(QStringLiteral("VonBis-Syntax '<§n...m>' oder '<(±§n…m)>' erwartet!"), kern.Programmtitel);

    // The preparation reads the prepared text; an operand's Enter handling judges it.
    if (kern.zeilen.KompModus) VorbereiteterOperand = text;
    NormiereFormeltext(kern, text);

    // A formula with the imaginary mark goes to the complex lexer; any other
    // hides the component list.
    if (text.contains(QLatin1Char('!'))) {
        QString komplex = text;
        komplex.replace(QLatin1Char('!'), QChar(0x00A1));   // "¡"
        KompLexer(kern, komplex);
    } else {
        ComboResultat[n]->SetVisible(false);
    }

    // Evaluation, storing component 0 and showing it.
    AusdruckAuswerten(kern);

    // The box shows the line as the user wrote it.
    // (A part formula leaves the box alone; its font is fitted all the same.)
    if (!kern.zeilen.KompModus) {
        const QString formel = fPasseFormelBreiteAn(kern.dienste, kern.anzeige, kern.fenster, fWiederhergestellteFormel(kern.auswertung.Originalformel[n]), n,
                                                   TextboxFormel[n]->Width());
        if (!Teilformel) TextboxFormel[n]->SetText(fOhneRandBlanks(formel));
    }

    // A line with errors is coloured red by the caller.
    if (kern.melder.FehlerAnzahl != 0) return;

    // Colours of a valid line.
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
    const int n = kern.melder.FormelNummer;
    if (n < 0 || n > LetzteZeile) return;
    Textfeld& box = *TextboxResultat[n];
    box.SetFontSize(ResultatText.size() > 20 ? kern.anzeige.Schriftgrösse3 : kern.anzeige.Schriftgrösse1);
    QString text = fAnzeigeNotation(ResultatText);
    text.replace(QChar(u'×'), QChar(u'•'));
    box.SetText(text);
}

}  // namespace velkor
