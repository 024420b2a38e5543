// Start-up of the main window over a working folder whose results log holds a given
// number of calculated lines (0: a new log), and over one whose model file 6A holds
// a given number of models (0: an empty folder). Besides the time, the peak memory
// of the process (run a benchmark alone to see the start-up's own peak) and the
// growth of that peak during the start-ups.
#include "bench/anwendung.h"
#include "bench/modelldatei.h"
#include "engine/resultateprotokoll.h"
#include "qt/bindung.h"
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"
#include "window/velka.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include <sys/resource.h>

namespace velkor::messpunkte {

// The start-up that bench/start-befehle counts with callgrind from entry to exit: the
// window built and loaded, with the widgets built, shown and painted when asked.
[[gnu::noinline]] void Programmstart(Dienste& dienste, const QString& ordner, bool mitWidgets) {
    auto v = std::make_unique<Velka>(dienste, ordner, Ausgabe{});
    v->Form_Load();
    if (mitWidgets) {
        QtBindung bindung(v->Form, v->AlleSteuerelemente());
        bindung.Fenster()->show();
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(v->kern.listen.FormelnListe);
}

// What start-up leaves for later and the user waits for once: the model list 6A opened for
// the first time (its items and, with them, the models' list text and search text).
[[gnu::noinline]] int ErsteModellliste(Velka& v) {
    return v.Combo[5]->ListCount();
}

}  // namespace velkor::messpunkte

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

// The first paint with n models in 6A: the window's start-up and, with the second
// argument 1, its widgets built, shown and painted as the program shows them. The goal: 6,000 models
// cost at most 1.3 times the start-up in an empty folder.
void BM_StartMitModellen(benchmark::State& state) {
    const Anwendung anwendung;
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
    if (state.range(0) > 0) SchreibeModelldatei6A(ordner.path(), static_cast<int>(state.range(0)));
    const bool mitWidgets = state.range(1) != 0;
    SkriptDienste dienste;
    // The first start creates the files a start-up creates, as on a used machine.
    { Velka erster(dienste, ordner.path(), Ausgabe{}); erster.Form_Load(); }
    const double vorher = fSpitzenspeicherMiB();
    for (auto _ : state) {
        auto v = std::make_unique<Velka>(dienste, ordner.path(), Ausgabe{});
        v->Form_Load();
        std::unique_ptr<QtBindung> bindung;
        if (mitWidgets) {
            bindung = std::make_unique<QtBindung>(v->Form, v->AlleSteuerelemente());
            bindung->Fenster()->show();
            QCoreApplication::processEvents();   // laid out and painted
        }
        benchmark::DoNotOptimize(v->kern.listen.FormelnListe);
        // Closing the window is no part of its first paint.
        state.PauseTiming();
        bindung.reset();
        v.reset();
        state.ResumeTiming();
    }
    state.counters["Spitzenspeicher_MiB"] = fSpitzenspeicherMiB();
    state.counters["Zuwachs_MiB"] = fSpitzenspeicherMiB() - vorher;
}
BENCHMARK(BM_StartMitModellen)
    ->ArgsProduct({{0, 6000}, {0, 1}})
    ->ArgNames({"Modelle", "Widgets"})
    ->Unit(benchmark::kMillisecond);

// Start-up for instruction counting (bench/start-befehle): an empty folder (argument 0)
// or 6,000 models in 6A, both folders with the shipped control texts and examples when
// VELKOR_AUFMACHUNG names the folder that holds them (VELKOR_Steuerelemente.txt and
// VELKOR_Beispiele.txt), and with the widgets when the second argument is 1. A first
// start creates the files every start creates; one start after it is counted.
void BM_StartBefehle(benchmark::State& state) {
    const Anwendung anwendung;
    QTemporaryDir ordner;
    const QString aufmachung = fPfad(ordner.path(), QStringLiteral("Definitionen/Aufmachung"));
    QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
    const QString quelle = qEnvironmentVariable("VELKOR_AUFMACHUNG");
    int mitgeliefert = 0;
    if (!quelle.isEmpty())
        for (const char* name : {"VELKOR_Steuerelemente.txt", "VELKOR_Beispiele.txt"})
            mitgeliefert += QFile::copy(fPfad(quelle, QString::fromLatin1(name)), fPfad(aufmachung, QString::fromLatin1(name)));
    if (state.range(0) > 0) SchreibeModelldatei6A(ordner.path(), static_cast<int>(state.range(0)));
    ErzeugeWennFehlt(fPfad(ordner.path(), QStringLiteral("Kurse.csv")));
    SkriptDienste dienste;
    { Velka erster(dienste, ordner.path(), Ausgabe{}); erster.Form_Load(); }
    for (auto _ : state) messpunkte::Programmstart(dienste, ordner.path(), state.range(1) != 0);
    state.counters["Aufmachungsdateien"] = mitgeliefert;
}
BENCHMARK(BM_StartBefehle)
    ->ArgsProduct({{0, 6000}, {0, 1}})
    ->ArgNames({"Modelle", "Widgets"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The first opening of model list 6A after a start-up with n models, counted by
// bench/start-befehle like the start-up itself.
void BM_ErsteModellliste(benchmark::State& state) {
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
    if (state.range(0) > 0) SchreibeModelldatei6A(ordner.path(), static_cast<int>(state.range(0)));
    ErzeugeWennFehlt(fPfad(ordner.path(), QStringLiteral("Kurse.csv")));
    SkriptDienste dienste;
    for (auto _ : state) {
        state.PauseTiming();
        auto v = std::make_unique<Velka>(dienste, ordner.path(), Ausgabe{});
        v->Form_Load();
        state.ResumeTiming();
        benchmark::DoNotOptimize(messpunkte::ErsteModellliste(*v));
        state.PauseTiming();
        v.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ErsteModellliste)->ArgName("Modelle")->Arg(6000)->Iterations(1)->Unit(benchmark::kMillisecond);

#ifdef VELKOR_ERSTESBILD
// The first paint as a user waits for it: the full edition started as a process of its
// own until its window is painted, over an empty folder and over n models in 6A. The
// goal: 6,000 models cost at most 1.3 times the start over an empty folder.
void BM_ErstesBild(benchmark::State& state) {
    QTemporaryDir ordner;
    QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
    if (state.range(0) > 0) SchreibeModelldatei6A(ordner.path(), static_cast<int>(state.range(0)));
    // A rate file of today: Kurse is not started.
    ErzeugeWennFehlt(fPfad(ordner.path(), QStringLiteral("Kurse.csv")));
    auto starte = [&] {
        QProcess programm;
        programm.setWorkingDirectory(ordner.path());
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programm.setProcessEnvironment(umgebung);
        programm.start(QStringLiteral(VELKOR_ERSTESBILD), {});
        return programm.waitForFinished(120000) && programm.exitStatus() == QProcess::NormalExit &&
               programm.exitCode() == 0;
    };
    // The first start creates the files every start-up creates, as on a used machine.
    if (!starte()) {
        state.SkipWithError("velkor-erstesbild endet nicht mit dem ersten Bild");
        return;
    }
    for (auto _ : state)
        if (!starte()) {
            state.SkipWithError("velkor-erstesbild endet nicht mit dem ersten Bild");
            break;
        }
}
BENCHMARK(BM_ErstesBild)->ArgName("Modelle")->Arg(0)->Arg(6000)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
