/*
 * Tests the function and constant routines without the parser. The fixtures lay out the value and
 * unit stacks as the evaluator leaves them after reading an argument, call RechneFunktionsWert or
 * RechneKonstantenWert with a catalogue row, and read the top of the stacks. Rows are found by
 * their pattern text in the loaded catalogue. A second argument is passed as the text BetragText,
 * so it can be a number or a line reference. After each call ErsteMeldung reads the first message
 * and clears the messages and the error count for the next case.
 */
#include "engine/funktionen.h"
#include "engine/zahlenfunktionen.h"
#include "formelkern.h"
#include "platform/zahltext.h"

#include <cmath>

using namespace velkor;
using velkor::formeltest::Formelkern;

namespace {

class Funktionen : public Formelkern {
protected:
    // Rows run from 1 to AnzahlFunktionen. A missing pattern records a failure and falls back to
    // row 1 so the test can go on.
    int Zeile(const QString& muster) {
        for (int i = 1; i <= k.tabellen.AnzahlFunktionen; ++i)
            if (k.tabellen.Funktionen[i].Bezeichnung == muster) return i;
        ADD_FAILURE() << "keine Funktion " << muster.toStdString();
        return 1;
    }

    // Calls the function as the evaluator leaves its argument: value x with its unit on
    // top of the stacks ("" for an argument that pushed no unit), for two arguments the
    // first in x and the second as read in b.
    QString Rufe(const char* muster, const QString& x, const QString& einheit = QStringLiteral("1"),
                 const QString& b = QString()) {
        // Exactly one value sits in Wertstapel[1], with no units yet. MassTiefeBeiParameter 0
        // marks the bottom of the unit stack as where the argument's unit begins.
        k.stapel.nWerte = 1;
        k.stapel.Wertstapel[1] = x;
        k.stapel.nMasse = 0;
        k.leser.MassTiefeBeiParameter = 0;
        // The unit is pushed only when it is non-empty, so "" models an argument that pushed no
        // unit and "1" a dimensionless one.
        if (!einheit.isEmpty()) k.stapel.Massstapel[++k.stapel.nMasse] = einheit;
        // The argument is also passed as a double, beside its text on the stack.
        k.leser.ErsterParameter = x.toDouble();
        // The second argument as read, such as "5" or "§4".
        k.leser.BetragText = b;
        RechneFunktionsWert(k, Zeile(QString::fromUtf8(muster)));
        return k.stapel.Wertstapel[k.stapel.nWerte];
    }

    // Calls each case's function with a dimensionless argument and checks the value on
    // top and the first message.
    template <typename Fälle>
    void PrüfeFälle(const Fälle& fälle) {
        // Every argument here is dimensionless ("1"), so unit refusals never arise in these cases.
        for (const auto& f : fälle) {
            EXPECT_EQ(Rufe(f.muster, QString::fromUtf8(f.x), QStringLiteral("1"), QString::fromUtf8(f.b)),
                      QString::fromUtf8(f.erwartet))
                << f.muster << " " << f.x << " " << f.b;
            EXPECT_EQ(ErsteMeldung(), f.meldung) << f.muster << " " << f.x << " " << f.b;
        }
    }
};

struct Fall {
    const char* muster;
    const char* x;
    const char* b;
    const char* erwartet;   // the value on top afterwards
    int meldung;            // first message, 0 for none
};

TEST_F(Funktionen, WerteUndPrüfungen) {
    // The catalogue must hold exactly 43 functions before any pattern is looked up.
    ASSERT_EQ(k.tabellen.AnzahlFunktionen, 43);
    // Worked: divrest keeps the dividend's sign (−7 mod 3 = −1), fix cuts −2.7 to −2 while int
    // floors it to −3, binzudez reads "1.1" as 1 + 1/2 = 1.5, and fak(−3) = −6. On a refused
    // argument the top holds what the row lists, often the unchanged argument, as exp(700) leaves
    // 700. teianz(12) counts 6 divisors, and teisum(12) sums them: 1+2+3+4+6+12 = 28.
    const Fall fälle[] = {
        {"<maxi(\\)>", "3", "5", "5", 0},
        {"<maxi(\\)>", "7", "5", "7", 0},
        {"<mini(\\)>", "3", "5", "3", 0},
        {"<abs()>", "-3", "", "3", 0},
        {"<sgn()>", "-0.2", "", "-1", 0},
        {"<sgn()>", "0", "", "0", 0},
        {"<fix()>", "-2.7", "", "-2", 0},
        {"<int()>", "-2.7", "", "-3", 0},
        {"<divrest(\\)>", "7", "3", "1", 0},
        {"<divrest(\\)>", "7.5", "2", "1.5", 0},
        {"<divrest(\\)>", "-7", "3", "-1", 0},
        {"<divrest(\\)>", "6", "3", "0", 0},
        {"<divrest(\\)>", "7", "0", "0", 160},
        {"<hexzudez()>", "1F", "", "31", 0},
        {"<hexzudez()>", "-ff", "", "-255", 0},
        {"<oktzudez()>", "17", "", "15", 0},
        {"<oktzudez()>", "19", "", "1", 162},
        {"<binzudez()>", "1.1", "", "1.5", 0},
        {"<binzudez()>", "1.1.1", "", "1.75", 161},
        {"<fak()>", "4", "", "24", 0},
        {"<fak()>", "0", "", "1", 0},
        {"<fak()>", "-3", "", "-6", 0},
        {"<fak()>", "171", "", "1", 158},
        {"<binokoe(\\)>", "5", "3", "10", 0},
        {"<binokoe(\\)>", "3", "3", "1", 0},
        {"<binokoe(\\)>", "3", "5", "1", 154},
        {"<binokoe(\\)>", "40000", "3", "1", 154},
        {"<exp()>", "0", "", "1", 0},
        {"<exp()>", "700", "", "700", 158},
        {"<exp()>", "-800", "", "0", 0},
        {"<log()>", "1000", "", "3", 0},
        {"<log()>", "0", "", "0", 128},
        {"<ln()>", "-1", "", "-1", 129},
        {"<sin()>", "3.14159265358979", "", "0", 0},
        {"<cos()>", "0", "", "1", 0},
        {"<cot()>", "0", "", "0", 130},
        {"<arcsin()>", "1", "", "1.5707963267949", 0},
        {"<arcsin()>", "2", "", "2", 131},
        {"<arccos()>", "-1", "", "3.14159265358979", 0},
        {"<arccos()>", "1", "", "0", 0},
        {"<arccos()>", "-1.5", "", "-1.5", 132},
        {"<arctan()>", "1", "", "0.785398163397448", 0},
        {"<arccot()>", "1", "", "0.785398163397448", 0},
        {"<arccot()>", "-1", "", "2.35619449019234", 0},
        {"<sinh()>", "0", "", "0", 0},
        {"<cosh()>", "0", "", "1", 0},
        {"<cosh()>", "-800", "", "-800", 158},
        {"<tanh()>", "-750", "", "-1", 0},
        {"<sinh()>", "-705", "", "-7.52626916531597E+305", 0},
        {"<sinh()>", "711", "", "711", 158},
        {"<coth()>", "800", "", "1", 0},
        {"<coth()>", "-800", "", "-1", 0},
        {"<coth()>", "0", "", "0", 209},
        {"<arsinh()>", "0", "", "0", 0},
        {"<arcosh()>", "1", "", "1", 133},
        {"<arcosh()>", "-2", "", "-2", 133},
        {"<artanh()>", "1", "", "1", 134},
        {"<arcoth()>", "0.5", "", "0.5", 135},
        {"<phi()>", "0", "", "0.5", 0},
        {"<phi()>", "6", "", "1", 0},
        {"<phi()>", "-6", "", "0", 0},
        {"<khmz()>", "5000", "", "5000", 0},
        {"<rund(\\)>", "3.14159", "2", "3.14", 0},
        {"<rund(\\)>", "3.14159", "1.5", "3.15", 0},
        {"<~(\\)>", "2.7", "-1", "3", 126},
        {"<teianz()>", "12", "", "6", 0},
        {"<teianz()>", "7", "", "2", 0},
        {"<teianz()>", "1", "", "1", 0},
        {"<teianz()>", "2147483647", "", "2147483647", 316},
        {"<teianz()>", "2.5", "", "2.5", 316},
        {"<teisum()>", "12", "", "28", 0},
        {"<teisum()>", "0", "", "0", 316},
        {"<ggt(\\)>", "12", "18", "6", 0},
        {"<kgv(\\)>", "4", "6", "12", 0},
        {"<ggt(\\)>", "12", "0", "12", 317},
        {"<divrest(\\)>", "1e999", "3", "1", 326},
    };
    PrüfeFälle(fälle);
}

// "rund" and "~" round in double precision: a sum of money keeps its cents.
TEST_F(Funktionen, RundInDoppelterGenauigkeit) {
    // rund(1234567.891, 2) keeps all ten significant digits as 1234567.89, and 1e39 rounded to 0
    // places comes back in the form "1E+39".
    const Fall fälle[] = {
        {"<rund(\\)>", "1234567.891", "2", "1234567.89", 0},
        {"<~(\\)>", "1234567.85", "1.5", "1234567.85", 0},
        {"<~(\\)>", "98765.4321", "3", "98765.432", 0},
        {"<rund(\\)>", "0.1234567891", "8", "0.12345679", 0},
        {"<rund(\\)>", "1e39", "0", "1E+39", 0},
    };
    PrüfeFälle(fälle);
}

// The area functions to the last digits, also where the textbook logarithms cancel
// (small arguments, large negative ones, arguments near 1) or overflow in x * x.
TEST_F(Funktionen, AreaFunktionenOhneAuslöschung) {
    struct Genau { const char* muster; const char* x; double wert; };
    // Worked: arcosh(1e200) is ln(2·1e200) = 200·ln 10 + ln 2 ≈ 461.21, although 1e200 squared
    // would overflow a double. The tolerance is relative, 1e-13 of the expected value.
    const Genau fälle[] = {
        {"<arsinh()>", "-1e8", -19.11382792451231},
        {"<artanh()>", "1e-12", 1e-12},
        {"<arcoth()>", "1e8", 1.0000000000000002e-08},
        {"<arcosh()>", "1e200", 461.2101657793691},
        {"<arcosh()>", "1.0000000001", 1.4142136208675862e-05},
    };
    for (const Genau& f : fälle) {
        const QString wert = Rufe(f.muster, QString::fromUtf8(f.x));
        EXPECT_EQ(ErsteMeldung(), 0) << f.muster << " " << f.x;
        EXPECT_NEAR(wert.toDouble(), f.wert, std::abs(f.wert) * 1e-13) << f.muster << " " << f.x;
    }
}

TEST_F(Funktionen, PhiFolgtDerNormalverteilung) {
    // fphi takes its argument as text and follows the standard normal distribution function, so
    // phi(1) ≈ 0.8413.
    EXPECT_NEAR(fphi(QStringLiteral("1")), 0.841344746068543, 1e-9);
    EXPECT_NEAR(fphi(QStringLiteral("-1.96")), 0.0249978951482204, 1e-9);
    EXPECT_NEAR(fphi(QStringLiteral("4.5")), 0.999996602326875, 1e-9);
}

TEST_F(Funktionen, GammaAuchFürNegativeBrüche) {
    // fGamma(k, x) yields Γ(x+1), the factorial of x: for 0.5 that is √π/2 ≈ 0.8862, for −0.5 it
    // is √π. At −2 it hits a pole, returns "0" and reports 159.
    EXPECT_NEAR(fZahl(fGamma(k, 0.5)), 0.886226925452758, 1e-12);
    EXPECT_NEAR(fZahl(fGamma(k, -0.5)), 1.77245385090552, 1e-12);
    EXPECT_NEAR(fZahl(fGamma(k, -1.5)), -3.54490770181103, 1e-12);
    EXPECT_EQ(fGamma(k, -2), QStringLiteral("0"));
    EXPECT_EQ(ErsteMeldung(), 159);
    // the generalised factorial of a fraction is the gamma value, not its double
    EXPECT_NEAR(Rufe("<fak()>", QStringLiteral("0.5")).toDouble(), 0.886226925452758, 1e-12);
    // fak of a negative argument is minus the factorial of its absolute value, as fak(−3) = −6
    // above, so fak(−0.5) is −0.8862.
    EXPECT_NEAR(Rufe("<fak()>", QStringLiteral("-0.5")).toDouble(), -0.886226925452758, 1e-12);
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Funktionen, ZweitesArgumentAusEinerZeile) {
    k.zeilen.ZeilenMasszahl[4][0] = QStringLiteral("2");
    EXPECT_EQ(Rufe("<mini(\\)>", QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("§4")), QStringLiteral("2"));
    EXPECT_EQ(ErsteMeldung(), 0);
    // A line number out of range, a bare "§", a negative number or an over-long one each give 123.
    const char* unbekannt[] = {"§28", "§", "§-1", "§99999999999999999999999"};
    for (const char* b : unbekannt) {
        Rufe("<maxi(\\)>", QStringLiteral("3"), QStringLiteral("1"), QString::fromUtf8(b));
        EXPECT_EQ(ErsteMeldung(), 123) << b;
    }
    // a line without value changes nothing: neither the value nor the argument's unit
    k.zeilen.ZeilenMasszahl[5][0].clear();
    // The leading "*" marks a unit that came from a line reference. This reference has no value,
    // so the mark stays.
    EXPECT_EQ(Rufe("<maxi(\\)>", QStringLiteral("3"), QStringLiteral("*m"), QStringLiteral("§5")), QStringLiteral("3"));
    EXPECT_EQ(k.stapel.nMasse, 1);
    EXPECT_EQ(k.stapel.Massstapel[1], QStringLiteral("*m"));
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Funktionen, EinheitDesArguments) {
    // keeps: a unit of several factors stays whole
    EXPECT_EQ(Rufe("<abs()>", QStringLiteral("-3"), QStringLiteral("m*kg*s^-2")), QStringLiteral("3"));
    EXPECT_EQ(k.stapel.nMasse, 1);
    EXPECT_EQ(k.stapel.Massstapel[1], QStringLiteral("m*kg*s^-2"));
    // the mark of a line reference goes
    Rufe("<abs()>", QStringLiteral("2"), QStringLiteral("*m^2"));
    EXPECT_EQ(k.stapel.Massstapel[1], QStringLiteral("m^2"));
    // khmz drops the unit
    Rufe("<khmz()>", QStringLiteral("5000"), QStringLiteral("m"));
    EXPECT_EQ(k.stapel.Massstapel[1], QStringLiteral("1"));
    EXPECT_EQ(ErsteMeldung(), 0);
    // none: a unit is refused and taken off the stack
    Rufe("<sin()>", QStringLiteral("3"), QStringLiteral("m"));
    EXPECT_EQ(ErsteMeldung(), 139);
    // The refused unit is popped and its slot emptied, so no stale unit is left for the next step.
    EXPECT_EQ(k.stapel.nMasse, 0);
    EXPECT_TRUE(k.stapel.Massstapel[1].isEmpty());
    // A second argument does not lift the check: maxi also refuses a unit on its first argument.
    Rufe("<maxi(\\)>", QStringLiteral("3"), QStringLiteral("m"), QStringLiteral("5"));
    EXPECT_EQ(ErsteMeldung(), 139);
}

TEST_F(Funktionen, ArgumentOhneEinheitLässtDieEinheitDarunter) {
    // The "m" at depth 1 belongs to an earlier operand. MassTiefeBeiParameter 1 says the argument
    // pushed no unit above it, so neither khmz nor sin may touch it; the value 5 sits in
    // Wertstapel[2].
    k.stapel.nMasse = 1;
    k.stapel.Massstapel[1] = QStringLiteral("m");
    k.leser.MassTiefeBeiParameter = 1;
    k.stapel.nWerte = 2;
    k.stapel.Wertstapel[2] = QStringLiteral("5");
    RechneFunktionsWert(k, Zeile(QStringLiteral("<khmz()>")));
    RechneFunktionsWert(k, Zeile(QStringLiteral("<sin()>")));
    EXPECT_EQ(k.stapel.nMasse, 1);
    EXPECT_EQ(k.stapel.Massstapel[1], QStringLiteral("m"));
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Funktionen, DatumInDieDatumsbox) {
    // datum_a(0) writes the zero point both into box a and into Datumstexte[0], and leaves 0 on
    // top of the value stack.
    Rufe("<datum_a()>", QStringLiteral("0"), QStringLiteral("1"));
    EXPECT_EQ(fenster.Daten[0], QStringLiteral("30.12.1899 00:00:00"));
    EXPECT_EQ(fenster.DatumszeilenAufrufe[0], 1);
    EXPECT_TRUE(fenster.DatumFehlerfrei[0]);
    EXPECT_EQ(k.eingaben.Datumstexte[0], QStringLiteral("30.12.1899 00:00:00"));
    EXPECT_EQ(k.stapel.Wertstapel[1], QStringLiteral("0"));
    // This is the same count of seconds that <jetzt> gives in the formula tests; datum_b writes it
    // into box b and into Datumstexte[1].
    Rufe("<datum_b()>", QStringLiteral("4006405800"), QStringLiteral("s"));
    EXPECT_EQ(fenster.Daten[1], QStringLiteral("14.12.2026 10:30:00"));
    EXPECT_EQ(fenster.DatumszeilenAufrufe[1], 1);
    EXPECT_EQ(k.eingaben.Datumstexte[1], QStringLiteral("14.12.2026 10:30:00"));
    // before 1899 the date runs on backwards, as §a counts it
    Rufe("<datum_a()>", QStringLiteral("-108000"), QStringLiteral("s"));
    EXPECT_EQ(fenster.Daten[0], QStringLiteral("28.12.1899 18:00:00"));
    EXPECT_EQ(k.stapel.Massstapel[1], QStringLiteral("s"));
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Funktionen, VerworfenesDatumLässtDieDatumsboxStehen) {
    const struct {
        const char* muster;
        const char* x;
        const char* einheit;
        int meldung;
    } fälle[] = {
        {"<datum_a()>", "5", "m", 138},
        {"<datum_a()>", "-6e10", "s", 124},
        {"<datum_b()>", "3e11", "s", 125},
        {"<datum_b()>", "1e999", "s", 125},
    };
    // Both boxes hold texts first, so the test can see that no refusal overwrote them or called
    // the date line update.
    fenster.Daten = {QStringLiteral("01.01.2020 00:00:00"), QStringLiteral("02.02.2020 00:00:00")};
    for (const auto& f : fälle) {
        // A unit other than s gives 138; the large values give 124 for box a and 125 for box b.
        Rufe(f.muster, QString::fromUtf8(f.x), QString::fromUtf8(f.einheit));
        EXPECT_EQ(ErsteMeldung(), f.meldung) << f.x;
    }
    EXPECT_EQ(fenster.Daten[0], QStringLiteral("01.01.2020 00:00:00"));
    EXPECT_EQ(fenster.Daten[1], QStringLiteral("02.02.2020 00:00:00"));
    EXPECT_EQ(fenster.DatumszeilenAufrufe[0] + fenster.DatumszeilenAufrufe[1], 0);
}

class Konstanten : public Formelkern {
protected:
    // The same search as in Funktionen, over constant rows 1 to AnzahlKonstanten.
    int Zeile(const QString& name) {
        for (int i = 1; i <= k.tabellen.AnzahlKonstanten; ++i)
            if (k.tabellen.Konstanten[i].Bezeichnung == name) return i;
        ADD_FAILURE() << "keine Konstante " << name.toStdString();
        return 1;
    }
};

TEST_F(Konstanten, LegenWertUndEinheitAuf) {
    // All 42 constants must be loaded before rows are used.
    ASSERT_EQ(k.tabellen.AnzahlKonstanten, 42);
    k.stapel.nWerte = 1;
    k.stapel.Wertstapel[1] = QStringLiteral("0");
    // Row 3 is pushed above the existing value, so nWerte goes from 1 to 2, and its unit goes onto
    // the unit stack.
    RechneKonstantenWert(k, 3);
    EXPECT_EQ(k.stapel.nWerte, 2);
    EXPECT_EQ(k.stapel.Wertstapel[2], QStringLiteral("6.6743E-11"));
    EXPECT_EQ(k.stapel.Massstapel[k.stapel.nMasse], QStringLiteral("m^3*kg^-1*s^-2"));

    // π is pushed with the dimensionless unit "1".
    RechneKonstantenWert(k, Zeile(QString::fromUtf8("¶")));
    EXPECT_EQ(k.stapel.Wertstapel[k.stapel.nWerte], QStringLiteral("3.14159265358979"));
    EXPECT_EQ(k.stapel.Massstapel[k.stapel.nMasse], QStringLiteral("1"));
}

TEST_F(Konstanten, JetztZähltDieSekundenSeit1899) {
    // One second after the start of 1900 gives 172801: the two days from the zero point, 2 ×
    // 86400, plus 1 s.
    dienste.Uhr = QDateTime(QDate(1900, 1, 1), QTime(0, 0, 1));
    RechneKonstantenWert(k, Zeile(QStringLiteral("<jetzt>")));
    EXPECT_EQ(k.stapel.Wertstapel[k.stapel.nWerte], QStringLiteral("172801"));
    EXPECT_EQ(k.stapel.Massstapel[k.stapel.nMasse], QStringLiteral("s"));
}

}  // namespace
