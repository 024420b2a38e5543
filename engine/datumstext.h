#pragma once
// Dates and times typed in loose forms, normalised to "dd.mm.yyyy hh:mm:ss".
#include "engine/rechenkern.h"

namespace velkor {

// The normalised text, or "" after an error that stops the conversion;
// k.anzeige.DatumFehlerAnzahl counts the date errors (0 for a valid date).
QString fNormiereDatum(Rechenkern& k, const QString& text);

// Counts one date error and reports message 164.
void DatumFehler(Rechenkern& k, const QString& text);

}  // namespace velkor
