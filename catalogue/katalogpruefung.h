#pragma once
// The developer's consistency checks of the loaded catalogues. They change no
// catalogue (apart from putting the base dimensions into a reference order) and
// show nothing; their findings go to k.dateien.Prüfbefunde. The start-up runs them only
// in a build with VELKOR_KATALOGPRUEFUNG.
#include "catalogue/katalogkern.h"

namespace velkor {

void Prüfungen(Katalogkern& k);
void PrüfeVorsätze(Katalogkern& k);
void PrüfeKonstanten(Katalogkern& k);
void PrüfeFunktionen(Katalogkern& k);
// Every unit combined with the prefix (name or symbol; "" for the bare units),
// compared with every name and symbol of every unit.
void PrüfeEinheiten(Katalogkern& k, const QString& vorsatz);
void PrüfeBasisDimensionen(Katalogkern& k);
void PrüfeKombiEinheiten(Katalogkern& k);
QString fSymbolInzidenzen();
QString fUndefinierteSymbole();

}  // namespace velkor
