#pragma once
// Runs the headless sheet runner and reads back what it printed.
#include <QMap>
#include <QString>
#include <QStringList>
#include "testhilfe/text.h"

struct Zeilensatz {
    QString formel, resultat, masszahl, einheit, farbe, komponenten;
    QString resultatfarbe;   // the result box's colour, printed with --anzeige
};

struct Blattlauf {
    QStringList meldungen;            // texts of the message boxes, in order
    QMap<int, Zeilensatz> zeilen;     // records by line number
    QMap<QString, QStringList> listen;   // grid lists by code (--raster)
    QStringList summen;               // booked totals (--summe), in order
    int exitcode = -1;
};

using velkor::u;

// Writes a fixture file byte for byte; false when it cannot be written.
bool fSchreibeDatei(const QString& pfad, const QByteArray& inhalt);

// Types the lines into formula boxes 0, 1, ... and presses Enter in each.
Blattlauf fBlatt(const QStringList& zeilen, const QStringList& optionen = {});
