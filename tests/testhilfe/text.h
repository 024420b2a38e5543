#pragma once
// A text from the UTF-8 source of a test.
#include <QString>

namespace velkor {

inline QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace velkor
