// Result box texts: rounding, prefixes, named units and desired units.
#include "abnahme/blatt.h"

#include <gtest/gtest.h>


TEST(Anzeige, Resultattexte) {
    struct Fall { const char* formel; const char* anzeige; };
    const Fall fälle[] = {
        {"5 km/s", "5 km/s"}, {"12350 N", "12.35 kN"}, {"0.5 kg", "500 g"}, {"1500 kg", "1.5 Mg"},
        {"20 °C", "293.1 K"}, {"17+4", "21"},
    };
    for (const auto& f : fälle) {
        Blattlauf lauf = fBlatt({u(f.formel)});
        EXPECT_EQ(lauf.zeilen.value(0).resultat, u(f.anzeige)) << f.formel;
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << f.formel << ": " << lauf.meldungen.value(0).toStdString();
    }
}

TEST(Anzeige, Wunscheinheit) {
    Blattlauf schnell = fBlatt({"5000 m/s"}, {"--einheit", "0=km/h"});
    EXPECT_EQ(schnell.zeilen.value(0).resultat, u("18 000 km/h"));
    Blattlauf warm = fBlatt({"293.15 K"}, {"--einheit", u("0=°C")});
    EXPECT_EQ(warm.zeilen.value(0).resultat, u("20 °C"));
}

// The desired unit in a line's head holds on every line, also on one below the
// visible rows whose result box is hidden while it is computed.
TEST(Anzeige, WunscheinheitAuchAufVerdecktenZeilen) {
    QStringList blatt(13);
    blatt[2] = u("§2, Masse ¨t¨ = 36750 kg");
    blatt[12] = u("§12, Masse ¨t¨ = 36750 kg");
    for (const QStringList& optionen : {QStringList{}, QStringList{"--berechnen"}}) {
        const Blattlauf lauf = fBlatt(blatt, optionen);
        EXPECT_EQ(lauf.zeilen.value(2).resultat, u("36.75 t")) << optionen.join(' ').toStdString();
        EXPECT_EQ(lauf.zeilen.value(12).resultat, u("36.75 t")) << optionen.join(' ').toStdString();
        EXPECT_EQ(lauf.zeilen.value(12).masszahl, u("36750"));
    }
}

// The year is 365.25 days, the same year the light-year is counted with, and the
// month a twelfth of it; eight digits show what four would round away.
TEST(Anzeige, JahrUndMonat) {
    struct Fall { const char* formel; const char* einheit; const char* anzeige; };
    const Fall fälle[] = {
        {"365.25 d", "0=y", "1 y"},
        {"§0, t ¨hms¨ = 365.25 d", "", "1y+0w+0d+00h+00i+00s"},
        {"1 LJ/<c_o>", "0=y", "1 y"},
        {"30.4375 d", "0=Monate", "1 Monate"},
    };
    for (const auto& f : fälle) {
        QStringList optionen{"--stellen", "8"};
        if (*f.einheit) optionen << "--einheit" << u(f.einheit);
        const Blattlauf lauf = fBlatt({u(f.formel)}, optionen);
        EXPECT_EQ(lauf.zeilen.value(0).resultat, u(f.anzeige)) << f.formel;
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << f.formel << ": " << lauf.meldungen.value(0).toStdString();
    }
}

// The largest numbers: a value near the largest double shows its digits, cut where
// rounding up would pass that double, and a line computed from it is a number again.
TEST(Anzeige, GrössteZahlen) {
    struct Fall { const char* formel; const char* stellen; const char* anzeige; const char* masszahl; };
    const Fall fälle[] = {
        {"1.7976931348623157e308", "4", "179.7 e306 ¬", "1.79769313486231E+308"},
        {"-1.7976931348623157e308", "4", "-179.7 e306 ¬", "-1.79769313486231E+308"},
        {"1.7975e308", "4", "179.7 e306 ¬", "1.7975E+308"},
        {"-1.7975e308", "4", "-179.7 e306 ¬", "-1.7975E+308"},
        {"1.7976931348623157e308 m", "8", "179.769 31 e306 m", "1.79769313486231E+308"},
        {"§0, x ¨m¨ = -1.7976931348623157e308 m", "8", "-1.797 693 1e+308 m", "-1.79769313486231E+308"},
        {"1.7976931348623157e308", "2", "170 e306 ¬", "1.79769313486231E+308"},
    };
    for (const auto& f : fälle) {
        const Blattlauf lauf = fBlatt({u(f.formel), u("§0*1")}, {"--stellen", f.stellen});
        EXPECT_TRUE(lauf.meldungen.isEmpty()) << f.formel << ": " << lauf.meldungen.value(0).toStdString();
        EXPECT_EQ(lauf.zeilen.value(0).resultat, u(f.anzeige)) << f.formel;
        EXPECT_EQ(lauf.zeilen.value(0).farbe, u("weiss")) << f.formel;
        // §0*1: the stored value is the general number text, and it reads as a number.
        EXPECT_EQ(lauf.zeilen.value(1).masszahl, u(f.masszahl)) << f.formel;
        EXPECT_EQ(lauf.zeilen.value(1).farbe, u("weiss")) << f.formel;
        EXPECT_TRUE(lauf.zeilen.value(1).resultat.contains(u("e306"))) << f.formel << ": "
                                                                       << lauf.zeilen.value(1).resultat.toStdString();
    }
}
