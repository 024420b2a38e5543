#pragma once
// The golden record: a collection of sheets in a text file, run through the headless
// sheet runner in every edition and mode, and everything printed kept as one text.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace velkor {

// One sheet of a collection: the runner options and the lines typed into boxes 0, 1, ...
struct Goldblatt {
    int zeile = 0;            // line of its "===" head in the collection file (1-based)
    QStringList optionen;     // options of the sheet runner
    QStringList zeilen;       // at most 28; an empty one leaves its box empty
};

// The modes every sheet runs in: name (part of the record's file name) and the options
// added to the sheet's own.
struct Goldmodus {
    const char* name;
    QStringList zusatz;
};
QList<Goldmodus> fGoldmodi();

// Reads a collection: "#" lines are comments, "=== " followed by the sheet's options
// (blank-separated, a value with blanks in double quotes) starts a sheet, every other
// line is a formula line of the current sheet. false and a reason on a faulty file.
bool fLiesSammlung(const QString& text, QList<Goldblatt>& blätter, QString& fehler);

// The collection text of sheets (comment lines first), as fLiesSammlung reads it back.
QString fSammlungstext(const QList<Goldblatt>& blätter, const QStringList& kommentar);

// Runs every sheet with its options and the mode's and returns what the runner printed,
// each sheet after a head line "=== <head line of the sheet>", UTF-8 with LF line ends.
// Every sheet runs in a fresh temporary folder; its path never shows in the record.
QByteArray fGoldaufnahme(const QList<Goldblatt>& blätter, const QStringList& zusatz);

// File names inside the fixture folder.
QString fSammlungsdatei(const QString& sammlung);
QString fAufnahmedatei(const QString& sammlung, const char* modus);

// The names of the collections, in order; "zufall" is the generated one.
QStringList fGoldsammlungen();

}  // namespace velkor
