#pragma once
// Preparation of the formula text of line FormelNummer for the evaluator.
#include "engine/rechenkern.h"

namespace velkor {

// Reads the formula box of line FormelNummer, prepares its text, resets reader and stacks.
void NormiereFormeltext(Rechenkern& k);

}  // namespace velkor
