#pragma once
// A value written into a formula text: the general number text without exponent
// form, since the formula reader knows no exponent ("1E-05" would read as 1E minus 05).
#include <QString>

namespace velkor {

// 0.00001 gives "0.00001", 1.5E+20 gives "150000000000000000000". As many significant
// digits as the value needs to be read back as the same number (at most 17), so that
// a value put into a formula keeps its precision also when it is tiny (1.602176487E-19).
QString fFormelZahl(double wert);
// The same for a stored value text; an empty text stays empty.
QString fFormelZahl(const QString& werttext);

// The shortest text that reads back as the same number, with a small "e" before an
// exponent ("4.330127018922194e-12"), never "-0"; "" for a value that is not finite.
QString fGenaueZahl(double wert);

}  // namespace velkor
