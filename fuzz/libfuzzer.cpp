// The libFuzzer program of one target, whose name the build passes in. A property that
// does not hold ends the run like a crash, so that libFuzzer keeps the input.
#include "fuzz/ziele.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t grösse) {
    static const velkor::fuzz::Ziel* const ziel = velkor::fuzz::fZiel(QStringLiteral(VELKOR_FUZZZIEL));
    static velkor::fuzz::Fuzzlauf lauf([](const std::string& befund) {
        std::fprintf(stderr, "BEFUND in fuzz-%s: %s\n", VELKOR_FUZZZIEL, befund.c_str());
        std::abort();
    });
    if (!ziel) std::abort();
    ziel->lauf(lauf, QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(grösse)));
    return 0;
}
