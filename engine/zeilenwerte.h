#pragma once
// Initial values of lines ("~0~" in the head) and the save area of one line's values.
#include "engine/rechenkern.h"

namespace velkor {

// The text holds what an initial value needs: an "=" and a "~" (or the small tilde).
bool fKannAnfangswertHaben(const QString& text);
// The initial value between two "~" before the first "=", blanks removed, or "".
QString fAnfangsmass(Rechenkern& k, const QString& text);
// Gives line n, whose formula text is Formeltext, its initial value when it has no value
// yet. The evaluation writes what line n shows into anzeige, when one is given, else into
// the display of the line being evaluated.
void InitialisiereResultat(Rechenkern& k, int n, const QString& Formeltext, Zeilenanzeige* anzeige = nullptr);
// Flag -1 saves the four components of line n, any other flag puts them back.
void SichereZeilenWerte(Zeilentabellen& zeilen, Zeilenauswertung& auswertung, int flag, int n);
// True, after message 328 naming "§" and the line, when line n is red from a failed
// evaluation: its stored value is not that line's result and must not be read as one.
bool fBezugAufFehlerhafteZeile(Rechenkern& k, const QString& routine, int n);

}  // namespace velkor
