// Series detection: a geometric series, or an arithmetic series of order 1 to 3,
// in the values as typed.
#include "numberlist/berichtteile.h"
#include "platform/zahltext.h"
#include <cmath>

namespace velkor {

namespace {

// Differences of the table (element 0 = their count) and how many neighbours agree
// after rounding to 4 decimals.
std::array<double, 101> fDifferenzen(const std::array<double, 101>& a) {
    std::array<double, 101> d{};
    const int anzahl = static_cast<int>(a[0]) - 1;
    d[0] = anzahl;
    for (int j = 1; j <= anzahl; ++j) d[j] = a[j + 1] - a[j];
    return d;
}

int fGleicheNachbarn(const std::array<double, 101>& d) {
    int anzahl = 0;
    for (int j = 2; j <= static_cast<int>(d[0]); ++j)
        if (fRund4(d[j]) == fRund4(d[j - 1])) ++anzahl;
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

    // The values hold their count in element 0, like the differences.
    const auto D1 = fDifferenzen(W);
    std::array<double, 101> D2{}, D3{};
    int R = 0;
    if (fGleicheNachbarn(D1) == n - 2 && D1[1] != 0) {
        R = 1;
    } else {
        D2 = fDifferenzen(D1);
        if (fGleicheNachbarn(D2) == n - 3 && D2[1] != 0) {
            R = 2;
        } else {
            D3 = fDifferenzen(D2);
            if (fGleicheNachbarn(D3) == n - 4 && D3[1] != 0) R = 3;
        }
    }

    auto überschrift = [&](const QString& ordnung) {
        return fÜberschrift(QStringLiteral("DIE ZAHLENLISTE ENTHÄLT ") + N + QStringLiteral(" GLIEDER ") + ordnung) +
               CRLF;
    };
    const QString d1 = fDoppelt(fRund4(D1[1]));
    if (R == 1) {
        T += überschrift(QStringLiteral("EINER ARITHMETISCHEN REIHE DER ORDNUNG 1"));
        T += QStringLiteral("Erwarteter Zahlenwert vom Glied Nummer n, y(n):") + fZahlTextS(v, W[1]) +
             QStringLiteral(" + (n-1)·") + d1 + CRLF;
    } else if (R == 2 && n >= 4) {
        T += überschrift(QStringLiteral("EINER ARITHMETISCHEN REIHE DER ORDNUNG 2"));
        T += QStringLiteral("Erwarteter Wert vom Glied Nummer n, y(n):") + fZahlTextS(v, W[1]) +
             QStringLiteral(" + (n-1)/2[") + fDoppelt(2 * fRund4(D1[1])) + QStringLiteral(" + (n-2)·") +
             fDoppelt(fRund4(D2[1])) + QStringLiteral("]") + CRLF;
    } else if (R == 3 && n >= 5) {
        T += überschrift(QStringLiteral("EINER ARITHMETISCHEN REIHE DER ORDNUNG 3"));
        T += QStringLiteral("Glied n, y(0): ~") + fEinfach(W[1]) + QStringLiteral("~ + = Summe{") + d1 +
             QStringLiteral(" + (n-1)/2[2·") + fDoppelt(fRund4(D2[1])) + QStringLiteral(" + (n-2)·") +
             fDoppelt(fRund4(D3[1])) + QStringLiteral("]} für n=1…n") + CRLF;
    }
    return T;
}

}  // namespace velkor
