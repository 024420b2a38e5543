#pragma once
// The results log "VELKOR_Resultate.csv": one line per calculation of a whole sheet
// that carries a confirmed title; Bilanzo reads it.
#include "engine/rechenkern.h"

namespace velkor {

// File name of the log in the working folder.
QString fProtokollName();
// Header line: "Rechenzeitpunkt;Modell-Titel;Formel_0;Masszahl_0;Einheit_0;...;Einheit_27;".
QString fProtokollKopf();

// Start-up: creates the log when missing, keeps its last line in LetzteProtokollZeile
// and, when the file is shorter than 10 bytes, appends the header (which then is the
// last line).
void LegeProtokollAn(Rechenkern& k);

// The 84 fields of the 28 lines (from the third field on), as the log writes them: the
// formula texts are the window's, the values and units the lines', and the units are
// named through the catalogue.
QString fProtokollZeilenfelder(Katalogkern& k, const Zeilentabellen& zeilen, const Protokollzustand& protokoll,
                               const Formeltexte& Formeln);

// Appends the line of this calculation: titel is the text of the title box, and
// titelUnbestätigt tells that it is still yellow (edited, not confirmed with Enter).
// Nothing is written for an empty, unconfirmed or "§" title, nor for a line that
// repeats the last one in everything but time and title. Formeln are the texts of the
// formula boxes.
void ErgebnisProtokoll(Rechenkern& k, const Formeltexte& Formeln, const QString& titel, bool titelUnbestätigt);

}  // namespace velkor
