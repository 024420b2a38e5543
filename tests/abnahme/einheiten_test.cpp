// Units in the sheet: the colour of a misfit and of an unknown unit, and the SI constants.
#include "abnahme/blatt.h"

#include <gtest/gtest.h>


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
