#pragma once
// Complex literals in angle brackets and the desired unit written in a line's head.
// A polar literal joins radius and angle by "\_" ("<5m\_30°>"), a normal literal the x
// and y parts by "¦" ("<3m¦4m>"); both are rewritten into the bracket form of the
// complex lexer, "(x u+!y u)", with the parts evaluated in the same line.
#include "engine/rechenkern.h"
#include <QString>

namespace velkor {

// Position (1-based) of the "<" (seite -1, looking left) or ">" (seite 0, looking right)
// that encloses the operator at position p (1-based), or 0 when there is none.
// Reports under "nRandStelle".
int nRandStelle(Rechenkern& k, int seite, const QString& text, int p);

// The text with every polar and normal literal rewritten into bracket form; the text
// unchanged when it has none, when a literal has no enclosing brackets, or when a
// literal could not be rewritten without errors. Reports under "fFormLexer".
QString fFormLexer(Rechenkern& k, const QString& text, int zeile);

// The desired unit between the first two "¨" before the first "=", in internal
// notation; "" when there is none or when it is "1".
QString fWunschEinheit(Rechenkern& k, const QString& text);

}  // namespace velkor
