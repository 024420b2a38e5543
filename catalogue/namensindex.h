#pragma once
// The name index of the catalogues: where a unit or constant name stands, looked up
// instead of searched row by row.
#include "catalogue/katalogkern.h"

namespace velkor {

// The row of the first unit whose name, with its "¦" marks removed, or one of whose
// symbols is the name; 0 when there is none.
int fEinheitenZeile(Katalogkern& k, const QString& name);

// The row of the first constant whose long name or one of whose symbols, in lower case,
// is gesucht (a lower-case name in angle brackets, "<pi>"); 0 when there is none.
int fKonstantenZeile(Katalogkern& k, const QString& gesucht);

}  // namespace velkor
