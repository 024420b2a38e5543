// The libFuzzer program of one target, whose name the build passes in.
#include "fuzz/ziele.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t grösse) {
    static const velkor::fuzz::Ziel* const ziel = velkor::fuzz::fZiel(QStringLiteral(VELKOR_FUZZZIEL));
    if (!ziel) std::abort();
    ziel->lauf(QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(grösse)));
    return 0;
}
