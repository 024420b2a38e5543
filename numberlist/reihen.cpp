// Series detection: a geometric series, or an arithmetic series of order 1 to 3,
// in the values as typed.
#include "numberlist/berichtteile.h"
#include "platform/zahltext.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace velkor {

namespace {

using Folge = std::vector<Bruch>;   // index 1..n, index 0 unused

// Differences of a sequence, exactly.
Folge fDifferenzen(const Folge& a) {
    Folge d(a.size() > 1 ? a.size() - 1 : 1);
    for (std::size_t j = 1; j + 1 < a.size(); ++j) d[j] = a[j + 1] - a[j];
    return d;
}

// Decimals to which the differences are compared: 4 for a list whose largest value
// reaches 0.1, and one more for each power of ten it stays below, so that the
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

Bruch fGerundet(const Bruch& x, int stellen) { return fWert(fRundeAufStellen(x, stellen)); }

// Whether all differences agree once rounded to that many decimals: exact differences,
// so that no rounding error of a subtraction decides on which side of a boundary they fall.
bool fAlleGleich(const Folge& d, int stellen) {
    for (std::size_t j = 2; j < d.size(); ++j)
        if (fGerundet(d[j], stellen) != fGerundet(d[j - 1], stellen)) return false;
    return true;
}

// The value of term i of the arithmetic series of order R with first term w1 and the
// differences d1, d2, d3, as the printed formula gives it.
Bruch fGlied(int R, const Bruch& w1, const Bruch& d1, const Bruch& d2, const Bruch& d3, int i) {
    if (R == 1) return w1 + Bruch(i - 1) * d1;
    if (R == 2) return w1 + Bruch(i - 1) * d1 + Bruch((i - 1) * (i - 2)) * d2 / Bruch(2);
    Bruch y = w1;
    for (int k = 1; k <= i - 1; ++k) y = y + d1 + Bruch(k - 1) * d2 + Bruch((k - 1) * (k - 2)) * d3 / Bruch(2);
    return y;
}

// Whether each value lies within half a unit of the compared decimal of its term.
bool fGibtWerteWieder(const Folge& W, const std::function<Bruch(int)>& glied, const Bruch& toleranz, bool relativ) {
    for (std::size_t i = 1; i < W.size(); ++i) {
        const Bruch abstand = (glied(static_cast<int>(i)) - W[i]).Betrag();
        if (abstand > (relativ ? toleranz * W[i].Betrag() : toleranz)) return false;
    }
    return true;
}

}  // namespace

QString fReihenErkennung(const Zahlenauswertung& v) {
    const int n = static_cast<int>(v.zahlen.ZahlenlisteWerte[0]);
    if (n < 3) return QString();
    const QString N = QString::number(n);
    const Folge& W = fGenaueWerte(v).W;
    QString T;

    // Geometric: every ratio the same to 7 significant digits, a ratio that shows as 1
    // only for equal values, and the ratio printed with the digits that give back every
    // value to 7 significant digits.
    constexpr int Verhältnisstellen = 7;
    bool geometrisch = true;
    for (int i = 1; i <= n && geometrisch; ++i) geometrisch = !W[static_cast<std::size_t>(i)].istNull();
    std::optional<Bruch> qGedruckt;
    if (geometrisch) {
        const Bruch q = W[2] / W[1];
        const Bruch qVergleich = fWert(fRundeSignifikant(q, Verhältnisstellen));
        for (int i = 3; i <= n && geometrisch; ++i)
            geometrisch = fWert(fRundeSignifikant(W[static_cast<std::size_t>(i)] / W[static_cast<std::size_t>(i - 1)],
                                                  Verhältnisstellen)) == qVergleich;
        bool gleich = true;
        for (int i = 2; i <= n; ++i) gleich = gleich && W[static_cast<std::size_t>(i)] == W[1];
        if (geometrisch && qVergleich == Bruch(1) && !gleich) geometrisch = false;
        const Bruch toleranz = fZehnerpotenz(-Verhältnisstellen) / Bruch(2);
        for (int stellen = 1; geometrisch && stellen <= 30 && !qGedruckt; ++stellen) {
            const Dezimal d = fRundeSignifikant(q, stellen);
            const Bruch qp = fWert(d);
            if (fGibtWerteWieder(W, [&](int i) { return W[1] * fPotenz(qp, i - 1); }, toleranz, true)) qGedruckt = qp;
            if (d.genau) break;
        }
        geometrisch = geometrisch && qGedruckt.has_value();
    }
    if (geometrisch) {
        T += fÜberschrift(QStringLiteral("DIE ZAHLENLISTE ENTHÄLT ") + N +
                          QStringLiteral(" AUFEINANDERFOLGENDE GLIEDER ") +
                          QStringLiteral("EINER GEOMETRISCHEN REIHE"));
        T += CRLF + QStringLiteral("Erwarteter Zahlenwert vom Glied mit der Nummer n: y(n) = ") + fGenauerText(W[1]) +
             QStringLiteral("×") + fGenauerText(*qGedruckt) + QStringLiteral("^(n-1)") + CRLF;
    }

    // Arithmetic: the differences of one order all equal at the compared decimal, and
    // not 0 there. A series is named only with a difference that shows as more than 0.
    const int stellen = fReihenStellen(v.zahlen.ZahlenlisteWerte);
    const Folge D1 = fDifferenzen(W);
    Folge D2(2), D3(2);
    int R = 0;
    if (fAlleGleich(D1, stellen) && !fGerundet(D1[1], stellen).istNull()) {
        R = 1;
    } else if (n >= 4) {
        D2 = fDifferenzen(D1);
        if (fAlleGleich(D2, stellen) && !fGerundet(D2[1], stellen).istNull()) {
            R = 2;
        } else if (n >= 5) {
            D3 = fDifferenzen(D2);
            if (fAlleGleich(D3, stellen) && !fGerundet(D3[1], stellen).istNull()) R = 3;
        }
    }
    if (R == 0) return T;

    // The differences printed with as many decimals as the formula needs to give back
    // every value to half a unit of the compared decimal; none when no rounding of them does.
    const Bruch toleranz = fZehnerpotenz(-stellen) / Bruch(2);
    const Bruch null;
    const Bruch& e1 = D1[1];
    const Bruch& e2 = R >= 2 ? D2[1] : null;
    const Bruch& e3 = R >= 3 ? D3[1] : null;
    std::optional<std::array<Dezimal, 3>> gedruckt;
    for (int p = stellen; p <= stellen + 40 && !gedruckt; ++p) {
        const std::array<Dezimal, 3> d = {fRundeAufStellen(e1, p), fRundeAufStellen(e2, p), fRundeAufStellen(e3, p)};
        const Bruch b1 = fWert(d[0]), b2 = fWert(d[1]), b3 = fWert(d[2]);
        if (fGibtWerteWieder(W, [&](int i) { return fGlied(R, W[1], b1, b2, b3, i); }, toleranz, false)) gedruckt = d;
        if (d[0].genau && d[1].genau && d[2].genau) break;
    }
    if (!gedruckt) return T;
    const QString d1 = fAllgemeinerText((*gedruckt)[0]);
    const QString d2 = fAllgemeinerText((*gedruckt)[1]);
    const QString d3 = fAllgemeinerText((*gedruckt)[2]);
    const QString w1 = QStringLiteral(" = ") + fGenauerText(W[1]);

    auto überschrift = [&](const QString& ordnung) {
        return fÜberschrift(QStringLiteral("DIE ZAHLENLISTE ENTHÄLT ") + N + QStringLiteral(" GLIEDER ") + ordnung) +
               CRLF;
    };
    if (R == 1) {
        T += überschrift(QStringLiteral("EINER ARITHMETISCHEN REIHE DER ORDNUNG 1"));
        T += QStringLiteral("Erwarteter Zahlenwert vom Glied Nummer n, y(n):") + w1 + QStringLiteral(" + (n-1)·") + d1 +
             CRLF;
    } else if (R == 2) {
        T += überschrift(QStringLiteral("EINER ARITHMETISCHEN REIHE DER ORDNUNG 2"));
        T += QStringLiteral("Erwarteter Wert vom Glied Nummer n, y(n):") + w1 + QStringLiteral(" + (n-1)/2[") +
             fAllgemeinerText(Dezimal{(*gedruckt)[0].ziffern * Ganz(2), (*gedruckt)[0].exponent, true}) +
             QStringLiteral(" + (n-2)·") + d2 + QStringLiteral("]") + CRLF;
    } else {
        T += überschrift(QStringLiteral("EINER ARITHMETISCHEN REIHE DER ORDNUNG 3"));
        T += QStringLiteral("Glied n, y(0): ~") + fGenauerText(W[1]) + QStringLiteral("~ + = Summe{") + d1 +
             QStringLiteral(" + (n-1)/2[2·") + d2 + QStringLiteral(" + (n-2)·") + d3 + QStringLiteral("]} für n=1…n") +
             CRLF;
    }
    return T;
}

}  // namespace velkor
