// Formulas with functions and constants through text preparation and evaluator.
#include "engine/auswerter.h"
#include "engine/normierung.h"
#include "formelkern.h"

using namespace velkor;
using velkor::formeltest::Formelkern;

namespace {

class Formelweg : public Formelkern {
protected:
    // Evaluates the formula in line 0; the stored value, or "" when nothing was stored.
    QString Rechne(const char* formel) {
        k.melder.FormelNummer = 0;
        k.zeilen.ZeilenMasszahl[0][0].clear();
        k.zeilen.ZeilenEinheit[0][0].clear();
        // Decoding as UTF-8 keeps characters such as "¶" and "°" intact.
        fenster.Formeln[0] = QString::fromUtf8(formel);
        NormiereFormeltext(k, fenster.Formeln[0]);
        AusdruckAuswerten(k);
        return k.zeilen.ZeilenMasszahl[0][0];
    }
    QString Einheit() const { return k.zeilen.ZeilenEinheit[0][0]; }
};

// Two arguments are separated by a backslash ("\\" in C++ source is one). "<PI>" and "¶" give the
// same π as "<pi>", and "2<pi>" multiplies without an operator. "<abs(-3N)>" keeps the compound
// unit, while "<khmz(5km)>" returns 5000 without one. "<sin(30°)>" takes degrees, and "<jetzt>"
// reads the scripted clock as 4006405800 s.
TEST_F(Formelweg, FunktionenUndKonstanten) {
    const struct {
        const char* formel;
        const char* wert;
        const char* einheit;
    } fälle[] = {
        {"<maxi(3\\5)>", "5", ""},
        {"<fak(4)>", "24", ""},
        {"<hexzudez(1F)>", "31", ""},
        {"<binokoe(5\\3)>", "10", ""},
        {"<pi>", "3.14159265358979", ""},
        {"<PI>", "3.14159265358979", ""},
        {"¶", "3.14159265358979", ""},
        {"2<pi>", "6.28318530717958", ""},
        {"<abs(-3m)>", "3", "m"},
        {"<abs(-3N)>", "3", "m*kg*s^-2"},
        {"<khmz(5km)>", "5000", ""},
        {"<rund(3.14159\\2)>", "3.14", ""},
        {"<arccos(-1)>", "3.14159265358979", ""},
        {"<sin(0)>", "0", ""},
        {"<sgn(1.1)>", "1", ""},
        {"<teianz(12)>", "6", ""},
        {"<ggt(12\\18)>", "6", ""},
        {"<kgv(4\\6)>", "12", ""},
        {"<gravitko>", "6.6743E-11", "m^3*kg^-1*s^-2"},
        {"2*<maxi(1\\2)>m", "4", "m"},
        {"<sin(30°)>", "0.5", ""},
        {"<cos(90°)>", "0", ""},
        {"<jetzt>", "4006405800", "s"},
        {"<fak(3)>^2", "36", ""},
    };
    // Each case must also produce no message.
    for (const auto& f : fälle) {
        EXPECT_EQ(Rechne(f.formel), QString::fromUtf8(f.wert)) << f.formel;
        EXPECT_EQ(Einheit(), QString::fromUtf8(f.einheit)) << f.formel;
        EXPECT_EQ(ErsteMeldung(), 0) << f.formel;
    }
}

// For each refused argument the line stores nothing, and the case's number must be the first
// message.
TEST_F(Formelweg, FehlerImArgumentSpeichernNichts) {
    const struct {
        const char* formel;
        int meldung;
    } fälle[] = {
        {"<sin(3m)>", 139},
        {"<divrest(7\\0)>", 160},
        {"<oktzudez(19)>", 162},
        {"<binokoe(3\\5)>", 154},
        {"<exp(700)>", 158},
        {"<cot(0)>", 130},
        {"<coth(0)>", 209},
        {"<teianz(2147483647)>", 316},
        {"<datum_a(5m)>", 138},
        {"<mini(3\\§99999999999999999999)>", 123},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(Rechne(f.formel), QString()) << f.formel;
        EXPECT_EQ(ErsteMeldung(), f.meldung) << f.formel;
    }
}

TEST_F(Formelweg, ZweitesArgumentAusEinerFrüherenZeile) {
    k.zeilen.ZeilenMasszahl[4][0] = QStringLiteral("2");
    k.melder.FormelNummer = 5;
    fenster.Formeln[5] = QStringLiteral("<mini(3\\§4)>");
    NormiereFormeltext(k, fenster.Formeln[5]);
    AusdruckAuswerten(k);
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[5][0], QStringLiteral("2"));
}

TEST_F(Formelweg, DatumDerSekundenInDieDatumsbox) {
    // The box holds another date first, so the test can see it replaced. datum_a(0) returns its
    // argument and updates box a once, marked as free of errors.
    fenster.Daten[0] = QStringLiteral("01.01.2020 00:00:00");
    EXPECT_EQ(Rechne("<datum_a(0)>"), QStringLiteral("0"));
    EXPECT_EQ(fenster.Daten[0], QStringLiteral("30.12.1899 00:00:00"));
    EXPECT_EQ(fenster.DatumszeilenAufrufe[0], 1);
    EXPECT_TRUE(fenster.DatumFehlerfrei[0]);
    EXPECT_EQ(ErsteMeldung(), 0);

    // <jetzt> is 4006405800 s, and adding 1d makes 4006492200 s, one day of 86400 s later. datum_b
    // writes that into box b while the value keeps unit s.
    Rechne("<datum_b(<jetzt>+1d)>");
    EXPECT_EQ(fenster.Daten[1], QStringLiteral("15.12.2026 10:30:00"));
    EXPECT_EQ(Einheit(), QStringLiteral("s"));
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Formelweg, VorzeichenVorDerZahlBleibtIhrVorzeichen) {
    // A sign belongs to the number it stands before: "-45^2" is (−45)^2 = 2025. Before a
    // parenthesis the sign applies after the power, so "-(3)^2" is −9.
    EXPECT_EQ(Rechne("-45^2"), QStringLiteral("2025"));
    EXPECT_EQ(Rechne("-46^2"), QStringLiteral("2116"));
    EXPECT_EQ(Rechne("-(3)^2"), QStringLiteral("-9"));
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Formelweg, WinkelketteWirdAddiert) {
    // Degrees, minutes and seconds are added before conversion: 12 + 30/60 + 15/3600 = 12.504167°,
    // then multiplied by π/180.
    const double erwartet = (12 + 30 / 60.0 + 15 / 3600.0) * 3.14159265358979 / 180;
    EXPECT_NEAR(Rechne("12°30'15''").toDouble(), erwartet, 1e-12);
    EXPECT_EQ(ErsteMeldung(), 0);
}

}  // namespace
