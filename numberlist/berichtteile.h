#pragma once
// The pieces of the number-list report: its text helpers and the section builders.
// Every builder reads the value arrays of the window and returns its text ("" when
// it has nothing to say). The analysis computes in single precision (float); a few
// products and the determinants in double precision, as each builder says.
#include "window/velka.h"

namespace velkor {

// --- text helpers ---

// The report's line end.
inline const QString CRLF = QStringLiteral("\r\n");

// Digits of the rounded form, from the digits box TextboxStellen (0 to 15); read at every call.
int fStellen(Velka& v);
// A single-precision value rounded to 4 decimals, as the report compares and shows them.
double fRund4(float x);
// Side of a square count, or 0 when the count is below 1 or not a square.
int fSeite(int anzahl);

// The report's number text of a number text: " = " + the exact text, or " ~ " + the
// value rounded to the digits of TextboxStellen. Form "VZ" gives a signed term
// (" + " / " - "), "," the bare text and a comma, a Form with a blank the bare text;
// those two are padded with blanks to Breite (default 10), which grows to the text's
// length + 1 and is written back.
QString fZahlText(Velka& v, const QString& Zahl, const QString& Form = QString(), int* Breite = nullptr);
// The same for a single- and a double-precision value (their plain texts).
QString fZahlTextS(Velka& v, float Zahl, const QString& Form = QString(), int* Breite = nullptr);
QString fZahlTextD(Velka& v, double Zahl, const QString& Form = QString(), int* Breite = nullptr);

// Plain texts: at most 7 significant digits for a float, 15 for a double.
QString fEinfach(float Zahl);
QString fDoppelt(double Zahl);

// "" for two empty texts, else CR LF, Text1 padded to Breite, Text2.
QString fZweiSpalten(const QString& Text1, const QString& Text2, int Breite = 42);
// CR LF, the text in capitals, CR LF, an underline of "¯" as long as the text.
QString fÜberschrift(const QString& Text);
// Prime factors of a whole number >= 1 joined by "·"; a prime as itself; "" for 1.
// The text also stays in the kern's Primfaktoren.
QString fPrimfaktorText(Velka& v, float Zahl);
// Removes every blank (from the caller's text too) and groups the rest in threes from the right.
QString fDreierGruppen(QString& Text);

// --- sections ---
QString fSortierteWerte(Velka& v);
QString fLagemasse(Velka& v);
QString fMittelwerteUndStreuung(Velka& v);
QString fReihenErkennung(Velka& v);
QString fZweiPunkteBeziehung(Velka& v);
QString fAusgleichsgerade(Velka& v);
QString fAusgleichsparabel(Velka& v);
QString fVektoren(Velka& v);
QString fMatrixProdukte(Velka& v);
QString fPolynomWurzeln(Velka& v);

// --- matrices as list texts: the count, then the elements row by row, each followed by "," ---
// Determinant by expansion along the first column, as plain number text; "" when the
// count is below 1 or not a square.
QString fDeterminante(Velka& v, const QString& L);
// Adjugate and (determinant not 0) inverse as report text; sets v.zahlen.Determinante and
// v.zahlen.InverseMatrixText. "" when the count is below 4 or not a square.
QString fInverseMatrix(Velka& v, const QString& L);
// The elements in rows of Spalten, each padded to the widest with its comma.
QString fZahlenlisteInSpalten(Velka& v, const QString& L, int Spalten);

// --- polynomial roots ---
// k Newton steps from x on the polynomial of the coefficient list C (highest power
// first); sets the bound flags from each synthetic division and, for k > 1, whether
// the last step converged. The last iterate as plain text; "" for k = 0.
QString fPolynomNewton(Velka& v, const QString& C, double x, int k = 1);

}  // namespace velkor
