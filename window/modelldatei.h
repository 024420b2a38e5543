#pragma once
// The records that saving appends to the model file 6A: an empty line, the model
// head "[__" + title + "/yyyy_mm_dd.", the notes and formula lines, and the closing
// line "]§: " with the head's text.
#include "platform/textdatei.h"

#include <QString>
#include <QStringList>

namespace velkor {

// The lines at the end of a model file that a killed save left: the last model
// when it has no closing line and is saving's own (its head has the saved form), or
// when its head is the last line and lacks its line end, with the empty line before
// its head; else a last line "[" or "[_" without line end (a head cut within its first
// characters) with the empty line before it, or a last empty line (a save cut right
// after it). A model the user wrote without closing line stays, with or without the
// last line end.
qsizetype fOffenesModell(const QStringList& zeilen, bool ohneZeilenende);

// The answer of an append of a model, and the number that reading gives the model's
// head (its first line that begins with "[__"): one more than the heads of the file
// before it, counted under the file's lock, so that a model that another window
// appends right after is not taken for this one. "" when they could not be counted.
struct Modellantwort : Anhangsantwort {
    QString Modellnummer;
};

// Appends a model to a model file, in the encoding the file has, under its lock;
// what a killed save left at its end is removed first, found from the file's end.
// gelesen: the file's stamp and encoding when the program last read it, so that it
// is not read again for its encoding while it is so; gelesenKöpfe: the model heads
// that reading numbered, so that the file is not read again for them either.
Modellantwort HängeModellAn(const QString& pfad, const QStringList& modell,
                            const std::optional<Dateistempel>& gelesen = std::nullopt,
                            Kodierung kodierung = Kodierung::Ansi, qint64 gelesenKöpfe = 0);

}  // namespace velkor
