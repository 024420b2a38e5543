// Sorted values with prime factors, divisor and multiple, frequencies and reciprocals;
// location measures; sums, means and dispersion.
#include "numberlist/berichtteile.h"
#include "engine/zahlentheorie.h"
#include "platform/zahltext.h"
#include <cmath>

namespace velkor {

namespace {

constexpr float GanzzahlGrenze = 2147483647.0f;

bool fPositivGanz(float x) { return x > 0 && std::floor(x) == x; }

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
    std::array<float, 101> H{};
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
                const double P = static_cast<double>(S[i]) * K;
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
                           QLatin1Char('/') + N + fZahlTextS(v, H[i] / static_cast<float>(n)))
                              .leftJustified(42, QLatin1Char(' '));
        QString B;
        if (S[i] != 0)
            B = QStringLiteral("•Kehrwert(") + fEinfach(S[i]) + QLatin1Char(')') + fZahlTextS(v, 1.0f / S[i]);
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
    const float Q1 = mitte ? S[q + 1] : (S[q] + S[q + 1]) / 2.0f;
    const float Q3 = mitte ? S[n - q] : (S[n - q] + S[std::min(n - q + 1, 100)]) / 2.0f;
    const float median = n % 2 == 1 ? S[(n + 1) / 2] : (S[n / 2] + S[n / 2 + 1]) / 2.0f;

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

    float summe = 0, betragssumme = 0, quadratsumme = 0, kehrwertsumme = 0, kehrbetragssumme = 0;
    double produkt = 1;
    bool P = true;   // all values positive
    for (int i = 1; i <= n; ++i) {
        summe += S[i];
        betragssumme += std::fabs(S[i]);
        quadratsumme += S[i] * S[i];
        if (v.zahlen.KeineNullInListe) kehrwertsumme += 1.0f / W[i];
        produkt *= static_cast<double>(W[i]);
        if (S[i] != 0) kehrbetragssumme += 1.0f / std::fabs(S[i]);
        if (S[i] <= 0) P = false;
    }
    const float Q = std::sqrt(quadratsumme / static_cast<float>(n));

    QString T = fZweiSpalten(QStringLiteral("Die Summen und Produkte der ") + N + QStringLiteral(" Zahlen"),
                             QStringLiteral("Mittelwerte"));
    QString G;
    if (v.zahlen.KeineNullInListe) {
        T += fZweiSpalten(QStringLiteral("•Summe der Kehrwerte") + fZahlTextS(v, kehrwertsumme),
                          P ? QStringLiteral("•Harmonisch") + fZahlTextS(v, static_cast<float>(n) / kehrwertsumme)
                            : QString());
        T += fZweiSpalten(QStringLiteral("•Summe der Kehrwertbeträge") + fZahlTextS(v, kehrbetragssumme), QString());
        if (P) G = QStringLiteral("•Geometrisch") + fZahlTextD(v, std::pow(produkt, 1.0 / n));
    }
    T += fZweiSpalten(QStringLiteral("•Summe der Zahlen = ") + fEinfach(summe),
                      QStringLiteral("•Arithmetisch") + fZahlTextS(v, summe / static_cast<float>(n)));
    T += fZweiSpalten(QStringLiteral("•Summe der Zahlenbeträge = ") + fEinfach(betragssumme),
                      QStringLiteral("•Betraglichª") + fZahlTextS(v, betragssumme / static_cast<float>(n)));
    T += fZweiSpalten(QStringLiteral("•Summe der Zahlenquadrate") + fZahlTextS(v, quadratsumme),
                      QStringLiteral("•Quadratischª") + fZahlTextS(v, Q));
    T += fZweiSpalten(QStringLiteral("•Produkt der Zahlen") + fZahlTextD(v, produkt), G);
    T += fZweiSpalten(QStringLiteral("•Produkt der Zahlenbeträge") + fZahlTextD(v, std::fabs(produkt)), QString());
    T += fZweiSpalten(QStringLiteral("•Quadratwurzel der Zahlenquadratsumme"),
                      fZahlTextD(v, std::sqrt(static_cast<double>(quadratsumme))));

    if (n > 1) {
        T += CRLF + CRLF + CRLF;
        T += fZweiSpalten(QStringLiteral("Abs. mittlere Standardabweichung, Fehler"),
                          QStringLiteral("Statistische Streuungskennwerte"));
        const float m = summe / static_cast<float>(n);
        const float s = static_cast<float>(std::sqrt(std::fabs(
            (static_cast<double>(quadratsumme) - static_cast<double>(m) * m * n) / (n - 1))));
        T += fZweiSpalten(QStringLiteral("•vom Einzelwert") + fZahlTextS(v, s),
                          m != 0 ? QStringLiteral("•Variationskoeffizient") + fZahlTextS(v, s / m) : QString());
        T += fZweiSpalten(QStringLiteral("•vom arithm. Mittelwert") +
                              fZahlTextS(v, static_cast<float>(s / std::sqrt(static_cast<double>(n)))),
                          QStringLiteral("•Varianz") + fZahlTextS(v, s * s));
        T += CRLF;
    }
    return T;
}

}  // namespace velkor
