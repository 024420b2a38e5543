#include "engine/zeilenrechnung.h"

#include "catalogue/melder.h"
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

#include <utility>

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
    return text.contains(QChar(0x2026)) || fEnthältTeil(text, u"...");
}

// The formula box text for the line as written, fitted to the box, its blanks at either
// end trimmed; the font goes into the display. The same line and width as the last
// fitting of this line evaluation take its text and font.
QString fGepassteFormel(Rechenkern& k, const QString& original, Zeilenanzeige& a) {
    Formelpassung& p = k.auswertung.LetztePassung;
    if (!p.Gültig || p.Original != original || p.Breite != a.Formelbreite) {
        p.Text = fOhneRandBlanks(fPasseFormelBreiteAn(k.dienste, k.anzeige, fWiederhergestellteFormel(original), a));
        p.Original = original;
        p.Breite = a.Formelbreite;
        p.Schrift = a.Formelschrift;
        p.Fett = a.FormelFett;
        p.Gültig = true;
    }
    a.Formelschrift = p.Schrift;
    a.FormelFett = p.Fett;
    return p.Text;
}

// The reset of one computation.
void SetzeZurück(Rechenkern& k) {
    if (!k.zeilen.KompModus)
        for (QString& t : k.auswertung.Originalformel) t.clear();
    k.auswertung.BedingungMerker.clear();
}

// A false condition: the line's boxes turn cyan and its values are none of this
// computation; a plain "@" empties the later lines and ends the run on line 27.
void FalscheBedingung(Rechenkern& k, qint16& nIndex, bool teil) {
    const int n = nIndex;
    Zeilenanzeige& a = k.anzeigesatz.Zeile;
    if (!teil) SetzeFormeltext(a, k.auswertung.Originalformel[n]);
    // A condition that could not be read is an error of this line, which the caller
    // marks red; were it taken as false, a plain "@" would end the run on line 27,
    // empty the later results and leave the error on line 27.
    if (k.melder.FehlerAnzahl != 0) return;
    a.Resultatfarbe = FarbeCyan;
    a.Komponentenfarbe = FarbeCyan;
    a.Formelfarbe = FarbeCyan;
    k.protokoll.ZeileOhneLaufwert[static_cast<std::size_t>(n)] = true;
    if (k.auswertung.NurZeileÜberspringen) return;   // only this line is skipped
    // The rest of the sheet is not computed: later results go.
    SetzeResultattext(a, QString());
    a.Resultatfarbe = FarbeCyan;
    if (n + 1 < k.anzeigesatz.GeleertAb) k.anzeigesatz.GeleertAb = n + 1;
    for (int i = n + 1; i <= LetzteZeile; ++i) k.protokoll.ZeileOhneLaufwert[static_cast<std::size_t>(i)] = true;
    nIndex = LetzteZeile;
}

// The evaluation of line nIndex for its formula or a part formula (teil: the formula box
// keeps its text).
void RechneZeile(Rechenkern& k, qint16& nIndex, const QString& formel, bool teil) {
    if (nIndex < 0) {
        SetzeZurück(k);
        return;
    }
    if (nIndex > LetzteZeile) return;
    const int n = nIndex;
    Zeilenanzeige& a = k.anzeigesatz.Zeile;

    // The line and its working text.
    k.melder.FormelNummer = nIndex;
    QString text = formel;

    // Condition: the complex lexer's nested evaluations keep the line's condition.
    if (k.zeilen.KompModus) {
        k.auswertung.Bedingung = k.auswertung.BedingungMerker;
    } else {
        k.auswertung.Bedingung.clear();
        LeereErstenEintrag(a);
        // Every line reads its own desired unit, also one whose result box is hidden
        // (a complex line, a line below the visible rows): else it would show its
        // result in the desired unit of the line computed before it.
        k.auswertung.FormelWunschEinheit = fWunschEinheit(k, text);
    }

    // Substitute formula, once per line and computation; nested evaluations of the
    // line find the text as written kept and skip it.
    if (k.auswertung.Originalformel[n].isEmpty() && !text.isEmpty()) {
        SichereZeilenWerte(k.zeilen, k.auswertung, -1, n);
        k.auswertung.ResultatMerker = a.Resultattext;
        a.KomponentenSichtbar = false;
        text = fErsatzFormel(k, text, n);
        SetzeResultattext(a, k.auswertung.ResultatMerker);
        SichereZeilenWerte(k.zeilen, k.auswertung, 0, n);
    }

    // Condition after the first "@".
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        k.auswertung.BedingungMerker = text.mid(at);
        k.auswertung.Bedingung = k.auswertung.BedingungMerker;
        text.truncate(at);
        if (!fBedingungenAuswerten(k, k.auswertung.Bedingung, n)) {
            FalscheBedingung(k, nIndex, teil);
            return;
        }
    }

    // The label with its title and desired-unit marks goes.
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    if (gleich >= 0) text = text.mid(gleich + 1);

    // Display notation without blanks; polar and normal literals in bracket form.
    text = fOhneAlleBlanks(fAnzeigeNotation(text));
    text = fFormLexer(k, text, n);

    // Bracketed line references take the values of their lines.
    if (fIstVariablenKlammer(k, text)) text = fSetzeVariablenTeileInFormel(k, n, text);

    // Ranges of lines become sums.
    int durchläufe = 0;
    while (durchläufe < MaxVonBisDurchläufe && fHatVonBis(text)) {
        text = fVonBisSumme(text);
        ++durchläufe;
    }
    if (durchläufe == MaxVonBisDurchläufe)
        k.dienste.Meldung(QStringLiteral("VonBis-Syntax '<§n...m>' oder '<(±§n…m)>' erwartet!"), k.Programmtitel);

    // The preparation reads the prepared text; an operand's Enter handling judges it.
    if (k.zeilen.KompModus) k.auswertung.VorbereiteterOperand = text;
    NormiereFormeltext(k, text);

    // A formula with the imaginary mark goes to the complex lexer; any other
    // hides the component list.
    if (text.contains(QLatin1Char('!'))) {
        QString komplex = text;
        komplex.replace(QLatin1Char('!'), QChar(0x00A1));   // "¡"
        KompLexer(k, komplex);
    } else {
        a.KomponentenSichtbar = false;
    }

    // Evaluation, storing component 0 and showing it.
    AusdruckAuswerten(k);

    // The box shows the line as the user wrote it.
    // (A part formula leaves the box alone; its font is fitted all the same.)
    if (!k.zeilen.KompModus) {
        const QString angepasst = fGepassteFormel(k, k.auswertung.Originalformel[n], a);
        if (!teil) SetzeFormeltext(a, angepasst);
    }

    // A line with errors is coloured red by the caller.
    if (k.melder.FehlerAnzahl != 0) return;

    // Colours of a valid line.
    if (fEnthältTeil(a.Formeltext, u"?="))
        a.Formelfarbe = FarbeGelb;
    else if (fEnthältTeil(a.Formeltext, u"#="))
        a.Formelfarbe = FarbeGrün;
    else
        a.Formelfarbe = FarbeWeiss;
    a.Resultatfarbe = FarbeWeiss;
    a.ResultatGesperrt = false;
}

// Enter's judgement of line zeile by its formula box text (for an operand its prepared
// text, as the box would show it).
Zeilenurteil fEnterUrteil(Rechenkern& k, int zeile, const QString& kastentext) {
    Zeilenurteil u;
    if (k.melder.FehlerAnzahl <= 0) {
        if (fGleichAmEnde(kastentext)) u.Formelfarbe = SystemfarbeMenü;
    } else {
        u.Formelfarbe = FarbeRot;
        u.ResultatGesperrt = true;
        k.zeilen.ZeileFehlerhaft[zeile] = true;
    }
    if (kastentext.isEmpty()) u.ResultatGesperrt = true;
    return u;
}

// The Enter steps of line zeile with its formula (or a complex operand as its formula) on
// the display of the line being evaluated: errors reset, the initial value, the reset of
// one computation, the evaluation, and the judgement of the line the run ended on, which
// the display takes when it is this line. (An operand holds no condition, so its run stays
// on its line.) The judgement error count is left for the caller to read.
Zeilenurteil EnterSchritte(Rechenkern& k, qint16& zeile, const QString& formel, bool operand,
                           const QString& letzteFormel) {
    const int n = zeile;
    k.melder.FehlerAnzahl = 0;
    k.zeilen.ZeileFehlerhaft[n] = false;
    InitialisiereResultat(k, n, formel);
    qint16 zurücksetzen = -3;
    RechneZeile(k, zurücksetzen, QString(), operand);
    // A line's own evaluation fits its formula box anew after the initial value's.
    if (!operand) k.auswertung.LetztePassung.Gültig = false;
    RechneZeile(k, zeile, formel, operand);

    Zeilenanzeige& a = k.anzeigesatz.Zeile;
    const QString& kastentext =
        operand ? k.auswertung.VorbereiteterOperand : (zeile == n ? a.Formeltext : letzteFormel);
    const Zeilenurteil u = fEnterUrteil(k, zeile, kastentext);
    if (zeile == n) {
        a.Formelfarbe = u.Formelfarbe;
        a.ResultatGesperrt = u.ResultatGesperrt;
    }
    return u;
}

}  // namespace

Zeilenlauf KernRechneFormel(Rechenkern& k, qint16 nIndex, const QString& formel, Zeilenanzeige anzeige) {
    Anzeigesatz& satz = k.anzeigesatz;
    k.auswertung.LetztePassung.Gültig = false;
    std::swap(satz.Zeile, anzeige);
    satz.GeleertAb = ZeilenAnzahl;
    qint16 zeile = nIndex;
    RechneZeile(k, zeile, formel, false);
    std::swap(satz.Zeile, anzeige);
    return Zeilenlauf{std::move(anzeige), zeile, satz.GeleertAb, {}};
}

void RechneTeilformel(Rechenkern& k, qint16& nIndex, const QString& Teilformel) {
    RechneZeile(k, nIndex, Teilformel, true);
}

Zeilenlauf KernZeilenEnter(Rechenkern& k, int n, const QString& formel, Zeilenanzeige anzeige, const QString& letzteFormel) {
    Anzeigesatz& satz = k.anzeigesatz;
    k.auswertung.LetztePassung.Gültig = false;
    std::swap(satz.Zeile, anzeige);
    satz.GeleertAb = ZeilenAnzahl;
    qint16 zeile = static_cast<qint16>(n);
    const Zeilenurteil urteil = EnterSchritte(k, zeile, formel, false, letzteFormel);
    std::swap(satz.Zeile, anzeige);
    return Zeilenlauf{std::move(anzeige), zeile, satz.GeleertAb, urteil};
}

void OperandEnter(Rechenkern& k, int n, const QString& Operand) {
    if (n < 0 || n > LetzteZeile) return;
    qint16 zeile = static_cast<qint16>(n);
    EnterSchritte(k, zeile, Operand, true, QString());
}

}  // namespace velkor
