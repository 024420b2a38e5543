#pragma once
// Preparation of the formula text of line FormelNummer for the evaluator.
#include "engine/rechenkern.h"

namespace velkor {

// Reads the formula box of line FormelNummer, prepares its text, resets reader and stacks.
void NormiereFormeltext(Rechenkern& k, const QString& Formeltext);

// Writes "+" between the parts of a degree, minute and second chain ("12°30'15''" -> "12°+30'+15''").
QString fSexagesimalPlus(const QString& text);
// Inserts the "*" of implicit multiplications ("2(3)" -> "2*(3)", "m§3" -> "m*§3").
QString fSetzeMalZeichen(const QString& text);
// Puts a "1" before every unit name that follows no number ("7m/s*A" -> "7m/1s*1A").
QString fEinerEinheiten(const QString& text);
// Checks the pairing of ( ) [ ] { } < > and reports the first fault.
void PrüfeKlammerung(Katalogkern& k, const QString& text);

}  // namespace velkor
