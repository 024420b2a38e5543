// Display texts of stored results: the named-unit suggestion, the rounding and the
// prefix choice of a plain result, and the conversion into a desired unit.
#include "catalogue/kataloglader.h"
#include "engine/rechenkern.h"
#include "engine/resultattext.h"
#include "testhilfe/skriptdienste.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/umgebung.h"

namespace {

using namespace velkor;


// One line result per case: value, base unit, desired unit.
const char* const Fälle[][3] = {
    {"12350", "m*kg*s^-2", ""},
    {"5000", "m*s^-1", ""},
    {"0.000123456", "m^2*kg*s^-3*A^-1", ""},
    {"293.15", "K", ""},
    {"21", "", ""},
    {"5000", "m*s^-1", "km/h"},
    {"293.15", "K", "°C"},
    {"100000", "s", "hms"},
};

void BM_ResultatText(benchmark::State& state) {
    Benchumgebung a;
    const auto fall = static_cast<std::size_t>(state.range(0));
    a.k.zeilen.ZeilenMasszahl[0][0] = QString::fromUtf8(Fälle[fall][0]);
    a.k.zeilen.ZeilenEinheit[0][0] = QString::fromUtf8(Fälle[fall][1]);
    state.SetLabel(std::string(Fälle[fall][0]) + " " + Fälle[fall][1] + " " + Fälle[fall][2]);
    for (auto _ : state) {
        a.k.zeilen.ZeilenWunschEinheit[0][0] = QString::fromUtf8(Fälle[fall][2]);
        QString text = fResultatText(a.k, 0, 0);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_ResultatText)->DenseRange(0, 7);

}  // namespace
