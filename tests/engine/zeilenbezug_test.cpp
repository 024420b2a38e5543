// Line references replaced by line values, and ranges of lines.
#include "engine/zeilenbezug.h"
#include "formelkern.h"
#include "testhilfe/text.h"

namespace velkor::formeltest {
namespace {

TEST(Zeilenbezug, VariablenKlammer) {
    struct Fall { const char* text; bool klammer; };
    const Fall fälle[] = {
        {"(§2)", true}, {"(§12)*2", true}, {"(1)", true}, {"(§ 3)", true},
        {"(§2.r)", false}, {"<abs(§3)>", false}, {"(§28)", false}, {"(§a)", false}, {"§3", false},
        // Any reference closed by its bracket counts, not only before the first ")".
        {"(2m)-(§2)", true}, {"<abs(2m)>-(§2)", true}, {"(2m)-(§2.x)", false},
    };
    for (const auto& f : fälle) EXPECT_EQ(fIstVariablenKlammer(u(f.text)), f.klammer) << f.text;
}

TEST(Zeilenbezug, VonBisSumme) {
    struct Fall { const char* text; const char* ergebnis; };
    const Fall fälle[] = {
        {"<§1…4>", "(§1+§2+§3+§4)"},
        {"<±§1…4>", "(§1-§2+§3-§4)"},
        {"<(±§1…4)>", "(§1-§2+§3-§4)"},
        {"<§4...2>", "(§4+§3+§2)"},
        {"2*<1…3>", "2*(§1+§2+§3)"},
        {"<1…3>", "<1…3>"},
        {"<§3…3>", "<§3…3>"},
        {"<§10…123>", "<§10…123>"},
        {"<§1…x>", "<§1…x>"},
        {"<§1…12>", "(§1+§2+§3+§4+§5+§6+§7+§8+§9+§10+§11+§12)"},
        {"1 + <§ 1 … 2> * 3", "1+(§1+§2)*3"},
    };
    for (const auto& f : fälle) EXPECT_EQ(fVonBisSumme(u(f.text)), u(f.ergebnis)) << f.text;
    EXPECT_TRUE(fVonBisSumme(u("<§1…123>")).endsWith(u("+§123)")));
}

class Bezüge : public Formelkern {
protected:
    void SetUp() override {
        Formelkern::SetUp();
        k.zeilen.ZeilenMasszahl[1][0] = "5";
        k.zeilen.ZeilenEinheit[1][0] = "m";
        k.zeilen.ZeilenMasszahl[2][0] = "3";
        k.zeilen.ZeilenMasszahl[2][1] = "4";
        k.zeilen.ZeilenEinheit[2][0] = "m";
        k.zeilen.ZeilenMasszahl[3][0] = "0.000001";
        k.zeilen.ZeilenMasszahl[3][1] = "2";
        k.zeilen.ZeilenEinheit[3][0] = "m";
        k.zeilen.ZeilenMasszahl[12][0] = "7";
        k.zeilen.ZeilenEinheit[12][0] = "s";
        k.zeilen.ZeilenMasszahl[13][0] = "2";
        k.zeilen.ZeilenEinheit[13][0] = "1";
        k.zeilen.ZeilenMasszahl[5][0] = "1E-05";
        k.zeilen.ZeilenMasszahl[5][1] = "2E-05";
        k.zeilen.ZeilenEinheit[5][0] = "m";
        k.zeilen.ZeilenMasszahl[6][0] = "-1.5E+20";
        k.zeilen.ZeilenMasszahl[6][1] = "1E+20";
        k.zeilen.ZeilenMasszahl[8][0] = "1.602176487E-19";
        k.zeilen.ZeilenMasszahl[8][1] = "0";
        k.zeilen.ZeilenEinheit[8][0] = "s*A";
        k.zeilen.ZeilenMasszahl[9][0] = "1.23456789012345E-11";
        k.zeilen.ZeilenMasszahl[9][1] = "0";
        k.zeilen.ZeilenEinheit[9][0] = "m";
    }
};

// A reference inside brackets to a line with an imaginary part counts wherever it stands;
// one to a plain line, one inside a function call and a component do not.
TEST_F(Bezüge, KomplexeZeileInKlammernZählt) {
    struct Fall { const char* text; bool klammer; };
    const Fall fälle[] = {
        {"(2m-§2)", true}, {"(-§2)", true}, {"(§2-2m)", true}, {"[1m+§2]", true},
        {"(§1-2m)", false}, {"<abs(§2)>", false}, {"<abs(2*§2)>", false}, {"(§2.x-1m)", false},
        {"§2-2m", false}, {"<(§2…4)>", false},
    };
    for (const auto& f : fälle) EXPECT_EQ(fIstVariablenKlammer(k, u(f.text)), f.klammer) << f.text;
}

// The bracket form needs the values of complex lines and of references with the
// imaginary mark; every other reference stays for the evaluator, which reads value and
// unit whole.
TEST_F(Bezüge, WerteTretenAnDieStelleDerBezüge) {
    struct Fall { const char* text; int zeile; const char* ergebnis; };
    const Fall fälle[] = {
        {"(§2)", 20, "(3m+!4m)"},
        {"(§2)*(§2.r)", 20, "(3m+!4m)*(§2.r)"},
        {"(!§2)", 20, "(-4m+!3m)"},
        {"(2m+!§1)", 20, "(2m+0m+!5m)"},
        {"(§1)+§12", 20, "(§1)+§12"},
        {"(§3)", 20, "(0m+!2m)"},
        {"(§2.x)+§2.Y", 20, "(§2.x)+§2.Y"},
        {"(§13)*§1", 20, "(§13)*§1"},
        {"(§1)+§a", 20, "(§1)+§a"},
        {"(§4)", 4, "(§4)"},
        // The formula reader knows no exponent form: values are written out.
        {"(§5)", 20, "(0.00001m+!0.00002m)"},
        {"(§6)", 20, "(-150000000000000000000+!100000000000000000000)"},
        // Every digit of the stored value, also far below the unit.
        {"(§8)*(1e19)", 20, "(0.0000000000000000001602176487s*A+!0s*A)*(1e19)"},
        {"(§9)", 20, "(0.0000000000123456789012345m+!0m)"},
        // The imaginary part takes the sign of the reference and goes to the end of its
        // bracket, where it cannot take the signs of later terms.
        {"(-§2)", 20, "(-3m-!4m)"},
        {"(2m-§2)", 20, "(2m-3m-!4m)"},
        {"(§2-2m)", 20, "(3m-2m+!4m)"},
        {"(2m-!§2)", 20, "(2m+4m-!3m)"},
        {"(§2+§2)", 20, "(3m+3m+!4m+!4m)"},
        // A minus before a bracket with the reference alone negates the whole value.
        {"-(§2)", 20, "(-3m-!4m)"},
        {"(1m)*(-(§2))", 20, "(1m)*((-3m-!4m))"},
        {"2*-(§2)", 20, "2*-(3m+!4m)"},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fSetzeVariablenTeileInFormel(k, f.zeile, u(f.text)), u(f.ergebnis)) << f.text;
        EXPECT_EQ(ErsteMeldung(), 0) << f.text;
    }
    EXPECT_EQ(fSetzeVariablenTeileInFormel(k, 20, u("!§2.w")), fSetzeVariablenTeileInFormel(k, 20, u("!§2.W")));
    EXPECT_EQ(fSetzeVariablenTeileInFormel(k, 20, u("!§2.w")).left(6), u("2.4980"));
    // An empty line times the imaginary unit has no angle, whatever the sign of its zero.
    EXPECT_EQ(fSetzeVariablenTeileInFormel(k, 20, u("(!§7.w)")), u("(0)"));
}

TEST_F(Bezüge, SpätereZeileNurMitZugriff) {
    EXPECT_EQ(fSetzeVariablenTeileInFormel(k, 4, u("(§1)+§6")), QString());
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("«§6»")));
    EXPECT_EQ(ErsteMeldung(), 186);
    // A number beyond the sheet is a later line too.
    EXPECT_EQ(fSetzeVariablenTeileInFormel(k, 4, u("(§1)+!§30")), QString());
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("«!§30»"))) << dienste.Meldungen[0].toStdString();
    EXPECT_EQ(ErsteMeldung(), 186);
    k.zeilen.ZugriffAufSpätere = true;
    EXPECT_EQ(fSetzeVariablenTeileInFormel(k, 4, u("(!§12)")), u("(0s+!7s)"));
    EXPECT_EQ(ErsteMeldung(), 0);
    // With later access the evaluator reports a number beyond the sheet itself.
    EXPECT_EQ(fSetzeVariablenTeileInFormel(k, 4, u("(!§1)+§30")), u("(0m+!5m)+§30"));
    EXPECT_EQ(ErsteMeldung(), 0);
    EXPECT_EQ(fSetzeVariablenTeileInFormel(k, 4, u("(!!§1)")), QString());
    EXPECT_EQ(ErsteMeldung(), 185);
}

}  // namespace
}  // namespace velkor::formeltest
