#pragma once
// Loading of every catalogue at start-up, in the fixed order.
#include "catalogue/katalogkern.h"

namespace velkor {

// Builds the list texts and loads prefixes, functions, constants, units, base
// dimensions and derived units, tables and models, filling the grid lists.
void LadeKataloge(Katalogkern& k);

}  // namespace velkor
