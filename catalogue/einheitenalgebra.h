#pragma once
// Unit algebra: resolving unit names to base units, combining and raising unit expressions.
#include "catalogue/katalogkern.h"

namespace velkor {

// Resolves one unit name (with prefix) to base units, factor and offset into k.NormEinheit.
// A name ending in "sekunden" is handed back shortened to "...sekunde".
void FindeNormEinheit(Katalogkern& k, QString& name, QString& potenz);

// Combines two unit expressions for "*", "/", "+" or "-"; "" for an incompatible sum.
QString fVerkettung(Katalogkern& k, const QString& links, const QString& rechts, const QString& op);

// Raises a unit expression to a power given as number text.
QString fPotenziere(Katalogkern& k, const QString& ausdruck, const QString& potenz);

}  // namespace velkor
