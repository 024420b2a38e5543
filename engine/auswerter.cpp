#include "engine/auswerter.h"

namespace velkor {

void AusdruckAuswerten(Rechenkern&) {}

}  // namespace velkor
