#pragma once
// A value written into a formula text: the general number text without exponent
// form, since the formula reader knows no exponent ("1E-05" would read as 1E minus 05).
#include <QString>

namespace velkor {

// 0.00001 gives "0.00001", 1.5E+20 gives "150000000000000000000"; at most 15 significant digits.
QString fFormelZahl(double wert);
// The same for a stored value text; an empty text stays empty.
QString fFormelZahl(const QString& werttext);

}  // namespace velkor
