// Conditions of a formula line: comparisons joined by "&" and "®", each evaluated
// as a formula in the same line, whose state is saved before and put back after.
#include "engine/bedingungen.h"

#include "catalogue/melder.h"
#include "engine/komplexlexer.h"
#include "engine/zeilenrechnung.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

// The one-character operators the word forms become; "&" and "=" stand for themselves, and "‹" and
// "›" combine into "‹=", "›=" and "‹›".
const QChar Nicht(0x00AC);         // "¬"
const QChar Oder(0x00AE);          // "®"
const QChar Kleiner(0x2039);       // "‹"
const QChar Grösser(0x203A);       // "›"
const QChar Trema(0x00A8);         // "¨"

struct Wortform {
    const char16_t* wort;
    const char16_t* zeichen;
};

// The word forms of the operators, in the order they are replaced.
constexpr Wortform Wortformen[] = {
    {u".NOT.", u"¬"}, {u".Not.", u"¬"}, {u".not.", u"¬"},
    {u".AND.", u"&"}, {u".And.", u"&"}, {u".and.", u"&"},
    {u".OR.", u"®"},  {u".Or.", u"®"},  {u".or.", u"®"},
    {u".LT.", u"‹"},  {u".lt.", u"‹"},
    {u".EQ.", u"="},  {u".eq.", u"="},
    {u".GT.", u"›"},  {u".gt.", u"›"},
    {u".LE.", u"‹="}, {u".le.", u"‹="},
    {u".GE.", u"›="}, {u".ge.", u"›="},
    {u".NE.", u"‹›"}, {u".ne.", u"‹›"},
};

// The two visibility flags are kept in ZeilenZustand as these texts, and the restore turns them
// back by comparing with "True".
QString fWahrText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// Evaluates one side of a comparison in line n: its value (the modulus of a complex
// or vector value) and its unit.
void WerteSeiteAus(Rechenkern& k, const QString& seite, int n, double& wert, QString& einheit) {
    // RechneTeilformel overwrites the tables of line n with the side's result, so
    // fBedingungenAuswerten saves that line before and restores it after. The unit is always that
    // of component 0, and the modulus is taken only when components are shown and component 1 is
    // not empty.
    qint16 zeile = static_cast<qint16>(n);
    RechneTeilformel(k, zeile, seite);
    const Zeilentabellen& zeilen = k.zeilen;
    wert = fZahl(zeilen.ZeilenMasszahl[n][0]);
    einheit = zeilen.ZeilenEinheit[n][0];
    if (k.anzeigesatz.Zeile.KomponentenSichtbar && !zeilen.ZeilenMasszahl[n][1].isEmpty()) {
        const double y = fZahl(zeilen.ZeilenMasszahl[n][1]);
        wert = fBetrag(wert, y);
    }
}

}  // namespace

// ZeilenZustand is a single save area, so a second save before the restore overwrites the first.
// Slots 0 to 7 hold the value and unit of components 0 to 3, and slots 8 to 12 hold the desired
// unit, condition, both flags and result text. A line outside 0..LetzteZeile is neither saved nor
// restored.
void SichereZeilenZustand(Zeilentabellen& zeilen, Zeilenauswertung& auswertung, Zeilenanzeige& anzeige, int flag,
                          int n) {
    if (n < 0 || n > LetzteZeile) return;
    auto& z = auswertung.ZeilenZustand;
    if (flag != 0) {
        for (int c = 0; c <= 3; ++c) {
            z[2 * c] = zeilen.ZeilenMasszahl[n][c];
            z[2 * c + 1] = zeilen.ZeilenEinheit[n][c];
        }
        z[8] = auswertung.FormelWunschEinheit;
        z[9] = auswertung.Bedingung;
        z[10] = fWahrText(anzeige.KomponentenSichtbar);
        z[11] = fWahrText(anzeige.ResultatSichtbar);
        z[12] = anzeige.Resultattext;
        return;
    }
    for (int c = 0; c <= 3; ++c) {
        zeilen.ZeilenMasszahl[n][c] = z[2 * c];
        zeilen.ZeilenEinheit[n][c] = z[2 * c + 1];
    }
    auswertung.FormelWunschEinheit = z[8];
    auswertung.Bedingung = z[9];
    anzeige.KomponentenSichtbar = z[10] == fWahrText(true);
    anzeige.ResultatSichtbar = z[11] == fWahrText(true);
    SetzeResultattext(anzeige, z[12]);
}

// "&" pairs are folded first, so "&" binds tighter than "®", and any "1" left means true: "1&0®1"
// folds to "0®1", which contains "1". A negation is folded only directly before a single digit.
bool fWahrheitsWert(const QString& s) {
    QString t = s;
    t.remove(QLatin1Char(' '));
    t.replace(QString(Nicht) + QLatin1Char('0'), QStringLiteral("1"));
    t.replace(QString(Nicht) + QLatin1Char('1'), QStringLiteral("0"));
    ErsetzeSolangeVorhanden(t, QStringLiteral("1&1"), QStringLiteral("1"));
    ErsetzeSolangeVorhanden(t, QStringLiteral("1&0"), QStringLiteral("0"));
    ErsetzeSolangeVorhanden(t, QStringLiteral("0&1"), QStringLiteral("0"));
    ErsetzeSolangeVorhanden(t, QStringLiteral("0&0"), QStringLiteral("0"));
    return t.contains(QLatin1Char('1'));
}

// A leading "¬" is cut from the caller's own text and inverts the result; a bare "1" or "0" passes
// through as its truth value.
QString fBedingungsWert(Rechenkern& k, QString& text, int n) {
    const QString name = QStringLiteral("fBedingungsWert");
    const bool verneint = text.startsWith(Nicht);
    if (verneint) text.remove(0, 1);
    auto ergebnis = [verneint](bool wahr) { return (wahr != verneint) ? QStringLiteral("1") : QStringLiteral("0"); };
    if (text == QStringLiteral("1") || text == QStringLiteral("0")) return ergebnis(text == QStringLiteral("1"));

    qsizetype p = -1;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('=') || text[i] == Kleiner || text[i] == Grösser) {
            p = i;
            break;
        }
    if (p < 0) {
        MeldeFehler(k, name, 190, QStringLiteral("Vergleichsoperator fehlt"));
        return QString();
    }
    // Two-character operators are tried first at the first comparison sign. In "§3›=2m" the sign
    // is at 2, op becomes "›=", the left side is "§3" and the right side is "2m".
    QString op = text.mid(p, 2);
    if (op != QString(Kleiner) + QLatin1Char('=') && op != QString(Grösser) + QLatin1Char('=') &&
        op != QString(Kleiner) + Grösser)
        op = text.mid(p, 1);
    const QString links = text.left(p);
    QString rechts = text.mid(p + op.size());
    if (links.isEmpty() || rechts.isEmpty()) {
        MeldeFehler(k, name, 191, QStringLiteral("Vergleichsoperand fehlt"));
        return QString();
    }

    double a = 0, b = 0;
    QString einheitA, einheitB;
    WerteSeiteAus(k, links, n, a, einheitA);
    rechts.replace(QLatin1Char('='), QLatin1Char('#'));
    WerteSeiteAus(k, rechts, n, b, einheitB);
    // Sides whose units differ give "0" with no message, also when the comparison was negated.
    if (einheitA != einheitB) return QStringLiteral("0");

    bool wahr = false;
    // The values are compared as doubles, "=" exactly; the last branch is "‹›".
    if (op == QStringLiteral("="))
        wahr = a == b;
    else if (op == QString(Kleiner))
        wahr = a < b;
    else if (op == QString(Grösser))
        wahr = a > b;
    else if (op == QString(Kleiner) + QLatin1Char('='))
        wahr = a <= b;
    else if (op == QString(Grösser) + QLatin1Char('='))
        wahr = a >= b;
    else
        wahr = a != b;
    return ergebnis(wahr);
}

// Every return restores line n, because each comparison side is evaluated as a formula of that
// line. The first character is dropped unchecked, or the first two when the text begins with "@¨",
// which also sets NurZeileÜberspringen; the flag is cleared first so that it does not carry over
// from an earlier condition.
bool fBedingungenAuswerten(Rechenkern& k, const QString& text, int n) {
    SichereZeilenZustand(k.zeilen, k.auswertung, k.anzeigesatz.Zeile, -1, n);
    k.auswertung.NurZeileÜberspringen = false;
    QString t = text;
    if (t.startsWith(QString(QLatin1Char('@')) + Trema)) {
        k.auswertung.NurZeileÜberspringen = true;
        t.remove(0, 2);
    } else {
        t.remove(0, 1);
    }
    t.remove(QLatin1Char(' '));
    // Every word form begins with a point; each is replaced only where it stands.
    if (t.contains(QLatin1Char('.')))
        for (const Wortform& w : Wortformen)
            if (fEnthältTeil(t, QStringView(w.wort))) t.replace(QString::fromUtf16(w.wort), QString::fromUtf16(w.zeichen));

    // Each comparison becomes "1" or "0", and its joiner is kept, which builds a truth string such
    // as "1&0®1" for fWahrheitsWert.
    QString wahrheit;
    while (!t.isEmpty()) {
        const qsizetype und = t.indexOf(QLatin1Char('&'));
        const qsizetype oder = t.indexOf(Oder);
        qsizetype p = und;
        if (p < 0 || (oder >= 0 && oder < p)) p = oder;
        if (p < 0) {
            QString vergleich = t;
            wahrheit += fBedingungsWert(k, vergleich, n);
            break;
        }
        // A joiner in the first two places leaves at most one character for the comparison before
        // it; this is reported as 189, and the line is restored before false is returned.
        if (p <= 1) {
            MeldeFehler(k, QStringLiteral("fBedingungenAuswerten"), 189,
                        QStringLiteral("Bedingung erwartet, vor¸ «") + t[p] + QStringLiteral("»"));
            SichereZeilenZustand(k.zeilen, k.auswertung, k.anzeigesatz.Zeile, 0, n);
            return false;
        }
        QString vergleich = t.left(p);
        wahrheit += fBedingungsWert(k, vergleich, n);
        wahrheit += t[p];
        t = t.mid(p + 1);
    }
    const bool ergebnis = fWahrheitsWert(wahrheit);
    SichereZeilenZustand(k.zeilen, k.auswertung, k.anzeigesatz.Zeile, 0, n);
    return ergebnis;
}

}  // namespace velkor
