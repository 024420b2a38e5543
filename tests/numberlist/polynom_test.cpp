#include "zahlenhilfe.h"
#include <ostream>

namespace velkor {
namespace {


struct Polynom {
    std::vector<double> koeffizienten;
    const char* wurzeln;   // the root lines as written; "" = no section
};
void PrintTo(const Polynom& p, std::ostream* os) { for (double w : p.koeffizienten) *os << w << " "; }


class PolynomTest : public ZahlenTest, public ::testing::WithParamInterface<Polynom> {};

TEST_P(PolynomTest, Wurzeln) {
    const Polynom& p = GetParam();
    velka->zahlen.ZahlenlisteWerte.fill(0);
    velka->zahlen.ZahlenlisteWerte[0] = static_cast<int>(p.koeffizienten.size());
    for (size_t i = 0; i < p.koeffizienten.size(); ++i) velka->zahlen.ZahlenlisteWerte[i + 1] = p.koeffizienten[i];
    const QString t = fPolynomWurzeln(Auswertung());
    if (*p.wurzeln == 0) {
        EXPECT_EQ(t, QString());
    } else {
        EXPECT_TRUE(t.endsWith(CRLF + CRLF + QString::fromUtf8(p.wurzeln) + CRLF + CRLF + CRLF)) << t.toStdString();
    }
}


INSTANTIATE_TEST_SUITE_P(
    Listen, PolynomTest,
    ::testing::Values(Polynom{{1, -3, 2}, "•x1 = 2                                   •x2 = 1"},
                      Polynom{{1, 0, -4}, "•x1 = 2                                   •x2 = -2"},
                      Polynom{{1, 0, 4}, ""},
                      Polynom{{2, 0}, "•x1 = 0                                   "},
                      Polynom{{1, -2, 1}, "•x1 = 1                                   "},
                      Polynom{{1, -6, 11, -6}, "•x1 = 3                                   •x2 = 2\r\n•x3 = 1                                   "},
                      Polynom{{0, 1, -2}, "•x1 = 2                                   "},
                      // A Newton step thrown back to zero near the origin is no bound:
                      // both roots of each are found.
                      Polynom{{1, 0, -81}, "•x1 = 9                                   •x2 = -9"},
                      Polynom{{1, 0, -400}, "•x1 = 20                                  •x2 = -20"},
                      Polynom{{1, 0, -5, 0, 4}, "•x1 = 2                                   •x2 = 1\r\n•x3 = -1                                  •x4 = -2"},
                      Polynom{{1, -1, -400, 400}, "•x1 = 20                                  •x2 = 1\r\n•x3 = -20                                 "},
                      Polynom{{7}, ""}));

// Multiple roots, which Newton's method from a start alone finds only to a few digits:
// each distinct root once, exact to the digits shown.
INSTANTIATE_TEST_SUITE_P(
    MehrfacheWurzeln, PolynomTest,
    ::testing::Values(
        // (x + 9)^2 (x + 8)^2 (x + 4) (x - 7) (x - 8)
        Polynom{{1, 23, 55, -2227, -15860, 30176, 527616, 1161216},
                "•x1 = 8                                   •x2 = 7\r\n"
                "•x3 = -4                                  •x4 = -8\r\n"
                "•x5 = -9                                  "},
        // 2 (x + 7)^4 (x - 8)
        Polynom{{2, 40, 140, -1960, -17150, -38416}, "•x1 = 8                                   •x2 = -7"},
        // (2x - 3)^4
        Polynom{{16, -96, 216, -216, 81}, "•x1 = 1.5                                 "},
        // (x + 9)^3 (x - 1)
        Polynom{{1, 26, 216, 486, -729}, "•x1 = 1                                   •x2 = -9"},
        // (x - 0.1)^3 (x + 2): coefficients without an exact binary form
        Polynom{{1, 1.7, -0.57, 0.059, -0.002}, "•x1 = 0.1                                 •x2 = -2"},
        // (x - 2.5)^3 (x + 1)^2
        Polynom{{1, -5.5, 4.75, 14.375, -12.5, -15.625}, "•x1 = 2.5                                 •x2 = -1"}));

TEST_F(ZahlenTest, PolynomGleichung) {
    Werte({1, -3, 2});
    // Werte sorts a copy; the coefficients stay in input order.
    EXPECT_TRUE(fPolynomWurzeln(Auswertung()).contains(CRLF + QStringLiteral(" + 1x^2 - 3x + 2 = 0") + CRLF + CRLF));
}

TEST_F(ZahlenTest, NewtonSchrittUndSchranken) {
    const QString C = QStringLiteral("3,1,-3,2,");
    EXPECT_EQ(fPolynomNewton(Auswertung(), C, 4, 0), QString());
    EXPECT_TRUE(velka->zahlen.ObereSchrankeGefunden);    // 1, 1, 6: all positive at x = 4
    EXPECT_FALSE(velka->zahlen.UntereSchrankeGefunden);
    fPolynomNewton(Auswertung(), C, 3, 0);
    EXPECT_FALSE(velka->zahlen.ObereSchrankeGefunden);   // 1, 0, 2: a zero is no sign
    EXPECT_FALSE(velka->zahlen.UntereSchrankeGefunden);
    fPolynomNewton(Auswertung(), C, -1, 0);
    EXPECT_TRUE(velka->zahlen.UntereSchrankeGefunden);   // 1, -4, 6 alternate
    EXPECT_EQ(fPolynomNewton(Auswertung(), C, 3, 30), QStringLiteral("2"));
    EXPECT_TRUE(velka->zahlen.NewtonKonvergiert);
}

}  // namespace
}  // namespace velkor
