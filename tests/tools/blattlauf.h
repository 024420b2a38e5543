#pragma once
// The headless sheet runner: starts the main window without a display in a
// folder, types formula lines as a user would and prints what the sheet shows.
#include "platform/steuerelemente.h"
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace velkor {

// One step of a journey, carried out in the order given after the lines are typed.
struct Blattaktion {
    enum class Art {
        Titel,      // the title typed into the title box and confirmed with Enter
        Weiter,     // the clock moves on by zahl seconds
        Start,      // "Istzeit in §a schreiben"
        Stop,       // "Istzeit in §b schreiben"
        Buchen,     // the span §a to §b booked for project zahl
        Summe,      // item zahl of the booking list picked; its total is printed
        Bewahren,   // "Modell bewahren": the sheet appended to model file 6A
        Laden,      // the newest model of list 6A with the title text walked through
        Suche,      // the text typed into the search line and confirmed with Enter
    };
    Art art;
    QString text;
    int zahl = 0;
};

struct Blattoptionen {
    QString ordner;        // "" = a fresh temporary folder, removed at the end
    bool basis = false;    // base edition
    bool kompakt = false;  // compact layout
    bool raster = false;   // print the grid lists and the search line
    // Each line's record adds the result box's colour, whether it is locked, and whether
    // the component list is shown.
    bool anzeige = false;
    QList<QPair<int, QString>> einheiten;   // line, unit typed into its result box
    bool berechnen = false;   // after the lines: "&Modell berechnen", a run over the whole sheet
    QString notiz;            // typed into the title box and confirmed with Enter, before the lines
    QString stellen;          // typed into the digits box after the title, before the lines
    QDateTime uhr;            // the clock at start-up; invalid = 14.12.2026 10:30:00
    QList<Blattaktion> aktionen;   // after the lines, before the whole-sheet run
};

// Reads the command-line options; false and a reason on an unknown or incomplete one.
bool fLiesBlattoptionen(const QStringList& argumente, Blattoptionen& optionen, QString& fehler);

// Runs the sheet: line i of zeilen is typed into formula box i (0 to 27). Every
// output record goes to ausgabe at once, without its line end. Returns the exit code.
int FühreBlattAus(const Blattoptionen& optionen, const QStringList& zeilen,
                  const std::function<void(const QString&)>& ausgabe);

// The back colour of a box as a word of the output.
QString fFarbwort(Farbe farbe);

}  // namespace velkor
