#pragma once
// Conversion of a result into a unit of the user's choice.
#include "engine/rechenkern.h"

namespace velkor {

// The value v in the computed unit u converted into the desired unit w, as mantissa-and-
// exponent text followed by w ("18*10^3km/h"). Sets WunschMassUnpassend; FehlerAnzahl is
// reset and, when the unit does not fit, left at 1.
QString fWunschGrösse(Rechenkern& k, double v, const QString& u, const QString& w);

// The same for temperature scales with offsets; "" when the units differ in dimension.
QString fWunschTemperatur(Rechenkern& k, double v, const QString& u, const QString& w);

// The text for a result box or component list in which the user typed a unit:
// number, one blank, unit. Stores a fitting unit as the component's desired unit.
QString fWunschResultatText(Rechenkern& k, const QString& text, int n, int komponente);

}  // namespace velkor
