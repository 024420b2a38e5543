// Rounding to significant digits, digit grouping and the rounding of "rund".
#include "engine/wertformate.h"
#include "catalogue/katalogtestkern.h"
#include "formelkern.h"
#include "testhilfe/text.h"
#include <vector>
#include <random>
#include <cstring>
#include <cmath>

namespace velkor::formeltest {
namespace {

// Fixture for the rounding tests. It works on the shared k of Formelkern, and messages are read
// back through ErsteMeldung and dienste.Meldungen.
class Wertformate : public Formelkern {
protected:
    // Sets the display digits on k, rounds, and checks the digit count handed back. benutzt starts
    // at -1, so a call that never writes it fails. A count below 1 must come back as 4, so {5000,
    // 0} is rounded with four digits to "5*10^3".
    QString Gerundet(double wert, int stellen) {
        k.anzeige.AnzahlStammziffern = stellen;
        int benutzt = -1;
        QString text = fRundWertUndPotenz(k, wert, benutzt);
        EXPECT_EQ(benutzt, stellen < 1 ? 4 : stellen);
        return text;
    }
};

// Each expected text has a mantissa from 1 to below 1000 and an exponent divisible by 3. For
// example, 123456 at four digits is 123.5 thousands, and 999.9996 rounds to 1000, which moves up
// to "1*10^3".
TEST_F(Wertformate, RundetAufStammziffernMitDreierExponent) {
    struct Fall { double wert; int stellen; const char* text; };
    const Fall fälle[] = {
        {123456, 4, "123.5*10^3"},       {987654, 4, "988*10^3"},
        {12345.6, 4, "12.35*10^3"},      {98765.4, 4, "98.8*10^3"},
        {3.14159, 4, "3.142*10^0"},      {9.80665, 4, "9.807*10^0"},
        {0.5, 4, "500*10^-3"},           {0.123456, 4, "123.5*10^-3"},
        {0.987654, 4, "988*10^-3"},      {1000, 4, "1*10^3"},
        {999.9996, 4, "1*10^3"},         {299792458, 4, "299.8*10^6"},
        {1.23456789E12, 4, "1.235*10^12"}, {9.87654E12, 4, "9.88*10^12"},
        {-0.000123456, 4, "-123.5*10^-6"}, {1E-12, 4, "1*10^-12"},
        {999999, 4, "1*10^6"},           {99999999, 4, "100*10^6"},
        {3.1415926535, 4, "3.142*10^0"}, {0.00972685, 4, "9.73*10^-3"},
        {0.886226925, 4, "886*10^-3"},   {1.0 / 3, 8, "333.3333*10^-3"},
        {1.0 / 3, 2, "300*10^-3"},       {5000, 0, "5*10^3"},
        // The product is rounded from extended precision: these doubles lie just
        // below the decimal midpoint.
        {373.15, 4, "373.1*10^0"},       {283.15, 4, "283.1*10^0"},
        // One digit: a coarser rounding that keeps less than a whole digit would give 0
        // (no mantissa to find) or 1 (50 as 100); the finer one stays.
        {40, 1, "40*10^0"},              {373.15, 1, "400*10^0"},
        {-0.04, 1, "-40*10^-3"},         {7, 1, "7*10^0"},
        {50, 1, "50*10^0"},              {60, 1, "60*10^0"},
        {0.9, 1, "900*10^-3"},           {94, 1, "90*10^0"},
        {95, 1, "100*10^0"},             {150, 1, "200*10^0"},
        // Near the largest double, rounding up would pass it and show a number that is
        // none: the last digit is cut there instead, and only there.
        {1.7976931348623157e308, 4, "179.7*10^306"},  {-1.7976931348623157e308, 4, "-179.7*10^306"},
        {1.7975e308, 4, "179.7*10^306"},              {-1.7975e308, 4, "-179.7*10^306"},
        {1.7976e308, 4, "179.7*10^306"},              {1.7974e308, 4, "179.7*10^306"},
        {1.7976931348623157e308, 1, "100*10^306"},    {1.7976931348623157e308, 2, "170*10^306"},
        {-1.7976931348623157e308, 3, "-179*10^306"},  {1.7976931348623157e308, 5, "179.76*10^306"},
        {1.7976931348623157e308, 8, "179.76931*10^306"}, {1.7976931348623157e308, 9, "179.769313*10^306"},
        {1.7965e308, 3, "179*10^306"},                {1.6996e308, 4, "170*10^306"},
        {9.9996e307, 4, "100*10^306"},                {-9.9996e307, 4, "-100*10^306"},
    };
    // Besides matching the text, each result must read back as a finite number once "*10^" is
    // written as "e"; the cases at the largest double depend on this.
    for (const auto& f : fälle) {
        const QString text = Gerundet(f.wert, f.stellen);
        EXPECT_EQ(text, f.text) << f.wert << " / " << f.stellen;
        // Every rounded value is a number again.
        EXPECT_TRUE(std::isfinite(fZahl(QString(text).replace(QStringLiteral("*10^"), QStringLiteral("e")))))
            << f.wert << " / " << f.stellen;
    }
}

// Zero and any magnitude up to 1E-100, of either sign, print as the zero text and announce
// nothing.
TEST_F(Wertformate, NullUndWinzigeWerteOhneMeldung) {
    EXPECT_EQ(Gerundet(0, 4), "0*10^0");
    EXPECT_EQ(Gerundet(-1E-101, 4), "0*10^0");
    EXPECT_EQ(Gerundet(1E-100, 4), "0*10^0");
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

// Nine digits is the largest count accepted here. Ten gives the zero text and message 150, while
// the next call with nine leaves no message.
TEST_F(Wertformate, ZuVieleStammziffernMelden150) {
    EXPECT_EQ(Gerundet(5, 10), "0*10^0");
    EXPECT_EQ(ErsteMeldung(), 150);
    EXPECT_EQ(Gerundet(5, 9), "5*10^0");
    EXPECT_EQ(ErsteMeldung(), 0);
}

// Digits are grouped by threes outward from the point: to the left in the integer part and to the
// right in the fraction. An exponent letter is lowercased, a leading blank and a trailing point
// vanish, and texts without digits such as "" or "-" pass unchanged.
TEST(GruppierteZahl, DreiergruppenBeidseitsDesPunkts) {
    struct Fall { const char* ein; const char* aus; };
    const Fall fälle[] = {
        {"-1234.56789", "-1 234.567 89"}, {"1234567", "1 234 567"}, {"1000", "1 000"},
        {"100", "100"}, {"0.5", "0.5"}, {"-0.0001234", "-0.000 123 4"}, {"1.5E-07", "1.5e-07"},
        {"123456789e03", "123 456 789 e03"}, {"12345.6E+20", "12 345.6e+20"}, {"", ""},
        {" 12", "12"}, {"-", "-"}, {"1234.", "1 234"},
    };
    for (const auto& f : fälle) EXPECT_EQ(fGruppierteZahl(f.ein), f.aus) << f.ein;
}

// Whole places round to that many decimals, and a half place rounds to half units of the next
// place. At 1.5 places the step is 0.05, so 3.14159 becomes 3.15; at 0.5 places the step is 0.5,
// so 2.7 becomes 2.5 and 2.8 becomes 3.
TEST_F(Wertformate, RundAufStellenUndHalbeEinheiten) {
    struct Fall { float x; float stellen; float ergebnis; };
    const Fall fälle[] = {
        {3.14159f, 2, 3.14f}, {3.14159f, 1.5f, 3.15f}, {3.14159f, 0.5f, 3.0f}, {2.8f, 0.5f, 3.0f},
        {2.7f, 0.5f, 2.5f},   {-2.7f, 0.5f, -2.5f},    {2.25f, 1, 2.2f},         {3.14159f, 9, 3.14159f},
        {1.23456789e-5f, 8.5f, 1.235e-5f},
        // places above 8 count as 8 whole places: no half units at 8.5
        {3.7e-8f, 8.5f, 4e-8f},
    };
    // EXPECT_FLOAT_EQ allows a few float ulps, so results such as 3.14f need not be bit-exact.
    // Every accepted count must leave no message.
    for (const auto& f : fälle) {
        EXPECT_FLOAT_EQ(fRund(k, f.x, f.stellen), f.ergebnis) << f.x << " / " << f.stellen;
        EXPECT_EQ(ErsteMeldung(), 0) << f.x << " / " << f.stellen;
    }
}

// A count that is neither whole nor half still rounds, here to one place as 3.1, but announces
// 324. A negative count announces 324 as well.
TEST_F(Wertformate, RundOhneGanzeOderHalbeStellenMeldet324) {
    EXPECT_FLOAT_EQ(fRund(k, 3.14159f, 1.3f), 3.1f);
    EXPECT_EQ(ErsteMeldung(), 324);
    fRund(k, 3.14159f, -1);
    EXPECT_EQ(ErsteMeldung(), 324);
}

// The decimal point is moved within the text before it is read: "123.5e3" moved by -3 is 123.5,
// and "-0.0025" moved by 3 is -2.5.
TEST(DezimalVerschoben, VerschiebtImDezimaltext) {
    EXPECT_EQ(fDezimalVerschoben(u("123.5e3"), -3), 123.5);
    EXPECT_EQ(fDezimalVerschoben(u("1E-12"), 12), 1.0);
    EXPECT_EQ(fDezimalVerschoben(u("-0.0025"), 3), -2.5);
}

// Values of every magnitude and sign, values at a half of the last display digit or of the
// 15th digit, and values whose 15-digit text rounds up to the next power of ten.
std::vector<double> Prüfwerte() {
    // The fixed cases are signed zeros, both sides of 999.9995, values around 1e9 and 1e-9 where
    // the reference starts shifting, values at the 1E-100 zero cut, the largest and the smallest
    // doubles, and the two kelvin values from the table above.
    std::vector<double> werte = {0, -0.0, 1, -1, 999.9995, 999.9994999, 0.9999995, 1e9, 1e-9, 1.0000000001e9,
                                 9.99999999e-10, 999999999999999.9, 1e15, 1e-100, 1.0000001e-100, 1e300,
                                 -1.7976931348623157e308, 4.9e-324, 2.2250738585072014e-308, 373.15, 283.15};
    // With a fixed seed the list, 160021 values long, is the same on every run, so a failure can
    // be repeated.
    std::mt19937_64 zufall(4711);
    for (int i = 0; i < 40000; ++i) {
        // e^x for x in [-700, 700] spans about 1e-304 to 1e304; odd i makes the value negative.
        werte.push_back(std::exp(std::uniform_real_distribution<double>(-700, 700)(zufall)) * (i % 2 ? -1 : 1));
        werte.push_back(std::exp(std::uniform_real_distribution<double>(-30, 30)(zufall)));
        const double ziffern = static_cast<double>(1 + zufall() % 999999999);
        // A whole number of up to nine digits plus one half, scaled by 10^-40 up to 10^19, puts
        // the value at a rounding midpoint for the display digits.
        werte.push_back((ziffern + 0.5) * std::pow(10.0, static_cast<int>(zufall() % 60) - 40));
        const double fünfzehn = static_cast<double>(100000000000000ULL + zufall() % 900000000000000ULL);
        // The same with exactly fifteen digits puts the half just past the fifteenth digit, the
        // midpoint for a 15-digit number text.
        werte.push_back((fünfzehn + 0.5) * std::pow(10.0, static_cast<int>(zufall() % 60) - 40));
    }
    return werte;
}

// The shift read from the ASCII text is the shift of the number text.
TEST(DezimalVerschoben, AusZahlzeichenWieAusDemZahltext) {
    // memcmp compares bit patterns. So -0.0 against 0.0 fails, which == would accept, and the same
    // NaN on both sides passes, which == would reject.
    for (double w : Prüfwerte()) {
        for (int z : {0, 3, -3, 6, -9, 12, -15, 21, -24, 40, -40, 300, -300}) {
            const double text = fDezimalVerschoben(fZahlText(w), z);
            const double zeichen = fDezimalVerschoben(fZahlZeichen(w), z);
            ASSERT_EQ(std::memcmp(&text, &zeichen, sizeof text), 0) << w << " " << z;
        }
    }
}

// The rounding as it was written on number texts, kept to compare the one on ASCII texts with.
QString RundWertUndPotenzÜberTexte(double wert, int d) {
    // In the reference rounding, non-finite values and magnitudes up to 1E-100 give the zero text
    // at once.
    if (!std::isfinite(wert) || std::fabs(wert) <= 1E-100) return QStringLiteral("0*10^0");
    const bool negativ = wert < 0;
    double a = std::fabs(wert);
    int s = 0;
    // Outside 1e-9 to 1e9, the value is first moved in its decimal text by s places to about
    // 10^(d-8). For example, 1.7976931e308 with d = 4 gives s = 312 and a ≈ 1.7977e-4, so the
    // products below cannot overflow.
    if (a > 1E9 || a < 1E-9) {
        s = static_cast<int>(std::floor(std::log10(a))) + 8 - d;
        a = fDezimalVerschoben(fZahlText(a), -s);
    }
    // The product is formed in long double and rounded to the nearest whole number. So 373.15,
    // stored a little below, times 10 rounds to 3731 and gives 373.1.
    const auto produkt = [](double x, double q) {
        return static_cast<double>(std::nearbyint(static_cast<long double>(x) * static_cast<long double>(q)));
    };
    // q is 10^(d-L), with L the rounded decimal logarithm, so v keeps about d significant digits.
    const double L = std::nearbyint(std::log10(a));
    double q = std::pow(10.0, d - L);
    double v = produkt(a, q) / q;
    QString vText = fZahlText(v);
    // If the text shows more than d digit characters and one step coarser still keeps a whole
    // unit, the rounding is redone once. For 50 at one digit, q = 0.1 gives 50, and the coarser
    // step is refused because 50 × 0.01 is below 1, so the result stays 50 instead of becoming
    // 100.
    if (vText.size() - vText.count(QLatin1Char('.')) > d && static_cast<long double>(a) * (q / 10) >= 1) {
        q = q / 10;
        v = produkt(a, q) / q;
        vText = fZahlText(v);
    }
    // This applies only to shifted large values. If moving the rounded text back overflows, the
    // digits are cut instead: in the example above, 1798 would give 1.798e308, so 1797 is taken
    // and the result is "179.7*10^306".
    if (s > 0 && !std::isfinite(fDezimalVerschoben(vText, s))) {
        v = std::trunc(static_cast<long double>(a) * static_cast<long double>(q)) / q;
        vText = fZahlText(v);
    }
    // The mantissa is found by moving the point in vText again rather than by dividing, so it
    // holds only the rounded digits. kExp steps by three until the mantissa lies from 1 to
    // 999.999; for example, "1000" gives 1 and kExp 3.
    int kExp = 0;
    double m = fDezimalVerschoben(vText, s);
    while (m > 999.999) {
        kExp += 3;
        m = fDezimalVerschoben(vText, s - kExp);
    }
    while (m < 1) {
        kExp -= 3;
        m = fDezimalVerschoben(vText, s - kExp);
    }
    // The sign was set aside at the start and is put back on the mantissa only.
    if (negativ) m = -m;
    return fZahlText(m) + QStringLiteral("*10^") + fZahlText(kExp);
}

// For each digit count from 1 to 9, every third value is checked, starting at index d, so
// neighbouring counts use shifted thirds. The whole run must leave no message.
TEST_F(Wertformate, RundungWieAufZahltexten) {
    const std::vector<double> werte = Prüfwerte();
    for (int d = 1; d <= 9; ++d) {
        // The step of 3 from offset d means digit counts 1, 4 and 7 share one third of the values,
        // 2, 5 and 8 the next, and 3, 6 and 9 the last.
        for (std::size_t i = static_cast<std::size_t>(d); i < werte.size(); i += 3) {
            ASSERT_EQ(Gerundet(werte[i], d), RundWertUndPotenzÜberTexte(werte[i], d)) << werte[i] << " / " << d;
        }
    }
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

}  // namespace
}  // namespace velkor::formeltest
