#pragma once
// The one reporter of the main program and its messages file
// "Definitionen/Aufmachung/VELKOR_Meldungen.txt", which the user may reword.
#include "catalogue/katalogkern.h"

namespace velkor {

// Reports one message. A name beginning with "™" marks an information that is not counted.
void MeldeFehler(Katalogkern& k, const QString& name, int nummer, const QString& text);
// The whole line of the messages file for that number, or "".
QString fMeldungsZeile(const Katalogkern& k, int nummer);
// Appends the line for that number unless the file has one.
void NotiereMeldung(const Katalogkern& k, int nummer, const QString& text);
// A file that could not be written (and is left as it was): information 327 naming
// the file. It is shown whatever the running computation has counted, since the
// user must learn that a result, booking or model was not kept.
void MeldeSchreibfehler(Katalogkern& k, const QString& datei);
// A file that no program could show (the desktop's opener found none or failed):
// information 329 naming the file, which stays where it is. Shown apart from the
// running computation like 327; it may come at any later moment.
void MeldeAnzeigefehler(Katalogkern& k, const QString& datei);
// Path of the messages file.
QString fMeldungsdatei(const Katalogkern& k);
// The variable part of a message text: the separator "¸" and the text in « »; the
// wording before the separator is the one the messages file may reword.
QString fInKlammern(const QString& text);

}  // namespace velkor
