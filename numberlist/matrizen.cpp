// Vectors and matrices of the list: two vectors, determinant, adjugate and inverse,
// matrix products and linear systems, and the layout of matrices in the report.
#include "numberlist/berichtteile.h"
#include "platform/zahltext.h"
#include <bit>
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

// Determinants of the square sub-matrices of a (order d, row by row) by expansion along
// their first column. A sub-matrix is given by its rows, a bit set of row numbers in
// ascending order, and takes the last as many columns of the column list; expanding
// along the first of them leaves the rest of the list to every minor. A minor is thus
// fixed by its row set alone, and each is computed once and kept: the sums are the
// very sums of the expansion that builds every minor anew, term by term in the same
// order, each level's value handed on through its plain text as the report's list
// texts do, so the printed values are the same; the work is d * 2^d in place of d!.
class Entwicklung {
public:
    Entwicklung(const std::vector<double>& a, int d, std::vector<int> spalten)
        : a_(a), d_(d), spalten_(std::move(spalten)),
          wert_(std::size_t{1} << d, 0.0), bekannt_(std::size_t{1} << d, false) {}

    // Determinant of the rows in zeilen and the last popcount(zeilen) columns of the list.
    double Det(quint32 zeilen) {
        if (bekannt_[zeilen]) return wert_[zeilen];
        const int ordnung = std::popcount(zeilen);
        const int spalte = spalten_[spalten_.size() - static_cast<std::size_t>(ordnung)];
        double ergebnis;
        if (ordnung == 1) {
            ergebnis = a_[static_cast<std::size_t>(std::countr_zero(zeilen) * d_ + spalte)];
        } else {
            double summe = 0;
            int stelle = 0;
            for (int r = 0; r < d_; ++r) {
                if (!(zeilen & (1u << r))) continue;
                const double glied = a_[static_cast<std::size_t>(r * d_ + spalte)] * Det(zeilen & ~(1u << r));
                summe += (stelle % 2 == 0) ? glied : -glied;
                ++stelle;
            }
            ergebnis = fZahlTextWert(summe);
        }
        bekannt_[zeilen] = true;
        wert_[zeilen] = ergebnis;
        return ergebnis;
    }

private:
    const std::vector<double>& a_;
    int d_;
    std::vector<int> spalten_;
    std::vector<double> wert_;
    std::vector<bool> bekannt_;
};

// All rows of an order-d matrix as a bit set.
quint32 fAlleZeilen(int d) { return (1u << d) - 1; }

// The column list 0..d-1 without the column ohne (-1: all columns).
std::vector<int> fSpalten(int d, int ohne) {
    std::vector<int> spalten;
    for (int s = 0; s < d; ++s)
        if (s != ohne) spalten.push_back(s);
    return spalten;
}

// Determinant of the d x d matrix a.
double fDet(const std::vector<double>& a, int d) {
    return Entwicklung(a, d, fSpalten(d, -1)).Det(fAlleZeilen(d));
}

QString fListentext(const std::vector<double>& werte) {
    QString L = QString::number(werte.size()) + QLatin1Char(',');
    for (double w : werte) L += fDoppelt(w) + QLatin1Char(',');
    return L;
}

QString fListentextWerte(const std::array<double, 101>& W, int von, int anzahl) {
    return fListentext(std::vector<double>(W.begin() + von, W.begin() + von + anzahl));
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

QString fDeterminante(const Zahlenauswertung&, const QString& L) {
    const Matrixliste m = fZerlege(L);
    const int d = fSeite(m.anzahl);
    if (d == 0) return QString();
    if (d == 1) return m.texte[0];
    std::vector<double> a;
    for (const QString& t : m.texte) a.push_back(fZahl(t));
    return fDoppelt(fDet(a, d));
}

QString fInverseMatrix(const Zahlenauswertung& v, const QString& L) {
    const double det = fZahl(fDeterminante(v, L));
    v.zahlen.Determinante = fDoppelt(det);
    const Matrixliste m = fZerlege(L);
    const int d = fSeite(m.anzahl);
    if (m.anzahl < 4 || d == 0) return QString();
    std::vector<double> a;
    for (const QString& t : m.texte) a.push_back(fZahl(t));

    std::vector<double> adjunkte;
    QString adjText = QString::number(d * d) + QLatin1Char(',');
    for (int r = 0; r < d; ++r) {
        // The minors without column r share their own minors.
        Entwicklung ohneSpalte(a, d, fSpalten(d, r));
        for (int i = 0; i < d; ++i) {
            const double u = ohneSpalte.Det(fAlleZeilen(d) & ~(1u << i));
            const double element = (r + i) % 2 == 0 ? u : -u;
            adjunkte.push_back(element);
            adjText += fWertText(v, element) + QLatin1Char(',');
        }
    }
    QString T = fÜberschrift(QStringLiteral("Adjungierte Matrix der Zahlenliste")) + CRLF +
                fZahlenlisteInSpalten(v, adjText, d);
    if (det != 0) {
        QStringList elemente;
        for (double e : adjunkte) {
            int neun = 9;
            elemente << fZahlTextD(v, e / det, QStringLiteral(" "), &neun);
        }
        v.zahlen.InverseMatrixText = QString::number(d * d) + QLatin1Char(',') + elemente.join(QLatin1Char(',')) +
                              QLatin1Char(',');
        T += fÜberschrift(QStringLiteral("Inverse Matrix der Zahlenliste")) + CRLF +
             fZahlenlisteInSpalten(v, v.zahlen.InverseMatrixText, d);
    }
    return T;
}

QString fVektoren(const Zahlenauswertung& v) {
    const auto& W = v.zahlen.ZahlenlisteWerte;
    const int n = static_cast<int>(W[0]);
    if (n < 2 || n % 2 != 0) return QString();
    const int h = n / 2;
    double s = 0, uu = 0, vv = 0;
    for (int i = 1; i <= h; ++i) {
        s += W[i] * W[h + i];
        uu += W[i] * W[i];
        vv += W[h + i] * W[h + i];
    }
    const double L = std::sqrt(vv) * std::sqrt(uu);
    if (L == 0) return QString();
    const double cosinus = s / L;
    const double rest = 1 - cosinus * cosinus;
    const double sinus = rest >= 0 ? std::sqrt(rest) : 0.0;
    double winkel;
    if (cosinus >= 1) winkel = 0;
    else if (cosinus <= -1) winkel = 180;
    else winkel = (std::atan(-cosinus / std::sqrt(rest)) + 2 * std::atan(1.0)) / 2 / 3.14159265358979 * 360;

    QString T = fÜberschrift(QStringLiteral("Skalarprodukt der zwei gleichdimensionalen Vektoren in der Zahlenliste"));
    T += fZweiSpalten(QStringLiteral("•Skalarprodukt") + fZahlTextS(v, s),
                      QStringLiteral("•Längenprodukt") + fZahlTextD(v, L));
    T += fZweiSpalten(QStringLiteral("•Zwischenwinkel") + fZahlTextD(v, winkel) + QStringLiteral("°"),
                      QStringLiteral("•cos(Winkel)") + fZahlTextD(v, cosinus));
    if (n == 6) {
        T += fZweiSpalten(QStringLiteral("•Kreuzproduktbetrag") + fZahlTextD(v, sinus * L),
                          QStringLiteral("•sin(Winkel)") + fZahlTextD(v, sinus));
        const double u1 = W[1], u2 = W[2], u3 = W[3], v1 = W[4], v2 = W[5], v3 = W[6];
        int zwei = 2, zwei2 = 2;
        T += CRLF + QStringLiteral("•Kreuzprodukt") + fZahlTextS(v, u2 * v3 - u3 * v2) + QStringLiteral(", ") +
             fZahlTextS(v, u3 * v1 - u1 * v3, QStringLiteral(" "), &zwei) + QStringLiteral(", ") +
             fZahlTextS(v, u1 * v2 - u2 * v1, QStringLiteral(" "), &zwei2);
    }
    return T + CRLF;
}

QString fMatrixProdukte(const Zahlenauswertung& v) {
    const auto& W = v.zahlen.ZahlenlisteWerte;
    const int n = static_cast<int>(W[0]);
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
            fInverseMatrix(v, fListentextWerte(W, 1, d * d));
            if (fZahl(v.zahlen.Determinante) == 0) return QString();
            const Matrixliste inv = fZerlege(v.zahlen.InverseMatrixText);
            std::vector<double> x(static_cast<size_t>(d), 0.0);
            for (int r = 0; r < d; ++r)
                for (int c = 0; c < d; ++c)
                    x[static_cast<size_t>(r)] += fZahl(inv.texte.value(r * d + c)) * W[d * d + 1 + c];
            const QString E = QString::number(d);
            QString T = fÜberschrift(QStringLiteral("Inverse Koeffizientenmatrix[") + E + QStringLiteral("×") + E +
                                     QStringLiteral("] vor der Konstantenspalte") + QStringLiteral("[") + E +
                                     QStringLiteral("×1] der Zahlenliste"));
            T += CRLF + fZahlenlisteInSpalten(v, v.zahlen.InverseMatrixText, d) + CRLF + CRLF + CRLF;
            T += fÜberschrift(QStringLiteral("Lösungen der linearen Gleichung, Matrixprodukt inv[") + E +
                              QStringLiteral("×") + E + QStringLiteral("]·[") + E +
                              QStringLiteral("×1] der Zahlenliste"));
            T += CRLF + fZahlenlisteInSpalten(v, fListentext(x), 1) + CRLF + CRLF;
            return T + CRLF;
        } else {
            return QString();
        }
    }

    // C = A·B from the first m·k and the next k·p values, row by row.
    auto A = [&](int r, int c) { return W[1 + r * k + c]; };
    auto B = [&](int r, int c) { return W[1 + m * k + r * p + c]; };
    std::vector<double> C(static_cast<size_t>(m * p), 0.0);
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < p; ++c)
            for (int j = 0; j < k; ++j) C[static_cast<size_t>(r * p + c)] += A(r, j) * B(j, c);
    QString T = fÜberschrift(QStringLiteral("Produkt der zwei Matrizen der Ordnung ") + ordnung +
                             QStringLiteral(" der Zahlenliste"));
    T += CRLF + fZahlenlisteInSpalten(v, fListentext(C), p) + CRLF + CRLF + CRLF;
    if (m == k && k == p) {
        // A·B·A† (the transpose of A on the right).
        std::vector<double> D(static_cast<size_t>(m * m), 0.0);
        for (int r = 0; r < m; ++r)
            for (int c = 0; c < m; ++c)
                for (int j = 0; j < m; ++j) D[static_cast<size_t>(r * m + c)] += C[static_cast<size_t>(r * m + j)] * A(c, j);
        T += fÜberschrift(QStringLiteral("Produkt der zwei ") + QString::number(m) + QStringLiteral("×") +
                          QString::number(k) + QStringLiteral("-Matrizen A·B ") +
                          QStringLiteral("der Zahlenliste mal A†. (Hauptachsentransformation)"));
        T += CRLF + fZahlenlisteInSpalten(v, fListentext(D), k) + CRLF + CRLF;
    }
    return T + CRLF;
}

}  // namespace velkor
