// The display and input notation of formulas and results.
#include "catalogue/notation.h"
#include "testhilfe/text.h"

#include <gtest/gtest.h>

using namespace velkor;

namespace {

struct Fall { const char* text; const char* ergebnis; };

TEST(Notation, MikroZeichen) {
    const Fall fälle[] = {
        {"5 um", "5 µm"}, {"3us", "3µs"}, {"sum", "sum"}, {"mu", "mu"}, {"u", "u"},
        {"um", "µm"},     {"Mu", "Mu"},   {"_u", "_u"},   {"5' u m", "5' µ m"}, {"2*u¬", "2*µ¬"},
        {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fMikroZeichen(u(f.text)), u(f.ergebnis)) << f.text;
}

TEST(Notation, Anzeige) {
    const Fall fälle[] = {
        {"a.gt.b", "a › b"},
        {"a.Gt.b", "a.Gt.b"},
        {"2·3•4*5", "2×3×4×5"},
        {"a    b", "a b"},
        {"2*<pi>", "2×¶"},
        {"6:3÷2", "6/3/2"},
        {"3ˆ2", "3^2"},
        {"1¸5", "1.5"},
        {"1`000", "1 000"},
        {"x.GE.1.and.y.LE.2", "x ›= 1 & y ‹= 2"},
        {"x.EQ.1.OR.y.NE.2", "x = 1 ® y ‹› 2"},
        {"x.lt.1.Or..Not.y", "x ‹ 1 ®  ¬ y"},
        {"3@x.gt.0", "3 @ x › 0"},
        {"3 @x", "3 @ x"},
        {"3  @  x", "3 @ x"},
        {"a\u00ADb\u2013c", "a-b-c"},
        {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fAnzeigeNotation(u(f.text)), u(f.ergebnis)) << f.text;
}

TEST(Notation, Eingabe) {
    const Fall fälle[] = {
        {"1,5", "1\\5"},     {"2×¶", "2*<pi>"}, {"6:3÷2", "6/3/2"}, {"2·3•4", "2*3*4"},
        {"5 um", "5 µm"},    {"a\u00ADb\u2013c", "a-b-c"},          {"a › b", "a › b"},
        {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fEingabeNotation(u(f.text)), u(f.ergebnis)) << f.text;
}

}  // namespace
