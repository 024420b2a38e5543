// Values with units through the whole line evaluation, stored in base units.
#include "abnahme/blatt.h"

#include <gtest/gtest.h>


TEST(Einheiten, GespeichertInBasiseinheiten) {
    struct Fall { const char* formel; const char* wert; const char* einheit; };
    const Fall fälle[] = {
        {"3 km", "3000", "m"}, {"5 mm", "0.005", "m"}, {"2 cm^2", "0.0002", "m^2"},
        {"20 °C", "293.15", "K"}, {"5 N", "5", "m*kg*s^-2"}, {"1 h", "3600", "s"},
        {"3 km/h", "0.833333333333333", "m*s^-1"}, {"(2m)^3+1", "16", "m^4"}, {"(2m)^0", "1", ""},
        {"(2m)^0¨*3 s", "3", "s"},
    };
    for (const auto& f : fälle) {
        Blattlauf lauf = fBlatt({u(f.formel)});
        EXPECT_EQ(lauf.zeilen.value(0).masszahl, u(f.wert)) << f.formel;
        EXPECT_EQ(lauf.zeilen.value(0).einheit, u(f.einheit)) << f.formel;
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << f.formel << ": " << lauf.meldungen.value(0).toStdString();
    }
}

TEST(Einheiten, InkompatibleSummeUndUnbekannteEinheit) {
    Blattlauf summe = fBlatt({u("1 m + 1 s")});
    EXPECT_TRUE(summe.meldungen.value(0).startsWith("122:"));
    EXPECT_EQ(summe.zeilen.value(0).farbe, "rot");

    Blattlauf unbekannt = fBlatt({u("3 xyz")});
    ASSERT_EQ(unbekannt.meldungen.size(), 1);
    EXPECT_TRUE(unbekannt.meldungen[0].startsWith("140:"));
    EXPECT_TRUE(unbekannt.meldungen[0].contains(u("xyz")));
    EXPECT_EQ(unbekannt.zeilen.value(0).masszahl, "3");
    EXPECT_EQ(unbekannt.zeilen.value(0).farbe, "weiss");
}

// The constants of the SI as the sheet stores them: the elementary charge exactly, and
// the constants derived from the exact ones agree with them to every stored digit.
TEST(Einheiten, KonstantenDesSI) {
    struct Fall { const char* formel; const char* wert; };
    const Fall fälle[] = {
        {"<q_el>", "1.602176634E-19"},
        {"<R_m>/(<N_A>*<k_B>)", "1"},
        {"<q_mo>/(<N_A>*<q_el>)", "1"},
        {"<R_Kl>*<q_el>*<q_el>/<h_P>", "1"},
    };
    for (const auto& f : fälle) {
        const Blattlauf lauf = fBlatt({u(f.formel)});
        EXPECT_EQ(lauf.zeilen.value(0).masszahl, u(f.wert)) << f.formel;
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << f.formel << ": " << lauf.meldungen.value(0).toStdString();
    }
}
