// The list as point pairs (x1, y1, x2, y2, ...): relations of two points, the
// least-squares line and the least-squares parabola.
#include "numberlist/berichtteile.h"
#include "platform/zahltext.h"
#include <cmath>

namespace velkor {

namespace {

const QString VZ = QStringLiteral("VZ");

float fQuadrat(float x) { return static_cast<float>(static_cast<double>(x) * x); }

double fDet3(const double a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
}

}  // namespace

QString fZweiPunkteBeziehung(const Zahlenauswertung& v) {
    const auto& W = v.zahlen.ZahlenlisteWerte;
    if (static_cast<int>(W[0]) != 4) return QString();
    const float x1 = W[1], y1 = W[2], x2 = W[3], y2 = W[4];
    QString T;

    if (x1 != 0 && x2 != 0 && y1 / x1 == y2 / x2) {
        const double k = fRund4(y2 / x2);
        T += QStringLiteral("Direkte Proportionalität, konstantes Verhältnis (X1:Y1) = (X2:Y2)") + CRLF;
        T += QStringLiteral("•Gerade: Erwarteter Wert y = ") + fDoppelt(k) + QStringLiteral("*x") + CRLF;
        T += QStringLiteral("•Gerade: Erwarteter Wert x = y/") + fDoppelt(k) + CRLF;
        T += QStringLiteral("•Proportionalitätsfaktor Y1/X1 ") + fZahlTextS(v, y1 / x1) + CRLF + CRLF;
    }
    const bool produktGleich = x1 * y1 == x2 * y2;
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
        const float a = (y2 - y1) / (fQuadrat(x2) - fQuadrat(x1));
        const float b = ((y2 + y1) - (fQuadrat(x2) + fQuadrat(x1)) * a) / 2.0f;
        T += fZweiSpalten(QStringLiteral("Parabelgleichung:"),
                          QStringLiteral("y") + fZahlTextS(v, a) + QStringLiteral("*x^2") + fZahlTextS(v, b, VZ));
        T += CRLF + QStringLiteral("•Steigung") + fZahlTextS(v, a);
        T += CRLF + QStringLiteral("•Y-Achsenabschnitt: ") + fZahlTextS(v, b) + CRLF;
        if (a * b < 0) {
            // The quotient of the two single values stays single; only the root is double.
            T += CRLF + QStringLiteral("•X-Achsenabschnitt, Wurzel: ") +
                 fZahlTextD(v, std::sqrt(static_cast<double>(-b / a))) + CRLF;
        }
    }
    if (produktGleich) {
        const float e = x1 * y1;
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

    float sx = 0, sy = 0;
    for (int i = 1; i <= m; ++i) {
        sx += W[2 * i - 1];
        sy += W[2 * i];
    }
    const float xq = sx / static_cast<float>(n) * 2.0f;
    const float yq = sy / static_cast<float>(n) * 2.0f;
    float Sxx = 0, Syy = 0, Sxy = 0;
    for (int i = 1; i <= m; ++i) {
        const float x = W[2 * i - 1], y = W[2 * i];
        Sxx += static_cast<float>(std::pow(static_cast<double>(x - xq), 2));
        Syy += static_cast<float>(std::pow(static_cast<double>(y - yq), 2));
        Sxy += x * y;
    }
    const float sx2 = Sxx / static_cast<float>(m - 1);
    const float sy2 = Syy / static_cast<float>(m - 1);
    const float sxy = (Sxy - static_cast<float>(m) * xq * yq) * (1.0f / static_cast<float>(m - 1));

    float a = 0, b = 0;
    float fehler = 0;
    if (sx2 != 0) {
        b = sxy / sx2;
        a = yq - xq * b;
        T += fZweiSpalten(QStringLiteral("Gleichung der Ausgleichsgeraden"),
                          QStringLiteral("y") + fZahlTextS(v, b) + QStringLiteral("·x") + fZahlTextS(v, a, VZ));
        T += CRLF + QStringLiteral("•Steigung") + fZahlTextS(v, b);
        T += CRLF + QStringLiteral("•Y-Achsenabschnitt") + fZahlTextS(v, a);
        if (b != 0) T += CRLF + QStringLiteral("•X-Achsenabschnitt") + fZahlTextS(v, -a / b);
        for (int i = 1; i <= m; ++i) {
            const float r = b * W[2 * i - 1] + a - W[2 * i];
            fehler += r * r;
        }
    } else {
        // All points on the vertical line x = mean: their distances from it are all 0.
        T += fZweiSpalten(QStringLiteral("Gleichung der Ausgleichsgeraden:"), QStringLiteral("x") + fZahlTextS(v, xq));
        T += CRLF + QStringLiteral("•X-Achsenabschnitt") + fZahlTextS(v, xq) + CRLF;
        for (int i = 1; i <= m; ++i) {
            const float r = W[2 * i - 1] - xq;
            fehler += r * r;
        }
    }
    const float r = (sx2 != 0 && sy2 != 0)
                        ? static_cast<float>(sxy / std::sqrt(static_cast<double>(sx2) * sy2))
                        : 0.0f;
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

    float s0 = static_cast<float>(m), s1 = 0, s2 = 0, s3 = 0, s4 = 0, sy = 0, sxy = 0, sx2y = 0;
    for (int i = 1; i <= m; ++i) {
        const float x = W[2 * i - 1], y = W[2 * i];
        const float xx = x * x;
        s1 += x;
        s2 += xx;
        s3 += xx * x;
        s4 += xx * xx;
        sy += y;
        sxy += x * y;
        sx2y += xx * y;
    }
    const double N[3][3] = {{s0, s1, s2}, {s1, s2, s3}, {s2, s3, s4}};
    const double rechts[3] = {sy, sxy, sx2y};
    const double D = fDet3(N);
    if (D == 0) return QString();
    float koeff[3];
    for (int spalte = 0; spalte < 3; ++spalte) {
        double Z[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) Z[i][j] = j == spalte ? rechts[i] : N[i][j];
        koeff[spalte] = static_cast<float>(fDet3(Z) / D);
    }
    const float a = koeff[0], b = koeff[1], c = koeff[2];

    const float xq = s1 / static_cast<float>(m);
    const float yq = sy / static_cast<float>(m);
    float Sxx = 0, Syy = 0, Sxy = 0, fehler = 0;
    for (int i = 1; i <= m; ++i) {
        const float x = W[2 * i - 1], y = W[2 * i];
        Sxx += (x - xq) * (x - xq);
        Syy += (y - yq) * (y - yq);
        Sxy += (x - xq) * (y - yq);
        const float r = c * x * x + (b * x + a) - y;
        fehler += r * r;
    }
    const float sx2 = Sxx / static_cast<float>(m - 1);
    const float sy2 = Syy / static_cast<float>(m - 1);
    const float cov = Sxy / static_cast<float>(m - 1);

    QString T = fZweiSpalten(QStringLiteral("Gleichung der Ausgleichsparabel:"),
                             QStringLiteral("y") + fZahlTextS(v, a) + fZahlTextS(v, b, VZ) + QStringLiteral("·x") +
                                 fZahlTextS(v, c, VZ) + QStringLiteral("·x^2 "));
    T += CRLF + QStringLiteral("•Y-Achsenabschnitt") + fZahlTextS(v, a);
    T += fZweiSpalten(QStringLiteral("•X-Mittelwert") + fZahlTextS(v, xq), QStringLiteral("•Y-Mittelwert") + fZahlTextS(v, yq));
    T += fZweiSpalten(QStringLiteral("•X-Varianz") + fZahlTextS(v, sx2), QStringLiteral("•Y-Varianz") + fZahlTextS(v, sy2));
    T += fZweiSpalten(QStringLiteral("•Kovarianz") + fZahlTextS(v, cov),
                      (sx2 != 0 && sy2 != 0) ? QStringLiteral("•Korrelationskoeffizient") +
                                                   fZahlTextD(v, cov / std::sqrt(static_cast<double>(sx2) * sy2))
                                             : QString());
    T += CRLF + QStringLiteral("•Fehlerquadratsumme") + fZahlTextS(v, fehler) + CRLF;
    return T;
}

}  // namespace velkor
