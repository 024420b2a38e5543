// Series detection: a geometric series, or an arithmetic series of order 1 to 3,
// in the values as typed.
#include "numberlist/berichtteile.h"
#include "platform/zahltext.h"
#include <algorithm>
#include <cmath>

namespace velkor {

namespace {

// Differences of the table (element 0 = their count).
std::array<double, 101> fDifferenzen(const std::array<double, 101>& a) {
    std::array<double, 101> d{};
    const int anzahl = static_cast<int>(a[0]) - 1;
    d[0] = anzahl;
    for (int j = 1; j <= anzahl; ++j) d[j] = a[j + 1] - a[j];
    return d;
}

// Decimals to which the differences are compared and shown: 4 for a list whose largest
// value reaches 0.1, and one more for each power of ten it stays below, so that the
// differences of small values are compared to the same share of the list's scale
// instead of all rounding to 0.
int fReihenStellen(const std::array<double, 101>& W) {
    double grösste = 0;
    for (int i = 1; i <= static_cast<int>(W[0]); ++i) grösste = std::max(grösste, std::fabs(W[i]));
    int stellen = 4;
    // Beyond some 300 decimals the rounding leaves a value as it is anyway.
    for (; grösste > 0 && grösste < 0.1 && stellen < 330; grösste *= 10) ++stellen;
    return stellen;
}

// How many neighbours of the differences agree after rounding to that many decimals.
int fGleicheNachbarn(const std::array<double, 101>& d, int stellen) {
    int anzahl = 0;
    for (int j = 2; j <= static_cast<int>(d[0]); ++j)
        if (fRundeGerade(d[j], stellen) == fRundeGerade(d[j - 1], stellen)) ++anzahl;
    return anzahl;
}

}  // namespace

QString fReihenErkennung(const Zahlenauswertung& v) {
    const auto& W = v.zahlen.ZahlenlisteWerte;
    const int n = static_cast<int>(W[0]);
    if (n < 3) return QString();
    const QString N = QString::number(n);
    QString T;

    const double q = (W[1] != 0 && W[2] != 0) ? W[2] / W[1] : 0.0;
    bool geometrisch = q != 0;
    for (int i = 2; i <= n && geometrisch; ++i) {
        if (W[i - 1] == 0 || W[i] == 0 || !fEinfachGleich(W[i] / W[i - 1], q)) geometrisch = false;
    }
    if (geometrisch) {
        T += fÜberschrift(QStringLiteral("DIE ZAHLENLISTE ENTHÄLT ") + N +
                          QStringLiteral(" AUFEINANDERFOLGENDE GLIEDER ") +
                          QStringLiteral("EINER GEOMETRISCHEN REIHE"));
        T += CRLF + QStringLiteral("Erwarteter Zahlenwert vom Glied mit der Nummer n: y(n) = ") + fEinfach(W[1]) +
             QStringLiteral("×") + fEinfach(q) + QStringLiteral("^(n-1)") + CRLF;
    }

    // The values hold their count in element 0, like the differences. A series is
    // named only with a difference that shows as more than 0.
    const int stellen = fReihenStellen(W);
    auto gerundet = [stellen](double d) { return fRundeGerade(d, stellen); };
    const auto D1 = fDifferenzen(W);
    std::array<double, 101> D2{}, D3{};
    int R = 0;
    if (fGleicheNachbarn(D1, stellen) == n - 2 && gerundet(D1[1]) != 0) {
        R = 1;
    } else {
        D2 = fDifferenzen(D1);
        if (fGleicheNachbarn(D2, stellen) == n - 3 && gerundet(D2[1]) != 0) {
            R = 2;
        } else {
            D3 = fDifferenzen(D2);
            if (fGleicheNachbarn(D3, stellen) == n - 4 && gerundet(D3[1]) != 0) R = 3;
        }
    }

    auto überschrift = [&](const QString& ordnung) {
        return fÜberschrift(QStringLiteral("DIE ZAHLENLISTE ENTHÄLT ") + N + QStringLiteral(" GLIEDER ") + ordnung) +
               CRLF;
    };
    const QString d1 = fDoppelt(gerundet(D1[1]));
    if (R == 1) {
        T += überschrift(QStringLiteral("EINER ARITHMETISCHEN REIHE DER ORDNUNG 1"));
        T += QStringLiteral("Erwarteter Zahlenwert vom Glied Nummer n, y(n):") + fZahlTextS(v, W[1]) +
             QStringLiteral(" + (n-1)·") + d1 + CRLF;
    } else if (R == 2 && n >= 4) {
        T += überschrift(QStringLiteral("EINER ARITHMETISCHEN REIHE DER ORDNUNG 2"));
        T += QStringLiteral("Erwarteter Wert vom Glied Nummer n, y(n):") + fZahlTextS(v, W[1]) +
             QStringLiteral(" + (n-1)/2[") + fDoppelt(2 * gerundet(D1[1])) + QStringLiteral(" + (n-2)·") +
             fDoppelt(gerundet(D2[1])) + QStringLiteral("]") + CRLF;
    } else if (R == 3 && n >= 5) {
        T += überschrift(QStringLiteral("EINER ARITHMETISCHEN REIHE DER ORDNUNG 3"));
        T += QStringLiteral("Glied n, y(0): ~") + fEinfach(W[1]) + QStringLiteral("~ + = Summe{") + d1 +
             QStringLiteral(" + (n-1)/2[2·") + fDoppelt(gerundet(D2[1])) + QStringLiteral(" + (n-2)·") +
             fDoppelt(gerundet(D3[1])) + QStringLiteral("]} für n=1…n") + CRLF;
    }
    return T;
}

}  // namespace velkor
