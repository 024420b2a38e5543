#include "platform/gemeinsameanhaenge.h"

#include "platform/dateisperre.h"
#include "platform/textdatei.h"

#include <QFile>

#include <algorithm>
#include <memory>
#include <numeric>

#include <sys/stat.h>

namespace velkor {

namespace {

struct Vorbereitet {
    QString pfad;
    bool bestand = false;   // the file existed before
    QByteArray alt;
    std::unique_ptr<GesperrteDatei> sperre;
    std::unique_ptr<Ersatzdatei> neu;
};

bool fBesteht(const QString& pfad) {
    struct stat st {};
    return ::lstat(QFile::encodeName(pfad).constData(), &st) == 0;
}

// Puts a file back as it was: its old content, or no file for one that was missing.
void StelleWiederHer(const Vorbereitet& v) {
    if (v.bestand)
        SchreibeDateiBytes(v.pfad, v.alt);
    else
        QFile::remove(v.pfad);
}

}  // namespace

std::optional<QString> HängeGemeinsamAn(const std::vector<Anhang>& anhänge) {
    std::vector<Vorbereitet> dateien(anhänge.size());
    // Every file stays locked from the reading of its old content to the renaming of
    // the new one. The locks are taken in the order of the paths, so that two runs
    // never wait for each other crosswise.
    std::vector<std::size_t> reihenfolge(anhänge.size());
    std::iota(reihenfolge.begin(), reihenfolge.end(), std::size_t{0});
    std::sort(reihenfolge.begin(), reihenfolge.end(),
              [&](std::size_t a, std::size_t b) { return anhänge[a].pfad < anhänge[b].pfad; });
    auto misslungen = [&](std::size_t i) {
        for (const Vorbereitet& v : dateien)
            if (v.sperre && !v.bestand) QFile::remove(v.pfad);
        return std::optional<QString>(anhänge[i].pfad);
    };
    for (std::size_t i : reihenfolge) {
        Vorbereitet& v = dateien[i];
        v.pfad = anhänge[i].pfad;
        v.bestand = fBesteht(v.pfad);
        auto sperre = std::make_unique<GesperrteDatei>(v.pfad);
        if (!sperre->Offen()) return misslungen(i);
        v.sperre = std::move(sperre);
        const auto alt = v.sperre->LiesAlles();
        if (!alt) return misslungen(i);
        v.alt = *alt;
    }
    for (std::size_t i = 0; i < anhänge.size(); ++i) {
        Vorbereitet& v = dateien[i];
        QByteArray inhalt = v.alt;
        // The new lines never run on from an old last line without its line end.
        if (!inhalt.isEmpty() && !inhalt.endsWith('\r') && !inhalt.endsWith('\n')) inhalt += "\r\n";
        inhalt += fAnsiZeilen(anhänge[i].zeilen);
        v.neu = std::make_unique<Ersatzdatei>(v.pfad);
        if (!v.neu->Schreibe(inhalt)) return misslungen(i);
    }
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        if (dateien[i].neu->SetzeEin()) continue;
        for (std::size_t j = 0; j < i; ++j) StelleWiederHer(dateien[j]);
        return misslungen(i);
    }
    return std::nullopt;
}

}  // namespace velkor
