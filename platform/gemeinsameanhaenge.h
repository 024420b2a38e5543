#pragma once
// Appends to several text files as one step: either every file gets its lines or
// none changes. Each file is written whole to a temporary file beside it (old
// content, a line end when the old content lacks one, the new lines), and only
// when all of them are written are they put in place. Each file is locked
// (dateisperre.h) from the reading of its old content on, so that no other
// program's append falls between.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velkor {

struct Anhang {
    QString pfad;
    QStringList zeilen;   // each written in Windows-1252 and ended by CR LF
};

// nullopt when every file got its lines; otherwise the path of the file that failed,
// and every file is as it was.
std::optional<QString> HängeGemeinsamAn(const std::vector<Anhang>& anhänge);

}  // namespace velkor
