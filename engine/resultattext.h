#pragma once
// Display text of a stored line result.
#include "engine/rechenkern.h"

namespace velkor {

QString fResultatText(Rechenkern& k, int zeile, int komponente);

}  // namespace velkor
