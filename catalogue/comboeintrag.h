#pragma once
// Adding items to the grid lists.
#include "catalogue/katalogkern.h"

namespace velkor {

// Adds one item to the grid list of the code, with a marker item "Zeile n;"
// after every fifth entry since the list's head; the list then shows its first item.
void ComboEintrag(Katalogkern& k, const QString& titel, const QString& combopos);
// The same for a text without "|" or "chr(58)" and the list of its code (as fnCombo
// numbers it): added, counted and shown. Without zeigen the list is not asked to show
// its first item: a caller that filling it shows it already does so.
void ComboEintragIn(Katalogkern& k, int liste, const QString& text, bool zeigen = true);
// The same for the part of quelle from anfang on, länge characters long, which the
// list shares with quelle instead of copying it.
void ComboEintragIn(Katalogkern& k, int liste, const QString& quelle, qsizetype anfang, qsizetype länge,
                    bool zeigen = true);

// Opens a grid list with its head item: sets the current code, adds the item and
// restarts the entry count. Nothing is added for an empty code.
void ComboKopf(Katalogkern& k, const QString& code, const QString& eintrag);

// The list shows its first item as its text (a text change, no selection); nothing
// for an empty list, a list index below 0 or where no grid is attached.
void ZeigeErstenEintrag(Katalogkern& k, int liste);

// The text with every "," turned into a blank and runs of blanks shortened to one.
QString fKommasZuLeerzeichen(const QString& text);

}  // namespace velkor
