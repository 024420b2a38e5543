#pragma once
// Line labels: sheet form "§3, " and file form "§03) ", two-digit references,
// the line number of a label, and renumbering all formula lines.
#include "engine/rechenkern.h"

namespace velkor {

// Flag 1: every one-digit reference "§d" becomes "§0d"; flag 0: "§00".."§09" back to "§0".."§9".
QString fVariablenNummern(const QString& text, int flag);
// Converts the head before the first "=": flag -1 sheet form to file form, flag 0 back.
QString fZeilenKopfForm(const QString& text, int flag);
// Line number of the label without leading zeros, "a"/"b" for the date labels, or "".
QString fZeilenVariable(const QString& text);
// What renumbering gives the window: the rewritten texts of the 28 formula boxes and the
// lines to be marked red (a reference without a line). Without Geschrieben (a label
// beyond line 27, message 192) nothing is rewritten and only that line is red.
struct Neunummerierung {
    Formeltexte Formeln;
    std::array<bool, ZeilenAnzahl> Rot{};
    bool Geschrieben = false;
};
// Gives every formula line the label of its row and renumbers all references; Formeln
// are the texts of the 28 formula boxes. The new order is built in the line evaluation's
// NeueReihenfolge; errors are reported through the catalogue's reporter.
Neunummerierung KernNeueFormelReihenfolge(Katalogkern& k, Zeilenauswertung& auswertung, const Formeltexte& Formeln);

}  // namespace velkor
