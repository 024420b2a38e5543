#include "catalogue/kataloglader.h"

namespace velkor {

void LadeKataloge(Katalogkern&) {}

}  // namespace velkor
