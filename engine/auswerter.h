#pragma once
// The expression evaluator: reads the prepared formula text and computes on the three stacks.
#include "engine/rechenkern.h"

namespace velkor {

// Evaluates the prepared text, stores component 0 of line FormelNummer and shows it.
void AusdruckAuswerten(Rechenkern& k);

// The grammar rules; each starts with the current Symbol and leaves the first symbol
// after its phrase in Symbol.
void Ausdruck(Rechenkern& k);
void Term(Rechenkern& k);
void Faktor(Rechenkern& k);

}  // namespace velkor
