#pragma once
// The nine base dimensions and the four tables of coherent derived units, taken
// from the loaded unit catalogue.
#include "catalogue/katalogkern.h"

namespace velkor {

// Base dimensions: units that are their own base expression, in catalogue order.
// Derived units: units with prefixes and the factor "1" whose base expression no
// earlier unit has claimed, to the powers 1, -1, 2 and -2.
void LadeBasisDimensionenUndKombiEinheiten(Katalogkern& k);

}  // namespace velkor
