#pragma once
// Adding items to the grid lists.
#include "catalogue/katalogkern.h"

namespace velkor {

// Adds one item to the grid list of the code, with a marker item "Zeile n;"
// after every fifth entry since the list's head; the list then shows its first item.
void ComboEintrag(Katalogkern& k, const QString& titel, const QString& combopos);
// The same for a text without "|" or "chr(58)" and the list of its code (nullptr
// where no window is attached): added, counted and shown. Without zeigen the list is
// not asked to show its first item: a caller that filling it shows it already does so.
void ComboEintragIn(Katalogkern& k, Kombifeld* liste, const QString& text, bool zeigen = true);
// The same for the part of quelle from anfang on, länge characters long, which the
// list shares with quelle instead of copying it.
void ComboEintragIn(Katalogkern& k, Kombifeld* liste, const QString& quelle, qsizetype anfang, qsizetype länge,
                    bool zeigen = true);

// Opens a grid list with its head item: sets the current code, adds the item and
// restarts the entry count. Nothing is added for an empty code.
void ComboKopf(Katalogkern& k, const QString& code, const QString& eintrag);

// Shows the first item as the text of the list (a text change, no selection);
// nothing for a missing or empty list.
void ZeigeErstenEintrag(Kombifeld* liste);

// The text with every "," turned into a blank and runs of blanks shortened to one.
QString fKommasZuLeerzeichen(const QString& text);

}  // namespace velkor
