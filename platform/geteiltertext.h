#pragma once
// The end of a text as a text of its own that shares the characters instead of copying
// them. Texts share their characters until one of them is changed, and the changed one
// then gets a copy of its own; such an end is one more sharer, whose characters begin
// inside the shared block and end where the text ends (so it ends in the same '\0').
// And a text that grows at its end while others share its characters, without a copy.
#include <QString>
#include <QStringView>

#include <algorithm>

namespace velkor {

// The characters of text from position ab on (clamped to the text), shared with it.
inline QString fGeteiltesEnde(const QString& text, qsizetype ab) {
    QString ende = text;
    if (ab <= 0) return ende;
    if (ab > ende.size()) ab = ende.size();
    QString::DataPointer& d = ende.data_ptr();
    d.setBegin(d.data() + ab);
    d.size -= ab;
    return ende;
}

// Appends zusatz to text in the room its block has behind text's end, even while other
// texts share the block: they keep their characters and their length and see none of the
// new ones (only the '\0' behind the last of them is gone, which nothing here reads: a
// sharer is read as a view of its length). So that no sharer loses characters, the
// owner alone grows this way, and its sharers, copies or ends of it, never reach past
// its end. Without that room (or with a sharer's character where text's '\0' should
// be) the text is appended to as usual, with a copy of its own when shared.
inline void HängeAnOhneKopie(QString& text, QStringView zusatz) {
    QString::DataPointer& d = text.data_ptr();
    const bool platz = d.d_ptr() != nullptr && d.freeSpaceAtEnd() >= zusatz.size() && d.data()[d.size] == u'\0';
    if (!platz || !d.isShared()) {
        text.append(zusatz);
        return;
    }
    std::copy(zusatz.utf16(), zusatz.utf16() + zusatz.size(), d.data() + d.size);
    d.size += zusatz.size();
    d.data()[d.size] = u'\0';
}

}  // namespace velkor
