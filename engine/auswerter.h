#pragma once
// The expression evaluator: reads the prepared formula text and computes on the three stacks.
#include "engine/rechenkern.h"

namespace velkor {

// Evaluates the prepared text, stores component 0 of line FormelNummer and shows it.
void AusdruckAuswerten(Rechenkern& k);

}  // namespace velkor
