#pragma once
// Conditions behind a formula: "… @ §3 › 2 m & ¬§4 = 0".
#include "engine/rechenkern.h"

namespace velkor {

// Truth of a condition text (beginning with "@" or "@¨") evaluated in line n.
bool fBedingungenAuswerten(Rechenkern& k, const QString& text, int n);
// "1", "0" or "" after a message, for one comparison evaluated in line n.
QString fBedingungsWert(Rechenkern& k, QString& text, int n);
// Truth of a truth string such as "1&0®1".
bool fWahrheitsWert(const QString& s);
// Flag nonzero saves the whole state of line n (its values, desired unit and condition,
// and what it shows), flag 0 puts it back.
void SichereZeilenZustand(Zeilentabellen& zeilen, Zeilenauswertung& auswertung, Zeilenanzeige& anzeige, int flag,
                          int n);

}  // namespace velkor
