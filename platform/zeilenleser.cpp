#include "platform/zeilenleser.h"

#include "platform/textdatei.h"


namespace velkor {

namespace {
constexpr qint64 Blockgrösse = 64 * 1024;
}

Zeilenleser::Zeilenleser(const QString& pfad) {
    // A pipe or device in place of the file would block the reader.
    offen_ = ÖffneZumLesen(pfad, datei_);
}

bool Zeilenleser::fülle() {
    if (!offen_ || ende_) return false;
    block_ = datei_.read(Blockgrösse);
    pos_ = 0;
    if (block_.isEmpty()) {
        ende_ = true;
        return false;
    }
    return true;
}

bool Zeilenleser::NächsteZeile(QString& zeile) {
    QByteArray bytes;
    for (;;) {
        if (pos_ >= block_.size() && !fülle()) break;
        const char* anfang = block_.constData() + pos_;
        const qsizetype rest = block_.size() - pos_;
        qsizetype i = 0;
        while (i < rest && anfang[i] != '\r' && anfang[i] != '\n') ++i;
        bytes.append(anfang, i);
        pos_ += i;
        if (i == rest) continue;   // the line goes on in the next block
        const char ende = block_.at(pos_);
        ++pos_;
        // CR LF is one line end, also when the LF opens the next block.
        if (ende == '\r') {
            if (pos_ >= block_.size()) fülle();
            if (pos_ < block_.size() && block_.at(pos_) == '\n') ++pos_;
        }
        zeile = fAusAnsi(bytes);
        return true;
    }
    // The last line of a file without a final line end.
    if (!bytes.isEmpty()) {
        zeile = fAusAnsi(bytes);
        return true;
    }
    return false;
}

}  // namespace velkor
