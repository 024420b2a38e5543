#pragma once
// Suggestion of a named unit for a base expression, and its writing as a quotient.
#include "catalogue/katalogkern.h"

namespace velkor {

// "m*kg*s^-2" gives "N", "m^2*s^-2" gives "J/kg", "s^-1" gives "Hz".
QString fMassVorschlag(Katalogkern& k, const QString& ausdruck);

// Writes negative powers as divisors: "m*kg*s^-2" gives "m×kg/s^2" (display notation).
QString fMassAlsBruch(const QString& text);

}  // namespace velkor
