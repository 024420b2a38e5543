/*
 * Checks the report sections on point pairs: the relation between two points (proportionality, the
 * parabola y = a·x^2 + b, the hyperbola) and the least-squares line and parabola through several
 * points. Values are x, y pairs in order. Most tests set them with Werte, while the parameterized
 * test writes the count and values straight into velka->zahlen.ZahlenlisteWerte. Expectations are
 * either whole report lines, built with Zeile where two figures sit side by side, or shown figures
 * checked to their last digit by fAufStellenGenau.
 */
#include "zahlenhilfe.h"
#include "platform/zahltext.h"
#include <ostream>
#include <vector>

namespace velkor {
namespace {

// Builds the report's two-column line: a line break, the left figure padded to 42 characters, then
// the right figure.
QString Zeile(const QString& links, const QString& rechts) { return CRLF + links.leftJustified(42) + rechts; }

TEST_F(ZahlenTest, ZweiPunkteDirektProportional) {
    // (1, 2) and (3, 6) both have ratio 2. The parabola through them has a + b = 2 and 9a + b = 6,
    // so a = 0.5 and b = 1.5. With both positive it has no root, and the products 2 and 18 differ,
    // so there is no hyperbola.
    Werte({1, 2, 3, 6});
    const QString t = fZweiPunkteBeziehung(Auswertung());
    EXPECT_TRUE(t.startsWith(QStringLiteral("Direkte Proportionalität, konstantes Verhältnis (X1:Y1) = (X2:Y2)") + CRLF +
                             QStringLiteral("•Gerade: Erwarteter Wert y = 2*x") + CRLF +
                             QStringLiteral("•Gerade: Erwarteter Wert x = y/2") + CRLF +
                             QStringLiteral("•Proportionalitätsfaktor Y1/X1  = 2") + CRLF + CRLF));
    EXPECT_FALSE(t.contains(QStringLiteral("Indirekte")));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Parabelgleichung:"), QStringLiteral("y = 0.5*x^2 + 1.5"))));
    EXPECT_FALSE(t.contains(QStringLiteral("Wurzel")));
    EXPECT_FALSE(t.contains(QStringLiteral("Hyperbel")));
}

TEST_F(ZahlenTest, ZweiPunkteIndirektProportional) {
    // (1, 6) and (2, 3) both have product 6. The equations a + b = 6 and 4a + b = 3 give a = −1
    // and b = 7, whose root √7 ≈ 2.6458 is not exact and carries "~".
    Werte({1, 6, 2, 3});
    const QString t = fZweiPunkteBeziehung(Auswertung());
    EXPECT_TRUE(t.contains(QStringLiteral("Indirekte Proportionalität, konstantes Produkt (X1*Y1) = (X2*Y2)")));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("•Hyperbel, Erwarteter Wert"), QStringLiteral("y = 6/x"))));
    EXPECT_TRUE(t.contains(QStringLiteral("•Proportionalitätsprodukt X1*Y1  = 6")));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Parabelgleichung:"), QStringLiteral("y = -1*x^2 + 7"))));
    EXPECT_TRUE(t.contains(QStringLiteral("•X-Achsenabschnitt, Wurzel:  ~ 2.6458")));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Gleichung der Hyperbel:"), QStringLiteral("y = 6/x"))));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("•mit den Asymptoten x=0 und y=0"), QStringLiteral("x = 6/y"))));
}

TEST_F(ZahlenTest, ZweiPunkteParabelwurzelAusEinfachenWerten) {
    // a = -0.4 and b = 3.6 as single values: -b/a is 9 in single precision, the root exactly 3.
    Werte({2, 2, 3, 0});
    const QString t = fZweiPunkteBeziehung(Auswertung());
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Parabelgleichung:"), QStringLiteral("y = -0.4*x^2 + 3.6"))));
    // The CRLF right after "3" pins the figure to exactly that text, with no further digits.
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•X-Achsenabschnitt, Wurzel:  = 3") + CRLF)) << t.toStdString();
}

TEST_F(ZahlenTest, ZweiPunkteSymmetrischOhneParabel) {
    // x = −2 and x = 2 have the same square, so y = a·x^2 + b cannot give both 1 and 5, and no
    // parabola is reported.
    Werte({-2, 1, 2, 5});
    EXPECT_FALSE(fZweiPunkteBeziehung(Auswertung()).contains(QStringLiteral("Parabel")));
}

TEST_F(ZahlenTest, AusgleichsgeradeAufEinerGeraden) {
    Werte({0, 1, 1, 3, 2, 5, 3, 7});   // y = 2x + 1
    const QString t = fAusgleichsgerade(Auswertung());
    // The heading counts the points and coordinates and names only the first and last pair.
    EXPECT_TRUE(t.startsWith(CRLF + QStringLiteral("AUSGLEICHSRECHNUNG. 4 Punkte, 8 Koordinaten (X1, Y1),, (X4, Y4)") + CRLF));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Gleichung der Ausgleichsgeraden"), QStringLiteral("y = 2·x + 1"))));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•Steigung = 2") + CRLF)) << t.toStdString();
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•Y-Achsenabschnitt = 1") + CRLF));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•X-Achsenabschnitt = -0.5") + CRLF));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("•X-Mittelwert = 1.5"), QStringLiteral("•Y-Mittelwert = 4"))));
    // The means are 1.5 and 4. Σ(x−1.5)(y−4) = 4.5 + 0.5 + 0.5 + 4.5 = 10, and 10/3 ≈ 3.3333, so
    // the sum is divided by n − 1.
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("•Kovarianz ~ 3.3333"), QStringLiteral("•Korrelationskoeffizient = 1"))));
    const qsizetype fehler = t.indexOf(QStringLiteral("•Fehlerquadratsumme"));
    ASSERT_GE(fehler, 0);
    // The offset of 22 skips the bullet, the 18 letters of the label and the three-character
    // marker, whichever marker it is, so only the number is read. The number only needs to be
    // tiny, not exactly 0.
    EXPECT_LT(fZahl(t.mid(fehler + 22)), 1e-10);
}

TEST_F(ZahlenTest, AusgleichsgeradeSenkrecht) {
    // All three x are 2, so the line is written as x = 2, its x-intercept is 2 and the correlation
    // is reported as 0.
    Werte({2, 1, 2, 5, 2, 9});
    const QString t = fAusgleichsgerade(Auswertung());
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Gleichung der Ausgleichsgeraden:"), QStringLiteral("x = 2"))));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•X-Achsenabschnitt = 2") + CRLF));
    EXPECT_TRUE(t.contains(QStringLiteral("•Korrelationskoeffizient = 0")));
    // The points lie on the vertical line: no error.
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•Fehlerquadratsumme = 0") + CRLF));
}

TEST_F(ZahlenTest, AusgleichsparabelAbDreiPunkten) {
    Werte({1, 2, 3, 6});
    // Two points are too few for a fitted parabola, so the section is empty.
    EXPECT_EQ(fAusgleichsparabel(Auswertung()), QString());
    Werte({-1, 2, 0, 1, 1, 2, 2, 5});   // y = x^2 + 1
    const QString t = fAusgleichsparabel(Auswertung());
    // Every coefficient is written with its sign, including a linear one of 0, and the line ends
    // in a space.
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Gleichung der Ausgleichsparabel:"), QStringLiteral("y = 1 + 0·x + 1·x^2 "))))
        << t.toStdString();
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•Y-Achsenabschnitt = 1")));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•Fehlerquadratsumme = 0") + CRLF));
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

// Points far from the origin against their spread. The expectations are the exact
// least-squares results of the decimal inputs (the line through the centred sums, the
// parabola through the normal equations in x - mean, worked by hand).
struct Ausgleich {
    // Holds x, y pairs in order.
    std::vector<double> werte;
    long double steigung, abschnitt;   // y = steigung·x + abschnitt
    long double a, b, c;               // y = a + b·x + c·x^2
};
// Names a failing case in the test output by its point count and first x.
void PrintTo(const Ausgleich& f, std::ostream* os) { *os << f.werte.size() / 2 << " Punkte ab x = " << f.werte[0]; }

class AusgleichTest : public ZahlenTest, public ::testing::WithParamInterface<Ausgleich> {};

TEST_P(AusgleichTest, GeradeUndParabelAufDieGezeigtenStellen) {
    const Ausgleich& f = GetParam();
    // The values are written directly: the list is cleared, the count goes first, then the pairs.
    velka->zahlen.ZahlenlisteWerte.fill(0);
    velka->zahlen.ZahlenlisteWerte[0] = static_cast<int>(f.werte.size());
    for (size_t i = 0; i < f.werte.size(); ++i) velka->zahlen.ZahlenlisteWerte[i + 1] = f.werte[i];

    const QString gerade = fAusgleichsgerade(Auswertung());
    EXPECT_TRUE(fAufStellenGenau(fGezeigt(gerade, QStringLiteral("•Steigung")), f.steigung)) << gerade.toStdString();
    EXPECT_TRUE(fAufStellenGenau(fGezeigt(gerade, QStringLiteral("•Y-Achsenabschnitt")), f.abschnitt));
    // The x-intercept is checked against −abschnitt/steigung. In the first case that is
    // 2199.8833…/1.05 ≈ 2095.127.
    EXPECT_TRUE(fAufStellenGenau(fGezeigt(gerade, QStringLiteral("•X-Achsenabschnitt")), -f.abschnitt / f.steigung));

    const QString parabel = fAusgleichsparabel(Auswertung());
    // The sign between terms is captured separately, so vz rebuilds b and c from each sign and
    // magnitude.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("y [=~] (\\S+) ([+-]) (\\S+)·x ([+-]) (\\S+)·x\\^2 ")).match(parabel);
    ASSERT_TRUE(m.hasMatch()) << parabel.toStdString();
    auto vz = [&](int i) { return m.captured(i) == QLatin1String("-") ? -1.0 : 1.0; };
    EXPECT_TRUE(fAufStellenGenau(m.captured(1).toDouble(), f.a)) << parabel.toStdString();
    EXPECT_TRUE(fAufStellenGenau(vz(2) * m.captured(3).toDouble(), f.b));
    EXPECT_TRUE(fAufStellenGenau(vz(4) * m.captured(5).toDouble(), f.c));
}

INSTANTIATE_TEST_SUITE_P(
    Punkte, AusgleichTest,
    ::testing::Values(Ausgleich{{2000, 99.9, 2001, 98.8, 2002, 97.8}, -1.05L, 2199.883333333333333L,
                                202399.9L, -201.15L, 0.05L},
                      Ausgleich{{1000000, 5, 1000001, 7, 1000002, 8, 1000003, 11}, 1.9L, -1899995.1L,
                                249998850005.15L, -499998.85L, 0.25L},
                      // y = (x - 10001)^2 on four points
                      Ausgleich{{10000.5, 0.25, 10001, 0, 10001.5, 0.25, 10002, 1}, 0.5L, -5000.25L,
                                100020001.0L, -20002.0L, 1.0L}));

}  // namespace
}  // namespace velkor
