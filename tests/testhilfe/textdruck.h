#pragma once
// Texts in test failures as readable text, not as the bytes of the object.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
