#pragma once
// Whether a new line of the results log repeats the last one.
#include <QString>

namespace velkor {

// True when the fields after the time and the title (from the second ";" on) are the same
// in both lines, or when the new line has nothing but blanks there; false when either line
// has fewer than two ";". A calculation that changed nothing is so logged once.
bool IstGebucht(const QString& letzteZeile, const QString& neueZeile);

}  // namespace velkor
