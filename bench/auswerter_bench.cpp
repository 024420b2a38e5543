// The evaluator on one typical formula line, and the resolution of a prefixed unit name.
#include "catalogue/einheitenalgebra.h"
#include "catalogue/kataloglader.h"
#include "engine/auswerter.h"
#include "engine/normierung.h"
#include "testhilfe/textfenster.h"
#include "testhilfe/skriptdienste.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/umgebung.h"

#include <array>

namespace {

using namespace velkor;


void BM_Formelzeile(benchmark::State& state) {
    Benchumgebung u;
    u.k.zeilen.ZeilenMasszahl[0][0] = QStringLiteral("12.5");
    u.k.zeilen.ZeilenEinheit[0][0] = QStringLiteral("m*s^-1");
    u.fenster.Formeln[1] = QStringLiteral("(3.5 km/h + §0) * 2 min / (1 + 0.25)^2¨ + 4 m^2/(2 m)");
    for (auto _ : state) {
        u.k.melder.FehlerAnzahl = 0;
        u.k.melder.FormelNummer = 1;
        NormiereFormeltext(u.k, u.fenster.Formeln[1]);
        AusdruckAuswerten(u.k);
        benchmark::DoNotOptimize(u.k.zeilen.ZeilenMasszahl[1][0]);
    }
    // A formula with errors or no result would time a shorter path, so the run is marked failed
    // instead.
    if (u.k.melder.FehlerAnzahl != 0 || u.k.zeilen.ZeilenMasszahl[1][0].isEmpty()) state.SkipWithError("Formel fehlerhaft");
}
BENCHMARK(BM_Formelzeile);

void BM_VorsatzEinheit(benchmark::State& state) {
    Benchumgebung u;
    for (auto _ : state) {
        // The name and the power are set anew in each pass, so each look-up starts from the same
        // text.
        QString name = QStringLiteral("Kilometer");
        QString potenz = QStringLiteral("2");
        FindeNormEinheit(u.k, name, potenz);
        benchmark::DoNotOptimize(u.k.auflösung.NormEinheit.NormFaktor);
        // The second look-up keeps the power "2" of the first.
        name = QStringLiteral("mbar");
        FindeNormEinheit(u.k, name, potenz);
        benchmark::DoNotOptimize(u.k.auflösung.NormEinheit.NormFaktor);
    }
}
BENCHMARK(BM_VorsatzEinheit);

}  // namespace
