#pragma once
// Line references replaced by line values, and ranges "<§n…m>".
#include "engine/rechenkern.h"

namespace velkor {

// True when the formula holds a bracketed line reference such as "(§3)".
bool fIstVariablenKlammer(const QString& text);
// The same, and also true when a reference inside brackets (not those of a function call)
// names a line with an imaginary part: "(2m-§0)" must take both parts of a complex line 0.
bool fIstVariablenKlammer(const Rechenkern& k, const QString& text);
// The references that the bracket form needs as values (to a complex line, or with the
// imaginary mark "!") replaced by the value texts of their lines; every other reference
// is left for the evaluator. "" after a message.
QString fSetzeVariablenTeileInFormel(Rechenkern& k, int n, const QString& text);
// The text with its first range expanded, or unchanged.
QString fVonBisSumme(const QString& text);

}  // namespace velkor
