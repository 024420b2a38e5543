// The display and input notation of formulas and results.
#include "catalogue/notation.h"
#include "catalogue/zeichenbestand.h"
#include "testhilfe/text.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <random>
#include <string_view>

using namespace velkor;

namespace {

struct Fall { const char* text; const char* ergebnis; };

TEST(Notation, MikroZeichen) {
    const Fall fälle[] = {
        {"5 um", "5 µm"}, {"3us", "3µs"}, {"sum", "sum"}, {"mu", "mu"}, {"u", "u"},
        {"um", "µm"},     {"Mu", "Mu"},   {"_u", "_u"},   {"5' u m", "5' µ m"}, {"2*u¬", "2*µ¬"},
        {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fMikroZeichen(u(f.text)), u(f.ergebnis)) << f.text;
}

TEST(Notation, Anzeige) {
    const Fall fälle[] = {
        {"a.gt.b", "a › b"},
        {"a.Gt.b", "a.Gt.b"},
        {"2·3•4*5", "2×3×4×5"},
        {"a    b", "a b"},
        {"2*<pi>", "2×¶"},
        {"6:3÷2", "6/3/2"},
        {"3ˆ2", "3^2"},
        {"1¸5", "1.5"},
        {"1`000", "1 000"},
        {"x.GE.1.and.y.LE.2", "x ›= 1 & y ‹= 2"},
        {"x.EQ.1.OR.y.NE.2", "x = 1 ® y ‹› 2"},
        {"x.lt.1.Or..Not.y", "x ‹ 1 ®  ¬ y"},
        {"3@x.gt.0", "3 @ x › 0"},
        {"3 @x", "3 @ x"},
        {"3  @  x", "3 @ x"},
        {"a\u00ADb\u2013c", "a-b-c"},
        {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fAnzeigeNotation(u(f.text)), u(f.ergebnis)) << f.text;
}

// A text without any mark comes back as it is; each mark alone, also at the text's end
// and beside look-alikes (a point before a number or another letter, one blank, "<p"),
// still changes it.
TEST(Notation, AnzeigeNurWoEineMarkeSteht) {
    const Fall fälle[] = {
        {"12.5 m/s", "12.5 m/s"},  {"45 km/h", "45 km/h"},  {"x.5.G.Gx", "x.5.G.Gx"}, {"a<p b", "a<p b"},
        {"1.037 km", "1.037 km"},  {"3 m", "3 m"},          {"a.NE.", "a ‹› "},      {"a.or.b", "a ® b"},
        {"3 u", "3 u"},            {"3 us", "3 µs"},        {"a  ", "a "},          {"x<pi>", "x¶"},
        {"a.", "a."},              {"a.o", "a.o"},          {"@", " @ "},           {"m·s", "m×s"},
    };
    for (const auto& f : fälle) EXPECT_EQ(fAnzeigeNotation(u(f.text)), u(f.ergebnis)) << f.text;
}

// Texts of every mix of marks, single characters beside marks of several and beside
// characters that make none: the text gives what it gives when "<pi>" follows, which
// always takes the steps one after the other; there "¶" only comes on top.
TEST(Notation, AnzeigeEinzelzeichenWieSchrittweise) {
    const std::u16string_view zeichen = u"a1 /:*÷·•ˆ\u00AD\u2013.GTgt@`¸u×^m";
    std::uint32_t zufall = 12345;
    for (int fall = 0; fall < 20000; ++fall) {
        QString t;
        zufall = zufall * 1103515245u + 12345u;
        const int länge = static_cast<int>((zufall >> 16) % 13);
        for (int i = 0; i < länge; ++i) {
            zufall = zufall * 1103515245u + 12345u;
            t += QChar(zeichen[(zufall >> 16) % zeichen.size()]);
        }
        ASSERT_EQ(fAnzeigeNotation(t) + u("¶"), fAnzeigeNotation(t + u("<pi>"))) << t.toStdString();
    }
    EXPECT_EQ(fAnzeigeNotation(u("(3.5 km/h + 12.5 m/s) * 2 min / (1 + 0.25)^2¨ + 4 m^2/(2 m)")),
              u("(3.5 km/h + 12.5 m/s) × 2 min / (1 + 0.25)^2¨ + 4 m^2/(2 m)"));
    EXPECT_EQ(fAnzeigeNotation(u("a:b÷cˆ2·d•e*f\u00ADg\u2013h")), u("a/b/c^2×d×e×f-g-h"));
}

TEST(Notation, Eingabe) {
    const Fall fälle[] = {
        {"1,5", "1\\5"},     {"2×¶", "2*<pi>"}, {"6:3÷2", "6/3/2"}, {"2·3•4", "2*3*4"},
        {"5 um", "5 µm"},    {"a\u00ADb\u2013c", "a-b-c"},          {"a › b", "a › b"},
        {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fEingabeNotation(u(f.text)), u(f.ergebnis)) << f.text;
}

// The input notation as it was written before a text without any of its characters was
// given back at once: the reference for the comparison below.
QString EingabeNotationVorher(const QString& text) {
    if (text.isEmpty()) return text;
    QString t = fMikroZeichen(text);
    Zeichenbestand bestand(t);
    const auto Ersetze = [&]<std::size_t N, std::size_t M>(QString& ziel, const char16_t (&von)[N], const char16_t (&nach)[M]) {
        ErsetzeGezielt(ziel, bestand, QStringView(von, N - 1), QStringView(nach, M - 1));
    };
    Ersetze(t, u"¶", u"<pi>");
    Ersetze(t, u":", u"/");
    Ersetze(t, u"÷", u"/");
    Ersetze(t, u"×", u"*");
    Ersetze(t, u"·", u"*");
    Ersetze(t, u"•", u"*");
    Ersetze(t, u",", u"\\");
    Ersetze(t, u"\u00AD", u"-");
    Ersetze(t, u"\u2013", u"-");
    return t;
}

TEST(Notation, EingabeNotationWieVorher) {
    const QString zeichen = u("u¶:÷×·•,\u00AD\u2013 *m5Mx_¬'<pi>");
    std::mt19937 z(27);
    for (int fall = 0; fall < 20000; ++fall) {
        QString text;
        for (int i = static_cast<int>(z() % 12); i > 0; --i) text += zeichen[static_cast<qsizetype>(z() % zeichen.size())];
        // Most texts of a formula hold none of the characters: they come in half the cases.
        if (fall % 2 == 0)
            for (const QChar c : u("u¶:÷×·•,\u00AD\u2013")) text.remove(c);
        ASSERT_EQ(fEingabeNotation(text), EingabeNotationVorher(text)) << text.toStdString();
    }
}

}  // namespace
