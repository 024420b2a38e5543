// References to other lines typed into the sheet: a bracket around a reference changes
// neither its value nor its unit, and complex lines enter the bracket form whole.
#include "abnahme/blatt.h"

#include <gtest/gtest.h>

namespace {

// Each sheet's last line against the same sheet whose last line has no reference that a
// bracket closes (its twin): same value, unit, result text and colour.
TEST(BlattBezüge, KlammerUmBezugÄndertNichts) {
    struct Fall {
        QStringList zeilen;
        const char* zwilling;   // the last line without a reference closed by a bracket
        const char* resultat;
    };
    const Fall fälle[] = {
        {{u("h = 20 m"), u("g = 9.81 m/s^2"), u("t = (2*§0/§1)^0.5")}, "t = (2*§0/§1*1)^0.5", "2.019 s"},
        {{u("R = 47 E"), u("I = (230 V/§0)")}, "I = 230 V/§0", "4.894 A"},
        {{u("F = 5 N"), u("s = (100 J/§0)")}, "s = 100 J/§0", "20 m"},
        {{u("F = 5 N"), u("x = 1 m"), u("s = 100 J/§0 + (§1)")}, "s = 100 J/§0 + §1", "21 m"},
    };
    for (const auto& f : fälle) {
        QStringList zwillingsblatt = f.zeilen;
        zwillingsblatt.last() = u(f.zwilling);
        const Blattlauf lauf = fBlatt(f.zeilen);
        const Blattlauf zwilling = fBlatt(zwillingsblatt);
        const int n = static_cast<int>(f.zeilen.size()) - 1;
        const std::string name = f.zeilen.last().toStdString();
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << name << ": " << lauf.meldungen.value(0).toStdString();
        EXPECT_EQ(lauf.zeilen.value(n).resultat, u(f.resultat)) << name;
        EXPECT_EQ(lauf.zeilen.value(n).masszahl, zwilling.zeilen.value(n).masszahl) << name;
        EXPECT_EQ(lauf.zeilen.value(n).einheit, zwilling.zeilen.value(n).einheit) << name;
        EXPECT_EQ(lauf.zeilen.value(n).resultat, zwilling.zeilen.value(n).resultat) << name;
        EXPECT_EQ(lauf.zeilen.value(n).farbe, zwilling.zeilen.value(n).farbe) << name;
        EXPECT_EQ(lauf.zeilen.value(n).farbe, u("weiss")) << name;
    }
}

// A complex line enters a bracket with both parts, also after a sign in front of the
// bracket; the result equals the same formula written with the line's value.
TEST(BlattBezüge, KomplexeZeileInKlammern) {
    struct Fall { const char* formel; const char* literal; };
    const Fall fälle[] = {
        {"-(§0)", "(-3N-!4N)"},
        {"-(§0)*(2)", "(-3N-!4N)*(2)"},
        {"-(!§0)", "(4N-!3N)"},
    };
    for (const auto& f : fälle) {
        const Blattlauf lauf = fBlatt({u("(3N+!4N)"), u(f.formel)});
        const Blattlauf literal = fBlatt({u("(3N+!4N)"), u(f.literal)});
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << f.formel << ": " << lauf.meldungen.value(0).toStdString();
        EXPECT_EQ(lauf.zeilen.value(1).farbe, u("weiss")) << f.formel;
        EXPECT_FALSE(lauf.zeilen.value(1).komponenten.isEmpty()) << f.formel;
        EXPECT_EQ(lauf.zeilen.value(1).komponenten, literal.zeilen.value(1).komponenten) << f.formel;
    }
}

}  // namespace
