#pragma once
// The value step of the evaluator on the value stack or, for an imaginary part, the imaginary stack.
#include "engine/rechenkern.h"

namespace velkor {

// A text of more than one character or a single digit is a value and is pushed; any other
// single character is an operator applied to the two top entries (+ - * / ^).
void RechneWert(Rechenkern& k, const QString& text);

// Pushes a computed value, the same as RechneWert with its general number text, without
// writing the text.
void RechneZahl(Rechenkern& k, double zahl);

// Multiplies the top value by a computed value: the same as RechneZahl followed by
// RechneWert with "*", without the detour over the stack's operator step.
void RechneMalZahl(Rechenkern& k, double zahl);
// The same for a value read from a plain number text (fEinfacheZahl), which needs no rounding.
void RechneMalGelesenerZahl(Rechenkern& k, double zahl);

}  // namespace velkor
