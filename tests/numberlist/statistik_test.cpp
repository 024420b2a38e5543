/*
 * Tests the statistics sections of the number-list report: the sorted values with factors,
 * divisors and frequencies, the quartiles and median, and the means and dispersion. Most tests
 * fill the value arrays with Werte, take the state through Auswertung and look for exact lines in
 * one section's text. StatistikZeile rebuilds the two-column layout for these comparisons. The
 * quartile suite fills only the sorted array. The dispersion suite runs a whole report through
 * Bericht and compares the shown numbers with a long double reference computed from the typed
 * decimals.
 */
#include "zahlenhilfe.h"
#include <ostream>
#include <cstdlib>
#include <vector>

namespace velkor {
namespace {

// The left column is padded with spaces to 42 characters and the right text follows; a longer left
// text is not cut, since leftJustified truncates only on request.
QString StatistikZeile(const QString& links, const QString& rechts) { return links.leftJustified(42) + rechts; }

TEST_F(ZahlenTest, PrimfaktorenTeilerUndVielfaches) {
    // Entries are numbered in sorted order. With 12 = 2·2·3, 18 = 2·3·3 and 30 = 2·3·5, the
    // greatest common divisor is 2·3 = 6 and the least common multiple is 2·2·3·3·5 = 180.
    Werte({30, 12, 18});
    const QString t = fSortierteWerte(Auswertung());
    // The CRLF on both sides makes the match a whole line, not part of a longer one.
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("1.) = 12             = 2·2·3") + CRLF));
    EXPECT_TRUE(t.contains(QStringLiteral("2.) = 18             = 2·3·3")));
    EXPECT_TRUE(t.contains(QStringLiteral("3.) = 30             = 2·3·5")));
    EXPECT_TRUE(t.contains(CRLF + StatistikZeile(QStringLiteral("Grösster gemeinsamer Teiler = 6"),
                                        QStringLiteral("Kleinstes gem. Vielfaches = 180")) + CRLF));
}

TEST_F(ZahlenTest, VielfachesÜberDemGanzzahlbereich) {
    Werte({50000, 50000});
    EXPECT_TRUE(fSortierteWerte(Auswertung()).contains(StatistikZeile(QStringLiteral("Grösster gemeinsamer Teiler = 50000"),
                                                       QStringLiteral("Kleinstes gem. Vielfaches > 50000"))));
}

TEST_F(ZahlenTest, KeinTeilerBeiBruchOderNegativ) {
    // One list holds a fraction and the other a negative value; neither may produce a divisor
    // line, and the message prints the second value to tell the lists apart.
    for (auto werte : {std::initializer_list<double>{2, 2.5}, std::initializer_list<double>{-4, 8}}) {
        Werte(werte);
        EXPECT_FALSE(fSortierteWerte(Auswertung()).contains(QStringLiteral("Teiler"))) << werte.begin()[1];
    }
}

TEST_F(ZahlenTest, HäufigkeitenUndKehrwerte) {
    // With {2, 3, 2} the value 2 occurs twice, so H(2) = 2/3 and H(3) = 1/3; repeated values get
    // one line, which makes exactly two H lines.
    Werte({2, 3, 2});
    const QString t = fSortierteWerte(Auswertung());
    // The right column is padded to 41 characters as well, so the line ends in spaces before CRLF.
    EXPECT_TRUE(t.contains(CRLF + StatistikZeile(QStringLiteral("•H(2) = 2/3 ~ 0.66667"),
                                        QStringLiteral("•Kehrwert(2) = 0.5").leftJustified(41)) + CRLF));
    EXPECT_TRUE(t.contains(QStringLiteral("•H(3) = 1/3 ~ 0.33333")));
    EXPECT_EQ(t.count(QStringLiteral("•H(")), 2);

    // H(0) = 1/2 is exact, so it is shown with "=". Zero has no reciprocal, so its right column is
    // 41 spaces.
    Werte({0, 4});
    const QString mitNull = fSortierteWerte(Auswertung());
    EXPECT_TRUE(mitNull.contains(CRLF + QStringLiteral("•H(0) = 1/2 = 0.5").leftJustified(42) + QString(41, QLatin1Char(' ')) + CRLF));
}

TEST_F(ZahlenTest, ZwölfWerteVierProZeile) {
    // Twelve values are listed four to a row, each entry padded to 15 characters. No factorisation
    // and no divisor line may appear.
    Werte({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13});
    const QString t = fSortierteWerte(Auswertung());
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("1.) = 1              2.) = 2              3.) = 3              4.) = 4              ") + CRLF));
    EXPECT_FALSE(t.contains(QStringLiteral("2·")));
    EXPECT_FALSE(t.contains(QStringLiteral("Teiler")));
}

// Expected texts for the smallest value, lower quartile, median and upper quartile; an empty
// quartile text means that line has nothing in its right column.
struct Lage {
    std::vector<float> werte;
    const char *klein, *q1, *median, *q3;
};
void PrintTo(const Lage& l, std::ostream* os) { *os << l.werte.size() << " Werte"; }


class LagemasseTest : public ZahlenTest, public ::testing::WithParamInterface<Lage> {};

TEST_P(LagemasseTest, QuartileUndZentralwert) {
    const Lage& l = GetParam();
    velka->zahlen.ZahlenlisteWerte.fill(0);
    velka->zahlen.ZahlenlisteSortiert.fill(0);
    velka->zahlen.ZahlenlisteSortiert[0] = static_cast<float>(l.werte.size());
    for (size_t i = 0; i < l.werte.size(); ++i) velka->zahlen.ZahlenlisteSortiert[i + 1] = l.werte[i];
    const QString t = fLagemasse(Auswertung());
    // Without a quartile the right part is empty, so the expected line is only the left text
    // padded to 42.
    const QString q1 = *l.q1 ? QStringLiteral("•Unteres Quartil = ") + QString::fromUtf8(l.q1) : QString();
    const QString q3 = *l.q3 ? QStringLiteral("•Oberes Quartil = ") + QString::fromUtf8(l.q3) : QString();
    EXPECT_TRUE(t.contains(CRLF + StatistikZeile(QStringLiteral("•Kleinstwert = ") + QString::fromUtf8(l.klein), q1) + CRLF)) << t.toStdString();
    EXPECT_TRUE(t.contains(CRLF + StatistikZeile(QStringLiteral("•Zentralwert = ") + QString::fromUtf8(l.median), q3) + CRLF)) << t.toStdString();
}

// The halves leave out the median. {1, 2, 3, 4, 5} has lower half {1, 2} → 1.5 and upper half {4,
// 5} → 4.5; {1, 2, 3} gives 1 and 3. Lists of one or two values show no quartiles.
INSTANTIATE_TEST_SUITE_P(Listen, LagemasseTest,
                         ::testing::Values(Lage{{5}, "5", "", "5", ""},
                                           Lage{{1, 3}, "1", "", "2", ""},
                                           Lage{{1, 2, 3}, "1", "1", "2", "3"},
                                           Lage{{1, 2, 3, 4}, "1", "1.5", "2.5", "3.5"},
                                           Lage{{1, 2, 3, 4, 5}, "1", "1.5", "3", "4.5"},
                                           Lage{{1, 2, 3, 4, 5, 6}, "1", "2", "3.5", "5"}));

TEST_F(ZahlenTest, MittelwerteUndStreuung) {
    // For {1, 2, 4}: reciprocals 1 + 0.5 + 0.25 = 1.75 and harmonic 3/1.75 ≈ 1.7143; product 8 and
    // geometric ∛8 = 2; squares 21 and quadratic √7 ≈ 2.6458. The squared deviations from 7/3 add
    // up to 42/9, so the variance over n−1 is 2.3333, s ≈ 1.5275, s/√3 ≈ 0.88192 and s/mean ≈
    // 0.65465.
    Werte({1, 2, 4});
    const QString t = fMittelwerteUndStreuung(Auswertung());
    EXPECT_TRUE(t.contains(StatistikZeile(QStringLiteral("•Summe der Kehrwerte = 1.75"), QStringLiteral("•Harmonisch ~ 1.7143"))));
    EXPECT_TRUE(t.contains(StatistikZeile(QStringLiteral("•Summe der Zahlen = 7"), QStringLiteral("•Arithmetisch ~ 2.3333"))));
    EXPECT_TRUE(t.contains(StatistikZeile(QStringLiteral("•Produkt der Zahlen = 8"), QStringLiteral("•Geometrisch = 2"))));
    EXPECT_TRUE(t.contains(StatistikZeile(QStringLiteral("•Summe der Zahlenquadrate = 21"), QStringLiteral("•Quadratischª ~ 2.6458"))));
    EXPECT_TRUE(t.contains(StatistikZeile(QStringLiteral("•vom Einzelwert ~ 1.5275"), QStringLiteral("•Variationskoeffizient ~ 0.65465"))));
    EXPECT_TRUE(t.contains(StatistikZeile(QStringLiteral("•vom arithm. Mittelwert ~ 0.88192"), QStringLiteral("•Varianz ~ 2.3333"))));
}

TEST_F(ZahlenTest, OhneKehrwerteOhneVariationskoeffizientOhneStreuung) {
    // A zero in the list removes the reciprocals, the harmonic mean and the geometric mean.
    Werte({0, 3});
    QString t = fMittelwerteUndStreuung(Auswertung());
    EXPECT_FALSE(t.contains(QStringLiteral("Kehrwert")));
    EXPECT_FALSE(t.contains(QStringLiteral("Harmonisch")));
    EXPECT_FALSE(t.contains(QStringLiteral("Geometrisch")));

    // {-1, 1} has mean 0, so there is no coefficient of variation; s = √(2/1) ≈ 1.4142 stands
    // alone in its line.
    Werte({-1, 1});
    t = fMittelwerteUndStreuung(Auswertung());
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•vom Einzelwert ~ 1.4142").leftJustified(42) + CRLF));
    EXPECT_FALSE(t.contains(QStringLiteral("Variationskoeffizient")));
    EXPECT_FALSE(t.contains(QStringLiteral("Geometrisch")));   // not all values positive

    // A single value gives no dispersion heading at all.
    Werte({5});
    t = fMittelwerteUndStreuung(Auswertung());
    EXPECT_FALSE(t.contains(QStringLiteral("Streuungskennwerte")));
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST_F(ZahlenTest, ÜberlaufWirdGenanntNichtAlsZahlGezeigt) {
    // Beyond the single range the sums are numbers like any other.
    Werte({1e20, 2e20});
    QString t = fMittelwerteUndStreuung(Auswertung());
    EXPECT_TRUE(t.contains(QStringLiteral("•Summe der Zahlenquadrate = 5E+40"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("•Quadratischª ~ 1.5811e20")));
    EXPECT_TRUE(t.contains(QStringLiteral("•Produkt der Zahlen = 2E+40")));
    // Beyond the double range the product is exact all the same, and so is its root.
    Werte({1e38, 1e38, 1e38, 1e38, 1e38, 1e38, 1e38, 1e38, 1e38});
    t = fMittelwerteUndStreuung(Auswertung());
    EXPECT_TRUE(t.contains(QStringLiteral("•Produkt der Zahlen = 1e342"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("•Geometrisch = 1E+38")));
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

// Lists whose spread is small against their mean: the dispersion must come out to the
// digits shown, measured against a reference in long double over the decimal inputs.
class StreuungTest : public ZahlenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StreuungTest, KennwerteAufDieGezeigtenStellen) {
    const QString liste = QString::fromUtf8(GetParam());
    std::vector<long double> x;
    // strtold reads each decimal text straight into long double, so the reference does not pass
    // through double.
    for (const QString& z : liste.split(QLatin1Char(','))) x.push_back(std::strtold(z.toUtf8().constData(), nullptr));
    const long double n = static_cast<long double>(x.size());
    long double summe = 0, abweichungen = 0;
    for (long double w : x) summe += w;
    const long double mittel = summe / n;
    for (long double w : x) abweichungen += (w - mittel) * (w - mittel);
    // The sample variance, divided by n − 1 as the report's variance is.
    const long double varianz = abweichungen / (n - 1);
    const long double s = std::sqrt(varianz);

    const QString t = Bericht(liste);
    // fGezeigt takes the number after each label, and fAufStellenGenau allows a relative error of
    // about 5e-5.
    EXPECT_TRUE(fAufStellenGenau(fGezeigt(t, QStringLiteral("•vom Einzelwert")), s)) << t.toStdString();
    EXPECT_TRUE(fAufStellenGenau(fGezeigt(t, QStringLiteral("•Varianz")), varianz));
    EXPECT_TRUE(fAufStellenGenau(fGezeigt(t, QStringLiteral("•vom arithm. Mittelwert")), s / std::sqrt(n)));
    EXPECT_TRUE(fAufStellenGenau(fGezeigt(t, QStringLiteral("•Variationskoeffizient")), s / mittel));
}

// For 100.01, 100.02, 100.03 the mean is 100.02, s = 0.01 and the variance is 1e-4, tiny against
// the values themselves.
INSTANTIATE_TEST_SUITE_P(Listen, StreuungTest,
                         ::testing::Values("100.01,100.02,100.03", "10000.1,10000.2,10000.3",
                                           "-2000000.5,-2000000.25,-2000000.75,-2000000",
                                           "123456789,123456790,123456791"));

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

// A whole number of ten digits and its prime factors with all their digits, not as the
// seven-digit text "1E+09".
TEST_F(ZahlenTest, ZehnstelligeZahlMitAllenStellen) {
    // Sorted, 3 comes first, so the ten-digit values are entries 2 and 3; 2147483646 =
    // 2·3·3·7·11·31·151·331.
    const QString t = Bericht(QStringLiteral("1000000007, 3, 2147483646"));
    EXPECT_TRUE(t.contains(QStringLiteral("2.) = 1000000007     = 1000000007\r\n"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("3.) = 2147483646     = 2·3·3·7·11·31·151·331\r\n"))) << t.toStdString();
}

}  // namespace
}  // namespace velkor
