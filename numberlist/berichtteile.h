#pragma once
// The pieces of the number-list report: its text helpers and the section builders.
// Every builder reads the values of the number-list state and returns its text ("" when
// it has nothing to say). The analysis computes in double precision; most values are
// shown through their plain text of 7 significant digits (fEinfach, fZahlTextS), a few
// (products, roots, determinants, matrices) through the full text of 15 (fDoppelt,
// fZahlTextD), as each builder says.
#include "engine/rechenkern.h"
#include "window/zahlenliste.h"

namespace velkor {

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
// The plain text a value's number text is made from: its text of 7 digits where that
// is shown exactly, else its text of 15, so that the rounding to the digits of
// TextboxStellen rounds the value once and not its rounded 7 digits again.
QString fWertText(const Zahlenauswertung& v, double Zahl);
// The same for a value through fWertText or through its plain text of 15 digits.
QString fZahlTextS(const Zahlenauswertung& v, double Zahl, const QString& Form = QString(), int* Breite = nullptr);
QString fZahlTextD(const Zahlenauswertung& v, double Zahl, const QString& Form = QString(), int* Breite = nullptr);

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
// Adjugate and (determinant not 0) inverse as report text; sets v.zahlen.Determinante and
// v.zahlen.InverseMatrixText. "" when the count is below 4 or not a square.
QString fInverseMatrix(const Zahlenauswertung& v, const QString& L);
// The elements in rows of Spalten, each padded to the widest with its comma.
QString fZahlenlisteInSpalten(const Zahlenauswertung& v, const QString& L, int Spalten);

// --- polynomial roots ---
// k Newton steps from x on the polynomial of the coefficient list C (highest power
// first); sets the bound flags from each synthetic division and, for k > 1, whether
// the last step converged. The last iterate as plain text; "" for k = 0.
QString fPolynomNewton(const Zahlenauswertung& v, const QString& C, double x, int k = 1);

}  // namespace velkor
