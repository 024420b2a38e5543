#include "engine/normierung.h"

namespace velkor {

void NormiereFormeltext(Rechenkern&) {}

}  // namespace velkor
