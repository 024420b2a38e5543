#pragma once
// Splitting of list texts: entries closed by "|", heads with "\\\" that open a
// grid list, and the fields of a definition entry.
#include "catalogue/katalogkern.h"

namespace velkor {

// The mark "\\\" between the code and the caption of a list's head ("1B\\\Längen-Einheiten|").
inline QString fKopfmarke() { return QStringLiteral("\\\\\\"); }

// Takes the first entry off one of the list texts of the kern and routes it to
// the grid. Afterwards k.listen.Listenzeile holds the entry, or "|" for a head.
void NimmKopfZeileAus(Katalogkern& k, QString& liste);

// The next field of k.listen.ZeilenRest up to the delimiter, without surrounding blanks;
// removes field and delimiter from k.listen.ZeilenRest and sets k.listen.TrennerGefunden.
QString fNimmKopfAusZeilenRest(Katalogkern& k, const QString& mitDelimiter);

}  // namespace velkor
