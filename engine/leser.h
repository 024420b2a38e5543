#pragma once
// The symbol reader of the evaluator: one character at a time, with one character of look-ahead.
#include "engine/rechenkern.h"

namespace velkor {

// The current symbol is the character c.
inline bool fSymbolIst(const Rechenkern& k, char16_t c) {
    const QString& s = k.melder.Symbol;
    return s.size() == 1 && s.front() == QChar(c);
}

// Empties one of the reader's texts, which are written anew every line: its storage is
// kept where no other text shares it.
inline void Leere(QString& t) {
    if (t.isDetached()) t.truncate(0);
    else t.clear();
}

// Advances by one character: Symbol, Folgezeichen, GelesenerText and the two class flags.
void LiesSymbol(Rechenkern& k);

// Reads a number literal (digits and points, optionally "e", a sign and digits) into BetragText.
// The first symbol is always taken, which is how a sign "-" or a "§" gets in.
void LiesBetrag(Rechenkern& k);

// Reads a line reference after "§" into IndexText: "0" to "27", optionally "." and a component
// letter, "28" for §a and "29" for §b. False when no valid reference was read (reported).
bool LiesParagraphIndex(Rechenkern& k);

// Reads a name with an optional power ("m", "m^2", "s^-1") into NamenText.
void LiesNamen(Rechenkern& k);

}  // namespace velkor
