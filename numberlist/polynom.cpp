// Real roots of the list read as polynomial coefficients, highest power first:
// Newton's method from many starts between bounds found by synthetic division.
#include "numberlist/berichtteile.h"
#include "platform/zahltext.h"
#include <algorithm>
#include <cmath>
#include <vector>

namespace velkor {

namespace {

// An iterate beyond this magnitude ends the bound search without a section.
constexpr double IterationsGrenze = 1e14;

std::vector<double> fKoeffizienten(const QString& C) {
    const QStringList teile = C.split(QLatin1Char(','));
    const int anzahl = std::max(0, static_cast<int>(fZahl(teile.value(0))));
    std::vector<double> a;
    for (int i = 1; i <= anzahl; ++i) a.push_back(fZahl(teile.value(i)));
    return a;
}

double fAlsText(double x) { return fZahl(fDoppelt(x)); }

}  // namespace

QString fPolynomNewton(const Zahlenauswertung& v, const QString& C, double x, int k) {
    const std::vector<double> a = fKoeffizienten(C);
    const size_t N = a.size();
    if (N == 0) {
        v.zahlen.ObereSchrankeGefunden = v.zahlen.UntereSchrankeGefunden = false;
        return k == 0 ? QString() : fDoppelt(x);
    }
    std::vector<double> b(N), c(N);
    double vorher = x;
    for (int s = 1; s <= std::max(k, 1); ++s) {
        b[0] = a[0];
        for (size_t i = 1; i < N; ++i) b[i] = fAlsText(a[i] + x * b[i - 1]);
        const double P = b[N - 1];

        bool gleich = true, wechselnd = true;
        for (size_t i = 0; i < N; ++i) {
            if (b[i] == 0) gleich = wechselnd = false;
            if (i > 0) {
                if ((b[i] > 0) != (b[i - 1] > 0)) gleich = false;
                else wechselnd = false;
            }
        }
        v.zahlen.ObereSchrankeGefunden = gleich;
        v.zahlen.UntereSchrankeGefunden = wechselnd;
        if (k == 0) return QString();

        double ableitung = 0;
        if (N >= 2) {
            c[0] = b[0];
            for (size_t i = 1; i + 1 < N; ++i) c[i] = fAlsText(b[i] + x * c[i - 1]);
            ableitung = c[N - 2];
        }
        vorher = x;
        // A derivative that small against the value throws the iteration back to zero.
        if (std::fabs(P) / 2000 < std::fabs(ableitung)) x = x - P / ableitung;
        else x = 0;
    }
    if (k > 1) v.zahlen.NewtonKonvergiert = std::fabs(vorher - x) < 1e-7;
    return fDoppelt(x);
}

QString fPolynomWurzeln(const Zahlenauswertung& v) {
    v.zahlen.ObereSchrankeGefunden = v.zahlen.UntereSchrankeGefunden = false;
    const auto& W = v.zahlen.ZahlenlisteWerte;
    const int n = static_cast<int>(W[0]);
    if (n < 2) return QString();

    QString T = fÜberschrift(QStringLiteral("Wurzeln (X-Koordinaten von Nullstellen) vom Zahlenlisten-Polynom ") +
                             QString::number(n - 1) + QStringLiteral(". Grades."));
    QString gleichung;
    for (int i = 1; i <= n; ++i)
        gleichung += fZahlTextS(v, W[i], QStringLiteral("VZ")) + QStringLiteral("x^") + QString::number(n - i);
    gleichung.chop(3);
    gleichung += QStringLiteral(" = 0");
    gleichung.replace(QStringLiteral("x^1 "), QStringLiteral("x "));
    T += CRLF + gleichung + CRLF + CRLF;

    std::vector<double> R;
    if (W[n] == 0) R.push_back(0);

    // Leading zero coefficients would keep every bound test from succeeding: the
    // search works on the polynomial of the degree the coefficients really give.
    int erster = 1;
    while (erster <= n && W[erster] == 0) ++erster;
    const int grad = n - erster;
    if (grad >= 1) {
        QString C = QString::number(n - erster + 1) + QLatin1Char(',');
        for (int i = erster; i <= n; ++i) C += fEinfach(W[i]) + QLatin1Char(',');

        auto speichere = [&](const QString& text) {
            const double y = fZahl(text);
            if (y != 0 && v.zahlen.NewtonKonvergiert) R.push_back(y);
        };
        // Bound search in steps of 0.25 on the cube-root scale; an iterate beyond the
        // limit (or no number at all) leaves the section out.
        auto grenzeÜberschritten = [&](const QString& text, double t) {
            const double y = fZahl(text);
            return text.isEmpty() || !std::isfinite(y) || std::fabs(y) > IterationsGrenze ||
                   std::fabs(t * t * t) > 10 * IterationsGrenze;
        };

        // Steps t on until the synthetic division at t^3 shows the bound; false when the
        // limit is crossed first. Only the signs of the division make a bound: a Newton
        // step thrown back to zero (a small derivative far inside the roots, as for
        // x^2 - 81 near 0) says nothing about where the roots end.
        auto sucheSchranke = [&](double& t, double schritt, bool& gefunden) {
            do {
                t += schritt;
                const QString y = fPolynomNewton(v, C, t * t * t, 1);
                if (grenzeÜberschritten(y, t)) return false;
            } while (!gefunden);
            return true;
        };

        double t = 0;
        if (!sucheSchranke(t, 0.25, v.zahlen.ObereSchrankeGefunden)) return QString();
        const float oben = static_cast<float>(t * t * t);
        speichere(fPolynomNewton(v, C, t * t * t, 30));

        t = -t / 2;
        if (!sucheSchranke(t, -0.25, v.zahlen.UntereSchrankeGefunden)) return QString();
        const float unten = static_cast<float>(t * t * t);
        speichere(fPolynomNewton(v, C, t * t * t, 30));

        const float schritt = (oben - unten) / 40.0f;
        for (int i = 0; i <= 40; ++i) {
            const double x = i == 40 ? oben : unten + static_cast<float>(i) * schritt;
            const QString y = fPolynomNewton(v, C, x, 30);
            if (R.size() + 1 > 100) return QString();
            speichere(y);
        }
    }

    std::sort(R.begin(), R.end(), [](double a, double b) { return a > b; });
    const int D = fStellen(v);
    for (double& r : R) r = fRundeGerade(r, D);

    QString zeile;
    int k = 0;
    for (size_t i = 0; i < R.size(); ++i) {
        if (i + 1 < R.size() && R[i] == R[i + 1]) continue;
        ++k;
        const QString eintrag = QStringLiteral("•x") + QString::number(k) + QStringLiteral(" = ") + fDoppelt(R[i]);
        if (k % 2 == 1) {
            zeile = eintrag.leftJustified(42, QLatin1Char(' '));
        } else {
            T += zeile + eintrag + CRLF;
            zeile.clear();
        }
    }
    if (!zeile.isEmpty()) T += zeile + CRLF;
    if (R.empty()) return QString();
    return T + CRLF + CRLF;
}

}  // namespace velkor
