// Dates typed in loose forms and their normal form "dd.mm.yyyy hh:mm:ss".
#include "catalogue/katalogtestkern.h"
#include "engine/datumstext.h"
#include "formelkern.h"

namespace velkor::formeltest {
namespace {

using Datumstext = Formelkern;   // the scripted clock stands in 2026

// Worked: fields may be split by points, commas or spaces. A leading four-digit field is the year,
// so "2019.3.12" is day 12 of month 3. A missing year takes the scripted clock's year, and spaces
// inside digit runs vanish, so "1 2.0 3.2019" becomes 12.03.2019. Years below 1000 are padded to
// four digits.
TEST_F(Datumstext, AngenommeneFormen) {
    struct Fall { const char* getippt; const char* ergebnis; };
    const Fall fälle[] = {
        {"12.3.2019", "12.03.2019 00:00:00"},
        {"12. 3. 2019", "12.03.2019 00:00:00"},
        {"12,3,2019", "12.03.2019 00:00:00"},
        {"2019.3.12", "12.03.2019 00:00:00"},
        {"12.3.", "12.03.2026 00:00:00"},
        {"12.3", "12.03.2026 00:00:00"},
        {"12.3.2019 10:20", "12.03.2019 10:20:00"},
        {"12.3.2019 10:20:30", "12.03.2019 10:20:30"},
        {"12.3 10:20", "12.03.2026 10:20:00"},
        {"  12.3.2019   10 : 20 ", "12.03.2019 10:20:00"},
        {"1 2.0 3.2019", "12.03.2019 00:00:00"},
        {"29.2.2020", "29.02.2020 00:00:00"},
        {"30.12.1899", "30.12.1899 00:00:00"},
        {"1.1.100", "01.01.0100 00:00:00"},
        {"31.12.9999 23:59:59", "31.12.9999 23:59:59"},
    };
    // A successful parse leaves the date error count at 0 and shows no message.
    for (const auto& f : fälle) {
        EXPECT_EQ(fNormiereDatum(k, f.getippt), f.ergebnis) << f.getippt;
        EXPECT_EQ(k.anzeige.DatumFehlerAnzahl, 0) << f.getippt;
        EXPECT_EQ(ErsteMeldung(), 0) << f.getippt;
    }
}

// Refused: two- or five-digit years, month 0 or 13, day 0, day 31 in a 30-day month, 29 February
// outside a leap year, hour 24, minute or second 60, "-" separators, a trailing letter and a
// missing day.
TEST_F(Datumstext, AbgelehnteFormenMelden164) {
    const char* fälle[] = {
        "123456.3.2019", "12032019", "1.1.99", "1.1.10000", "12.0.2019", "12.13.2019",
        "0.3.2019", "31.4.2019", "29.2.2019", "12.3.2019 24:00", "12.3.2019 10:60",
        "12.3.2019 10:20:60", "12-3-2019", "12.3.2019a", "", ".3.2019",
        // Digit runs far beyond any integer type are plain errors, no overflow.
        "12.3.99999999999999999999999", "99999999999999999999.3.2019", "12.99999999999999999999.2019",
        "12.3.2019 99999999999999999999:00",
    };
    // Each refusal returns "" with message 164 and at least one counted error.
    for (const char* f : fälle) {
        EXPECT_EQ(fNormiereDatum(k, f), "") << f;
        EXPECT_GE(k.anzeige.DatumFehlerAnzahl, 1) << f;
        EXPECT_EQ(ErsteMeldung(), 164) << f;
    }
}

TEST_F(Datumstext, LeererTextEinFehler) {
    // An empty text counts exactly one error, not more.
    EXPECT_EQ(fNormiereDatum(k, ""), "");
    EXPECT_EQ(k.anzeige.DatumFehlerAnzahl, 1);
}

TEST_F(Datumstext, StundeOhneMinutenLässtRestUndLiefertDatum) {
    // A lone hour is not taken as a time. The date still comes back at midnight, yet one error and
    // 164 are counted.
    EXPECT_EQ(fNormiereDatum(k, "12.3.2019 10"), "12.03.2019 00:00:00");
    EXPECT_EQ(k.anzeige.DatumFehlerAnzahl, 1);
    EXPECT_EQ(ErsteMeldung(), 164);
}

TEST_F(Datumstext, ErfolgSetztFehlerzahlZurück) {
    // The count does not add up across calls: the success after this failure sets it back to 0.
    fNormiereDatum(k, "31.4.2019");
    EXPECT_EQ(fNormiereDatum(k, "30.4.2019"), "30.04.2019 00:00:00");
    EXPECT_EQ(k.anzeige.DatumFehlerAnzahl, 0);
}

}  // namespace
}  // namespace velkor::formeltest
