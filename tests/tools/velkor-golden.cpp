// velkor-golden: writes the golden record anew (test tooling).
//   velkor-golden ORDNER
// Writes the generated collection zufall.txt into ORDNER and then, for every collection
// there and every mode, what the sheet runner prints, as the golden test compares it.
#include "tools/formelgenerator.h"
#include "tools/goldlauf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

// QSaveFile replaces the target only on commit, so a failed write leaves the old file in place.
bool fSchreibe(const QString& pfad, const QByteArray& inhalt) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size() || !f.commit()) {
        std::fprintf(stderr, "velkor-golden: %s kann nicht geschrieben werden\n", pfad.toUtf8().constData());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments().mid(1);
    if (argumente.size() != 1 || !QDir(argumente[0]).exists()) {
        std::fprintf(stderr, "Aufruf: velkor-golden ORDNER (der Ordner der Sammlungen)\n");
        return 2;
    }
    const QDir ordner(argumente[0]);
    using namespace velkor;

    // zufall.txt is written first because fGoldsammlungen lists "zufall" and the loop below reads
    // it back from disk. The same seed and line count give the same file every time.
    const QString zufall = fSammlungstext(fZufallsblätter(GoldSaat, GoldZeilen), fZufallskommentar());
    if (!fSchreibe(ordner.filePath(fSammlungsdatei(QStringLiteral("zufall"))), zufall.toUtf8())) return 1;

    // Any missing or faulty collection stops the tool with code 1. Files written before that stay
    // written.
    for (const QString& sammlung : fGoldsammlungen()) {
        QFile datei(ordner.filePath(fSammlungsdatei(sammlung)));
        if (!datei.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "velkor-golden: %s fehlt\n", datei.fileName().toUtf8().constData());
            return 1;
        }
        QList<Goldblatt> blätter;
        QString fehler;
        if (!fLiesSammlung(QString::fromUtf8(datei.readAll()), blätter, fehler)) {
            std::fprintf(stderr, "velkor-golden: %s, %s\n", datei.fileName().toUtf8().constData(),
                         fehler.toUtf8().constData());
            return 1;
        }
        // Each collection is recorded once per mode, for example "abnahme.voll-berechnen.aufnahme"
        // for mode voll-berechnen. The mode's extra options are added to those of every sheet.
        for (const Goldmodus& modus : fGoldmodi()) {
            if (!fSchreibe(ordner.filePath(fAufnahmedatei(sammlung, modus.name)), fGoldaufnahme(blätter, modus.zusatz)))
                return 1;
            std::printf("%s %s: %lld Blätter\n", sammlung.toUtf8().constData(), modus.name,
                        static_cast<long long>(blätter.size()));
        }
    }
    // Reaching this point means every collection was read and every record file was written and
    // committed.
    return 0;
}
