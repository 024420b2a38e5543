/*
 * These tests check the text helpers that build number reports. fZahlText prints a value with "="
 * when the shown digits are exact, or "~" when it rounds them. The digit count comes from the
 * Stellen field of the fixture's window, and the value may switch to exponent form. Sign and list
 * forms change the prefix and padding. Headings, two-column lines, three-digit grouping and prime
 * factor texts are checked directly against expected strings.
 */
#include "zahlenhilfe.h"
#include <ostream>

namespace velkor {
namespace {

// zahl is the number as text, form is the format argument to fZahlText, and erwartet is the exact
// expected output.
struct ZahlFall {
    const char* zahl;
    const char* form;
    const char* erwartet;
};
// Test output names each case by its number and form, not by the struct's bytes.
void PrintTo(const ZahlFall& f, std::ostream* os) { *os << f.zahl << " " << f.form; }


class ZahlTextTest : public ZahlenTest, public ::testing::WithParamInterface<ZahlFall> {};

// With Stellen 4, the cases show five significant digits. For example, 1.2345 is exact and prints
// " = 1.2345", while 1234.5678 prints " ~ 1234.6" and 123456 prints " ~ 1.2346e5".
TEST_P(ZahlTextTest, ExaktGerundetUndFormen) {
    const ZahlFall& f = GetParam();
    velka->TextboxStellen.SetText(QStringLiteral("4"));
    EXPECT_EQ(fZahlText(Auswertung(), QString::fromUtf8(f.zahl), QString::fromUtf8(f.form)), QString::fromUtf8(f.erwartet));
}

// An empty number counts as 0, and the form "VZ" applies regardless of case and surrounding
// blanks. The "," and " " forms pad the text to ten characters.
INSTANTIATE_TEST_SUITE_P(Stellen4, ZahlTextTest,
                         ::testing::Values(ZahlFall{"12345", "", " = 12345"},
                                           ZahlFall{"-12345", "", " = -12345"},
                                           ZahlFall{"1.2345", "", " = 1.2345"},
                                           ZahlFall{"123456", "", " ~ 1.2346e5"},
                                           ZahlFall{"0", "", " = 0"},
                                           ZahlFall{"", "", " = 0"},
                                           ZahlFall{"1234.5678", "", " ~ 1234.6"},
                                           ZahlFall{"0.000123456", "", " ~ 1.2346e-4"},
                                           ZahlFall{"-123456", "", " ~ -1.2346e5"},
                                           ZahlFall{"-5", "VZ", " - 5"},
                                           ZahlFall{"7", " vz ", " + 7"},
                                           ZahlFall{"123456", "VZ", " + 1.2346e5"},
                                           ZahlFall{"-123456", "VZ", " - 1.2346e5"},
                                           ZahlFall{"3", ",", "3,        "},
                                           ZahlFall{"3", " ", "3         "}));

// Decimal ties round to the even digit, as the decimals stand, not as a logarithm
// and a power of ten happen to round them.
INSTANTIATE_TEST_SUITE_P(GleichstandZurGeradenZiffer, ZahlTextTest,
                         ::testing::Values(ZahlFall{"4921.25", "", " ~ 4921.2"},
                                           ZahlFall{"14.0625", "", " ~ 14.062"},
                                           ZahlFall{"353.625", "", " ~ 353.62"},
                                           ZahlFall{"-3.46875", "", " ~ -3.4688"},
                                           ZahlFall{"89.1875", "", " ~ 89.188"}));

// Stellen 8 gives nine significant digits: 3.14159265 and -271828.183.
TEST_F(ZahlenTest, AchtStellenAusAllenZiffern) {
    velka->TextboxStellen.SetText(QStringLiteral("8"));
    EXPECT_EQ(fZahlText(Auswertung(), QStringLiteral("3.14159265358979")), QStringLiteral(" ~ 3.14159265"));
    EXPECT_EQ(fZahlText(Auswertung(), QStringLiteral("-271828.182845905")), QStringLiteral(" ~ -271828.183"));
}

// The width is raised from 2 to 6 for "-0.5, ", and the raised width is written back to the
// caller.
TEST_F(ZahlenTest, PolsterbreiteWächstUndWirdZurückgegeben) {
    int breite = 2;
    EXPECT_EQ(fZahlText(Auswertung(), QStringLiteral("-0.5"), QStringLiteral(","), &breite), QStringLiteral("-0.5, "));
    EXPECT_EQ(breite, 6);
    // A later, shorter number keeps the width of the widest before it.
    EXPECT_EQ(fZahlText(Auswertung(), QStringLiteral("1"), QStringLiteral(","), &breite), QStringLiteral("1,    "));
    EXPECT_EQ(breite, 6);
}

// Stellen 2 rounds 3.14159 to three digits. Stellen 6 shows all six of its digits, so the text is
// exact.
TEST_F(ZahlenTest, StellenAusDemStellenfeld) {
    velka->TextboxStellen.SetText(QStringLiteral("2"));
    EXPECT_EQ(fZahlText(Auswertung(), QStringLiteral("3.14159")), QStringLiteral(" ~ 3.14"));
    velka->TextboxStellen.SetText(QStringLiteral("6"));
    EXPECT_EQ(fZahlText(Auswertung(), QStringLiteral("3.14159")), QStringLiteral(" = 3.14159"));
}

// fZweiSpalten starts with CRLF and pads the first column to the given width, and it returns
// nothing for two empty texts. fÜberschrift underlines the uppercased word with one U+00AF per
// letter. fDreierGruppen strips blanks from the caller's text and groups the digits by three from
// the right.
TEST_F(ZahlenTest, SpaltenÜberschriftUndDreiergruppen) {
    EXPECT_EQ(fZweiSpalten(QString(), QString()), QString());
    EXPECT_EQ(fZweiSpalten(QStringLiteral("ab"), QStringLiteral("c"), 4), QStringLiteral("\r\nab  c"));
    EXPECT_EQ(fZweiSpalten(QString(), QStringLiteral("c"), 2), QStringLiteral("\r\n  c"));
    EXPECT_EQ(fÜberschrift(QStringLiteral("Kehrwerte")),
              QStringLiteral("\r\nKEHRWERTE\r\n") + QString(9, QChar(0x00AF)));
    EXPECT_EQ(fÜberschrift(QStringLiteral("Lösungen")), QStringLiteral("\r\nLÖSUNGEN\r\n") + QString(8, QChar(0x00AF)));

    QString t = QStringLiteral("25401600");
    EXPECT_EQ(fDreierGruppen(t), QStringLiteral("25 401 600"));
    t = QStringLiteral("1 234");
    EXPECT_EQ(fDreierGruppen(t), QStringLiteral("1 234"));
    EXPECT_EQ(t, QStringLiteral("1234"));   // the caller's text loses its blanks
    t = QStringLiteral("123");
    EXPECT_EQ(fDreierGruppen(t), QStringLiteral("123"));
}

// The factor text is also stored in the display state. A prime gives itself, and 1 gives an empty
// text.
TEST_F(ZahlenTest, Primfaktortext) {
    EXPECT_EQ(fPrimfaktorText(Auswertung(), 12), QStringLiteral("2·2·3"));
    EXPECT_EQ(velka->kern.anzeige.Primfaktoren, QStringLiteral("2·2·3"));
    EXPECT_EQ(fPrimfaktorText(Auswertung(), 13), QStringLiteral("13"));
    EXPECT_EQ(fPrimfaktorText(Auswertung(), 1), QString());
}

}  // namespace
}  // namespace velkor
