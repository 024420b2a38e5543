#pragma once
// The pieces of the number-list report: its text helpers and the section builders.
// Every builder reads the values of the number-list state and returns its text ("" when
// it has nothing to say). The figures are computed exactly from the decimals typed
// (fGenaueWerte) and rounded once for the report (fZahlTextB, fKlar); irrational ones
// (roots, the angle) from close approximations, with only the digits that hold.
#include "engine/rechenkern.h"
#include "numberlist/genau.h"
#include "window/zahlenliste.h"

#include <memory>
#include <optional>

namespace velkor {

// The values of the list as the decimals typed, exactly: W in the order typed, S ascending,
// both from index 1 (index 0 unused). Taken from the list text; where that does not give
// the values (a list set without its text), from the shortest decimal of each value.
struct GenaueWerte {
    std::vector<Bruch> W, S;
};
// The exact values made once for the list they were made of (see fGenaueWerte).
struct GenaueWerteSpeicher {
    QString liste;
    std::array<double, ZahlenlistePlätze> werte{}, sortiert{};
    std::optional<GenaueWerte> genau;
};

// --- text helpers ---

// The report's line end.
inline const QString CRLF = QStringLiteral("\r\n");

// Digits of the rounded form, from the digits box's text (0 to 15).
int fStellen(const Zahlenauswertung& v);
// A value rounded to 4 decimals, as the report compares and shows them.
double fRund4(double x);
// Two values that agree to single precision: the report's test of equal ratios and
// products, which 0.3 / 0.1 and 0.6 / 0.2 pass although their doubles differ.
bool fEinfachGleich(double a, double b);
// Side of a square count, or 0 when the count is below 1 or not a square.
int fSeite(int anzahl);

// The report's number text of a number text: " = " + the exact text, or " ~ " + the
// value rounded to the digits of TextboxStellen. Form "VZ" gives a signed term
// (" + " / " - "), "," the bare text and a comma, a Form with a blank the bare text;
// those two are padded with blanks to Breite (default 10), which grows to the text's
// length + 1 and is written back.
QString fZahlText(const Zahlenauswertung& v, const QString& Zahl, const QString& Form = QString(), int* Breite = nullptr);
// --- exact figures ---

const GenaueWerte& fGenaueWerte(const Zahlenauswertung& v);

// The number text of an exact value, as fZahlText writes it, rounded once from the value
// itself: " = " only where the text is that value, " ~ " otherwise.
QString fZahlTextB(const Zahlenauswertung& v, const Bruch& Zahl, const QString& Form = QString(), int* Breite = nullptr);
// The number text of the k-th root of r >= 0 (with a minus sign when negativ): " = " where
// the text is the root itself, otherwise rounded from a close enough approximation, with
// only the digits that hold.
QString fWurzelText(const Zahlenauswertung& v, const Bruch& r, int k = 2, bool negativ = false,
                    const QString& Form = QString(), int* Breite = nullptr);
// The number text of a value known as m * 10^c to within a relative error: " ~ " and the
// digits that this error cannot change, at most as many as fZahlText shows.
QString fNäherungsText(const Zahlenauswertung& v, long double m, int c, long double relFehler, bool negativ,
                       const QString& Form = QString(), int* Breite = nullptr);
// The plain text of an exact value (15 significant digits) and the marker " = " or " ~ "
// that says whether it is the value itself.
QString fKlar(const Bruch& Zahl);
// Every digit of a decimal (the general text at 15 digits for a fraction that has no end).
QString fGenauerText(const Bruch& Zahl);
QString fMarke(const Bruch& Zahl);

// Plain texts of a value: at most 7 significant digits, or 15.
QString fEinfach(double Zahl);
QString fDoppelt(double Zahl);

// "" for two empty texts, else CR LF, Text1 padded to Breite, Text2.
QString fZweiSpalten(const QString& Text1, const QString& Text2, int Breite = 42);
// CR LF, the text in capitals, CR LF, an underline of "¯" as long as the text.
QString fÜberschrift(const QString& Text);
// Prime factors of a whole number >= 1 joined by "·"; a prime as itself; "" for 1.
// The text also stays in the kern's Primfaktoren.
QString fPrimfaktorText(const Zahlenauswertung& v, double Zahl);
// Removes every blank (from the caller's text too) and groups the rest in threes from the right.
QString fDreierGruppen(QString& Text);

// --- sections ---
QString fSortierteWerte(const Zahlenauswertung& v);
QString fLagemasse(const Zahlenauswertung& v);
QString fMittelwerteUndStreuung(const Zahlenauswertung& v);
QString fReihenErkennung(const Zahlenauswertung& v);
// The points (x1, y1), (x2, y2), ... of the list, each value as typed, ended by ".".
QString fPunkteliste(const Zahlenauswertung& v);
QString fZweiPunkteBeziehung(const Zahlenauswertung& v);
QString fAusgleichsgerade(const Zahlenauswertung& v);
QString fAusgleichsparabel(const Zahlenauswertung& v);
QString fVektoren(const Zahlenauswertung& v);
QString fMatrixProdukte(const Zahlenauswertung& v);
QString fPolynomWurzeln(const Zahlenauswertung& v);

// --- matrices as list texts: the count, then the elements row by row, each followed by "," ---
// Determinant by expansion along the first column, as plain number text; "" when the
// count is below 1 or not a square.
QString fDeterminante(const Zahlenauswertung& v, const QString& L);
// The determinant of the matrix list text as the report's number text, from its exact value.
QString fDeterminantenText(const Zahlenauswertung& v, const QString& L);
// The list's values as a matrix list text, each written with all its digits.
QString fMatrixlistentext(const Zahlenauswertung& v);
// Adjugate and (determinant not 0) inverse as report text; sets v.zahlen.Determinante and
// v.zahlen.InverseMatrixText. "" when the count is below 4 or not a square.
QString fInverseMatrix(const Zahlenauswertung& v, const QString& L);
// The elements in rows of Spalten, each padded to the widest with its comma.
QString fZahlenlisteInSpalten(const Zahlenauswertung& v, const QString& L, int Spalten);
// The same for exact elements, each rounded once from its value.
QString fZahlenlisteInSpalten(const Zahlenauswertung& v, const std::vector<Bruch>& elemente, int Spalten);

// --- polynomial roots ---
// k Newton steps from x on the polynomial of the coefficient list C (highest power
// first); sets the bound flags from each synthetic division and, for k > 1, whether
// the last step converged. The last iterate as plain text; "" for k = 0.
QString fPolynomNewton(const Zahlenauswertung& v, const QString& C, double x, int k = 1);

}  // namespace velkor
