#pragma once
// Fits the text of a formula box to the box's width: the condition in display notation,
// the font made smaller point by point until the text fits (bold from the second font
// size down), and a short text's condition moved towards the right edge.
#include "engine/rechenkern.h"
#include <QString>

namespace velkor {

// The fitted text for the formula box of a line (zeile: what the line shows, its box
// Formelbreite twips wide), measured with the services in the font sizes of the display
// settings; the box's font size and weight go into zeile. The caller trims the result and
// writes it into the box.
QString fPasseFormelBreiteAn(Dienste& dienste, const Anzeigeeinstellungen& anzeige, const QString& text,
                             Zeilenanzeige& zeile);

}  // namespace velkor
