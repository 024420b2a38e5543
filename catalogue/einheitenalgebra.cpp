#include "catalogue/einheitenalgebra.h"

namespace velkor {

void FindeNormEinheit(Katalogkern&, QString&, QString&) {}
QString fVerkettung(Katalogkern&, const QString&, const QString&, const QString&) { return {}; }
QString fPotenziere(Katalogkern&, const QString&, const QString&) { return {}; }

}  // namespace velkor
