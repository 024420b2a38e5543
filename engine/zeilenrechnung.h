#pragma once
// The evaluation of one formula line: the line's formula text and what its boxes show in,
// the stored values and what the boxes are to show out. Part formulas of the line (sides
// of a condition, substitute groups, initial values, parts of literals, operands of the
// complex lexer) are evaluated the same way, as the line's formula, and write the same
// display record.
#include "engine/rechenkern.h"

namespace velkor {

// What the evaluation of line n leaves the window to show.
struct Zeilenlauf {
    Zeilenanzeige Anzeige;          // the boxes of line n
    qint16 Zeile = 0;               // n, or 27 when a false plain condition ended the run
    int GeleertAb = ZeilenAnzahl;   // the lines from here on are emptied (Anzeigesatz)
};

// Line nIndex evaluated with its formula text, anzeige being what its boxes show now. A
// negative nIndex resets one computation instead (the lines as written are forgotten,
// except in a complex run, and so is the kept condition).
Zeilenlauf RechneFormel(Rechenkern& k, qint16 nIndex, const QString& formel, Zeilenanzeige anzeige);

// A part formula of line n evaluated as the line's formula, into the display of the line
// being evaluated; may set nIndex to 27 (false plain condition).
void RechneTeilformel(Rechenkern& k, qint16& nIndex, const QString& Teilformel);

// The Enter handling of line n for an operand of the complex lexer as the line's formula:
// errors reset, the initial value, the reset of one computation, the evaluation, and the
// formula box's colour and the result box's lock judged by the prepared operand.
void OperandEnter(Rechenkern& k, int n, const QString& Operand);

}  // namespace velkor
