#pragma once
// Substitute formulas: bracketed exponents and function parameters evaluated first.
#include "engine/rechenkern.h"

namespace velkor {

// Number of exponent groups collected into ExponentAusdrücke.
int fSammleExponenten(Rechenkern& k, const QString& text);
// Number of parameter groups collected into TeilAusdrücke.
int fSammleParameter(Rechenkern& k, const QString& text);
// The text with its groups replaced by their values, blanks removed, internal notation; "" after 319.
QString fErsatzFormel(Rechenkern& k, const QString& text, int n);
// "×" before a unit becomes "•".
QString fKreuzZuPunkt(const QString& text);

}  // namespace velkor
