#pragma once
// Currency units from the rate file "Kurse.csv" in the working folder.
#include "catalogue/katalogkern.h"

namespace velkor {

// Fills k.dateien.Währungseinheiten (franc, rappen and one unit per rate line) and
// k.dateien.Kursdatum (date of the first rate line). A missing file means no rates and is
// left missing. A rate line whose code is not three capital letters, or is a name the
// catalogue already gives to a unit or constant, is skipped without a message. Rate
// lines beyond the room of the unit table are left out and reported.
void fDevisenkursEinheiten(Katalogkern& k);

// The factor to the franc for a rate text (units of the currency per franc):
// 1/rate rounded to 8 decimals, "99999999" for a rate that is no positive number.
QString fKursFaktor(const QString& kurs);

}  // namespace velkor
