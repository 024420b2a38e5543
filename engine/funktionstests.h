#pragma once
// The developer's self-test of the engine's routines: a numbered list of test vectors,
// each calling one routine with fixed inputs and comparing its text with the expected one.
// Start-up runs it only in a build with VELKOR_FUNKTIONSTESTS.
#include "engine/rechenkern.h"

namespace velkor {

// Runs test n alone, or all tests when n is 32000, 0 or negative (n then becomes 100).
// Gives the summary line; the first failing test is reported as message 1.
// The tests change shared state (line 0, the stacks, NormEinheit, FehlerAnzahl):
// a run is meant for a freshly started program.
QString Funktionstests(Rechenkern& k, qint16& n);

}  // namespace velkor
