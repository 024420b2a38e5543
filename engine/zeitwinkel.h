#pragma once
// The time display "hms", the angle display "gms" and the normalising of angles.
#include "engine/rechenkern.h"

namespace velkor {

// A time in seconds as years, weeks, days, hours, minutes and seconds: 100000 gives
// "1d+03h+46i+40s". A unit other than "s" reports 314; the text is built all the same.
QString hms(Katalogkern& k, const QString& wert, const QString& einheit);

// An angle in radians as degrees, minutes and seconds: 1 gives "57°+17'+44.806''".
// A unit other than "" or "1" reports 315.
QString gms(Katalogkern& k, const QString& wert, const QString& einheit);

// The angle brought into -pi..pi (the negative real axis is +pi) and rounded to 9 places;
// modus "°" gives it in degrees followed by " °".
QString fWinkelNormiert(const QString& modus, double x);
// The angle brought into the range from -pi to pi, not rounded; -pi itself becomes +pi.
double fWinkelImBereich(double x);

}  // namespace velkor
