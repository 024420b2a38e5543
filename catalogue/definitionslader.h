#pragma once
// The loaders of the four catalogues: each builds its built-in list text, takes
// it apart entry by entry (every entry also lands in the grid) and parses every
// definition entry into the next catalogue row.
#include "catalogue/katalogkern.h"

namespace velkor {

enum class Katalogart { Vorsätze, Funktionen, Konstanten, Einheiten };

// Loads the catalogue from its list text as it stands in the kern (the list is
// consumed); the count starts at 0. False when a message or the capacity ended it.
bool LadeListe(Katalogkern& k, Katalogart art);

void LadeVorsätze(Katalogkern& k);
void LadeFunktionen(Katalogkern& k);
void LadeKonstanten(Katalogkern& k);
// Ends with the base dimensions and derived units when the whole list was loaded.
void LadeEinheiten(Katalogkern& k);

}  // namespace velkor
