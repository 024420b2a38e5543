#pragma once
// Choice of the engineering prefix that gives the shortest display of a value with its unit.
#include "engine/rechenkern.h"

namespace velkor {

// Number, one blank and the unit with the chosen prefix: "12.35*10^3" with "N" gives
// "12.35 kN". The value text is rewritten with "e" in place of "*10^".
QString fWertMitVorsatz(Katalogkern& k, QString& wert, const QString& einheit);

// The prefix symbol of a power of ten written "10^3" or "e3": "k"; "10^0" gives "";
// a power beyond the prefix table gives "e27".
QString fVorsatzSymbol(Katalogkern& k, const QString& potenz);

// The first factor of a unit text ("m" of "m/s", "kg^2" of "×kg^2×m").
QString fErsterFaktor(const QString& text);

}  // namespace velkor
