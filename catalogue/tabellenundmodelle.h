#pragma once
// The table lists (1E to 5G) and model lists (6A to 6G) of the catalogue grid.
#include "catalogue/definitionsdateien.h"
#include "catalogue/katalogkern.h"

namespace velkor {

// k.listen.TabellenListe := the list texts of 1E to 5G, row by row; appended to the search text.
void LadeTabellenListe(Katalogkern& k);
// k.listen.FormelnListe := the models gathered so far followed by the list texts of 6A to 6G.
// With enden, the ends of its entries when none were gathered before (else none).
void LadeFormelnListe(Katalogkern& k, Eintragsenden* enden = nullptr);
// Fill the grid lists from the list texts, which stay unchanged.
void LadeTabellen(Katalogkern& k);
void LadeFormeln(Katalogkern& k);
// Model file 6A read anew after the program appended to it: FormelnListe becomes the
// list text of 6A alone, the 6A part of Suchtext that list text, its grid list holds
// its models as if filled anew, and Modellnummer is the number of its last model.
// With nurAngehängt (6A was, before the append, as its last reading saw it) only the
// lines appended since are read.
void LiesModelle6ANeu(Katalogkern& k, bool nurAngehängt);

}  // namespace velkor
