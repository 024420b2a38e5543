// Time and angle displays, prime factors and the divisor functions.
#include "engine/zahlentheorie.h"
#include "engine/zeitwinkel.h"
#include "catalogue/katalogtestkern.h"
#include "formelkern.h"
#include "platform/zahltext.h"
#include "testhilfe/text.h"

#include <cmath>

namespace velkor::formeltest {
namespace {

using Zeitwinkel = Formelkern;

// The cases show seconds split into y, w, d, h, i (minutes) and s, with a year of 365.25 days.
// Every part after the first has two digits, and every part carries the sign. Rounding carries
// upward: 59.9996 becomes 1i+00s.
TEST_F(Zeitwinkel, HmsZerlegtSekunden) {
    struct Fall { const char* wert; const char* text; };
    const Fall fälle[] = {
        {"90", "01i+30s"},         {"-90", "-01i-30s"},
        {"100000", "1d+03h+46i+40s"}, {"31557600", "1y+0w+0d+00h+00i+00s"},   // 365.25 days
        {"31557000", "52w+1d+05h+50i+00s"},   // ten minutes short of a year
        {"59.9996", "1i+00s"},     {"0.5", "00.5s"},
        {"8.5", "08.5s"},          {"3599.9999", "1h+0i+00s"},
        {"604800", "1w+0d+00h+00i+00s"}, {"0", "00s"},
    };
    for (const auto& f : fälle) EXPECT_EQ(hms(k, f.wert, "s"), u(f.text)) << f.wert;
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Zeitwinkel, HmsOhneSekundenMeldet314) {
    // A unit other than "s" still gives the split but reports message 314.
    EXPECT_EQ(hms(k, "90", "m"), "01i+30s");
    EXPECT_EQ(ErsteMeldung(), 314);
}

// Radians become degrees, minutes and seconds to three places: 1 rad is 57.29578°, that is
// 57°+17'+44.806''. Full turns are shown in front: 7 rad is 401.07°, so "1*360°+41°…". The unit
// may be "" or "1"; "m" gives 315.
TEST_F(Zeitwinkel, GmsZerlegtRadiant) {
    struct Fall { const char* wert; const char* text; };
    const Fall fälle[] = {
        {"1", "57°+17'+44.806''"}, {"0.01", "34'+22.648''"}, {"7", "1*360°+41°+04'+13.644''"},
        {"-1", "-57°-17'-44.806''"}, {"6.3", "360°+57'+48.279''"}, {"0", "00''"},
    };
    for (const auto& f : fälle) EXPECT_EQ(gms(k, f.wert, ""), u(f.text)) << f.wert;
    EXPECT_EQ(gms(k, "1", "1"), u("57°+17'+44.806''"));
    EXPECT_EQ(ErsteMeldung(), 0);
    gms(k, "1", "m");
    EXPECT_EQ(ErsteMeldung(), 315);
}

TEST(WinkelNormiert, BringtInMinusPiBisPi) {
    // Reduced into (-π, π]: 4-2π = -2.283185307 and -7+2π = -0.716814693, to nine places.
    EXPECT_EQ(fWinkelNormiert("", 4), "-2.283185307");
    EXPECT_EQ(fWinkelNormiert("", -7), "-0.716814693");
    EXPECT_EQ(fWinkelNormiert(u("°"), 3.14159265358979), u("180 °"));
    EXPECT_EQ(fWinkelNormiert("", 1), "1");
}

// The negative real axis is one angle, +pi, however it was formed: the pi of atan2
// lies above the constant, a sum may land on -pi, a stored angle has nine places.
TEST(WinkelNormiert, NegativeReelleAchseIstPlusPi) {
    struct Fall { const char* modus; double winkel; const char* text; };
    const Fall fälle[] = {
        {"°", 3.141592653589793, "180 °"},
        {"", 3.141592653589793, "3.141592654"},
        {"°", -3.14159265358979, "180 °"},
        {"", 3.141592654, "3.141592654"},
        {"°", 3 * 3.141592653589793, "180 °"},
    };
    for (const auto& f : fälle) EXPECT_EQ(fWinkelNormiert(u(f.modus), f.winkel), u(f.text)) << f.winkel;
}

TEST(WinkelNormiert, GrosseWinkelOhneSchleife) {
    // A huge angle is reduced at once; counting full turns would never end.
    const QString w = fWinkelNormiert("", 1E300);
    EXPECT_FALSE(w.isEmpty());
    // Only the range is checked, since the exact reduction of 1E300 depends on the method used.
    EXPECT_LE(std::fabs(fZahl(w)), 3.1416);
    // 2·2π+1 reduces to exactly 1.
    EXPECT_EQ(fWinkelNormiert("", 2 * 6.28318530717958 + 1), "1");
}

TEST_F(Zeitwinkel, Primfaktoren) {
    struct Fall { const char* zahl; const char* faktoren; const char* potenzen; };
    const Fall fälle[] = {
        {"12", "2*2*3", "(2^2)*(3^1)"},
        {"1024", "2*2*2*2*2*2*2*2*2*2", "(2^10)"},
        {"7", "Primzahl", ""},
        {"22", "2*11", "(2^1)*(11^1)"},
        {"24", "2*2*2*3", "(2^3)*(3^1)"},
        {"2147483647", "Primzahl", ""},
        {"2147483646", "2*3*3*7*11*31*151*331", "(2^1)*(3^2)*(7^1)*(11^1)*(31^1)*(151^1)*(331^1)"},
        {"1", "Primzahl", ""},
        {"0", "Primzahl", ""},
    };
    // The result lands in k.anzeige. 0, 1 and primes all give "Primzahl" with no powers, and
    // 2147483646 is 2·3²·7·11·31·151·331.
    for (const auto& f : fälle) {
        ZerlegeInPrimfaktoren(k.anzeige, f.zahl);
        EXPECT_EQ(k.anzeige.Primfaktoren, f.faktoren) << f.zahl;
        EXPECT_EQ(k.anzeige.PrimPotenzen, f.potenzen) << f.zahl;
    }
}

TEST(Teiler, AnzahlSummeUndGgT) {
    // Count of divisors is the product of (exponent+1): (2+1)(1+1) = 6 for 12, 11 for 2^10, and 2
    // for a prime with empty powers.
    EXPECT_EQ(fTeilerAnzahl("(2^2)*(3^1)"), 6);
    EXPECT_EQ(fTeilerAnzahl("(2^10)"), 11);
    EXPECT_EQ(fTeilerAnzahl(""), 2);
    // Sum of divisors of 12 is 1+2+3+4+6+12 = 28; for the prime 7 with no powers it is 1+7 = 8,
    // and for 1 it is just 1.
    EXPECT_EQ(fTeilerSumme("(2^2)*(3^1)", 12), 28);
    EXPECT_EQ(fTeilerSumme("", 7), 8);
    EXPECT_EQ(fTeilerSumme("", 1), 1);
    EXPECT_EQ(fGgT("12", "18"), "6");
    EXPECT_EQ(fGgT("18", "12"), "6");
    EXPECT_EQ(fGgT("17", "5"), "1");
    // 2147483646 is 2·1073741823, so the smaller is the divisor.
    EXPECT_EQ(fGgT("2147483646", "1073741823"), "1073741823");
    EXPECT_EQ(fGgT("12", "0"), "12");   // no division by zero
}

}  // namespace
}  // namespace velkor::formeltest
