#pragma once
// Table files (Definitionen/Kennwerte, codes 1E to 5G) and model files
// (Definitionen/Modelle, codes 6A to 6G) and their reading into list text.
#include "catalogue/katalogkern.h"

namespace velkor {

// The fixed name of the model file 6A, to which saved models are appended.
QString fModelldatei6A();
QString fModellordner(const Katalogkern& k);
QString fKennwertordner(const Katalogkern& k);

// With a code: the file name stored for it (possibly ""). With "": scans both
// folders, fills k.dateien.DefinitionsDateien and returns "".
QString fDefinitionsDatei(Katalogkern& k, const QString& code);

// The list text of the file of that code, with its head; "" when there is none.
// Model heads are numbered on the way.
QString fLiesDefinitionsDatei(Katalogkern& k, const QString& code);

// The next model number ("" gives "1", "7" gives "8"); message 187 and "" for a
// number that is not made of digits.
QString fFolgeModell(Katalogkern& k, const QString& nummer);

}  // namespace velkor
