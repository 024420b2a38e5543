#pragma once
// Choice of the engineering prefix that gives the shortest display of a value with its unit.
#include "engine/rechenkern.h"

#include <optional>

namespace velkor {

// Number, one blank and the unit with the chosen prefix: "12.35*10^3" with "N" gives
// "12.35 kN". The value text is rewritten with "e" in place of "*10^". A prefix on a
// factor with a fractional power scales the unrounded value (the value of the text
// when none is given) and rounds it to the digits of the display. A power beyond the
// prefix table ("5 e27 m") is offered only where the text reads back as its value;
// where no factor can take one, the unit is shown without a prefix ("4.02e+62 kg^2").
QString fWertMitVorsatz(Rechenkern& k, QString& wert, const QString& einheit,
                        std::optional<double> ungerundet = std::nullopt);

// The prefix symbol of a power of ten written "10^3" or "e3": "k"; "10^0" gives "";
// a power beyond the prefix table gives "e27".
QString fVorsatzSymbol(Katalogkern& k, const QString& potenz);

// The first factor of a unit text ("m" of "m/s", "kg^2" of "×kg^2×m"), a piece of it.
QStringView fErsterFaktor(QStringView text);

}  // namespace velkor
