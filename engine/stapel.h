#pragma once
// Pushing onto the three evaluation stacks. Each holds at most 20 pending entries
// above its bottom entry 0; a push beyond that is reported and leaves the stack as it was.
#include "engine/rechenkern.h"

namespace velkor {

inline constexpr int StapelTiefe = StapelPlätze - 1;
inline constexpr int MeldungStapelüberlauf = 325;
// Counted error for a value that is no longer a finite number (an overflow).
inline constexpr int MeldungZahlenüberlauf = 326;

// Push onto Wertstapel, Imaginärstapel or Massstapel; false (and message 325 under the
// name of the calling routine) when the stack is full.
bool fLegeWert(Rechenkern& k, const Stapelwert& wert, const QString& routine);
bool fLegeImaginärwert(Rechenkern& k, const Stapelwert& wert, const QString& routine);
bool fLegeMass(Rechenkern& k, const QString& mass, const QString& routine);

// The general number text of a computed value; a value that is not finite is reported
// (message 326 under the routine's name) and gives "1", so that the stacks stay consistent.
QString fWertText(Rechenkern& k, double wert, const QString& routine);
// The same as a stack entry: the value its text reads as, the text written when it is read.
Stapelwert fGerechneterWert(Rechenkern& k, double wert, const QString& routine);

}  // namespace velkor
