// Vectors and matrices of the list: two vectors, determinant, adjugate and inverse,
// matrix products and linear systems, and the layout of matrices in the report.
#include "numberlist/berichtteile.h"
#include "platform/zahltext.h"
#include <cmath>
#include <vector>

namespace velkor {

namespace {

// The count and the elements (as values) of a matrix list text.
struct Matrixliste {
    int anzahl = 0;
    QStringList texte;          // elements 1..anzahl at 0..anzahl-1
};

Matrixliste fZerlege(const QString& L) {
    Matrixliste m;
    const QStringList teile = L.split(QLatin1Char(','));
    m.anzahl = static_cast<int>(fZahl(teile.value(0)));
    if (m.anzahl < 0) m.anzahl = 0;
    for (int i = 1; i <= m.anzahl; ++i) m.texte << teile.value(i);
    return m;
}

using Matrix = std::vector<Bruch>;   // row by row

Bruch& fElement(Matrix& a, int d, int r, int c) { return a[static_cast<std::size_t>(r * d + c)]; }

// The matrix times the least common multiple L of its denominators: whole numbers.
std::vector<Ganz> fGanzeMatrix(const Matrix& a, Ganz& L) {
    L = Ganz(1);
    for (const Bruch& x : a) L = L / fGgT(L, x.Nenner()) * x.Nenner();
    std::vector<Ganz> m;
    for (const Bruch& x : a) m.push_back(x.Zähler() * (L / x.Nenner()));
    return m;
}

// Fraction-free elimination of the whole numbers m (d rows of spalten columns, the first
// d of them square): every entry stays a whole number (a minor), each division is exact,
// no fraction is ever reduced. Returns the last pivot, which is the determinant of the
// square part up to the sign that the row swaps give (vorzeichen); 0 when it is singular.
Ganz fEliminiert(std::vector<Ganz>& m, int d, int spalten, int& vorzeichen) {
    auto e = [&m, spalten](int r, int c) -> Ganz& { return m[static_cast<std::size_t>(r * spalten + c)]; };
    vorzeichen = 1;
    Ganz vorher(1);
    for (int k = 0; k < d; ++k) {
        int p = k;
        while (p < d && e(p, k).istNull()) ++p;
        if (p == d) return Ganz();
        if (p != k) {
            for (int c = 0; c < spalten; ++c) std::swap(e(p, c), e(k, c));
            vorzeichen = -vorzeichen;
        }
        for (int r = k + 1; r < d; ++r) {
            for (int c = k + 1; c < spalten; ++c) e(r, c) = (e(k, k) * e(r, c) - e(r, k) * e(k, c)) / vorher;
            e(r, k) = Ganz();
        }
        vorher = e(k, k);
    }
    return vorher;
}

// Determinant of the d x d matrix a, exactly.
Bruch fDetGenau(const Matrix& a, int d) {
    Ganz L;
    std::vector<Ganz> m = fGanzeMatrix(a, L);
    int vorzeichen = 1;
    const Ganz det = fEliminiert(m, d, d, vorzeichen);
    Ganz Ld(1);
    for (int i = 0; i < d; ++i) Ld = Ld * L;
    return Bruch(vorzeichen < 0 ? -det : det, Ld);
}

// The inverse of a regular matrix a, exactly: the whole-number matrix eliminated beside
// the unit matrix, and solved for the determinant times its inverse, a whole number each.
Matrix fInverseGenau(const Matrix& a, int d) {
    Ganz L;
    const std::vector<Ganz> ganz = fGanzeMatrix(a, L);
    const int spalten = 2 * d;
    std::vector<Ganz> m(static_cast<std::size_t>(d * spalten));
    for (int r = 0; r < d; ++r) {
        for (int c = 0; c < d; ++c) m[static_cast<std::size_t>(r * spalten + c)] = ganz[static_cast<std::size_t>(r * d + c)];
        m[static_cast<std::size_t>(r * spalten + d + r)] = Ganz(1);
    }
    int vorzeichen = 1;
    const Ganz D = fEliminiert(m, d, spalten, vorzeichen);
    auto e = [&m, spalten](int r, int c) -> const Ganz& { return m[static_cast<std::size_t>(r * spalten + c)]; };
    Matrix inv(static_cast<std::size_t>(d * d));
    for (int c = 0; c < d; ++c) {
        // y = D times column c of the inverse of the whole-number matrix, from the bottom.
        std::vector<Ganz> y(static_cast<std::size_t>(d));
        for (int i = d - 1; i >= 0; --i) {
            Ganz summe = D * e(i, d + c);
            for (int j = i + 1; j < d; ++j) summe = summe - e(i, j) * y[static_cast<std::size_t>(j)];
            y[static_cast<std::size_t>(i)] = summe / e(i, i);
        }
        // a = M / L, so the inverse of a is L times that of M.
        for (int i = 0; i < d; ++i) inv[static_cast<std::size_t>(i * d + c)] = Bruch(y[static_cast<std::size_t>(i)] * L, D);
    }
    return inv;
}

// The adjugate: the determinant times the inverse, or for a singular matrix its cofactors.
Matrix fAdjunkteGenau(const Matrix& a, int d, const Bruch& det) {
    Matrix adj(static_cast<std::size_t>(d * d));
    if (!det.istNull()) {
        const Matrix inv = fInverseGenau(a, d);
        for (std::size_t i = 0; i < adj.size(); ++i) adj[i] = det * inv[i];
        return adj;
    }
    // Element (r, i): (-1)^(r+i) times the minor without row i and column r.
    for (int r = 0; r < d; ++r) {
        for (int i = 0; i < d; ++i) {
            Matrix minor;
            for (int zr = 0; zr < d; ++zr) {
                if (zr == i) continue;
                for (int zc = 0; zc < d; ++zc)
                    if (zc != r) minor.push_back(a[static_cast<std::size_t>(zr * d + zc)]);
            }
            const Bruch u = d == 1 ? Bruch(1) : fDetGenau(minor, d - 1);
            fElement(adj, d, r, i) = (r + i) % 2 == 0 ? u : -u;
        }
    }
    return adj;
}

// The elements of a matrix list text as exact values: each text's decimal, or the
// double it reads as.
Matrix fGenaueElemente(const Matrixliste& m) {
    Matrix a;
    for (const QString& t : m.texte) a.push_back(Bruch::ausDezimaltext(t).value_or(Bruch::ausDouble(fZahl(t))));
    return a;
}

QString fListentextGenau(const Matrix& werte) {
    QString L = QString::number(werte.size()) + QLatin1Char(',');
    for (const Bruch& w : werte) L += fKlar(w) + QLatin1Char(',');
    return L;
}


}  // namespace

QString fZahlenlisteInSpalten(const Zahlenauswertung& v, const QString& L, int Spalten) {
    const Matrixliste m = fZerlege(L);
    if (Spalten < 1) Spalten = m.anzahl > 0 ? m.anzahl : 1;
    // Each element's text with its comma and one blank, made once: the widest sets the
    // width to which every element is padded.
    QStringList texte;
    texte.reserve(m.anzahl);
    int breite = 0;
    for (const QString& t : m.texte) {
        int eins = 1;
        texte << fZahlText(v, t, QStringLiteral(","), &eins);
        breite = std::max<int>(breite, texte.back().size());
    }
    QString T;
    for (int i = 1; i <= m.anzahl; ++i) {
        T += texte[i - 1].leftJustified(breite, QLatin1Char(' '));
        if (i % Spalten == 0 && i < m.anzahl) T += CRLF;
    }
    T.chop(1);
    return T + CRLF;
}

QString fZahlenlisteInSpalten(const Zahlenauswertung& v, const std::vector<Bruch>& elemente, int Spalten) {
    const int anzahl = static_cast<int>(elemente.size());
    if (Spalten < 1) Spalten = anzahl > 0 ? anzahl : 1;
    QStringList texte;
    int breite = 0;
    for (const Bruch& e : elemente) {
        int eins = 1;
        texte << fZahlTextB(v, e, QStringLiteral(","), &eins);
        breite = std::max<int>(breite, texte.back().size());
    }
    QString T;
    for (int i = 1; i <= anzahl; ++i) {
        T += texte[i - 1].leftJustified(breite, QLatin1Char(' '));
        if (i % Spalten == 0 && i < anzahl) T += CRLF;
    }
    T.chop(1);
    return T + CRLF;
}

QString fMatrixlistentext(const Zahlenauswertung& v) {
    const GenaueWerte& g = fGenaueWerte(v);
    QString L = QString::number(g.W.size() - 1) + QLatin1Char(',');
    for (std::size_t i = 1; i < g.W.size(); ++i) L += fGenauerText(g.W[i]) + QLatin1Char(',');
    return L;
}

QString fDeterminante(const Zahlenauswertung&, const QString& L) {
    const Matrixliste m = fZerlege(L);
    const int d = fSeite(m.anzahl);
    if (d == 0) return QString();
    if (d == 1) return m.texte[0];
    return fKlar(fDetGenau(fGenaueElemente(m), d));
}

QString fDeterminantenText(const Zahlenauswertung& v, const QString& L) {
    const Matrixliste m = fZerlege(L);
    const int d = fSeite(m.anzahl);
    if (d == 0) return fZahlText(v, QString());
    return fZahlTextB(v, fDetGenau(fGenaueElemente(m), d));
}

QString fInverseMatrix(const Zahlenauswertung& v, const QString& L) {
    const Matrixliste m = fZerlege(L);
    const int d = fSeite(m.anzahl);
    const Matrix a = fGenaueElemente(m);
    const Bruch det = d > 0 ? fDetGenau(a, d) : Bruch();
    v.zahlen.Determinante = fKlar(det);
    if (m.anzahl < 4 || d == 0) return QString();

    const Matrix adjunkte = fAdjunkteGenau(a, d, det);
    QString T = fÜberschrift(QStringLiteral("Adjungierte Matrix der Zahlenliste")) + CRLF +
                fZahlenlisteInSpalten(v, adjunkte, d);
    if (!det.istNull()) {
        Matrix inverse;
        QStringList elemente;
        for (const Bruch& e : adjunkte) {
            inverse.push_back(e / det);
            int neun = 9;
            elemente << fZahlTextB(v, inverse.back(), QStringLiteral(" "), &neun);
        }
        v.zahlen.InverseMatrixText = QString::number(d * d) + QLatin1Char(',') + elemente.join(QLatin1Char(',')) +
                                     QLatin1Char(',');
        T += fÜberschrift(QStringLiteral("Inverse Matrix der Zahlenliste")) + CRLF +
             fZahlenlisteInSpalten(v, inverse, d);
    }
    return T;
}

QString fVektoren(const Zahlenauswertung& v) {
    const int n = static_cast<int>(v.zahlen.ZahlenlisteWerte[0]);
    if (n < 2 || n % 2 != 0) return QString();
    const GenaueWerte& g = fGenaueWerte(v);
    auto W = [&g](int i) -> const Bruch& { return g.W[static_cast<std::size_t>(i)]; };
    const int h = n / 2;
    Bruch s, uu, vv;
    for (int i = 1; i <= h; ++i) {
        s = s + W(i) * W(h + i);
        uu = uu + W(i) * W(i);
        vv = vv + W(h + i) * W(h + i);
    }
    const Bruch LL = uu * vv;   // the squared length product
    if (LL.istNull()) return QString();
    // |u|²|v|² - (u·v)², the squared area the two span, exactly: sin and the angle from
    // it do not lose their digits to the difference of 1 and cos² near 0° and 180°.
    const Bruch fläche = LL - s * s;
    const Bruch cos2 = s * s / LL;

    QString winkel;
    if (s.istNull()) {
        winkel = fZahlTextB(v, Bruch(90));
    } else if (fläche.istNull()) {
        winkel = fZahlTextB(v, Bruch(s.Vorzeichen() > 0 ? 0 : 180));
    } else if (cos2 == Bruch(Ganz(1), Ganz(4))) {
        winkel = fZahlTextB(v, Bruch(s.Vorzeichen() > 0 ? 60 : 120));
    } else {
        // atan2 of two values each known to some 1e-19 of themselves: the angle to some
        // 1e-19 of itself, at any angle (its error is at most the sum of theirs times
        // sin·cos over the angle); 1e-17 leaves room for the few roundings on the way.
        const long double y = std::sqrt(fläche.Näherung()), x = s.Näherung();
        const long double grad = std::atan2(y, x) * 180.0L / 3.141592653589793238462643383279502884L;
        winkel = fNäherungsText(v, grad, 0, 1e-17L, false);
    }

    QString T = fÜberschrift(QStringLiteral("Skalarprodukt der zwei gleichdimensionalen Vektoren in der Zahlenliste"));
    T += fZweiSpalten(QStringLiteral("•Skalarprodukt") + fZahlTextB(v, s),
                      QStringLiteral("•Längenprodukt") + fWurzelText(v, LL));
    T += fZweiSpalten(QStringLiteral("•Zwischenwinkel") + winkel + QStringLiteral("°"),
                      QStringLiteral("•cos(Winkel)") + fWurzelText(v, cos2, 2, s.Vorzeichen() < 0));
    if (n == 6) {
        T += fZweiSpalten(QStringLiteral("•Kreuzproduktbetrag") + fWurzelText(v, fläche),
                          QStringLiteral("•sin(Winkel)") + fWurzelText(v, fläche / LL));
        const Bruch &u1 = W(1), &u2 = W(2), &u3 = W(3), &v1 = W(4), &v2 = W(5), &v3 = W(6);
        int zwei = 2, zwei2 = 2;
        T += CRLF + QStringLiteral("•Kreuzprodukt") + fZahlTextB(v, u2 * v3 - u3 * v2) + QStringLiteral(", ") +
             fZahlTextB(v, u3 * v1 - u1 * v3, QStringLiteral(" "), &zwei) + QStringLiteral(", ") +
             fZahlTextB(v, u1 * v2 - u2 * v1, QStringLiteral(" "), &zwei2);
    }
    return T + CRLF;
}

QString fMatrixProdukte(const Zahlenauswertung& v) {
    const int n = static_cast<int>(v.zahlen.ZahlenlisteWerte[0]);
    const std::vector<Bruch>& G = fGenaueWerte(v).W;
    QString eintrag = v.Dimensionseintrag;
    eintrag.remove(QLatin1Char(' '));

    int m = 0, k = 0, p = 0;
    if (eintrag.size() <= 5 && eintrag.size() >= 3 && eintrag[1] == QLatin1Char('*')) {
        const double mm = fZahl(eintrag.left(1));
        const double kk = fZahl(eintrag.mid(2));
        if (mm > 0 && kk > 0 && std::floor(mm) == mm && std::floor(kk) == kk) {
            const double pp = (n - mm * kk) / kk;
            if (pp > 0 && std::floor(pp) == pp) {
                m = static_cast<int>(mm);
                k = static_cast<int>(kk);
                p = static_cast<int>(pp);
            }
        }
    }

    QString ordnung;
    if (p > 0) {
        ordnung = QStringLiteral("A[") + QString::number(m) + QStringLiteral("×") + QString::number(k) +
                  QStringLiteral("] · B[") + QString::number(k) + QStringLiteral("×") + QString::number(p) +
                  QStringLiteral("]");
        if (v.ZeigeDimensionen) v.ZeigeDimensionen(ordnung);
    } else {
        // Without a dimension entry the grid list at 1A shows its own text again.
        if (v.ZeigeDimensionen) v.ZeigeDimensionen(v.ComboGrundText);
        const double q = std::sqrt(n / 2.0);
        const double e = (std::sqrt(4.0 * n + 1) - 1) / 2;
        if (n % 2 == 0 && q >= 1 && std::floor(q) == q) {
            m = k = p = static_cast<int>(q);
            ordnung = QStringLiteral("A[") + QString::number(m) + QStringLiteral("×") + QString::number(m) +
                      QStringLiteral("] · B[") + QString::number(m) + QStringLiteral("×") + QString::number(m) +
                      QStringLiteral("]");
        } else if (e >= 2 && std::floor(e) == e) {
            // A linear system: the coefficient matrix row by row, then the constant column.
            const int d = static_cast<int>(e);
            const Matrix koeffizienten(G.begin() + 1, G.begin() + 1 + d * d);
            fInverseMatrix(v, fListentextGenau(koeffizienten));
            if (fDetGenau(koeffizienten, d).istNull()) return QString();
            // The solution from the exact inverse, not from its rounded texts.
            const Matrix inv = fInverseGenau(koeffizienten, d);
            Matrix x(static_cast<size_t>(d));
            for (int r = 0; r < d; ++r)
                for (int c = 0; c < d; ++c)
                    x[static_cast<size_t>(r)] = x[static_cast<size_t>(r)] +
                                                inv[static_cast<size_t>(r * d + c)] * G[static_cast<size_t>(d * d + 1 + c)];
            const QString E = QString::number(d);
            QString T = fÜberschrift(QStringLiteral("Inverse Koeffizientenmatrix[") + E + QStringLiteral("×") + E +
                                     QStringLiteral("] vor der Konstantenspalte") + QStringLiteral("[") + E +
                                     QStringLiteral("×1] der Zahlenliste"));
            T += CRLF + fZahlenlisteInSpalten(v, inv, d) + CRLF + CRLF + CRLF;
            T += fÜberschrift(QStringLiteral("Lösungen der linearen Gleichung, Matrixprodukt inv[") + E +
                              QStringLiteral("×") + E + QStringLiteral("]·[") + E +
                              QStringLiteral("×1] der Zahlenliste"));
            T += CRLF + fZahlenlisteInSpalten(v, x, 1) + CRLF + CRLF;
            return T + CRLF;
        } else {
            return QString();
        }
    }

    // C = A·B from the first m·k and the next k·p values, row by row.
    auto A = [&](int r, int c) -> const Bruch& { return G[static_cast<size_t>(1 + r * k + c)]; };
    auto B = [&](int r, int c) -> const Bruch& { return G[static_cast<size_t>(1 + m * k + r * p + c)]; };
    Matrix C(static_cast<size_t>(m * p));
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < p; ++c)
            for (int j = 0; j < k; ++j) C[static_cast<size_t>(r * p + c)] = C[static_cast<size_t>(r * p + c)] + A(r, j) * B(j, c);
    QString T = fÜberschrift(QStringLiteral("Produkt der zwei Matrizen der Ordnung ") + ordnung +
                             QStringLiteral(" der Zahlenliste"));
    T += CRLF + fZahlenlisteInSpalten(v, C, p) + CRLF + CRLF + CRLF;
    if (m == k && k == p) {
        // A·B·A† (the transpose of A on the right).
        Matrix D(static_cast<size_t>(m * m));
        for (int r = 0; r < m; ++r)
            for (int c = 0; c < m; ++c)
                for (int j = 0; j < m; ++j)
                    D[static_cast<size_t>(r * m + c)] = D[static_cast<size_t>(r * m + c)] + C[static_cast<size_t>(r * m + j)] * A(c, j);
        T += fÜberschrift(QStringLiteral("Produkt der zwei ") + QString::number(m) + QStringLiteral("×") +
                          QString::number(k) + QStringLiteral("-Matrizen A·B ") +
                          QStringLiteral("der Zahlenliste mal A†. (Hauptachsentransformation)"));
        T += CRLF + fZahlenlisteInSpalten(v, D, k) + CRLF + CRLF;
    }
    return T + CRLF;
}

}  // namespace velkor
