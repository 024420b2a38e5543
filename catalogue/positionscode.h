#pragma once
// Position codes of the catalogue grid: a digit "1" to "6" (screen column) and a
// letter "A" to "G" (screen row); index = (letter - 1) * 6 + (digit - 1).
#include "catalogue/katalogkern.h"

namespace velkor {

// Index 0 to 41 of a code; an empty code counts as "1A". An invalid code is
// announced in a message box and gives -1, which callers ignore.
int fnCombo(Katalogkern& k, const QString& code);

// Code of an index; an index outside 0 to 41 is announced and gives "".
QString fnCombopos(Katalogkern& k, int index);

}  // namespace velkor
