#pragma once
// The unit step of the evaluator beside every value step, on the unit stack Massstapel.
#include "engine/rechenkern.h"

namespace velkor {

// op: a unit name (optionally "^" and an integer exponent), "1" for a number without unit,
// "+", "-", "*", "/", or "^" followed by the exponent's value text. A unit name is resolved,
// the value on top of the value stack scaled into base units and the base expression pushed;
// op then holds that base expression.
void RechneMass(Rechenkern& k, QString& op);

}  // namespace velkor
