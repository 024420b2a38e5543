#pragma once
// The number-list analysis of the full edition: a list typed into the search line
// as "?=" and numbers becomes a text report in the working folder, shown in a viewer.
#include "numberlist/berichtteile.h"

namespace velkor {

class Velka;

// Hands the window its analysis: afterwards v.Zahlenanalyse(liste) reads the list
// (the search-line text after its "?=") and reports on it.
void RüsteZahlenanalyseAus(Velka& v);

// Reads v.zahlen.Zahlenliste into the value arrays; on a syntax error a message box and
// nothing else, otherwise the report follows (ZahlenlisteAuswerten).
void LiesZahlenliste(const Zahlenauswertung& v);

// Builds, writes and shows the report on the values read; on request deletes it again.
void ZahlenlisteAuswerten(const Zahlenauswertung& v);

// The whole report text, from the list to its closing line (without the file's last line end).
QString fZahlenbericht(const Zahlenauswertung& v);

// The report's file name for a list text: "Zahlen " + the list, "*" as "×", no blanks,
// at most 100 characters before ".txt", and nothing a file name cannot hold.
QString fZahlenberichtName(const QString& Zahlenliste);

}  // namespace velkor
