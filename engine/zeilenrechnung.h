#pragma once
// The evaluation of one formula line: the line's formula text and what its boxes show in,
// the stored values and what the boxes are to show out. Part formulas of the line (sides
// of a condition, substitute groups, initial values, parts of literals, operands of the
// complex lexer) are evaluated the same way, as the line's formula, and write the same
// display record.
#include "engine/rechenkern.h"

namespace velkor {

// Enter's judgement of the line a run ended on: white (the menu colour for a text ending
// with its first "=") and open without errors, red and locked with; an empty formula box
// locks its result box.
struct Zeilenurteil {
    Farbe Formelfarbe = FarbeWeiss;
    bool ResultatGesperrt = false;
};

// What the evaluation of line n leaves the window to show.
struct Zeilenlauf {
    Zeilenanzeige Anzeige;          // the boxes of line n
    qint16 Zeile = 0;               // n, or 27 when a false plain condition ended the run
    int GeleertAb = ZeilenAnzahl;   // the lines from here on are emptied (Anzeigesatz)
    // After Enter: the judgement of line Zeile, which Anzeige holds already when Zeile is n.
    Zeilenurteil Urteil;
};

// Line nIndex evaluated with its formula text, anzeige being what its boxes show now. A
// negative nIndex resets one computation instead (the lines as written are forgotten,
// except in a complex run, and so is the kept condition).
Zeilenlauf KernRechneFormel(Rechenkern& k, qint16 nIndex, const QString& formel, Zeilenanzeige anzeige);

// A part formula of line n evaluated as the line's formula, into the display of the line
// being evaluated; may set nIndex to 27 (false plain condition).
void RechneTeilformel(Rechenkern& k, qint16& nIndex, const QString& Teilformel);

// Enter in the formula box of line n: errors reset, the initial value, the reset of one
// computation, the evaluation, and the line the run ended on judged red or white.
// letzteFormel is the formula box text of line 27, on which a false plain condition ends
// the run; its judgement comes back in Urteil.
Zeilenlauf KernZeilenEnter(Rechenkern& k, int n, const QString& formel, Zeilenanzeige anzeige, const QString& letzteFormel);

// The same Enter steps for an operand of the complex lexer as line n's formula, into the
// display of the line being evaluated; the operand is judged by its prepared text.
void OperandEnter(Rechenkern& k, int n, const QString& Operand);

}  // namespace velkor
