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

double fDet3(const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

// Mean of the x (versatz 1) or the y values (versatz 2) of the m points, taken from the
// first of them: equal values then deviate from their mean by exactly 0.
double fMittel(const std::array<double, 101>& W, int m, int versatz) {
    const double basis = W[versatz];
    double summe = 0;
    for (int i = 1; i <= m; ++i) summe += W[2 * i - 2 + versatz] - basis;
    return basis + summe / m;
}

// Sums of the squared and multiplied deviations of x and y from their means.
struct Abweichungen {
    double xq = 0, yq = 0;     // means
    double Sxx = 0, Syy = 0, Sxy = 0;
};

Abweichungen fAbweichungen(const std::array<double, 101>& W, int m) {
    Abweichungen a;
    a.xq = fMittel(W, m, 1);
    a.yq = fMittel(W, m, 2);
    for (int i = 1; i <= m; ++i) {
        const double dx = W[2 * i - 1] - a.xq, dy = W[2 * i] - a.yq;
        a.Sxx += dx * dx;
        a.Syy += dy * dy;
        a.Sxy += dx * dy;
    }
    return a;
}

}  // namespace

QString fZweiPunkteBeziehung(const Zahlenauswertung& v) {
    const auto& W = v.zahlen.ZahlenlisteWerte;
    if (static_cast<int>(W[0]) != 4) return QString();
    const double x1 = W[1], y1 = W[2], x2 = W[3], y2 = W[4];
    QString T;

    if (x1 != 0 && x2 != 0 && fEinfachGleich(y1 / x1, y2 / x2)) {
        const double k = fRund4(y2 / x2);
        T += QStringLiteral("Direkte Proportionalität, konstantes Verhältnis (X1:Y1) = (X2:Y2)") + CRLF;
        T += QStringLiteral("•Gerade: Erwarteter Wert y = ") + fDoppelt(k) + QStringLiteral("*x") + CRLF;
        T += QStringLiteral("•Gerade: Erwarteter Wert x = y/") + fDoppelt(k) + CRLF;
        T += QStringLiteral("•Proportionalitätsfaktor Y1/X1 ") + fZahlTextS(v, y1 / x1) + CRLF + CRLF;
    }
    const bool produktGleich = fEinfachGleich(x1 * y1, x2 * y2);
    if (x1 != 0 && x2 != 0 && produktGleich) {
        const double c = fRund4(x2 * y2);
        T += QStringLiteral("Indirekte Proportionalität, konstantes Produkt (X1*Y1) = (X2*Y2)") + CRLF;
        T += fZweiSpalten(QStringLiteral("•Hyperbel, Erwarteter Wert"),
                          QStringLiteral("y") + fZahlTextD(v, c) + QStringLiteral("/x"));
        T += fZweiSpalten(QStringLiteral("•Hyperbel, Erwarteter Wert"),
                          QStringLiteral("x") + fZahlTextD(v, c) + QStringLiteral("/y")) + CRLF;
        T += QStringLiteral("•Proportionalitätsprodukt X1*Y1 ") + fZahlTextS(v, x1 * y1) + CRLF + CRLF;
    }
    if (std::fabs(x1) != std::fabs(x2)) {
        // x2² - x1² as a product: the difference of the squares loses the digits two
        // close x values share.
        const double a = (y2 - y1) / ((x2 - x1) * (x2 + x1));
        const double b = ((y2 + y1) - (x2 * x2 + x1 * x1) * a) / 2;
        T += fZweiSpalten(QStringLiteral("Parabelgleichung:"),
                          QStringLiteral("y") + fZahlTextS(v, a) + QStringLiteral("*x^2") + fZahlTextS(v, b, VZ));
        T += CRLF + QStringLiteral("•Steigung") + fZahlTextS(v, a);
        T += CRLF + QStringLiteral("•Y-Achsenabschnitt: ") + fZahlTextS(v, b) + CRLF;
        if (a * b < 0) {
            T += CRLF + QStringLiteral("•X-Achsenabschnitt, Wurzel: ") + fZahlTextD(v, std::sqrt(-b / a)) + CRLF;
        }
    }
    if (produktGleich) {
        const double e = x1 * y1;
        T += fZweiSpalten(QStringLiteral("Gleichung der Hyperbel:"),
                          QStringLiteral("y") + fZahlTextS(v, e) + QStringLiteral("/x"));
        T += fZweiSpalten(QStringLiteral("•mit den Asymptoten x=0 und y=0"),
                          QStringLiteral("x") + fZahlTextS(v, e) + QStringLiteral("/y")) + CRLF;
    }
    return T;
}

QString fAusgleichsgerade(const Zahlenauswertung& v) {
    const auto& W = v.zahlen.ZahlenlisteWerte;
    const int n = static_cast<int>(W[0]);
    if (n < 4 || n % 2 != 0) return QString();
    const int m = n / 2;
    const QString M = QString::number(m);
    QString T = CRLF + QStringLiteral("AUSGLEICHSRECHNUNG. ") + M + QStringLiteral(" Punkte, ") + QString::number(n) +
                QStringLiteral(" Koordinaten ") + QStringLiteral("(X1, Y1),, (X") + M + QStringLiteral(", Y") + M +
                QStringLiteral(")") + CRLF;

    // Every sum over the deviations from the means: sums of x·y and x² far from the
    // origin cancel away the digits the slope lives on.
    const Abweichungen s = fAbweichungen(W, m);
    const double xq = s.xq, yq = s.yq;
    const double sx2 = s.Sxx / (m - 1);
    const double sy2 = s.Syy / (m - 1);
    const double sxy = s.Sxy / (m - 1);

    double fehler = 0;
    if (sx2 != 0) {
        const double b = s.Sxy / s.Sxx;
        const double a = yq - xq * b;
        T += fZweiSpalten(QStringLiteral("Gleichung der Ausgleichsgeraden"),
                          QStringLiteral("y") + fZahlTextS(v, b) + QStringLiteral("·x") + fZahlTextS(v, a, VZ));
        T += CRLF + QStringLiteral("•Steigung") + fZahlTextS(v, b);
        T += CRLF + QStringLiteral("•Y-Achsenabschnitt") + fZahlTextS(v, a);
        if (b != 0) T += CRLF + QStringLiteral("•X-Achsenabschnitt") + fZahlTextS(v, -a / b);
        for (int i = 1; i <= m; ++i) {
            // The line through the means, which is b·x + a without its cancellation.
            const double r = yq + b * (W[2 * i - 1] - xq) - W[2 * i];
            fehler += r * r;
        }
    } else {
        // All points on the vertical line x = mean: their distances from it are all 0.
        T += fZweiSpalten(QStringLiteral("Gleichung der Ausgleichsgeraden:"), QStringLiteral("x") + fZahlTextS(v, xq));
        T += CRLF + QStringLiteral("•X-Achsenabschnitt") + fZahlTextS(v, xq) + CRLF;
        for (int i = 1; i <= m; ++i) {
            const double r = W[2 * i - 1] - xq;
            fehler += r * r;
        }
    }
    const double r = (sx2 != 0 && sy2 != 0) ? s.Sxy / (std::sqrt(s.Sxx) * std::sqrt(s.Syy)) : 0.0;
    T += fZweiSpalten(QStringLiteral("•X-Mittelwert") + fZahlTextS(v, xq), QStringLiteral("•Y-Mittelwert") + fZahlTextS(v, yq));
    T += fZweiSpalten(QStringLiteral("•X-Varianz") + fZahlTextS(v, sx2), QStringLiteral("•Y-Varianz") + fZahlTextS(v, sy2));
    T += fZweiSpalten(QStringLiteral("•Kovarianz") + fZahlTextS(v, sxy),
                      QStringLiteral("•Korrelationskoeffizient") + fZahlTextS(v, r));
    T += CRLF + QStringLiteral("•Fehlerquadratsumme") + fZahlTextS(v, fehler) + CRLF;
    return T;
}

QString fAusgleichsparabel(const Zahlenauswertung& v) {
    const auto& W = v.zahlen.ZahlenlisteWerte;
    const int n = static_cast<int>(W[0]);
    if (n < 6 || n % 2 != 0) return QString();
    const int m = n / 2;

    // The normal equations are singular exactly when fewer than three x values differ;
    // counted directly, as their rounded determinant need not come out 0.
    std::vector<double> xe;
    for (int i = 1; i <= m; ++i) xe.push_back(W[2 * i - 1]);
    std::sort(xe.begin(), xe.end());
    if (std::unique(xe.begin(), xe.end()) - xe.begin() < 3) return QString();

    // The parabola in u = (x - mean) / h, with h a power of two near the largest
    // deviation: the sums of powers of x far from the origin would cancel away every
    // digit, those of u stay near 1, and the scaling by h rounds nothing.
    const Abweichungen s = fAbweichungen(W, m);
    const double xq = s.xq, yq = s.yq;
    double weiteste = 0;
    for (int i = 1; i <= m; ++i) weiteste = std::max(weiteste, std::fabs(W[2 * i - 1] - xq));
    int exponent = 0;
    std::frexp(weiteste, &exponent);
    const double h = std::ldexp(1.0, exponent);
    auto u = [&](int i) { return (W[2 * i - 1] - xq) / h; };

    double s1 = 0, s2 = 0, s3 = 0, s4 = 0, sy = 0, suy = 0, su2y = 0;
    for (int i = 1; i <= m; ++i) {
        const double t = u(i), y = W[2 * i];
        s1 += t;
        s2 += t * t;
        s3 += t * t * t;
        s4 += t * t * t * t;
        sy += y;
        suy += t * y;
        su2y += t * t * y;
    }
    const double N[3][3] = {{static_cast<double>(m), s1, s2}, {s1, s2, s3}, {s2, s3, s4}};
    const double rechts[3] = {sy, suy, su2y};
    const double D = fDet3(N);
    if (D == 0) return QString();
    double koeff[3];
    for (int spalte = 0; spalte < 3; ++spalte) {
        double Z[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) Z[i][j] = j == spalte ? rechts[i] : N[i][j];
        koeff[spalte] = fDet3(Z) / D;
    }
    // y = α + β·u + γ·u², written out in powers of x.
    const double alpha = koeff[0], beta = koeff[1], gamma = koeff[2];
    const double c = gamma / (h * h);
    const double b = beta / h - 2 * c * xq;
    const double a = alpha - beta / h * xq + c * xq * xq;

    double fehler = 0;
    for (int i = 1; i <= m; ++i) {
        const double r = alpha + (beta + gamma * u(i)) * u(i) - W[2 * i];
        fehler += r * r;
    }
    const double sx2 = s.Sxx / (m - 1);
    const double sy2 = s.Syy / (m - 1);
    const double cov = s.Sxy / (m - 1);

    QString T = fZweiSpalten(QStringLiteral("Gleichung der Ausgleichsparabel:"),
                             QStringLiteral("y") + fZahlTextS(v, a) + fZahlTextS(v, b, VZ) + QStringLiteral("·x") +
                                 fZahlTextS(v, c, VZ) + QStringLiteral("·x^2 "));
    T += CRLF + QStringLiteral("•Y-Achsenabschnitt") + fZahlTextS(v, a);
    T += fZweiSpalten(QStringLiteral("•X-Mittelwert") + fZahlTextS(v, xq), QStringLiteral("•Y-Mittelwert") + fZahlTextS(v, yq));
    T += fZweiSpalten(QStringLiteral("•X-Varianz") + fZahlTextS(v, sx2), QStringLiteral("•Y-Varianz") + fZahlTextS(v, sy2));
    T += fZweiSpalten(QStringLiteral("•Kovarianz") + fZahlTextS(v, cov),
                      (sx2 != 0 && sy2 != 0) ? QStringLiteral("•Korrelationskoeffizient") +
                                                   fZahlTextD(v, s.Sxy / (std::sqrt(s.Sxx) * std::sqrt(s.Syy)))
                                             : QString());
    T += CRLF + QStringLiteral("•Fehlerquadratsumme") + fZahlTextS(v, fehler) + CRLF;
    return T;
}

}  // namespace velkor
