#pragma once
// Realistic formula lines from a fixed seed, for the golden record: values with prefixed
// units, functions, constants, line references, ranges, conditions, complex and vector
// lines, titles with desired units and desired units typed into result boxes.
#include "tools/goldlauf.h"
#include <QtGlobal>

namespace velkor {

// Sheets of at most 28 lines with anzahl lines in all. The same seed gives the same
// sheets on every machine and library: the generator has its own number sequence and
// its own mapping to ranges.
QList<Goldblatt> fZufallsblätter(quint64 saat, int anzahl);

// The comment lines at the head of the generated collection file.
QStringList fZufallskommentar();

// The seed and the number of lines of the committed collection.
constexpr quint64 GoldSaat = 20261214;
constexpr int GoldZeilen = 2000;

}  // namespace velkor
