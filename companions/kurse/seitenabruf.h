#pragma once
// One HTTP GET of a page, waited for with a time limit and a size limit.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace velkor {

struct Seitenabruf {
    bool Gelungen = false;
    QByteArray Daten;   // the body, when the answer was 200 and within the limits
    QString Fehler;     // why not, for the developer
};

// Fetches the address (http or https only). Needs a running Qt core application.
Seitenabruf fHoleSeite(const QUrl& adresse, int zeitgrenzeMs = 30000, qint64 höchstBytes = 8 * 1024 * 1024);

}  // namespace velkor
