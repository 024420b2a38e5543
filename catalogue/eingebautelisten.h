#pragma once
// The built-in definition lists of prefixes, functions, constants and units.
// The texts are kept as data in one source file each; the routines here build
// the list texts from them for the loaders and the search text.
#include "catalogue/katalogkern.h"

namespace velkor {

// The list texts as the program carries them (entries closed by "|", nothing between).
QString fVorsätzeListenText();
QString fFunktionenListenText();
QString fKonstantenListenText();
QString fEinheitenVorGeld();           // unit entries up to the steradian
QString fEingebauteGeldeinheiten();    // franc and rappen
QString fEinheitenNachGeld();          // unit entries from the length units on

// Number of definition entries of the built-in unit list without the money units.
int fAnzahlEingebauteEinheiten();

// Turns a list kept in the source (one entry per line) into its list text.
QString fListeAusQuelle(const char* quelle);

// Set the list text to the full built-in list and append it to the search text.
void LadeVorsätzeListe(Katalogkern& k);
void LadeFunktionenListe(Katalogkern& k);
void LadeKonstantenListe(Katalogkern& k);
// The currency units take the place of franc and rappen when the rate file gave
// any; otherwise the rate date is "unbekannt".
void LadeEinheitenListe(Katalogkern& k);

}  // namespace velkor
