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

bool fPositivGanz(double x) { return x > 0 && std::floor(x) == x; }

QString fGanzText(double x) { return fZahlText(std::round(x)); }

}  // namespace

QString fSortierteWerte(const Zahlenauswertung& v) {
    const auto& S = v.zahlen.ZahlenlisteSortiert;
    const int n = static_cast<int>(S[0]);
    const QString N = QString::number(n);
    QString T = QStringLiteral("Zahlenliste") + CRLF + v.zahlen.Zahlenliste + CRLF;
    T += fÜberschrift(QStringLiteral("DIE ") + N + QStringLiteral(" AUFSTEIGEND SORTIERTEN WERTE DER ZAHLENLISTE"));
    T += CRLF + QStringLiteral("No. Zahlenwert,      Primfaktoren, ggT und kgV bei") +
         QStringLiteral(" weniger als 12 Zahlen.") + CRLF;

    // Frequency of each distinct value at its first place, 0 at its repetitions.
    std::array<double, 101> H{};
    for (int i = 1; i <= n; ++i) H[i] = 1;
    for (int i = 1; i <= n; ++i) {
        if (H[i] == 0) continue;
        for (int j = i + 1; j <= n; ++j) {
            if (S[j] == S[i]) {
                H[i] += H[j];
                H[j] = 0;
            }
        }
    }

    const bool wenige = n < 12;
    bool F = true;          // all values so far positive whole numbers
    QString G;              // greatest common divisor so far
    double K = 0;           // least common multiple so far
    bool U = false;         // the multiple left the whole-number range
    for (int i = 1; i <= n; ++i) {
        const QString eintrag = (QString::number(i) + QStringLiteral(".) = ") + fEinfach(S[i]))
                                    .leftJustified(21, QLatin1Char(' '));
        if (wenige) {
            T += eintrag;
            if (std::fabs(S[i]) < GanzzahlGrenze && fPositivGanz(S[i]))
                T += QStringLiteral("= ") + fPrimfaktorText(v, S[i]);
            T += CRLF;

            // Divisor and multiple are only defined for positive whole numbers of the range.
            if (!(std::fabs(S[i]) < GanzzahlGrenze && fPositivGanz(S[i]))) F = false;
            if (F) {
                if (i == 1) {
                    G = fGanzText(S[1]);
                    K = S[1];
                }
                if (i < n) G = fGgT(G, fGanzText(S[i + 1]));
                const double P = S[i] * K;
                if (i >= 2) {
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
    if (wenige && !G.isEmpty() && F) {
        T += (QStringLiteral("Grösster gemeinsamer Teiler = ") + G).leftJustified(42, QLatin1Char(' ')) +
             QStringLiteral("Kleinstes gem. Vielfaches") + (U ? QStringLiteral(" > ") : QStringLiteral(" = ")) +
             fDoppelt(K) + CRLF;
    }

    T += fZweiSpalten(QStringLiteral("Die Häufigkeiten der ") + N + QStringLiteral(" Zahlen"),
                      QStringLiteral("Kehrwerte")) + CRLF;
    for (int i = 1; i <= n; ++i) {
        if (H[i] <= 0) continue;
        const QString A = (QStringLiteral("•H(") + fEinfach(S[i]) + QStringLiteral(") = ") + fEinfach(H[i]) +
                           QLatin1Char('/') + N + fZahlTextS(v, H[i] / n))
                              .leftJustified(42, QLatin1Char(' '));
        QString B;
        if (S[i] != 0)
            B = QStringLiteral("•Kehrwert(") + fEinfach(S[i]) + QLatin1Char(')') + fZahlTextS(v, 1.0 / S[i]);
        T += A + B.leftJustified(41, QLatin1Char(' ')) + CRLF;
    }
    return T;
}

QString fLagemasse(const Zahlenauswertung& v) {
    const auto& S = v.zahlen.ZahlenlisteSortiert;
    const int n = static_cast<int>(S[0]);
    if (n < 1) return QString();
    const QString N = QString::number(n);
    QString T = CRLF + QStringLiteral("Die statistischen Lagemasse der ") + N + QStringLiteral(" Zahlen");

    const int q = n / 4;
    const int r = n % 4;
    const bool mitte = r == 2 || r == 3;
    const double Q1 = mitte ? S[q + 1] : (S[q] + S[q + 1]) / 2.0;
    const double Q3 = mitte ? S[n - q] : (S[n - q] + S[std::min(n - q + 1, 100)]) / 2.0;
    const double median = n % 2 == 1 ? S[(n + 1) / 2] : (S[n / 2] + S[n / 2 + 1]) / 2.0;

    const bool quartile = n > 2;
    T += fZweiSpalten(QStringLiteral("•Kleinstwert = ") + fEinfach(S[1]),
                      quartile ? QStringLiteral("•Unteres Quartil = ") + fEinfach(Q1) : QString());
    T += fZweiSpalten(QStringLiteral("•Zentralwert = ") + fEinfach(median),
                      quartile ? QStringLiteral("•Oberes Quartil = ") + fEinfach(Q3) : QString());
    T += fZweiSpalten(QStringLiteral("•Spannweite = ") + fEinfach(S[n] - S[1]),
                      QStringLiteral("•Grösstwert = ") + fEinfach(S[n]));
    T += CRLF;
    return T;
}

QString fMittelwerteUndStreuung(const Zahlenauswertung& v) {
    const auto& S = v.zahlen.ZahlenlisteSortiert;
    const auto& W = v.zahlen.ZahlenlisteWerte;
    const int n = static_cast<int>(S[0]);
    if (n < 1) return QString();
    const QString N = QString::number(n);

    double summe = 0, betragssumme = 0, quadratsumme = 0, kehrwertsumme = 0, kehrbetragssumme = 0;
    double produkt = 1;
    bool P = true;   // all values positive
    for (int i = 1; i <= n; ++i) {
        summe += S[i];
        betragssumme += std::fabs(S[i]);
        quadratsumme += S[i] * S[i];
        if (v.zahlen.KeineNullInListe) kehrwertsumme += 1.0 / W[i];
        produkt *= W[i];
        if (S[i] != 0) kehrbetragssumme += 1.0 / std::fabs(S[i]);
        if (S[i] <= 0) P = false;
    }
    const double Q = std::sqrt(quadratsumme / n);

    QString T = fZweiSpalten(QStringLiteral("Die Summen und Produkte der ") + N + QStringLiteral(" Zahlen"),
                             QStringLiteral("Mittelwerte"));
    QString G;
    if (v.zahlen.KeineNullInListe) {
        T += fZweiSpalten(QStringLiteral("•Summe der Kehrwerte") + fZahlTextS(v, kehrwertsumme),
                          P ? QStringLiteral("•Harmonisch") + fZahlTextS(v, n / kehrwertsumme)
                            : QString());
        T += fZweiSpalten(QStringLiteral("•Summe der Kehrwertbeträge") + fZahlTextS(v, kehrbetragssumme), QString());
        if (P) G = QStringLiteral("•Geometrisch") + fZahlTextD(v, std::pow(produkt, 1.0 / n));
    }
    T += fZweiSpalten(QStringLiteral("•Summe der Zahlen = ") + fEinfach(summe),
                      QStringLiteral("•Arithmetisch") + fZahlTextS(v, summe / n));
    T += fZweiSpalten(QStringLiteral("•Summe der Zahlenbeträge = ") + fEinfach(betragssumme),
                      QStringLiteral("•Betraglichª") + fZahlTextS(v, betragssumme / n));
    T += fZweiSpalten(QStringLiteral("•Summe der Zahlenquadrate") + fZahlTextS(v, quadratsumme),
                      QStringLiteral("•Quadratischª") + fZahlTextS(v, Q));
    T += fZweiSpalten(QStringLiteral("•Produkt der Zahlen") + fZahlTextD(v, produkt), G);
    T += fZweiSpalten(QStringLiteral("•Produkt der Zahlenbeträge") + fZahlTextD(v, std::fabs(produkt)), QString());
    T += fZweiSpalten(QStringLiteral("•Quadratwurzel der Zahlenquadratsumme"),
                      fZahlTextD(v, std::sqrt(quadratsumme)));

    if (n > 1) {
        T += CRLF + CRLF + CRLF;
        T += fZweiSpalten(QStringLiteral("Abs. mittlere Standardabweichung, Fehler"),
                          QStringLiteral("Statistische Streuungskennwerte"));
        // Two passes over the deviations from the mean: the sum of squares less n times
        // the squared mean cancels away every digit of a spread small against the mean.
        // The second term takes out what the rounding of the mean leaves in the deviations.
        const double m = summe / n;
        double quadrate = 0, abweichungen = 0;
        for (int i = 1; i <= n; ++i) {
            const double d = S[i] - m;
            quadrate += d * d;
            abweichungen += d;
        }
        const double varianz = std::max(0.0, quadrate - abweichungen * abweichungen / n) / (n - 1);
        const double s = std::sqrt(varianz);
        T += fZweiSpalten(QStringLiteral("•vom Einzelwert") + fZahlTextS(v, s),
                          m != 0 ? QStringLiteral("•Variationskoeffizient") + fZahlTextS(v, s / m) : QString());
        T += fZweiSpalten(QStringLiteral("•vom arithm. Mittelwert") + fZahlTextS(v, s / std::sqrt(n)),
                          QStringLiteral("•Varianz") + fZahlTextS(v, varianz));
        T += CRLF;
    }
    return T;
}

}  // namespace velkor
