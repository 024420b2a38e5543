#pragma once
// Enter in the result box of a line: shows the line's result in the unit typed there.
#include "engine/rechenkern.h"

namespace velkor {

// Called by the window for Enter in the unlocked result box of line n, with the text
// typed there.
void ResultatboxEnter(Rechenkern& k, int n, const QString& resultattext);

}  // namespace velkor
