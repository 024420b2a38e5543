// The list as point pairs (x1, y1, x2, y2, ...): relations of two points, the
// least-squares line and the least-squares parabola.
#include "numberlist/berichtteile.h"
#include "platform/zahltext.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace velkor {

namespace {

const QString VZ = QStringLiteral("VZ");

// Expands the 3×3 determinant along its first row, exactly in Bruch; fAusgleichsparabel uses it
// for Cramer's rule, so a zero result there means no unique fit.
Bruch fDet3(const Bruch a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// The points' means and the sums of the squared and multiplied deviations from them, exactly.
struct Abweichungen {
    // Both start at the default Bruch and are summed, then divided by the point count in
    // fAbweichungen.
    Bruch xq, yq;     // means
    // Plain sums over all points, not divided by anything; callers divide by m - 1 to get
    // variances and covariance.
    Bruch Sxx, Syy, Sxy;
};

// W is read 1-based, with x_i at W[2i-1] and y_i at W[2i]. The means are taken in a first pass so
// that the deviations are measured from the exact means. m must be at least 1, or the means divide
// by Bruch(0). Example: (1,2),(3,6) give means 2 and 4, Sxx = 2, Syy = 8 and Sxy = 4.
Abweichungen fAbweichungen(const std::vector<Bruch>& W, int m) {
    Abweichungen a;
    for (int i = 1; i <= m; ++i) {
        a.xq = a.xq + W[static_cast<std::size_t>(2 * i - 1)];
        a.yq = a.yq + W[static_cast<std::size_t>(2 * i)];
    }
    a.xq = a.xq / Bruch(m);
    a.yq = a.yq / Bruch(m);
    for (int i = 1; i <= m; ++i) {
        const Bruch dx = W[static_cast<std::size_t>(2 * i - 1)] - a.xq, dy = W[static_cast<std::size_t>(2 * i)] - a.yq;
        a.Sxx = a.Sxx + dx * dx;
        a.Syy = a.Syy + dy * dy;
        a.Sxy = a.Sxy + dx * dy;
    }
    return a;
}

// The correlation coefficient Sxy / sqrt(Sxx * Syy), from its exact square.
QString fKorrelation(const Zahlenauswertung& v, const Abweichungen& s, const QString& Form = QString()) {
    // Passes r² = Sxy²/(Sxx·Syy) with a flag for a negative Sxy, so the square root is taken only
    // for display. In the example above, 16/(2·8) = 1 and r = 1. Callers must check that Sxx and
    // Syy are not 0.
    return fWurzelText(v, s.Sxy * s.Sxy / (s.Sxx * s.Syy), 2, s.Sxy.Vorzeichen() < 0, Form);
}

// A figure given rounded as the formula asks: its text says "~" unless the rounding kept it.
QString fGerundetGezeigt(const QString& text, bool genau) {
    // Text that does not start with " = " is returned unchanged. Otherwise an inexact rounding
    // turns " = 3.3333" into " ~ 3.3333".
    if (genau || !text.startsWith(QStringLiteral(" = "))) return text;
    return QStringLiteral(" ~ ") + text.mid(3);
}

}  // namespace

// n counts the entries after the unused index 0. Pairs are listed up to n/2, so an odd last value
// is dropped. Example: 1, 2, 3, 4 gives "(1, 2), (3, 4)."
QString fPunkteliste(const Zahlenauswertung& v) {
    const GenaueWerte& g = fGenaueWerte(v);
    const int n = static_cast<int>(g.W.size()) - 1;
    QString punkte;
    for (int i = 1; i <= n / 2; ++i)
        punkte += QStringLiteral("(") + fKlar(g.W[static_cast<std::size_t>(2 * i - 1)]) + QStringLiteral(", ") +
                  fKlar(g.W[static_cast<std::size_t>(2 * i)]) + QStringLiteral("), ");
    // Removes the trailing ", ". With no pairs the text is empty, and the result is just ".".
    punkte.chop(2);
    return punkte + QStringLiteral(".");
}

QString fZweiPunkteBeziehung(const Zahlenauswertung& v) {
    const auto& Wd = v.zahlen.ZahlenlisteWerte;
    // The report applies only to exactly four values, that is, two points. Index 0 of
    // ZahlenlisteWerte holds the count.
    if (static_cast<int>(Wd[0]) != 4) return QString();
    const GenaueWerte& g = fGenaueWerte(v);
    const Bruch &x1 = g.W[1], &y1 = g.W[2], &x2 = g.W[3], &y2 = g.W[4];
    QString T;

    // The ratios are compared on the double values through fEinfachGleich, while the figures shown
    // come from the exact values. The exact zero checks come first, so no ratio divides by 0.
    if (!x1.istNull() && !x2.istNull() && fEinfachGleich(Wd[2] / Wd[1], Wd[4] / Wd[3])) {
        const Dezimal k = fRundeAufStellen(y2 / x2, 4);
        T += QStringLiteral("Direkte Proportionalität, konstantes Verhältnis (X1:Y1) = (X2:Y2)") + CRLF;
        T += QStringLiteral("•Gerade: Erwarteter Wert y = ") + fAllgemeinerText(k) + QStringLiteral("*x") + CRLF;
        T += QStringLiteral("•Gerade: Erwarteter Wert x = y/") + fAllgemeinerText(k) + CRLF;
        T += QStringLiteral("•Proportionalitätsfaktor Y1/X1 ") + fZahlTextB(v, y1 / x1) + CRLF + CRLF;
    }
    // Computed once, because the hyperbola section at the end uses it again.
    const bool produktGleich = fEinfachGleich(Wd[1] * Wd[2], Wd[3] * Wd[4]);
    if (!x1.istNull() && !x2.istNull() && produktGleich) {
        const Dezimal c = fRundeAufStellen(x2 * y2, 4);
        // The product is rounded to 4 decimals. If that rounding was not exact, the text shows "~"
        // instead of "=".
        const QString ct = fGerundetGezeigt(fZahlTextB(v, fWert(c)), c.genau);
        T += QStringLiteral("Indirekte Proportionalität, konstantes Produkt (X1*Y1) = (X2*Y2)") + CRLF;
        T += fZweiSpalten(QStringLiteral("•Hyperbel, Erwarteter Wert"), QStringLiteral("y") + ct + QStringLiteral("/x"));
        T += fZweiSpalten(QStringLiteral("•Hyperbel, Erwarteter Wert"), QStringLiteral("x") + ct + QStringLiteral("/y")) +
             CRLF;
        T += QStringLiteral("•Proportionalitätsprodukt X1*Y1 ") + fZahlTextB(v, x1 * y1) + CRLF + CRLF;
    }
    // The parabola y = a·x² + b through both points needs x1² ≠ x2². Otherwise the denominator (x2
    // - x1)(x2 + x1) below is 0.
    if (x1.Betrag() != x2.Betrag()) {
        const Bruch a = (y2 - y1) / ((x2 - x1) * (x2 + x1));
        // Example: (1,3) and (2,9) give a = 6/3 = 2 and b = (12 - 2·5)/2 = 1, so y = 2x² + 1.
        const Bruch b = ((y2 + y1) - (x2 * x2 + x1 * x1) * a) / Bruch(2);
        T += fZweiSpalten(QStringLiteral("Parabelgleichung:"),
                          QStringLiteral("y") + fZahlTextB(v, a) + QStringLiteral("*x^2") + fZahlTextB(v, b, VZ));
        T += CRLF + QStringLiteral("•Steigung") + fZahlTextB(v, a);
        T += CRLF + QStringLiteral("•Y-Achsenabschnitt: ") + fZahlTextB(v, b) + CRLF;
        // x² = -b/a has real roots only when a and b have opposite signs. Example: a = 2 and b =
        // -8 give ±√4 = ±2.
        if (a.Vorzeichen() * b.Vorzeichen() < 0) {
            T += CRLF + QStringLiteral("•X-Achsenabschnitt, Wurzel: ") + fWurzelText(v, -b / a) + CRLF;
        }
    }
    if (produktGleich) {
        // The constant product that fixes the hyperbola y = e/x.
        const Bruch e = x1 * y1;
        T += fZweiSpalten(QStringLiteral("Gleichung der Hyperbel:"),
                          QStringLiteral("y") + fZahlTextB(v, e) + QStringLiteral("/x"));
        T += fZweiSpalten(QStringLiteral("•mit den Asymptoten x=0 und y=0"),
                          QStringLiteral("x") + fZahlTextB(v, e) + QStringLiteral("/y")) + CRLF;
    }
    return T;
}

QString fAusgleichsgerade(const Zahlenauswertung& v) {
    const int n = static_cast<int>(v.zahlen.ZahlenlisteWerte[0]);
    // At least two points and an even count are needed.
    if (n < 4 || n % 2 != 0) return QString();
    const std::vector<Bruch>& W = fGenaueWerte(v).W;
    auto w = [&W](int i) -> const Bruch& { return W[static_cast<std::size_t>(i)]; };
    const int m = n / 2;
    const QString M = QString::number(m);
    QString T = CRLF + QStringLiteral("AUSGLEICHSRECHNUNG. ") + M + QStringLiteral(" Punkte, ") + QString::number(n) +
                QStringLiteral(" Koordinaten ") + QStringLiteral("(X1, Y1),, (X") + M + QStringLiteral(", Y") + M +
                QStringLiteral(")") + CRLF;

    const Abweichungen s = fAbweichungen(W, m);
    const Bruch &xq = s.xq, &yq = s.yq;
    const Bruch m1(m - 1);
    // These are sample variances, divided by m - 1, which is at least 1 here.
    const Bruch sx2 = s.Sxx / m1, sy2 = s.Syy / m1, sxy = s.Sxy / m1;

    Bruch fehler;
    // sx2 is 0 exactly when all x values are equal. The slope is then undefined, so the vertical
    // line is reported instead.
    if (!sx2.istNull()) {
        const Bruch b = s.Sxy / s.Sxx;
        // The least-squares line passes through the mean point. Example: (1,2),(3,6) give b = 4/2
        // = 2, a = 4 - 2·2 = 0 and an error sum of 0.
        const Bruch a = yq - xq * b;
        T += fZweiSpalten(QStringLiteral("Gleichung der Ausgleichsgeraden"),
                          QStringLiteral("y") + fZahlTextB(v, b) + QStringLiteral("·x") + fZahlTextB(v, a, VZ));
        T += CRLF + QStringLiteral("•Steigung") + fZahlTextB(v, b);
        T += CRLF + QStringLiteral("•Y-Achsenabschnitt") + fZahlTextB(v, a);
        // Without a slope the line never meets the x-axis.
        if (!b.istNull()) T += CRLF + QStringLiteral("•X-Achsenabschnitt") + fZahlTextB(v, -a / b);
        for (int i = 1; i <= m; ++i) {
            // Each residual is the fitted y minus the measured y. Its square is added to the error
            // sum, which stays 0 in the vertical case.
            const Bruch r = b * w(2 * i - 1) + a - w(2 * i);
            fehler = fehler + r * r;
        }
    } else {
        // All points on the vertical line x = mean: their distances from it are all 0.
        T += fZweiSpalten(QStringLiteral("Gleichung der Ausgleichsgeraden:"), QStringLiteral("x") + fZahlTextB(v, xq));
        T += CRLF + QStringLiteral("•X-Achsenabschnitt") + fZahlTextB(v, xq) + CRLF;
    }
    T += fZweiSpalten(QStringLiteral("•X-Mittelwert") + fZahlTextB(v, xq), QStringLiteral("•Y-Mittelwert") + fZahlTextB(v, yq));
    T += fZweiSpalten(QStringLiteral("•X-Varianz") + fZahlTextB(v, sx2), QStringLiteral("•Y-Varianz") + fZahlTextB(v, sy2));
    T += fZweiSpalten(QStringLiteral("•Kovarianz") + fZahlTextB(v, sxy),
                      QStringLiteral("•Korrelationskoeffizient") +
                          ((!sx2.istNull() && !sy2.istNull()) ? fKorrelation(v, s) : fZahlTextB(v, Bruch())));
    T += CRLF + QStringLiteral("•Fehlerquadratsumme") + fZahlTextB(v, fehler) + CRLF;
    return T;
}

QString fAusgleichsparabel(const Zahlenauswertung& v) {
    const int n = static_cast<int>(v.zahlen.ZahlenlisteWerte[0]);
    // Fitting three coefficients needs at least three points.
    if (n < 6 || n % 2 != 0) return QString();
    const std::vector<Bruch>& W = fGenaueWerte(v).W;
    auto w = [&W](int i) -> const Bruch& { return W[static_cast<std::size_t>(i)]; };
    const int m = n / 2;

    // The normal equations of y = a + b·x + c·x², exactly: singular exactly when fewer
    // than three x values differ.
    Bruch s1, s2, s3, s4, sy, sxy, sx2y;
    for (int i = 1; i <= m; ++i) {
        const Bruch& x = w(2 * i - 1);
        const Bruch& y = w(2 * i);
        const Bruch xx = x * x;
        s1 = s1 + x;
        s2 = s2 + xx;
        s3 = s3 + xx * x;
        s4 = s4 + xx * xx;
        sy = sy + y;
        sxy = sxy + x * y;
        sx2y = sx2y + xx * y;
    }
    // The normal-equation matrix of the power sums, with m in place of the sum of x⁰.
    const Bruch N[3][3] = {{Bruch(m), s1, s2}, {s1, s2, s3}, {s2, s3, s4}};
    const Bruch rechts[3] = {sy, sxy, sx2y};
    const Bruch D = fDet3(N);
    // A singular system yields no report at all.
    if (D.istNull()) return QString();
    Bruch koeff[3];
    // By Cramer's rule, column spalte is replaced by the right side. Example: (0,1),(1,2),(2,5)
    // give D = 4, and the first replaced determinant is 4, so a = 1. The fit comes out as y = 1 +
    // 0·x + 1·x².
    for (int spalte = 0; spalte < 3; ++spalte) {
        Bruch Z[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) Z[i][j] = j == spalte ? rechts[i] : N[i][j];
        koeff[spalte] = fDet3(Z) / D;
    }
    const Bruch &a = koeff[0], &b = koeff[1], &c = koeff[2];

    Bruch fehler;
    for (int i = 1; i <= m; ++i) {
        const Bruch& x = w(2 * i - 1);
        const Bruch r = c * x * x + (b * x + a) - w(2 * i);
        fehler = fehler + r * r;
    }
    // Means and variances come from the raw points, independent of the fitted parabola.
    const Abweichungen s = fAbweichungen(W, m);
    const Bruch m1(m - 1);
    const Bruch sx2 = s.Sxx / m1, sy2 = s.Syy / m1, cov = s.Sxy / m1;

    QString T = fZweiSpalten(QStringLiteral("Gleichung der Ausgleichsparabel:"),
                             QStringLiteral("y") + fZahlTextB(v, a) + fZahlTextB(v, b, VZ) + QStringLiteral("·x") +
                                 fZahlTextB(v, c, VZ) + QStringLiteral("·x^2 "));
    T += CRLF + QStringLiteral("•Y-Achsenabschnitt") + fZahlTextB(v, a);
    T += fZweiSpalten(QStringLiteral("•X-Mittelwert") + fZahlTextB(v, s.xq), QStringLiteral("•Y-Mittelwert") + fZahlTextB(v, s.yq));
    T += fZweiSpalten(QStringLiteral("•X-Varianz") + fZahlTextB(v, sx2), QStringLiteral("•Y-Varianz") + fZahlTextB(v, sy2));
    // Unlike the line report, the correlation column is left empty when a variance is 0.
    T += fZweiSpalten(QStringLiteral("•Kovarianz") + fZahlTextB(v, cov),
                      (!sx2.istNull() && !sy2.istNull()) ? QStringLiteral("•Korrelationskoeffizient") + fKorrelation(v, s)
                                                         : QString());
    T += CRLF + QStringLiteral("•Fehlerquadratsumme") + fZahlTextB(v, fehler) + CRLF;
    return T;
}

}  // namespace velkor
