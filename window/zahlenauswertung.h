#pragma once
// The window's side of the number-list analysis: the view the analysis works on, taken
// from the window's controls, and the analysis handed to the window.
#include "window/zahlenliste.h"

#include <functional>

namespace velkor {

class Velka;
class Textfeld;
class Kombifeld;

// The analysis's view of the window's number-list state and of the controls it reads:
// the digits box, the grid list at 1A (whose text it reads and in which it shows the
// order found) and the search line. Either list may be missing (nullptr).
Zahlenauswertung fZahlenauswertung(Zahlenlistenstand& zahlen, Rechenkern& kern, const Textfeld& TextboxStellen,
                                   Kombifeld* Dimensionsliste, const QString& ComboGrundText,
                                   const Kombifeld* Suchzeile);

// Hands the window an analysis: afterwards v.Zahlenanalyse(liste) sets the window's list
// (the search-line text after its "?=") and hands lies the view of the window.
void VerbindeZahlenanalyse(Velka& v, std::function<void(const Zahlenauswertung&)> lies);

}  // namespace velkor
