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
// LadeFormeln at start-up, with the models read but not yet turned into list text: every
// model list gets its head now and shows what it shows after LadeFormeln; its further
// items, the model list text and the models' part of the search text are built when
// first needed (StelleModelleBereit, or the grid asking a list for its items). A grid
// list costs nothing before it is opened, however many models the files hold.
void LadeFormelnBeimStart(Katalogkern& k);
// FormelnListe, GesammelteModelle, the models' part of Suchtext, Modellnummer, Stand6A,
// ComboposAktuell and EintragZähler as LadeFormeln leaves them, from what
// LadeFormelnBeimStart read; nothing when that is done or there is nothing left.
void StelleModelleBereit(Katalogkern& k);
// Model file 6A read anew after the program appended to it: FormelnListe becomes the
// list text of 6A alone, the 6A part of Suchtext that list text, its grid list holds
// its models as if filled anew, and Modellnummer is the number of its last model.
// With nurAngehängt (6A was, before the append, as its last reading saw it) only the
// lines appended since are read.
void LiesModelle6ANeu(Katalogkern& k, bool nurAngehängt);

}  // namespace velkor
