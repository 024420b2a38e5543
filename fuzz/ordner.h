#pragma once
// The working folder of a fuzz run: made once, with the definition folders the programs
// create, and its files written anew for every input.
#include "platform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velkor::fuzz {

struct Ordner {
    QTemporaryDir temporär;
    QString pfad = temporär.path();
    Ordner() {
        for (const char* unter : {"Definitionen/Aufmachung", "Definitionen/Modelle", "Definitionen/Kennwerte"})
            QDir(pfad).mkpath(QLatin1String(unter));
    }
    void Schreibe(const QString& name, const QByteArray& inhalt) const {
        QFile f(fPfad(pfad, name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(inhalt);
    }
    QByteArray Lies(const QString& name) const { return LiesDateiBytes(fPfad(pfad, name)).value_or(QByteArray()); }
};

}  // namespace velkor::fuzz
