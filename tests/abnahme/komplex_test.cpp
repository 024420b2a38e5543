// Complex and vector formulas in bracket form, polar and normal literals and the
// desired unit written in a line's head, typed into the sheet and confirmed with Enter.
#include "abnahme/blatt.h"

#include <gtest/gtest.h>


TEST(Komplexformeln, KomponentenDerZeile) {
    struct Fall { const char* formel; const char* komponenten; };
    const Fall fälle[] = {
        {"(3m+!4m)", " r = 5 m | w = 53.130102354 °| x = 3 m | y = 4 m "},
        {"(3m+!4m)*(2)", " r = 10 m | w = 53.130102354 °| x = 6 m | y = 8 m "},
        // A negative left operand turns the vector by half a turn.
        {"(-2)*(3m+!4m)", " r = 10 m | w = -126.869897646 °| x = -6 m | y = -8 m "},
        {"(1m+!1m)+(1m-!1m)", " r = 2 m | w = 0 °| x = 2 m | y = 0 m "},
        {"((3+!4)^1/2)", " r = 2.236  | w = 26.565051177 °| x = 2  | y = 1  "},
        {"(2)*((3+!4)^1/2)", " r = 4.472  | w = 26.565051177 °| x = 4  | y = 2  "},
        // The left operand binds to the vector after it: (3+4i)(2+(1+i)).
        {"(3+!4)*(2)+(1+!1)", " r = 15.81  | w = 71.565051177 °| x = 5  | y = 15  "},
        {"(0+!0)", " r = 0  | w = 0 °| x = 0  | y = 0  "},
        // A negative left operand is added as a signed value, so the sum is exactly 0.
        {"(-2)+(2+!0)", " r = 0  | w = 0 °| x = 0  | y = 0  "},
        {"(3km+!4km)", " r = 5 km | w = 53.130102354 °| x = 3 km | y = 4 km "},
        {"<5m\\_30°>", " r = 5 m | w = 30 °| x = 4.33 m | y = 2.5 m "},
        {"<3m¦4m>", " r = 5 m | w = 53.130102354 °| x = 3 m | y = 4 m "},
        {"<0.00003m¦0.00004m>", " r = 50 µm | w = 53.130102354 °| x = 30 µm | y = 40 µm "},
        {"§0, Strecke ¨km¨ = (3000m+!4000m)", " r = 5 km | w = 53.130102354 °| x = 3 km | y = 4 km "},
    };
    for (const auto& f : fälle) {
        const Blattlauf lauf = fBlatt({u(f.formel)});
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << f.formel << ": " << lauf.meldungen.value(0).toStdString();
        EXPECT_EQ(lauf.zeilen.value(0).komponenten, u(f.komponenten)) << f.formel;
        EXPECT_EQ(lauf.zeilen.value(0).farbe, "weiss") << f.formel;
        EXPECT_EQ(lauf.zeilen.value(0).resultat, "") << f.formel;
    }
}

// One point, one angle: the negative real axis shows +180° as the polar literal
// "<5 m\_180°>" gives it, however the value was formed, and half its angle has the
// sine 1.
TEST(Komplexformeln, NegativeReelleAchseIst180Grad) {
    const char* fälle[] = {"(-5m+!0m)", "(-5m-!0m)", "(5m+!0m)*(-1)"};
    for (const char* formel : fälle) {
        const Blattlauf lauf = fBlatt({u(formel), u("<sin(§0.w/2)>")});
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << formel << ": " << lauf.meldungen.value(0).toStdString();
        EXPECT_EQ(lauf.zeilen.value(0).komponenten, u(" r = 5 m | w = 180 °| x = -5 m | y = 0 m ")) << formel;
        EXPECT_EQ(lauf.zeilen.value(1).masszahl, u("1")) << formel;
    }
}

// The components come from the unrounded angle: x of (3m+!4m) is 3, not 3.00000000000645,
// so that a condition comparing the modulus holds as written.
TEST(Komplexformeln, KomponentenExakt) {
    const Blattlauf lauf = fBlatt({u("(3m+!4m)"), u("§0.x"), u("§0.r"), u("(!5)")});
    EXPECT_EQ(lauf.zeilen.value(0).masszahl, u("3"));
    EXPECT_EQ(lauf.zeilen.value(1).masszahl, u("3"));
    EXPECT_EQ(lauf.zeilen.value(2).masszahl, u("5"));
    EXPECT_TRUE(lauf.zeilen.value(3).komponenten.contains(u("| w = 90 °|")));
}

TEST(Komplexformeln, KleinerTeilNebenGrossemIstNull) {
    const Blattlauf lauf = fBlatt({u("(1e-9+!2000)")});
    EXPECT_EQ(lauf.zeilen.value(0).masszahl, "0");
    EXPECT_TRUE(lauf.zeilen.value(0).komponenten.contains(u(" x = 0  |")));
}

TEST(Komplexformeln, Fehler) {
    struct Fall { const char* formel; const char* meldung; };
    const Fall fälle[] = {
        {"((3+!4)^2/0)", "173: Der Nenner des Exponenten ist unbestimmt."},
        {"((3+!4)^a)", "171: Exponent mit Zeichen¸ «a»."},
        {"((3+!4)^/2)", "172: Der Zähler des Exponenten ist unbestimmt."},
        {"((3+!4)^1.5.)", "171: Exponent mit Zeichen¸ «.»."},
        {"(3+!4)*2", "182: Linke Klammer vom Operanden fehlt nach¸ «(3+¡4)»."},
        {"(3+!4)(2)", "181: Klammer-Form, Operator '+-*/' erwartet nach¸ «(3+¡4)»."},
        {"(3*2+!4)", "167: Operator im Vektor¸ «(3*2+¡4)», '*'."},
        {"(3+!<pi>)", "168: Zeichen im Vektor¸ «(3+¡<pi>)», '<'."},
        {"(3m+!4m)+(2s)", "184: inkompatible Operanden."},
        {"(3m+!4m)+(1s+!1s)", "180: inkompatible Operanden."},
        {"(2s)+(3m+!4m)", "178: inkompatible Operanden."},
        // Beyond the numbers: an overflow, never an empty value on a white line.
        {"((0+!0)^-1)", "326: Zahlenüberlauf."},
        {"((1e200+!1e200)^2)", "326: Zahlenüberlauf."},
        {"(2)(3+!4)", "176: Operator '+-*/' erwartet nach¸ «(2)»."},
        {"<3m¦4s>", "205: Normalform, gleiche Komponentenmasse erwartet!"},
        {"<5m\\_2s>", "204: Polarform: Winkel erwartet!"},
        {"3m¦4m>", "202: Linke, spitze Klammer fehlt in¸ «3m¦»."},
    };
    for (const auto& f : fälle) {
        const Blattlauf lauf = fBlatt({u(f.formel)});
        EXPECT_TRUE(lauf.meldungen.contains(u(f.meldung))) << f.formel << ": " << lauf.meldungen.join(u(" / ")).toStdString();
        EXPECT_EQ(lauf.zeilen.value(0).farbe, "rot") << f.formel;
        EXPECT_EQ(lauf.zeilen.value(0).komponenten, "") << f.formel;
    }
}

// A division by a vector or value of modulus 0 is reported; the undivided value is
// stored but not shown.
TEST(Komplexformeln, DivisionDurchNullSpeichertOhneAnzeige) {
    const Blattlauf lauf = fBlatt({u("(3+!4)/(0)")});
    EXPECT_TRUE(lauf.meldungen.value(0).startsWith(u("183:")));
    EXPECT_EQ(lauf.zeilen.value(0).farbe, "rot");
    EXPECT_EQ(lauf.zeilen.value(0).masszahl, u("3"));
    EXPECT_EQ(lauf.zeilen.value(0).komponenten, "");
}

// The line references its components, and a later plain line is not disturbed.
TEST(Komplexformeln, KomponentenAlsZeilenwerte) {
    const Blattlauf lauf = fBlatt({u("(3m+!4m)"), u("§0.r*2"), u("§0.y")});
    EXPECT_EQ(lauf.zeilen.value(1).masszahl, "10");
    EXPECT_EQ(lauf.zeilen.value(1).einheit, "m");
    EXPECT_EQ(lauf.zeilen.value(2).resultat, u("4 m"));
    EXPECT_EQ(lauf.zeilen.value(2).komponenten, "");
}

// A complex line has no visible result box; it still reads its own desired unit and
// does not take over the one of the line computed before it.
TEST(Komplexformeln, KeineFremdeWunscheinheit) {
    const Blattlauf lauf =
        fBlatt({u("§1, x ¨mm¨ = 5 m"), u("§2, y = (3000m+!4000m)"), u("§3, z = 7 m")}, {"--berechnen"});
    EXPECT_EQ(lauf.zeilen.value(0).resultat, u("5 000 mm"));
    EXPECT_EQ(lauf.zeilen.value(1).komponenten, u(" r = 5 km | w = 53.130102354 °| x = 3 km | y = 4 km "));
    EXPECT_EQ(lauf.zeilen.value(2).resultat, u("7 m"));
}
