#pragma once
// The built-in functions and constants of the formula language.
#include "engine/rechenkern.h"

namespace velkor {

// Replaces the argument on top of the value stack by the value of the function in row
// `row` of Funktionen and checks and normalises the argument's unit on top of the unit stack.
void RechneFunktionsWert(Rechenkern& k, int row);
// Pushes the value and the unit of the constant in row `row` of Konstanten.
void RechneKonstantenWert(Rechenkern& k, int row);

}  // namespace velkor
