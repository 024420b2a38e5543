// Real roots of the list read as polynomial coefficients, highest power first:
// Newton's method from many starts between bounds found by synthetic division, each
// end point refined into a root of known multiplicity, and the search repeated on the
// polynomial without the roots found until it finds no more.
#include "numberlist/berichtteile.h"
#include "platform/zahltext.h"
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>
#include <optional>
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

// The coefficient text: the count, then every coefficient and a comma.
QString fKoeffiziententext(const std::vector<double>& a) {
    QString C = QString::number(a.size()) + QLatin1Char(',');
    for (double w : a) C += fDoppelt(w) + QLatin1Char(',');
    return C;
}

// --- refining the roots ---
// A root of multiplicity k leaves the computed polynomial near it at the level of its
// rounding errors over a whole interval (of width about that error to the power 1/k),
// and Newton's method ends anywhere in it. The same root is a simple root of the
// (k-1)-th derivative, which Newton's method finds to the last digit; the derivatives
// below it must vanish there too, up to their own rounding errors.

using Lang = long double;
using Koeffizienten = std::vector<Lang>;   // highest power first

// The polynomial and all its derivatives; element j is the j-th derivative.
std::vector<Koeffizienten> fAbleitungen(const std::vector<double>& a) {
    std::vector<Koeffizienten> p{Koeffizienten(a.begin(), a.end())};
    while (p.back().size() > 1) {
        const Koeffizienten& c = p.back();
        const size_t grad = c.size() - 1;
        Koeffizienten d;
        for (size_t i = 0; i < grad; ++i) d.push_back(c[i] * static_cast<Lang>(grad - i));
        p.push_back(std::move(d));
    }
    return p;
}

struct Polynomwert {
    Lang wert = 0;
    Lang fehler = 0;   // what rounding may have made of a value 0
};

// Horner's scheme with a bound of its error: the coefficients carry the rounding of
// the typed decimals to double, every step that of the long double arithmetic.
Polynomwert fWert(const Koeffizienten& c, Lang x) {
    Lang wert = 0, betrag = 0;
    const Lang ax = std::fabs(x);
    for (Lang k : c) {
        wert = wert * x + k;
        betrag = betrag * ax + std::fabs(k);
    }
    const Lang genauigkeit = DBL_EPSILON + 4 * static_cast<Lang>(c.size()) * LDBL_EPSILON;
    return {wert, genauigkeit * betrag};
}

bool fImRauschen(const Polynomwert& p) { return std::fabs(p.wert) <= p.fehler; }
bool fImRauschen(const Koeffizienten& c, Lang x) { return fImRauschen(fWert(c, x)); }

// The value alone, by the same steps as fWert.
Lang fNurWert(const Koeffizienten& c, Lang x) {
    Lang wert = 0;
    for (Lang k : c) wert = wert * x + k;
    return wert;
}

// Newton's method on c from x until its value is lost in its rounding errors, then a
// few more steps as long as they still bring the value down; nothing when it does
// not get there.
std::optional<Lang> fNewtonLang(const Koeffizienten& c, const Koeffizienten& ableitung, Lang x) {
    constexpr int Schritte = 200;
    int s = 0;
    Lang p = 0;   // the value at x
    for (; s < Schritte; ++s) {
        const Polynomwert w = fWert(c, x);
        p = w.wert;
        if (fImRauschen(w)) break;
        const Lang d = fNurWert(ableitung, x);
        if (d == 0) return std::nullopt;
        x -= p / d;
        if (!std::isfinite(x)) return std::nullopt;
    }
    if (s == Schritte) return std::nullopt;
    for (int i = 0; i < 3; ++i) {
        const Lang d = fNurWert(ableitung, x);
        if (p == 0 || d == 0) break;
        const Lang y = x - p / d;
        const Lang py = fNurWert(c, y);
        if (!(std::fabs(py) < std::fabs(p))) break;
        x = y;
        p = py;
    }
    return x;
}

// Whether the polynomial stays within its rounding errors all the way from x to y:
// then both stand for the same root.
bool fZusammenhängend(const Koeffizienten& c, Lang x, Lang y) {
    constexpr int Teile = 8;
    for (int i = 0; i <= Teile; ++i)
        if (!fImRauschen(c, x + (y - x) * i / Teile)) return false;
    return true;
}

struct Wurzel {
    Lang x = 0;
    int vielfach = 1;
};

// The root that Newton's method from x approaches, with its multiplicity; nothing
// when x leads to no root.
std::optional<Wurzel> fVerfeinert(const std::vector<Koeffizienten>& p, Lang x) {
    const std::optional<Lang> nah = fNewtonLang(p[0], p[1], x);
    if (!nah) return std::nullopt;
    Wurzel w{*nah, 1};
    for (size_t j = 1; j + 1 < p.size(); ++j) {
        const std::optional<Lang> r = fNewtonLang(p[j], p[j + 1], *nah);
        if (!r) break;
        bool wurzel = fZusammenhängend(p[0], *nah, *r);
        for (size_t i = 1; i < j && wurzel; ++i) wurzel = fImRauschen(p[i], *r);
        if (!wurzel) break;
        w = {*r, static_cast<int>(j) + 1};
    }
    return w;
}

// The polynomial divided by (x - r)^k for every root found, the smallest first.
std::vector<double> fOhneWurzeln(const std::vector<double>& a, std::vector<Wurzel> wurzeln) {
    std::sort(wurzeln.begin(), wurzeln.end(),
              [](const Wurzel& u, const Wurzel& w) { return std::fabs(u.x) < std::fabs(w.x); });
    Koeffizienten q(a.begin(), a.end());
    for (const Wurzel& w : wurzeln) {
        for (int k = 0; k < w.vielfach && q.size() > 1; ++k) {
            for (size_t i = 1; i < q.size(); ++i) q[i] += w.x * q[i - 1];
            q.pop_back();   // the remainder
        }
    }
    return std::vector<double>(q.begin(), q.end());
}

// --- the roots as shown ---

using Genau = std::vector<Bruch>;   // coefficients, highest power first

Genau fAbleitungGenau(const Genau& c) {
    Genau d;
    const std::size_t grad = c.empty() ? 0 : c.size() - 1;
    for (std::size_t i = 0; i < grad; ++i) d.push_back(c[i] * Bruch(static_cast<long long>(grad - i)));
    return d;
}

// The coefficients times the least common multiple of their denominators: whole numbers,
// whose polynomial has the signs of the given one everywhere.
std::vector<Ganz> fGanzzahlig(const Genau& c) {
    Ganz L(1);
    for (const Bruch& x : c) L = L / fGgT(L, x.Nenner()) * x.Nenner();
    std::vector<Ganz> k;
    for (const Bruch& x : c) k.push_back(x.Zähler() * (L / x.Nenner()));
    return k;
}

// The sign of the polynomial at M / Q (Q > 0): the sign of Q^grad times its value, which
// Horner's scheme gives in whole numbers.
int fVorzeichenBei(const std::vector<Ganz>& k, const Ganz& M, const Ganz& Q) {
    if (k.empty()) return 0;
    Ganz w = k[0], qk(1);
    for (std::size_t i = 1; i < k.size(); ++i) {
        qk = qk * Q;
        w = w * M + k[i] * qk;
    }
    return w.Vorzeichen();
}

// The text of a root near x of multiplicity k: " = " and its D decimals where they are the
// root itself; else " ~ " and as many decimals (at most D) as an exact change of sign of the
// polynomial, or for a multiple root of its (k-1)-th derivative, holds within half a unit
// of the last one. Empty when not even the whole number holds.
QString fWurzeltext(const Genau& p, int k, long double x, int D) {
    Genau q = p;
    for (int j = 1; j < k; ++j) q = fAbleitungGenau(q);
    const std::vector<Ganz> kp = fGanzzahlig(p), kq = fGanzzahlig(q);
    const Bruch genähert = Bruch::ausDouble(static_cast<double>(x));
    for (int stellen = D; stellen >= 0; --stellen) {
        // t = N / 10^stellen, t -+ half a unit = (2N -+ 1) / (2 * 10^stellen).
        const Dezimal d = fRundeAufStellen(genähert, stellen);
        const Ganz Q = Ganz::Zehnerpotenz(stellen);
        if (fVorzeichenBei(kp, d.ziffern, Q) == 0) return QStringLiteral(" = ") + fAllgemeinerText(d);
        const Ganz N2 = d.ziffern * Ganz(2), Q2 = Q * Ganz(2);
        if (fVorzeichenBei(kq, N2 - Ganz(1), Q2) * fVorzeichenBei(kq, N2 + Ganz(1), Q2) < 0)
            return QStringLiteral(" ~ ") + fAllgemeinerText(d);
    }
    return QString();
}

}  // namespace

namespace {

// The working rows of the synthetic division, kept for all the steps of a search.
struct Newtonzeilen {
    std::vector<double> b, c;
};

// fPolynomNewton on the coefficients already read from their text; the last iterate as
// a double, not yet as its text.
double fNewtonWert(const Zahlenauswertung& v, const std::vector<double>& a, double x, int k, Newtonzeilen& z) {
    const size_t N = a.size();
    if (N == 0) {
        v.zahlen.ObereSchrankeGefunden = v.zahlen.UntereSchrankeGefunden = false;
        return x;
    }
    z.b.resize(N);
    z.c.resize(N);
    std::vector<double>& b = z.b;
    std::vector<double>& c = z.c;
    double vorher = x;
    const int schritte = std::max(k, 1);
    for (int s = 1; s <= schritte; ++s) {
        b[0] = a[0];
        for (size_t i = 1; i < N; ++i) b[i] = a[i] + x * b[i - 1];
        const double P = b[N - 1];

        // The bound flags of the last step are those that stay.
        if (s == schritte) {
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
            if (k == 0) return x;
        }

        double ableitung = 0;
        if (N >= 2) {
            c[0] = b[0];
            for (size_t i = 1; i + 1 < N; ++i) c[i] = b[i] + x * c[i - 1];
            ableitung = c[N - 2];
        }
        vorher = x;
        // A derivative that small against the value throws the iteration back to zero.
        if (std::fabs(P) / 2000 < std::fabs(ableitung)) x = x - P / ableitung;
        else x = 0;
    }
    if (k > 1) v.zahlen.NewtonKonvergiert = std::fabs(vorher - x) < 1e-7;
    return x;
}

// The number that the text of an iterate reads as, and whether that text is empty:
// without writing the text where the value is finite.
double fGelesen(double x, bool& leer) {
    if (std::isfinite(x)) {
        leer = false;
        return fZahlTextWert(x);
    }
    const QString text = fDoppelt(x);
    leer = text.isEmpty();
    return fZahl(text);
}

}  // namespace

QString fPolynomNewton(const Zahlenauswertung& v, const QString& C, double x, int k) {
    Newtonzeilen z;
    const double ende = fNewtonWert(v, fKoeffizienten(C), x, k, z);
    return k == 0 ? QString() : fDoppelt(ende);
}

QString fPolynomWurzeln(const Zahlenauswertung& v) {
    v.zahlen.ObereSchrankeGefunden = v.zahlen.UntereSchrankeGefunden = false;
    const auto& W = v.zahlen.ZahlenlisteWerte;
    const int n = static_cast<int>(W[0]);
    if (n < 2) return QString();

    QString T = fÜberschrift(QStringLiteral("Wurzeln (X-Koordinaten von Nullstellen) vom Zahlenlisten-Polynom ") +
                             QString::number(n - 1) + QStringLiteral(". Grades."));
    const std::vector<Bruch>& G = fGenaueWerte(v).W;
    QString gleichung;
    for (int i = 1; i <= n; ++i)
        gleichung += fZahlTextB(v, G[static_cast<std::size_t>(i)], QStringLiteral("VZ")) + QStringLiteral("x^") +
                     QString::number(n - i);
    gleichung.chop(3);
    gleichung += QStringLiteral(" = 0");
    gleichung.replace(QStringLiteral("x^1 "), QStringLiteral("x "));
    T += CRLF + gleichung + CRLF + CRLF;

    // Leading zero coefficients would keep every bound test from succeeding: the
    // search works on the polynomial of the degree the coefficients really give.
    int erster = 1;
    while (erster <= n && W[erster] == 0) ++erster;
    const std::vector<double> a(W.begin() + erster, W.begin() + n + 1);

    // Every distinct root once, with its multiplicity.
    std::vector<Wurzel> wurzeln;
    if (W[n] == 0) {
        // 0 is a root as often as the coefficients end in zeros.
        int null = 0;
        for (auto k = a.rbegin(); k != a.rend() && *k == 0; ++k) ++null;
        wurzeln.push_back({0, null});
    }

    if (a.size() >= 2) {
        const std::vector<Koeffizienten> p = fAbleitungen(a);
        // An end point of Newton's method is refined into the root it approaches and
        // kept unless that root is known already. End points of 0 are the iteration
        // thrown back to zero, not a root.
        // Many starts end at the same point: each point is refined once.
        std::map<double, std::optional<Wurzel>> verfeinert;
        auto speichere = [&](double ende) {
            bool leer = false;
            const double y = fGelesen(ende, leer);
            if (leer || y == 0 || !std::isfinite(y)) return false;
            auto gefunden = verfeinert.find(y);
            if (gefunden == verfeinert.end()) gefunden = verfeinert.emplace(y, fVerfeinert(p, y)).first;
            const std::optional<Wurzel>& w = gefunden->second;
            if (!w) return false;
            for (const Wurzel& bekannt : wurzeln)
                if (fZusammenhängend(p[0], bekannt.x, w->x)) return false;
            wurzeln.push_back(*w);
            return true;
        };
        // Bound search in steps of 0.25 on the cube-root scale; an iterate beyond the
        // limit (or no number at all) leaves the section out.
        auto grenzeÜberschritten = [&](double ende, double t) {
            bool leer = false;
            const double y = fGelesen(ende, leer);
            return leer || !std::isfinite(y) || std::fabs(y) > IterationsGrenze ||
                   std::fabs(t * t * t) > 10 * IterationsGrenze;
        };
        Newtonzeilen zeilen;

        // Each round searches the polynomial without the roots found so far, so that a
        // root no start led to in one round is the one left to find in the next; the
        // end points are refined on the whole polynomial. The rounds end when one
        // finds nothing new or nothing is left.
        for (int runde = 0;; ++runde) {
            const std::vector<double> rest = fOhneWurzeln(a, wurzeln);
            if (rest.size() < 2) break;
            // The coefficients as their texts read, read once for every step of the round.
            const std::vector<double> C = fKoeffizienten(fKoeffiziententext(rest));

            // Steps t on until the synthetic division at t^3 shows the bound; false when
            // the limit is crossed first. Only the signs of the division make a bound: a
            // Newton step thrown back to zero (a small derivative far inside the roots,
            // as for x^2 - 81 near 0) says nothing about where the roots end.
            auto sucheSchranke = [&](double& t, double schritt, bool& gefunden) {
                do {
                    t += schritt;
                    if (grenzeÜberschritten(fNewtonWert(v, C, t * t * t, 1, zeilen), t)) return false;
                } while (!gefunden);
                return true;
            };

            bool neu = false;
            double t = 0;
            if (!sucheSchranke(t, 0.25, v.zahlen.ObereSchrankeGefunden)) {
                if (runde == 0) return QString();
                break;
            }
            const float oben = static_cast<float>(t * t * t);
            neu |= speichere(fNewtonWert(v, C, t * t * t, 30, zeilen));

            t = -t / 2;
            if (!sucheSchranke(t, -0.25, v.zahlen.UntereSchrankeGefunden)) {
                if (runde == 0) return QString();
                break;
            }
            const float unten = static_cast<float>(t * t * t);
            neu |= speichere(fNewtonWert(v, C, t * t * t, 30, zeilen));

            const float schritt = (oben - unten) / 40.0f;
            for (int i = 0; i <= 40; ++i) {
                const double x = i == 40 ? oben : unten + static_cast<float>(i) * schritt;
                neu |= speichere(fNewtonWert(v, C, x, 30, zeilen));
            }
            if (!neu) break;
        }
    }

    // Each root rounded to D decimals, checked on the exact coefficients; largest first,
    // each text once.
    std::sort(wurzeln.begin(), wurzeln.end(), [](const Wurzel& a, const Wurzel& b) { return a.x > b.x; });
    const int D = fStellen(v);
    const Genau genau(G.begin() + erster, G.end());
    QStringList texte;
    for (const Wurzel& w : wurzeln) {
        const QString t = w.x == 0 ? QStringLiteral(" = 0") : fWurzeltext(genau, w.vielfach, w.x, D);
        if (!t.isEmpty() && !texte.contains(t)) texte << t;
    }

    QString zeile;
    int k = 0;
    for (const QString& text : texte) {
        ++k;
        const QString eintrag = QStringLiteral("•x") + QString::number(k) + text;
        if (k % 2 == 1) {
            zeile = eintrag.leftJustified(42, QLatin1Char(' '));
        } else {
            T += zeile + eintrag + CRLF;
            zeile.clear();
        }
    }
    if (!zeile.isEmpty()) T += zeile + CRLF;
    if (texte.isEmpty()) return QString();
    return T + CRLF + CRLF;
}

}  // namespace velkor
