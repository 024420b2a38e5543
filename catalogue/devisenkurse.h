#pragma once
// Currency units from the rate file "Kurse.csv" in the working folder.
#include "catalogue/katalogkern.h"

#include <optional>

namespace velkor {

// Fills k.dateien.Währungseinheiten (franc, rappen and one unit per rate line) and
// k.dateien.Kursdatum (date of the first rate line that gives a unit). A missing file
// means no rates and is left missing. A rate line whose code is not three capital
// letters, or is a name the catalogue already gives to a unit or constant, is skipped
// without a message. A rate line without a usable rate gives no unit; such codes are
// named in one information message. Rate lines beyond the room of the unit table are
// left out and reported.
void fDevisenkursEinheiten(Katalogkern& k);

// The factor to the franc for a rate text (units of the currency per franc, "'" as
// thousands mark): 1/rate with 15 significant digits. None for a rate that is not one
// positive finite number, or whose inverse is not a positive finite number either.
std::optional<QString> fKursFaktor(const QString& kurs);

}  // namespace velkor
