#include "platform/gemeinsameanhaenge.h"

#include "platform/textdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace velkor {

namespace {

struct Vorbereitet {
    QString pfad;
    bool bestand = false;   // the file existed before
    QByteArray alt;
    std::unique_ptr<QSaveFile> neu;
};

// The old bytes of the file; empty for a missing one, nullopt when it cannot be read
// (also when something other than a regular file stands there).
std::optional<QByteArray> fAlterInhalt(const QString& pfad, bool& bestand) {
    const QFileInfo info(pfad);
    bestand = info.exists() || info.isSymLink();
    if (!bestand) return QByteArray();
    return LiesDateiBytes(pfad);
}

// Puts the old content back after a later file could not be put in place.
void StelleWiederHer(const Vorbereitet& v) {
    if (v.bestand)
        SchreibeDateiBytes(v.pfad, v.alt);
    else
        QFile::remove(v.pfad);
}

}  // namespace

std::optional<QString> HängeGemeinsamAn(const std::vector<Anhang>& anhänge) {
    std::vector<Vorbereitet> dateien;
    dateien.reserve(anhänge.size());
    for (const Anhang& a : anhänge) {
        Vorbereitet v;
        v.pfad = a.pfad;
        const auto alt = fAlterInhalt(a.pfad, v.bestand);
        if (!alt) return a.pfad;
        v.alt = *alt;
        QByteArray inhalt = v.alt;
        // The new lines never run on from an old last line without its line end.
        if (!inhalt.isEmpty() && !inhalt.endsWith('\r') && !inhalt.endsWith('\n')) inhalt += "\r\n";
        for (const QString& z : a.zeilen) inhalt += fAlsAnsi(z) + "\r\n";
        v.neu = std::make_unique<QSaveFile>(a.pfad);
        if (!v.neu->open(QIODevice::WriteOnly) || v.neu->write(inhalt) != inhalt.size() || !v.neu->flush()) {
            v.neu->cancelWriting();
            for (auto& d : dateien) d.neu->cancelWriting();
            return a.pfad;
        }
        dateien.push_back(std::move(v));
    }
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        if (dateien[i].neu->commit()) continue;
        for (std::size_t j = i + 1; j < dateien.size(); ++j) dateien[j].neu->cancelWriting();
        for (std::size_t j = 0; j < i; ++j) StelleWiederHer(dateien[j]);
        return dateien[i].pfad;
    }
    return std::nullopt;
}

}  // namespace velkor
