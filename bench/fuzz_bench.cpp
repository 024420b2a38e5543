// The fuzz targets' own speed: each target runs over its seed inputs, one after the
// other, as a fuzz run feeds it (without the fuzzer's instrumentation). The goal for
// the line target: at least 1,000 inputs per second.
#include "fuzz/ziele.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace velkor::fuzz;

void BM_Fuzzziel(benchmark::State& state, const Ziel* ziel) {
    QList<QByteArray> eingaben;
    const QDir ordner(QStringLiteral(VELKOR_FIXTURES "/fuzz/") + QLatin1String(ziel->name));
    for (const QString& name : ordner.entryList(QDir::Files, QDir::Name)) {
        QFile f(ordner.filePath(name));
        if (f.open(QIODevice::ReadOnly)) eingaben << f.readAll();
    }
    if (eingaben.isEmpty()) {
        state.SkipWithError("keine Saateingaben");
        return;
    }
    std::string befund;
    Fuzzlauf lauf([&](const std::string& b) { befund = b; });
    qsizetype i = 0;
    for (auto _ : state) ziel->lauf(lauf, eingaben[i++ % eingaben.size()]);
    if (!befund.empty()) state.SkipWithError(befund.c_str());
    state.SetItemsProcessed(state.iterations());
}

// One benchmark per target, named after it.
const bool angemeldet = [] {
    for (const Ziel& z : Ziele())
        benchmark::RegisterBenchmark((std::string("BM_Fuzzziel/") + z.name).c_str(), BM_Fuzzziel, &z)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
