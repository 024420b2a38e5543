// Steps of the evaluation of one line against their former routines, kept here verbatim
// as the reference: the same answer for many random texts made of the characters that
// decide them.
#include "catalogue/melder.h"
#include "catalogue/notation.h"
#include "engine/bedingungen.h"
#include "engine/formelbreite.h"
#include "engine/namensalphabet.h"
#include "engine/zeilenbezug.h"
#include "formelkern.h"
#include "platform/zahltext.h"
#include "testhilfe/text.h"

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace velkor::formeltest {
namespace {

// Returns true when, after blanks are removed and "(1)" is turned into "(§0)", some § is followed
// by one or two digits naming a line below ZeilenAnzahl, then ")" not followed by ">". Each §
// looks for its own next ")". Example "(2m)-(§2)": the § at 6 finds ")" at 8, the gap is 2, "2"
// passes, so the answer is true.
bool IstVariablenKlammerVorher(const QString& text) {
    const QChar Paragraph(0x00A7);
    // A text with neither § nor "(" can hold no bracketed reference, so it is refused before any
    // copying.
    if (!text.contains(Paragraph) && !text.contains(QLatin1Char('('))) return false;
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.replace(QStringLiteral("(1)"), QString(QStringLiteral("(")) + Paragraph + QStringLiteral("0)"));
    for (qsizetype s = t.indexOf(Paragraph); s >= 0; s = t.indexOf(Paragraph, s + 1)) {
        // With no ")" after the §, e is -1 and the gap is negative, so the next check skips it.
        const qsizetype e = t.indexOf(QLatin1Char(')'), s);
        // A gap of 2 or 3 leaves exactly one or two characters between § and ")".
        if (e - s != 2 && e - s != 3) continue;
        const QString zahl = t.mid(s + 1, e - s - 1);
        if (!fNurZiffern(zahl) || fZahl(zahl) >= ZeilenAnzahl) continue;
        // A ">" right after the ")" marks an enclosed call such as "<abs(§3)>", which is refused.
        if (e + 1 < t.size() && t[e + 1] == QLatin1Char('>')) continue;
        return true;
    }
    return false;
}

bool IstVariablenKlammerImKernVorher(const Rechenkern& k, const QString& text) {
    const QChar Paragraph(0x00A7);
    const QChar Auslassung(0x2026);
    if (IstVariablenKlammerVorher(text)) return true;
    std::vector<bool> klammern;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            klammern.push_back(i > 0 && fIstNamensbuchstabe(text[i - 1]));
            continue;
        }
        if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            // A closing bracket with nothing open is ignored.
            if (!klammern.empty()) klammern.pop_back();
            continue;
        }
        if (c != Paragraph || klammern.empty()) continue;
        // A call bracket anywhere in the stack rules the reference out, so "<abs(2*§2)>" stays
        // false.
        if (std::find(klammern.begin(), klammern.end(), true) != klammern.end()) continue;
        qsizetype ende = i + 1;
        while (ende < text.size() && fIstDezimalziffer(text[ende])) ++ende;
        // Skips a § with no digit or with more than two digits.
        if (ende == i + 1 || ende - i - 1 > 2) continue;
        // A component ("§2.x") or the start of a range ("§2…4") is not a line value.
        if (ende < text.size() && (text[ende] == QLatin1Char('.') || text[ende] == Auslassung)) continue;
        const int zeile = text.mid(i + 1, ende - i - 1).toInt();
        if (zeile <= LetzteZeile && !k.zeilen.ZeilenMasszahl[zeile][1].isEmpty()) return true;
    }
    return false;
}

// Writes the part after the first "@" in display notation. It then lowers the font one point at a
// time from Schriftgrösse1 while the text is wider than the box minus 150, never below
// Schriftgrösse5, and turns bold at or below Schriftgrösse2. Then it pads around every "@" to push
// the condition to the right.
QString PasseFormelBreiteAnVorher(Dienste& dienste, const Anzeigeeinstellungen& anzeige, const QString& text,
                                  Zeilenanzeige& zeile) {
    QString t = text;
    const qsizetype at = t.indexOf(u'@');
    if (at >= 0) t = t.left(at + 1) + fAnzeigeNotation(t.mid(at + 1));

    const int nutzbar = zeile.Formelbreite - 150;
    double grösse = anzeige.Schriftgrösse1;
    bool fett = false;
    auto breite = [&](const QString& s) { return dienste.Textbreite(s, grösse, fett); };

    // Boldness is set for the new size before each step, so every width is measured with the font
    // it will be shown in.
    while (breite(t) > nutzbar && grösse - 1 >= anzeige.Schriftgrösse5) {
        fett = grösse - 1 <= anzeige.Schriftgrösse2;
        grösse -= 1;
    }
    // Set again so that boldness also holds when the loop never ran, e.g. when Schriftgrösse1 is
    // already at or below Schriftgrösse2.
    fett = grösse <= anzeige.Schriftgrösse2;
    zeile.Formelschrift = grösse;
    zeile.FormelFett = fett;

    const QString füllung(10, u' ');
    // Each round adds ten blanks after every "@" if they still fit, then one blank before every
    // "@" if the text still fits. It stops when the text reaches the usable width or a round made
    // it no wider.
    while (t.contains(u'@')) {
        const int vorher = breite(t);
        if (vorher >= nutzbar) break;
        if (breite(t + füllung) < nutzbar) t.replace(QStringLiteral("@"), QStringLiteral("@") + füllung);
        if (breite(t) < nutzbar) t.replace(QStringLiteral("@"), QStringLiteral(" @"));
        if (breite(t) <= vorher) break;
    }
    return t;
}

// Removes the leading "@", and the "¨" after it, which also sets NurZeileÜberspringen. It drops
// blanks, replaces word forms by signs, and splits at the earliest "&" or "®". Each comparison
// goes to fBedingungsWert, and the results and join signs are collected into one string for
// fWahrheitsWert. SichereZeilenZustand runs with -1 first and with 0 before each return.
bool BedingungenAuswertenVorher(Rechenkern& k, const QString& text, int n) {
    struct Wortform {
        const char16_t* wort;
        const char16_t* zeichen;
    };
    // Only these spellings are replaced; a mixed one such as ".Gt." stays as written.
    static constexpr Wortform Wortformen[] = {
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
    const QChar Oder(0x00AE);
    const QChar Trema(0x00A8);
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
    for (const Wortform& w : Wortformen) t.replace(QString::fromUtf16(w.wort), QString::fromUtf16(w.zeichen));

    QString wahrheit;
    while (!t.isEmpty()) {
        const qsizetype und = t.indexOf(QLatin1Char('&'));
        const qsizetype oder = t.indexOf(Oder);
        qsizetype p = und;
        // The earlier of the two join signs wins; indexOf gives -1 for a missing one.
        if (p < 0 || (oder >= 0 && oder < p)) p = oder;
        if (p < 0) {
            QString vergleich = t;
            wahrheit += fBedingungsWert(k, vergleich, n);
            break;
        }
        // A join sign at position 0 or 1 leaves no room for a comparison before it, so the routine
        // reports error 189 and returns false.
        if (p <= 1) {
            MeldeFehler(k, QStringLiteral("fBedingungenAuswerten"), 189,
                        QStringLiteral("Bedingung erwartet, vor¸ «") + t[p] + QStringLiteral("»"));
            SichereZeilenZustand(k.zeilen, k.auswertung, k.anzeigesatz.Zeile, 0, n);
            return false;
        }
        QString vergleich = t.left(p);
        wahrheit += fBedingungsWert(k, vergleich, n);
        // The join sign is kept between the results, so fWahrheitsWert sees e.g. a result, "&",
        // then a result.
        wahrheit += t[p];
        t = t.mid(p + 1);
    }
    const bool ergebnis = fWahrheitsWert(wahrheit);
    SichereZeilenZustand(k.zeilen, k.auswertung, k.anzeigesatz.Zeile, 0, n);
    return ergebnis;
}

// A random text of the characters given, up to längstens characters.
QString ZufallsText(std::mt19937& z, const QString& zeichen, int längstens) {
    QString text;
    // Taking the remainder by längstens+1 lets both the empty text and the full length occur.
    const int länge = static_cast<int>(z() % static_cast<unsigned>(längstens + 1));
    for (int i = 0; i < länge; ++i) text += zeichen[static_cast<qsizetype>(z() % zeichen.size())];
    return text;
}

using Zeilenschritte = Formelkern;

// Bracketed 1s with blanks inside and around, references to lines, function brackets,
// components and ranges; line 2 is complex, so that the search in the kernel finds it.
TEST_F(Zeilenschritte, VariablenKlammerWieVorher) {
    k.zeilen.ZeilenMasszahl[2][0] = QStringLiteral("3");
    k.zeilen.ZeilenMasszahl[2][1] = QStringLiteral("4");
    // Repeated characters come up more often, so brackets, 1s and § are common and texts decide
    // both ways.
    const QString zeichen = u("((()) 11§§2>>.x…<a");
    // A fixed seed makes every run build the same texts, so a failure replays.
    std::mt19937 z(27);
    int wahr = 0;
    for (int fall = 0; fall < 40000; ++fall) {
        const QString text = ZufallsText(z, zeichen, 12);
        const bool vorher = IstVariablenKlammerVorher(text);
        // The plain form and the form with the kernel are both checked against their former
        // routines for each text.
        ASSERT_EQ(fIstVariablenKlammer(text), vorher) << text.toStdString();
        ASSERT_EQ(fIstVariablenKlammer(k, text), IstVariablenKlammerImKernVorher(k, text)) << text.toStdString();
        wahr += vorher ? 1 : 0;
    }
    // Both answers occur often enough to be compared.
    EXPECT_GT(wahr, 500);
}

// Conditions moved towards the right edge of boxes of many widths, in both layouts:
// the same text, font size and boldness.
TEST_F(Zeilenschritte, FormelBreiteWieVorher) {
    // The doubled "@" gives texts with several "@", each of which the padding widens.
    const QString zeichen = u("x1*@@ .gt.(");
    std::mt19937 z(27);
    for (int fall = 0; fall < 4000; ++fall) {
        const QString text = ZufallsText(z, zeichen, 40);
        Anzeigeeinstellungen anzeige = k.anzeige;
        // Odd cases use smaller sizes, so the shrink limit and the bold limit fall at other
        // widths.
        if (fall % 2 == 1) {
            anzeige.Schriftgrösse1 = 12;
            anzeige.Schriftgrösse2 = 11;
            anzeige.Schriftgrösse5 = 8;
        }
        Zeilenanzeige vorher, jetzt;
        // Box widths run from 300 to 9299.
        vorher.Formelbreite = jetzt.Formelbreite = 300 + static_cast<int>(z() % 9000);
        const QString erwartet = PasseFormelBreiteAnVorher(dienste, anzeige, text, vorher);
        ASSERT_EQ(fPasseFormelBreiteAn(dienste, anzeige, text, jetzt), erwartet) << text.toStdString();
        ASSERT_EQ(jetzt.Formelschrift, vorher.Formelschrift) << text.toStdString();
        ASSERT_EQ(jetzt.FormelFett, vorher.FormelFett) << text.toStdString();
    }
}

// Conditions of comparisons joined by "and" and "or", written with signs and with word
// forms in every spelling (also ones that are not replaced), with and without decimal
// points: the same truth, the same errors and messages, the same line skipped.
TEST_F(Zeilenschritte, BedingungenWieVorher) {
    k.zeilen.ZeilenMasszahl[0][0] = QStringLiteral("5");
    k.zeilen.ZeilenEinheit[0][0] = QStringLiteral("m");
    static constexpr const char* seiten[] = {"§0", "2 m", "2.5 m", "5000 mm", "1", "0", "3.5", "¬1", ".NOT.0", "x"};
    static constexpr const char* vergleiche[] = {" › ", " ‹ ", " = ", " ‹› ", " ›= ", " .GT. ", " .gt. ", " .Gt. ",
                                                 " .LE. ", " .le. ", " .EQ. ", " .NE. ", " .ne. ", " .ge. ", " .lt. "};
    static constexpr const char* verbindungen[] = {" & ", " ® ", " .AND. ", " .and. ", " .Or. ", " .or. ", " .OR. "};
    std::mt19937 z(27);
    for (int fall = 0; fall < 1500; ++fall) {
        // One case in four starts with "@¨", which sets the skip flag.
        QString text = u(z() % 4 == 0 ? "@¨ " : "@ ");
        // One to three comparisons per condition, joined by a random sign or word.
        for (int i = 0, anzahl = 1 + static_cast<int>(z() % 3); i < anzahl; ++i) {
            if (i > 0) text += u(verbindungen[z() % std::size(verbindungen)]);
            text += u(seiten[z() % std::size(seiten)]);
            text += u(vergleiche[z() % std::size(vergleiche)]);
            text += u(seiten[z() % std::size(seiten)]);
        }
        const auto lauf = [&](auto auswerten) {
            dienste.Meldungen.clear();
            k.melder.FehlerAnzahl = 0;
            // The flag is preset both ways, so the result shows that each routine sets it itself.
            k.auswertung.NurZeileÜberspringen = fall % 2 == 0;
            const bool wahr = auswerten(k, text, 1);
            return std::tuple(wahr, k.melder.FehlerAnzahl, dienste.Meldungen, k.auswertung.NurZeileÜberspringen);
        };
        // A message met for the first time is written into the messages file and shown in
        // its built-in wording; the comparison begins once it stands there.
        lauf(BedingungenAuswertenVorher);
        const auto vorher = lauf(BedingungenAuswertenVorher);
        // The tuple compares truth, error count, messages and skip flag together.
        ASSERT_EQ(lauf(fBedingungenAuswerten), vorher) << text.toStdString();
    }
}

}  // namespace
}  // namespace velkor::formeltest
