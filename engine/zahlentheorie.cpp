/*
 * Factors whole numbers by trial division and derives divisor counts and divisor sums from the
 * resulting power text. ZerlegeInPrimfaktoren writes the factor list and the "(p^e)" power text
 * into the display record. fTeilerAnzahl and fTeilerSumme then parse that power text group by
 * group, so they rely on its "(", "^", ")" layout. fGgT works on its own by Euclid's algorithm.
 */
#include "engine/zahlentheorie.h"

#include "platform/zahltext.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace velkor {

namespace {

// A number text as whole number (ties to even); values outside the 64-bit range,
// and texts that are no number, count as 0.
qint64 fGanzzahl(const QString& text) {
    // The cast to qint64 is only in range below about 9.2E18, so larger magnitudes and non-finite
    // values give 0 instead.
    const double x = fRundeGerade(fZahl(text));
    if (!std::isfinite(x) || std::fabs(x) > 9.0E18) return 0;
    return static_cast<qint64>(x);
}

}  // namespace

void ZerlegeInPrimfaktoren(Anzeigeeinstellungen& anzeige, const QString& zahl) {
    anzeige.Primfaktoren.clear();
    anzeige.PrimPotenzen.clear();
    const qint64 n = fGanzzahl(zahl);
    if (n < 2) {
        // 0 and 1 have no prime factors; like a prime they show as themselves.
        anzeige.Primfaktoren = QStringLiteral("Primzahl");
        return;
    }
    // The root is rounded to nearest: for n = 12 it is 3, so the trial divisors are 2 and 3.
    const qint64 wurzel = static_cast<qint64>(fRundeGerade(std::sqrt(static_cast<double>(n))));
    qint64 q = n;
    // Trial divisors 2, 3, 5, 7, 9, ...; past the root of the quotient none can divide it.
    for (qint64 p = 2; p <= wurzel && p * p <= q; p = (p == 2) ? 3 : p + 2) {
        int anzahl = 0;
        // Odd composite divisors such as 9 never divide q here, because their prime factors were
        // already removed.
        while (q % p == 0) {
            if (!anzeige.Primfaktoren.isEmpty()) anzeige.Primfaktoren += QLatin1Char('*');
            anzeige.Primfaktoren += QString::number(p);
            q /= p;
            ++anzahl;
        }
        if (anzahl > 0) {
            if (!anzeige.PrimPotenzen.isEmpty()) anzeige.PrimPotenzen += QLatin1Char('*');
            anzeige.PrimPotenzen += QLatin1Char('(') + QString::number(p) + QLatin1Char('^') +
                                    QString::number(anzahl) + QLatin1Char(')');
        }
    }
    // q still equals n only when no divisor was found; PrimPotenzen then stays empty, as for a
    // prime.
    if (q >= n) {
        anzeige.Primfaktoren = QStringLiteral("Primzahl");
    } else if (q > 1) {
        // A remainder above 1 is a single prime with exponent 1: n = 12 leaves q = 3, giving
        // "2*2*3" and "(2^2)*(3^1)".
        anzeige.Primfaktoren += QLatin1Char('*') + QString::number(q);
        anzeige.PrimPotenzen += QStringLiteral("*(") + QString::number(q) + QStringLiteral("^1)");
    }
}

int fTeilerAnzahl(const QString& potenzen) {
    // A text without powers is taken as a prime, with divisors 1 and itself.
    if (!potenzen.contains(QLatin1Char('^'))) return 2;
    int anzahl = 1;
    qsizetype von = 0;
    // Each group multiplies by its exponent plus one: "(2^2)*(3^1)" gives 3·2 = 6. At most 100
    // groups are read.
    for (int gruppe = 0; gruppe < 100; ++gruppe) {
        const qsizetype hoch = potenzen.indexOf(QLatin1Char('^'), von);
        if (hoch < 0) break;
        qsizetype zu = potenzen.indexOf(QLatin1Char(')'), hoch);
        // Without a closing bracket, the exponent runs to the end of the text.
        if (zu < 0) zu = potenzen.size();
        anzahl *= static_cast<int>(fGanzzahl(potenzen.mid(hoch + 1, zu - hoch - 1))) + 1;
        von = zu;
    }
    return anzahl;
}

double fTeilerSumme(const QString& potenzen, double n) {
    if (potenzen.isEmpty()) {
        if (n <= 1) return 1;
        // This equals n+1, the divisor sum of a prime n: for 7 it gives 8.
        return (n * n - 1) / (n - 1);
    }
    double summe = 1;
    qsizetype von = 0;
    for (int gruppe = 0; gruppe < 100; ++gruppe) {
        const qsizetype auf = potenzen.indexOf(QLatin1Char('('), von);
        if (auf < 0) break;
        const qsizetype hoch = potenzen.indexOf(QLatin1Char('^'), auf);
        if (hoch < 0) break;
        qsizetype zu = potenzen.indexOf(QLatin1Char(')'), hoch);
        if (zu < 0) zu = potenzen.size();
        const double p = fZahl(potenzen.mid(auf + 1, hoch - auf - 1));
        const double e = fZahl(potenzen.mid(hoch + 1, zu - hoch - 1));
        // Each group contributes the geometric sum 1+p+…+p^e: "(2^2)*(3^1)" gives 7·4 = 28, the
        // divisor sum of 12. Bases of 1 or less leave the product unchanged.
        if (p > 1) summe *= (std::pow(p, e + 1) - 1) / (p - 1);
        von = zu;
    }
    return summe;
}

QString fGgT(const QString& a, const QString& b) {
    qint64 grösser = std::llabs(fGanzzahl(a));
    qint64 kleiner = std::llabs(fGanzzahl(b));
    if (kleiner > grösser) std::swap(grösser, kleiner);
    // A divisor 0 leaves the other number as the greatest common divisor.
    while (kleiner != 0) {
        // For 18 and 12 the remainders are 6 and then 0, giving 6. When both inputs are 0, the
        // result is "0".
        const qint64 rest = grösser % kleiner;
        grösser = kleiner;
        kleiner = rest;
    }
    return QString::number(grösser);
}

}  // namespace velkor
