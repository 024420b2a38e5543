// Sorted values with prime factors, divisor and multiple, frequencies and reciprocals;
// location measures; sums, means and dispersion.
#include "numberlist/berichtteile.h"
#include "engine/zahlentheorie.h"
#include "platform/zahltext.h"
#include <algorithm>
#include <cmath>

namespace velkor {

namespace {

constexpr double GanzzahlGrenze = 2147483647.0;

// Only values above zero with no fractional part pass, so 3.0 is accepted while 0, -4 and 3.5 are
// not; this gates prime factors, divisor and multiple below.
bool fPositivGanz(double x) { return x > 0 && std::floor(x) == x; }

// Rounds before formatting, so a double such as the multiple after a division is written as the
// nearest whole number.
QString fGanzText(double x) { return fZahlText(std::round(x)); }

}  // namespace

QString fSortierteWerte(const Zahlenauswertung& v) {
    const auto& S = v.zahlen.ZahlenlisteSortiert;
    // Slot 0 of the sorted array holds the count; the values sit at indices 1 to n.
    const int n = static_cast<int>(S[0]);
    const QString N = QString::number(n);
    const GenaueWerte& g = fGenaueWerte(v);
    QString T = QStringLiteral("Zahlenliste") + CRLF + v.zahlen.Zahlenliste + CRLF;
    T += fÜberschrift(QStringLiteral("DIE ") + N + QStringLiteral(" AUFSTEIGEND SORTIERTEN WERTE DER ZAHLENLISTE"));
    T += CRLF + QStringLiteral("No. Zahlenwert,      Primfaktoren, ggT und kgV bei") +
         QStringLiteral(" weniger als 12 Zahlen.") + CRLF;

    // Frequency of each distinct value at its first place, 0 at its repetitions.
    std::array<double, 101> H{};
    // H has room for index 100 at most, so n must not exceed 100; every value starts with
    // frequency 1.
    for (int i = 1; i <= n; ++i) H[i] = 1;
    // Folds each repetition into the first equal value: for 2, 2, 5 the tally ends as H = 2, 0, 1,
    // and a zero later marks a place to skip.
    for (int i = 1; i <= n; ++i) {
        if (H[i] == 0) continue;
        for (int j = i + 1; j <= n; ++j) {
            if (g.S[static_cast<std::size_t>(j)] == g.S[static_cast<std::size_t>(i)]) {
                H[i] += H[j];
                H[j] = 0;
            }
        }
    }

    // With 12 or more values the list is printed four entries to a line, without factors, divisor
    // or multiple.
    const bool wenige = n < 12;
    bool F = true;          // all values so far positive whole numbers
    QString G;              // greatest common divisor so far
    double K = 0;           // least common multiple so far
    bool U = false;         // the multiple left the whole-number range
    for (int i = 1; i <= n; ++i) {
        const Bruch& Si = g.S[static_cast<std::size_t>(i)];
        const QString eintrag = (QString::number(i) + QStringLiteral(".)") + fMarke(Si) + fKlar(Si))
                                    .leftJustified(21, QLatin1Char(' '));
        if (wenige) {
            T += eintrag;
            // Whole is what was typed whole: a value beyond the double's digits is not.
            const bool ganz = std::fabs(S[i]) < GanzzahlGrenze && fPositivGanz(S[i]) && Si.istGanz();
            if (ganz) T += QStringLiteral("= ") + fPrimfaktorText(v, S[i]);
            T += CRLF;

            // Divisor and multiple are only defined for positive whole numbers of the range.
            if (!ganz) F = false;
            // G is combined with the next value at each step and K with the current one. For 12,
            // 18, 30: G goes 12, 6, 6; K goes 12, 12·18/6 = 36, 36·30/6 = 180.
            if (F) {
                if (i == 1) {
                    G = fGanzText(S[1]);
                    K = S[1];
                }
                if (i < n) G = fGgT(G, fGanzText(S[i + 1]));
                const double P = S[i] * K;
                if (i >= 2) {
                    // Once the product would reach the bound, K stops growing and U makes the
                    // summary print "> K" instead of "= K".
                    if (P < 2147483647.0)
                        K = P / fZahl(fGgT(fGanzText(K), fGanzText(S[i])));
                    else
                        U = true;
                }
            } else {
                G = QStringLiteral("1");
            }
        } else {
            T += eintrag;
            if (i % 4 == 0 || i == n) T += CRLF;
        }
    }
    // The divisor and multiple line appears only when every value of a short list was a positive
    // whole number.
    if (wenige && !G.isEmpty() && F) {
        T += (QStringLiteral("Grösster gemeinsamer Teiler = ") + G).leftJustified(42, QLatin1Char(' ')) +
             QStringLiteral("Kleinstes gem. Vielfaches") + (U ? QStringLiteral(" > ") : QStringLiteral(" = ")) +
             fDoppelt(K) + CRLF;
    }

    T += fZweiSpalten(QStringLiteral("Die Häufigkeiten der ") + N + QStringLiteral(" Zahlen"),
                      QStringLiteral("Kehrwerte")) + CRLF;
    for (int i = 1; i <= n; ++i) {
        // Repetitions carry frequency 0, so each distinct value gets one line.
        if (H[i] <= 0) continue;
        const Bruch& Si = g.S[static_cast<std::size_t>(i)];
        // Shows the count over n and then the exact fraction, e.g. 2 of 3 values gives "2/3"
        // followed by the text of the fraction 2/3.
        const QString A = (QStringLiteral("•H(") + fKlar(Si) + QStringLiteral(") = ") + fEinfach(H[i]) +
                           QLatin1Char('/') + N + fZahlTextB(v, Bruch(Ganz(static_cast<long long>(H[i])), Ganz(n))))
                              .leftJustified(42, QLatin1Char(' '));
        QString B;
        // Zero has no reciprocal; B stays empty, and padding keeps the line's width.
        if (!Si.istNull())
            B = QStringLiteral("•Kehrwert(") + fKlar(Si) + QLatin1Char(')') + fZahlTextB(v, Bruch(1) / Si);
        T += A + B.leftJustified(41, QLatin1Char(' ')) + CRLF;
    }
    return T;
}

QString fLagemasse(const Zahlenauswertung& v) {
    const std::vector<Bruch>& S = fGenaueWerte(v).S;
    // The exact values keep an unused slot 0 like the arrays they come from, hence size minus one.
    const int n = static_cast<int>(S.size()) - 1;
    if (n < 1) return QString();
    const QString N = QString::number(n);
    QString T = CRLF + QStringLiteral("Die statistischen Lagemasse der ") + N + QStringLiteral(" Zahlen");

    const int q = n / 4;
    const int r = n % 4;
    // A remainder of 2 or 3 puts a quartile on a single value, otherwise it averages two
    // neighbours. For n = 6: q = 1, so Q1 = s(2) and Q3 = s(5). For n = 8: Q1 = (s(2)+s(3))/2 and
    // Q3 = (s(6)+s(7))/2.
    const bool mitte = r == 2 || r == 3;
    auto s = [&S](int i) { return S[static_cast<std::size_t>(i)]; };
    const Bruch halb(Ganz(1), Ganz(2));
    const Bruch Q1 = mitte ? s(q + 1) : (s(q) + s(q + 1)) * halb;
    // The min keeps the index at n when q is 0: for n = 1 both terms are s(1).
    const Bruch Q3 = mitte ? s(n - q) : (s(n - q) + s(std::min(n - q + 1, n))) * halb;
    // Odd n takes the middle value; even n averages the two middle ones, e.g. n = 4 gives
    // (s(2)+s(3))/2.
    const Bruch median = n % 2 == 1 ? s((n + 1) / 2) : (s(n / 2) + s(n / 2 + 1)) * halb;
    // "=" where the plain text is the value, "~" where it is rounded.
    auto zeile = [](const QString& name, const Bruch& x) {
        return QStringLiteral("•") + name + fMarke(x) + fKlar(x);
    };

    // With two values or fewer the quartile column stays empty.
    const bool quartile = n > 2;
    T += fZweiSpalten(zeile(QStringLiteral("Kleinstwert"), s(1)),
                      quartile ? zeile(QStringLiteral("Unteres Quartil"), Q1) : QString());
    T += fZweiSpalten(zeile(QStringLiteral("Zentralwert"), median),
                      quartile ? zeile(QStringLiteral("Oberes Quartil"), Q3) : QString());
    // The range is the largest sorted value minus the smallest.
    T += fZweiSpalten(zeile(QStringLiteral("Spannweite"), s(n) - s(1)), zeile(QStringLiteral("Grösstwert"), s(n)));
    T += CRLF;
    return T;
}

QString fMittelwerteUndStreuung(const Zahlenauswertung& v) {
    const int n = static_cast<int>(v.zahlen.ZahlenlisteSortiert[0]);
    if (n < 1) return QString();
    const GenaueWerte& g = fGenaueWerte(v);
    const QString N = QString::number(n);

    // Every sum and product exactly, as fractions of the decimals typed.
    Bruch summe, betragssumme, quadratsumme, kehrwertsumme, kehrbetragssumme, produkt(1);
    bool P = true;   // all values positive
    for (int i = 1; i <= n; ++i) {
        const Bruch& x = g.S[static_cast<std::size_t>(i)];
        summe = summe + x;
        betragssumme = betragssumme + x.Betrag();
        quadratsumme = quadratsumme + x * x;
        // Reciprocals use the values in typed order and only when no zero is in the list; the
        // absolute-value sum at 152 instead skips zeros one by one.
        if (v.zahlen.KeineNullInListe) kehrwertsumme = kehrwertsumme + Bruch(1) / g.W[static_cast<std::size_t>(i)];
        produkt = produkt * g.W[static_cast<std::size_t>(i)];
        if (!x.istNull()) kehrbetragssumme = kehrbetragssumme + Bruch(1) / x.Betrag();
        // A single zero or negative value suppresses the harmonic and geometric means.
        if (x.Vorzeichen() <= 0) P = false;
    }
    const Bruch anzahl(n);

    QString T = fZweiSpalten(QStringLiteral("Die Summen und Produkte der ") + N + QStringLiteral(" Zahlen"),
                             QStringLiteral("Mittelwerte"));
    QString G;
    if (v.zahlen.KeineNullInListe) {
        T += fZweiSpalten(QStringLiteral("•Summe der Kehrwerte") + fZahlTextB(v, kehrwertsumme),
                          P ? QStringLiteral("•Harmonisch") + fZahlTextB(v, anzahl / kehrwertsumme) : QString());
        T += fZweiSpalten(QStringLiteral("•Summe der Kehrwertbeträge") + fZahlTextB(v, kehrbetragssumme), QString());
        // The geometric mean is the n-th root of the exact product.
        if (P) G = QStringLiteral("•Geometrisch") + fWurzelText(v, produkt, n);
    }
    T += fZweiSpalten(QStringLiteral("•Summe der Zahlen") + fMarke(summe) + fKlar(summe),
                      QStringLiteral("•Arithmetisch") + fZahlTextB(v, summe / anzahl));
    T += fZweiSpalten(QStringLiteral("•Summe der Zahlenbeträge") + fMarke(betragssumme) + fKlar(betragssumme),
                      QStringLiteral("•Betraglichª") + fZahlTextB(v, betragssumme / anzahl));
    T += fZweiSpalten(QStringLiteral("•Summe der Zahlenquadrate") + fZahlTextB(v, quadratsumme),
                      QStringLiteral("•Quadratischª") + fWurzelText(v, quadratsumme / anzahl));
    T += fZweiSpalten(QStringLiteral("•Produkt der Zahlen") + fZahlTextB(v, produkt), G);
    T += fZweiSpalten(QStringLiteral("•Produkt der Zahlenbeträge") + fZahlTextB(v, produkt.Betrag()), QString());
    T += fZweiSpalten(QStringLiteral("•Quadratwurzel der Zahlenquadratsumme"), fWurzelText(v, quadratsumme));

    // Dispersion needs at least two values, since the variance divides by n - 1.
    if (n > 1) {
        T += CRLF + CRLF + CRLF;
        T += fZweiSpalten(QStringLiteral("Abs. mittlere Standardabweichung, Fehler"),
                          QStringLiteral("Statistische Streuungskennwerte"));
        // The sample variance exactly: (sum of squares - n * mean^2) / (n - 1).
        const Bruch m = summe / anzahl;
        // m·summe equals n·m², so for 1, 2, 3: (14 - 2·6)/2 = 1.
        const Bruch varianz = (quadratsumme - m * summe) / Bruch(n - 1);
        // The coefficient of variation is the root of variance over mean squared; the sign flag
        // goes along when the mean is negative, and a zero mean leaves the column empty.
        T += fZweiSpalten(QStringLiteral("•vom Einzelwert") + fWurzelText(v, varianz),
                          !m.istNull() ? QStringLiteral("•Variationskoeffizient") +
                                             fWurzelText(v, varianz / (m * m), 2, m.Vorzeichen() < 0)
                                       : QString());
        // Standard error of the mean: the root of the variance divided by n.
        T += fZweiSpalten(QStringLiteral("•vom arithm. Mittelwert") + fWurzelText(v, varianz / anzahl),
                          QStringLiteral("•Varianz") + fZahlTextB(v, varianz));
        T += CRLF;
    }
    return T;
}

}  // namespace velkor
