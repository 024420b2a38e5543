#pragma once
// Display text of a stored line result.
#include "engine/rechenkern.h"

namespace velkor {

// The display text of line zeile, component komponente: number, blank, unit with prefix,
// blank ("12.35 kN "); or the text of a desired unit, "hms", "gms" or "prim".
QString fResultatText(Rechenkern& k, int zeile, int komponente);

// The unit part of a text that starts with a number: "123.5*10^3 km" gives "km".
QString fRestMass(const QString& text);

}  // namespace velkor
