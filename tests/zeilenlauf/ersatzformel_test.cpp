// Substitute formulas: exponent and parameter groups evaluated before the line.
#include "engine/ersatzformel.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/text.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// A cross becomes a dot when, past spaces and an apostrophe, what follows is neither a digit, a
// bracket nor the end: 2×kg, 2×'m and 3×¬ change, while 2×3, 2×(3), a trailing cross and 2× ' with
// nothing after it stay; in 2××m only the second cross changes.
TEST(Ersatzformel, KreuzZuPunkt) {
    struct Fall { const char* text; const char* ergebnis; };
    const Fall fälle[] = {
        {"2×kg", "2•kg"}, {"2×3", "2×3"}, {"2× µs", "2• µs"}, {"2×'m", "2•'m"},
        {"2×(3)", "2×(3)"}, {"3×¬", "3•¬"}, {"ohne", "ohne"}, {"2×", "2×"},
        {"2 × ' m × 3", "2 • ' m × 3"}, {"2××m", "2×•m"}, {"2× ' ", "2× ' "},
    };
    for (const auto& f : fälle) EXPECT_EQ(fKreuzZuPunkt(u(f.text)), u(f.ergebnis)) << f.text;
}

class Ersatz : public FensterTest {
protected:
    void SetUp() override {
        Starte();
        Tippe(0, u("3"));
        Enter(0);
        dienste.Meldungen.clear();
    }
    QString Ersetze(const char* text) { return fErsatzFormel(velka->kern, u(text), 1); }
};

TEST_F(Ersatz, GruppenWerdenZuWerten) {
    struct Fall { const char* text; const char* ergebnis; };
    const Fall fälle[] = {
        {"§1, t = 2^(6/3)", "§1\\t=2^(2)"},
        {"§1, x = 2^(§0)", "§1\\x=2^(3)"},
        {"§1, x = (2)^[§0+1]", "§1\\x=(2)^[4]"},
        {"§1, x = 2^[§0+1]", "§1\\x=2^[§0+1]"},
        {"§1, x = 2^<abs(-3)>", "§1\\x=2^3"},
        {"§1, x = 2^((1+1)*2)", "§1\\x=2^(4)"},
        {"§1, x = 2^<pi>", "§1\\x=2^<pi>"},
        {"<abs(-2)>*2^(1/2)", "<abs(-2)>*2^(1/2)"},
        {"<maxi(2\\1+2)>", "<maxi(2\\3)>"},
        {"<maxi(2\\<abs(-1-2)>)>", "<maxi(2\\3)>"},
        {"§1, y = <maxi(2\\1+2)>", "§1\\y=<maxi(2\\1+2)>"},
        {"2^(1+2", "2^(1+2"},
        {"§1, x = 2^(1+1)+3^(2*1)-(4)^[1]", "§1\\x=2^(2)+3^(2)-(4)^[1]"},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(Ersetze(f.text), u(f.ergebnis)) << f.text;
        EXPECT_EQ(velka->kern.auswertung.Originalformel[1], u(f.text));
        EXPECT_TRUE(dienste.Meldungen.isEmpty()) << f.text << ": " << dienste.Meldungen.value(0).toStdString();
    }
}

// An exponent of 1+!1 gives an empty text and message 319.
TEST_F(Ersatz, KomplexerExponent) {
    EXPECT_EQ(Ersetze("§1, x = 2^(1+!1)"), QString());
    ASSERT_FALSE(dienste.Meldungen.isEmpty());
    EXPECT_TRUE(dienste.Meldungen.first().startsWith(u("319")));
}

TEST_F(Ersatz, ZeileZeigtDenTextWieGeschriebenUndBehältAndereListen) {
    Tippe(2, u("(3m+!4m)"));
    Enter(2);
    ASSERT_TRUE(velka->ComboResultat[2]->Visible());
    Tippe(1, u("§1, t = 1 m × 2^(6/3)"));
    Enter(1);
    EXPECT_EQ(Resultat(1).Text().trimmed(), u("4 m"));
    EXPECT_EQ(Formel(1).Text(), u("§1, t = 1 m × 2^(6/3)"));
    EXPECT_TRUE(velka->ComboResultat[2]->Visible());
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

}  // namespace
}  // namespace velkor
