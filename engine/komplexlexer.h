#pragma once
// Complex and vector formulas in bracket form: "(3m+¡4m)*(2)-(1m+¡1m)". The complex
// lexer cuts the text into bracket groups, has each group evaluated by the ordinary
// evaluator in the same line (through the Enter handling of an operand, zeilenrechnung.h),
// combines the groups in polar form from left to right and stores the line's components
// x, y, r and w, which the line's display record shows in its component list.
#include "engine/rechenkern.h"
#include <QString>

namespace velkor {

// Evaluates the complex or vector formula of line FormelNummer (imaginary mark "¡"),
// stores its four components and shows them. Reports under "KompLexer".
void KompLexer(Rechenkern& k, const QString& text);

// Modulus of (a, b).
double fBetrag(double a, double b);
// Angle of the point (x, y) in radians, 0 <= w < 2 pi; 0 for (0, 0).
double fWinkel(double x, double y);
// Modulus and angle of (r1, w1) op (r2, w2) for op "+" or "-" (first minus second).
double fPolarBetrag(double r1, double w1, const QString& op, double r2, double w2);
double fPolarWinkel(double r1, double w1, const QString& op, double r2, double w2);

// A complex or vector value one of whose parts is more than 10^6 times the other in
// magnitude has the smaller part set to 0: first the real part is tested against the
// imaginary part, then the imaginary part against the possibly changed real part.
void KleinenTeilNullen(double& re, double& im);

}  // namespace velkor
