#pragma once
// Reads a text file line by line without holding more of it than one block and
// the current line, so that a log of any length takes the same memory. Lines
// end as everywhere in the programs: at CR LF, at CR or at a lone LF; the text
// is Windows-1252.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace velkor {

class Zeilenleser {
public:
    explicit Zeilenleser(const QString& pfad);
    Zeilenleser(const Zeilenleser&) = delete;
    Zeilenleser& operator=(const Zeilenleser&) = delete;

    // False when the file is missing, not a regular file or cannot be opened.
    bool Offen() const { return offen_; }
    // The next line into zeile; false at the end of the file (or on a read error).
    bool NächsteZeile(QString& zeile);

private:
    bool fülle();   // reads the next block; false when none is left

    QFile datei_;
    QByteArray block_;
    qsizetype pos_ = 0;
    bool offen_ = false;
    bool ende_ = false;
};

}  // namespace velkor
