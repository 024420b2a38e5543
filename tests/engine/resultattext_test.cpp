// Display texts of stored results: prefixes, named units, special displays, desired units.
#include "catalogue/katalogtestkern.h"
#include "engine/resultatbox.h"
#include "engine/resultattext.h"
#include "engine/vorsatzwahl.h"
#include "engine/wunscheinheit.h"
#include "formelkern.h"
#include "testhilfe/text.h"

#include <map>

namespace velkor::formeltest {
namespace {

// The window stand-in records colours.
class Farbfenster : public Testfenster {
public:
    std::map<int, Farbe> Farben;
    void SetzeResultatfarbe(int n, Farbe f) override { Farben[n] = f; }
};

class Resultattext : public Formelkern {
protected:
    Farbfenster farbfenster;
    void SetUp() override {
        Formelkern::SetUp();
        k.fenster = &farbfenster;
    }
    // Stores a result of line n in base units and returns its display text.
    QString Zeige(const QString& wert, const QString& einheit, int n = 0, const QString& wunsch = {}) {
        k.zeilen.ZeilenMasszahl[n][0] = wert;
        k.zeilen.ZeilenEinheit[n][0] = einheit;
        k.zeilen.ZeilenWunschEinheit[n][0] = wunsch;
        return fResultatText(k, n, 0);
    }
};

TEST_F(Resultattext, VorsatzUndBenannteEinheit) {
    struct Fall { const char* wert; const char* einheit; const char* text; };
    const Fall fälle[] = {
        {"5000", "m*s^-1", "5 km/s "},
        {"12350", "m*kg*s^-2", "12.35 kN "},
        {"0.5", "kg", "500 g "},
        {"1500", "kg", "1.5 Mg "},
        {"2", "kg", "2 kg "},
        {"293.15", "K", "293.1 K "},
        {"21", "", "21  "},
        {"21", "1", "21  "},
        {"-5000", "m", "-5 km "},
        {"0", "m", "0 m "},
        {"0.0025", "", "0.002 5  "},
        {"2500000000", "", "2.5 G¬ "},
        {"1.5E-05", "s", "15 µs "},
        {"5E+27", "m", "5 e27 m "},
        {"1000000", "m^2", "1 km^2 "},
        // A power beyond the prefix table is a mark that reads as a number: only on a
        // factor to the power 1, and only where that number is within the reader's
        // range; where no factor can take one, the number carries the power.
        {"4.02E+62", "m^-2*kg^2*A^-2", "4.02e+62 kg^2/m^2/A^2 "},
        {"8.65E-76", "m^-1", "8.65e-76 m^-1 "},
        {"5.75E-56", "m^4*kg^2*s^-6", "5.75e-56 W^2 "},
        {"-5.261374E-99", "m^-3*mol", "-5.26 e-99 mol/m^3 "},   // not "mol/e33 m^3"
        {"1.7E+308", "kg", "170 e306 kg "},                     // "e309g" passes the largest number
        {"9E+305", "kg", "900 e303 kg "},
        {"-1.547158E+225", "m^2*s^-2", "-1.547 e225 J/kg "},    // "J/e-222g": a divisor below 1e-200
        {"5E+27", "kg", "5 e30g "},
        {"3.994257E+149", "kg^-2*s^-1", "399 kg^-2/e-147 s "},
        {"4.179356E-55", "m^2*A", "418 m^2*e-57 A "},
    };
    for (const auto& f : fälle) EXPECT_EQ(Zeige(f.wert, f.einheit), u(f.text)) << f.wert << " " << f.einheit;
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

// A unit with negative powers only is written as a fraction once: a second pass
// would turn the powers below the line negative again.
TEST_F(Resultattext, NurNegativePotenzenEinmalAlsBruch) {
    struct Fall { const char* einheit; const char* text; };
    const Fall fälle[] = {
        {"m^-2*s^-1", "1 Gy^-1/s^3 "},
        {"m^-2*kg^-1", "1 J^-1/s^2 "},
        {"m^-2*K^-2", "1 m^-2/K^2 "},
    };
    for (const auto& f : fälle) EXPECT_EQ(Zeige("1", f.einheit), u(f.text)) << f.einheit;
}

// A prefix on a factor with a fractional power scales the value by no power of ten:
// the value in the prefixed unit is computed from the stored value and rounded to the
// digits of the display.
TEST_F(Resultattext, GebrochenePotenzMitVorsatzGerundet) {
    struct Fall { const char* wert; const char* einheit; int stellen; const char* text; };
    const Fall fälle[] = {
        {"0.0172354775202551", "m^1.3333333", 4, "172.4 mm^1.3333333 "},
        {"0.0172354775202551", "m^1.3333333", 7, "172.354 7 mm^1.3333333 "},
        {"0.002", "m^1.5", 4, "63.25 mm^1.5 "},
    };
    for (const auto& f : fälle) {
        k.anzeige.AnzahlStammziffern = f.stellen;
        EXPECT_EQ(Zeige(f.wert, f.einheit), u(f.text)) << f.wert << " " << f.einheit << " " << f.stellen;
    }
}

TEST_F(Resultattext, EinheitHochNullOhneEndlosschleife) {
    // A factor to the power 0 takes no prefix (and must not divide by zero).
    QString wert = "1*10^0";
    EXPECT_EQ(fWertMitVorsatz(k, wert, "m^0"), "1 m^0");
    wert = "2.5*10^3";
    EXPECT_EQ(fWertMitVorsatz(k, wert, u("m^0×s")), u("2.5 m^0×ks"));
    EXPECT_EQ(wert, "2.5e3");
}

TEST_F(Resultattext, WertMitVorsatzKandidaten) {
    struct Fall { const char* wert; const char* einheit; const char* text; };
    const Fall fälle[] = {
        {"5*10^3", "m/s", "5 km/s"},       // as long as 5 m/ms: the first factor wins
        {"5*10^-3", "m/s", "5 mm/s"},
        {"5*10^3", "mol×m", "5 kmol×m"},   // as long as 5 mol×km: the first factor wins
        {"5*10^3", "m×mol^2", "5 km×mol^2"},   // only the factor gets the prefix, not the m of mol
        {"5*10^3", "kg×m", "5 Mg×m"},
        {"500*10^-3", "kg", "500 g"},
        {"1*10^0", "", "1 "},
    };
    for (const auto& f : fälle) {
        QString wert = f.wert;
        EXPECT_EQ(fWertMitVorsatz(k, wert, u(f.einheit)), u(f.text)) << f.wert << " " << f.einheit;
    }
}

TEST_F(Resultattext, VorsatzSymbol) {
    EXPECT_EQ(fVorsatzSymbol(k, "10^3"), "k");
    EXPECT_EQ(fVorsatzSymbol(k, "e-6"), u("µ"));
    EXPECT_EQ(fVorsatzSymbol(k, "10^0"), "");
    EXPECT_EQ(fVorsatzSymbol(k, "10^27"), "e27");
    EXPECT_EQ(ErsteMeldung(), 0);
    EXPECT_EQ(fVorsatzSymbol(k, "x"), "x");
    EXPECT_EQ(ErsteMeldung(), 156);
}

TEST_F(Resultattext, RestMass) {
    struct Fall { const char* text; const char* mass; };
    const Fall fälle[] = {
        {"123.5*10^3 km", "km"}, {"22*10^36V", "V"}, {"18 000 km/h", "km/h"}, {"  5 m", "m"},
        {"1.5E-03 m", "m"},      {"5", ""},          {"", ""},                 {"3 N•m", "N*m"},
        // A unit beginning with "e" keeps it; only an exponent mark goes.
        {"1 eV", "eV"},          {"1.5e3 eV", "eV"}, {"2e-3eV", "eV"},         {"5 erg", "erg"},
        {"1,5 m", "\\5m"},
    };
    for (const auto& f : fälle) EXPECT_EQ(fRestMass(u(f.text)), u(f.mass)) << f.text;
}

TEST_F(Resultattext, SonderanzeigenHmsGmsPrim) {
    EXPECT_EQ(Zeige("100000", "s", 0, "hms"), "1d+03h+46i+40s");
    EXPECT_EQ(Zeige("100000", "m", 0, "hms"), "100 km ");   // not a time: normal display
    EXPECT_EQ(Zeige("1", "", 0, "gms"), u("57°+17'+44.806''"));
    EXPECT_EQ(Zeige("1", "m", 0, "gms"), "1 m ");
    EXPECT_EQ(Zeige("12", "", 0, "prim"), "2*2*3");
    EXPECT_EQ(Zeige("1024", "", 0, "prim"), "(2^10)");
    EXPECT_EQ(Zeige("7", "", 0, "prim"), "7");
    EXPECT_EQ(Zeige("-12", "", 0, "prim"), "-12  ");
    EXPECT_EQ(Zeige("12.5", "", 0, "prim"), "12.5  ");   // no prime factors of a fraction
    EXPECT_EQ(Zeige("4294967296", "", 0, "prim"), "4.29 G¬ ");
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Resultattext, FormelWunschEinheitGiltFürZeile) {
    k.auswertung.FormelWunschEinheit = "km/h";
    EXPECT_EQ(Zeige("5000", "m*s^-1", 3), "18 000 km/h ");
    EXPECT_EQ(k.zeilen.ZeilenWunschEinheit[3][0], "km/h");
    k.auswertung.FormelWunschEinheit = "1km";
    EXPECT_EQ(Zeige("5000", "m"), "5 km ");
}

TEST_F(Resultattext, UnpassendeWunschEinheitZeigtBerechnete) {
    struct Fall { const char* wert; const char* einheit; const char* wunsch; const char* text; };
    const Fall fälle[] = {
        {"5000", "m", "s", "5 km "},
        // A value that would pass the largest number in the desired unit does not fit it
        // either: it shows in the computed unit, not as 0.
        {"3.848762E+289", "m^2*kg*s^-2", "eV", "38.5 e288 J "},
        {"-1.7E+308", "m", "mm", "-170 e306 m "},
        {"1E+308", "K", "°F", "100 e306 K "},
        // Nor one whose text would pass it when read back: -2.534e306 km/h is -2.534e306
        // times 1000 before it is divided by 3600.
        {"-7.038494E+305", "m*s^-1", "km/h", "-704 e303 m/s "},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(Zeige(f.wert, f.einheit, 0, u(f.wunsch)), u(f.text)) << f.wert << " " << f.wunsch;
        EXPECT_EQ(k.melder.FehlerAnzahl, 0) << f.wunsch;
        EXPECT_TRUE(k.anzeige.WunschMassUnpassend) << f.wunsch;
    }
    // Up to the largest number the desired unit fits.
    EXPECT_EQ(Zeige("1.7E+305", "m", 0, "mm"), "1.7e+308 mm ");
    EXPECT_FALSE(k.anzeige.WunschMassUnpassend);
}

TEST_F(Resultattext, WunschGrösse) {
    struct Fall { double wert; const char* ist; const char* wunsch; const char* text; bool passt; };
    const Fall fälle[] = {
        {5000, "m*s^-1", "km/h", "18*10^3km/h", true},
        {2, "m", "s", "0*10^0s", false},
        {1000, "m", "mm", "1*10^6mm", true},
        {273.15, "K", "°C", "0*10^0°C", true},
        {273.15, "K", "°F", "32*10^0°F", true},
        {373.15, "K", "°R", "80*10^0°R", true},
        {10, "m*kg*s^-2", "dyn", "1*10^6dyn", true},
        {373.15, "K^2", "°C^2", "373.1*10^0°C^2", true},
        {1, "m^2", "dm^2", "100*10^0dm^2", true},
        {10, "m^2*kg*s^-2*K^-1", "J/°c", "10*10^0J/°c", true},
        {3, "m", "m^0.5", "0*10^0m^0.5", false},   // exponents that do not balance
        {3, "m^0.5", "m^0.5", "3*10^0m^0.5", true},
        {32, "m^2.5", "m^2", "0*10^0m^2", false},
        {5, "", "1", "5*10^0", true},
        {5, "m", "°C", "0*10^0°C", false},
        // Units whose base expressions have several factors, before and after others.
        {3.6e6, "m^2*kg*s^-2", "kWh", "1*10^0kWh", true},
        {1000, "m^2*kg*s^-3", "kWh/h", "1*10^0kWh/h", true},
        {2, "m^-1*kg*s^-2", "N/m^2", "2*10^0N/m^2", true},
        {7200, "m^2*kg*s^-2", "W*h", "2*10^0W*h", true},
        {50, "s^-1", "1/s", "50*10^01/s", true},
        {5, "m", "m/", "5*10^0m/", true},
        // A converted value beyond the largest number: the unit does not fit this value.
        // The factors of the two units are remembered all the same, for the next value.
        {3.848762e289, "m^2*kg*s^-2", "eV", "0*10^0eV", false},
        {3, "m^2*kg*s^-2", "eV", "18.72*10^18eV", true},
        {-3.848762e289, "m^2*kg*s^-2", "eV", "0*10^0eV", false},
        {1.7e305, "m", "mm", "170*10^306mm", true},
        {1.8e305, "m", "mm", "0*10^0mm", false},
        // A text that would pass it when read back, factor by factor, does not fit either.
        {-7.038494e305, "m*s^-1", "km/h", "0*10^0km/h", false},
        {7.038494e302, "m*s^-1", "km/h", "2.534*10^303km/h", true},
        {2e289, "m^2*kg*s^-3", "eV/s", "124.8*10^306eV/s", true},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fWunschGrösse(k, f.wert, f.ist, u(f.wunsch)), u(f.text)) << f.wert << " " << f.ist << " " << f.wunsch;
        EXPECT_EQ(k.anzeige.WunschMassUnpassend, !f.passt) << f.wunsch;
        EXPECT_EQ(k.melder.FehlerAnzahl, f.passt ? 0 : 1) << f.wunsch;
        k.melder.FehlerAnzahl = 0;
    }
}

TEST_F(Resultattext, WunschTemperatur) {
    struct Fall { double wert; const char* ist; const char* wunsch; const char* text; };
    const Fall fälle[] = {
        {293.15, "K", "°C", "20*10^0°C"},
        {293.15, "K", "°F", "68*10^0°F"},
        {293.15, "K", "°R", "16*10^0°R"},
        {10, "kK", "°C", "9.727*10^3°C"},
        {10, "kK^2", "°C^2", "9.727*10^3°C^2"},
        {9726.85, "K^2", "kK^2", "9.73*10^-3kK^2"},
        {100, "°C", "kK", "373*10^-3kK"},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fWunschTemperatur(k, f.wert, u(f.ist), u(f.wunsch)), u(f.text)) << f.ist << " " << f.wunsch;
        EXPECT_FALSE(k.anzeige.WunschMassUnpassend);
    }
    EXPECT_EQ(fWunschTemperatur(k, 293.15, "K", "m"), "");
    EXPECT_TRUE(k.anzeige.WunschMassUnpassend);
    // Beyond the largest number in the desired scale: that scale does not fit.
    EXPECT_EQ(fWunschTemperatur(k, 1e308, "K", u("°F")), "");
    EXPECT_TRUE(k.anzeige.WunschMassUnpassend);
}

TEST_F(Resultattext, WunschResultatText) {
    k.zeilen.ZeilenMasszahl[2][0] = "5000";
    k.zeilen.ZeilenEinheit[2][0] = "m";
    EXPECT_EQ(fWunschResultatText(k, "mm", 2, 0), "5 000 000 mm");
    EXPECT_EQ(k.zeilen.ZeilenWunschEinheit[2][0], "mm");
    EXPECT_EQ(fWunschResultatText(k, "km", 2, 0), "5 km");
    EXPECT_EQ(k.zeilen.ZeilenWunschEinheit[2][0], "km");
    // The line's own base unit shows the stored value unrounded.
    k.zeilen.ZeilenMasszahl[2][0] = "1234.56789";
    EXPECT_EQ(fWunschResultatText(k, "m", 2, 0), "1 234.567 89 m");
    // A unit of another dimension is not stored; its number is 0.
    EXPECT_EQ(fWunschResultatText(k, "s", 2, 0), "0 s");
    EXPECT_TRUE(k.anzeige.WunschMassUnpassend);
    EXPECT_EQ(k.zeilen.ZeilenWunschEinheit[2][0], "m");

    k.zeilen.ZeilenMasszahl[4][0] = "21";
    k.zeilen.ZeilenEinheit[4][0] = "";
    EXPECT_EQ(fWunschResultatText(k, "21", 4, 0), "21");
    EXPECT_FALSE(k.anzeige.WunschMassUnpassend);
}

TEST_F(Resultattext, OhneGetippteEinheitGiltDieListeDerWunscheinheiten) {
    // Each unit followed by "," is tried in turn; the first that fits is shown and kept.
    k.zeilen.ZeilenMasszahl[6][0] = "90";
    k.zeilen.ZeilenEinheit[6][0] = "s";
    k.zeilen.ZeilenWunschEinheit[6][0] = "m,min,h,";
    EXPECT_EQ(fWunschResultatText(k, "90", 6, 0), "1.5 min");
    EXPECT_FALSE(k.anzeige.WunschMassUnpassend);
    EXPECT_EQ(k.zeilen.ZeilenWunschEinheit[6][0], "min");
    // None fits: the last one tried is shown with 0, the list stays.
    k.zeilen.ZeilenWunschEinheit[6][0] = "m,kg,";
    EXPECT_EQ(fWunschResultatText(k, "", 6, 0), "0 kg");
    EXPECT_TRUE(k.anzeige.WunschMassUnpassend);
    EXPECT_EQ(k.zeilen.ZeilenWunschEinheit[6][0], "m,kg,");
    // A unit in which the value would pass the largest number does not fit either.
    k.zeilen.ZeilenMasszahl[6][0] = "3.848762E+289";
    k.zeilen.ZeilenEinheit[6][0] = "m^2*kg*s^-2";
    k.zeilen.ZeilenWunschEinheit[6][0] = "eV,J,";
    EXPECT_EQ(fWunschResultatText(k, "", 6, 0), "3.85e+289 J");
    EXPECT_FALSE(k.anzeige.WunschMassUnpassend);
    EXPECT_EQ(k.zeilen.ZeilenWunschEinheit[6][0], "J");
}

TEST_F(Resultattext, ResultatboxZeigtGetippteEinheit) {
    struct Fall { const char* wert; const char* einheit; const char* getippt; const char* text; bool rot; };
    const Fall fälle[] = {
        {"5000", "m*s^-1", "km/h", "18 000 km/h", false},
        {"293.15", "K", "°C", "20 °C", false},
        {"5000", "m", "s", "0 s", true},
        // Temperature and length do not fit in either direction, though the temperature
        // path counts no error.
        {"293.15", "K", "m", "0 m", true},
        {"5", "m", "°C", "0 °C", true},
        {"1.602176634E-19", "m^2*kg*s^-2", "1 eV", "1 eV", false},
        // A value that would pass the largest number in the typed unit: that unit does
        // not fit, whatever its dimension; a temperature scale as well.
        {"3.848762E+289", "m^2*kg*s^-2", "eV", "0 eV", true},
        {"-1.7E+308", "m", "mm", "0 mm", true},
        {"1E+308", "K", "°F", "0 °F", true},
        {"1.7E+305", "m", "mm", "1.7e+308 mm", false},
        {"-7.038494E+305", "m*s^-1", "km/h", "0 km/h", true},
    };
    for (const auto& f : fälle) {
        k.zeilen.ZeilenMasszahl[1][0] = f.wert;
        k.zeilen.ZeilenEinheit[1][0] = f.einheit;
        k.zeilen.ZeilenWunschEinheit[1][0].clear();
        farbfenster.Resultate[1] = u(f.getippt);
        ResultatboxEnter(k, 1, farbfenster.Resultate[1]);
        EXPECT_EQ(farbfenster.Resultate[1], u(f.text)) << f.getippt;
        EXPECT_EQ(farbfenster.Farben[1], f.rot ? FarbeRot : FarbeWeiss) << f.getippt;
        EXPECT_EQ(k.melder.FormelNummer, 1);
    }
}

}  // namespace
}  // namespace velkor::formeltest
