// Start-up of the main window over a working folder whose results log holds a given
// number of calculated lines (0: a new log). Besides the time, the peak memory of
// the process (run this benchmark alone to see the start-up's own peak) and the
// growth of that peak during the start-ups.
#include "engine/resultateprotokoll.h"
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"
#include "window/velka.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using namespace velkor;

double fSpitzenspeicherMiB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;   // ru_maxrss counts KiB
}

// A log of the header and n data lines of about 1.3 kB each, as a long-used
// program writes them; written line by line so that making it costs no memory.
void SchreibeProtokoll(const QString& pfad, int n) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(fAlsAnsi(fProtokollKopf()) + "\r\n");
    for (int i = 0; i < n; ++i) {
        QString zeile = QStringLiteral("14.12.2026 10:30:00;Kreis-Fläche 2, Test (neu);");
        for (int z = 0; z <= 27; ++z)
            zeile += QStringLiteral("§%1, Wert_%1 = %2 m*<pi>/§0^2;%3;m;").arg(z).arg(i + z).arg(3.14159265358979 * (i + z));
        f.write(fAlsAnsi(zeile) + "\r\n");
    }
}

void BM_StartMitResultateprotokoll(benchmark::State& state) {
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
    if (state.range(0) > 0)
        SchreibeProtokoll(fPfad(ordner.path(), fProtokollName()), static_cast<int>(state.range(0)));
    const double logMiB = static_cast<double>(QFile(fPfad(ordner.path(), fProtokollName())).size()) / (1024.0 * 1024.0);
    SkriptDienste dienste;
    const double vorher = fSpitzenspeicherMiB();
    for (auto _ : state) {
        Velka v(dienste, ordner.path(), Ausgabe{});
        v.Form_Load();
        benchmark::DoNotOptimize(v.kern.protokoll.LetzteProtokollZeile);
    }
    state.counters["Protokoll_MiB"] = logMiB;
    state.counters["Spitzenspeicher_MiB"] = fSpitzenspeicherMiB();
    state.counters["Zuwachs_MiB"] = fSpitzenspeicherMiB() - vorher;
}
BENCHMARK(BM_StartMitResultateprotokoll)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
