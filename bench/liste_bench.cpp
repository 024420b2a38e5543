// Lists of the real window: a bound combo box filled item by item, and saving a model
// into a grid list 6A that already holds thousands of models. Both must grow linearly
// with the number of items.
#include "bench/anwendung.h"
#include "bench/modelldatei.h"
#include "catalogue/definitionsdateien.h"
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"
#include "qt/bindung.h"
#include "window/velka.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace velkor;

void BM_KombifeldFüllen(benchmark::State& state) {
    const Anwendung anwendung;
    const int anzahl = static_cast<int>(state.range(0));
    QStringList texte;
    for (int i = 0; i < anzahl; ++i) texte << QStringLiteral("%1[__Modell Nummer %1.").arg(i);
    for (auto _ : state) {
        Formular form{QStringLiteral("Form")};
        Kombifeld liste{QStringLiteral("Liste")};
        QtBindung bindung(form, {&liste});
        for (const QString& t : texte) liste.AddItem(t);
        benchmark::DoNotOptimize(bindung.Widget(&liste));
    }
    state.SetComplexityN(anzahl);
}
BENCHMARK(BM_KombifeldFüllen)->Arg(1000)->Arg(3000)->Arg(9000)->Unit(benchmark::kMillisecond)->Complexity();

// The window over a folder whose model file 6A holds n models, with a confirmed title.
struct Modellfenster {
    QTemporaryDir ordner;
    SkriptDienste dienste;
    std::unique_ptr<Velka> velka;
    std::unique_ptr<QtBindung> bindung;

    explicit Modellfenster(int modelle) {
        SchreibeModelldatei6A(ordner.path(), modelle);
        velka = std::make_unique<Velka>(dienste, ordner.path(), Ausgabe{});
        velka->Form_Load();
        bindung = std::make_unique<QtBindung>(velka->Form, velka->AlleSteuerelemente());
        velka->TextboxFormel[0]->SetText(QStringLiteral("r = 2 m"));
        velka->TextboxNotiz.SetText(QStringLiteral("Kreis aus dem Benchmark"));
        velka->TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
    }
};

void BM_ModellBewahren(benchmark::State& state) {
    const Anwendung anwendung;
    const int anzahl = static_cast<int>(state.range(0));
    Modellfenster f(anzahl);
    for (auto _ : state) {
        f.velka->TasteNotiereModell_Click();
        state.PauseTiming();
        // The title is confirmed again for the next save, outside the measured time.
        f.velka->TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
        state.ResumeTiming();
    }
    state.SetComplexityN(anzahl);
}
BENCHMARK(BM_ModellBewahren)->Arg(1000)->Arg(3000)->Arg(9000)->Unit(benchmark::kMillisecond)->Iterations(5)->Complexity();

}  // namespace
