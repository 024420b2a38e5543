/*
 * Decides whether a new results-log line repeats the last one by comparing the two lines' text
 * from each one's second ";" on.
 */
#include "engine/istgebucht.h"

#include <algorithm>

namespace velkor {

namespace {

// Position of the second ";", or -1.
qsizetype fZweitesSemikolon(const QString& zeile) {
    const qsizetype erstes = zeile.indexOf(u';');
    return erstes < 0 ? -1 : zeile.indexOf(u';', erstes + 1);
}

}  // namespace

bool IstGebucht(const QString& letzteZeile, const QString& neueZeile) {
    const qsizetype alt = fZweitesSemikolon(letzteZeile);
    const qsizetype neu = fZweitesSemikolon(neueZeile);
    if (alt < 0 || neu < 0) return false;
    const QStringView neuerRest = QStringView(neueZeile).mid(neu);
    // begin() + 1 skips the ";" itself, so a tail of just ";" or ";" followed by blanks counts as
    // blank.
    const bool nurBlanks = std::all_of(neuerRest.begin() + 1, neuerRest.end(), [](QChar c) { return c == u' '; });
    // Both tails keep their ";": "a;b;5 m" and "c;d;5 m" each give ";5 m", so the new line counts
    // as already logged.
    return nurBlanks || QStringView(letzteZeile).mid(alt) == neuerRest;
}

}  // namespace velkor
