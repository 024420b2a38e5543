#pragma once
// The end of a text as a text of its own that shares the characters instead of copying
// them. Texts share their characters until one of them is changed, and the changed one
// then gets a copy of its own; such an end is one more sharer, whose characters begin
// inside the shared block and end where the text ends (so it ends in the same '\0').
#include <QString>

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

}  // namespace velkor
