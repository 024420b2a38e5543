// Loading of all catalogues as at start-up: built-in lists, a rate file, and the
// table and model files of the definition folder.
#include "catalogue/kataloglader.h"
#include "testhilfe/rasterlisten.h"
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace velkor;

// A working folder with a rate file of 40 currencies, five table files and one
// model file of 200 models.
void ErzeugeOrdner(const QString& ordner) {
    // mkpath also creates the missing Definitionen parent. The Aufmachung folder stays empty.
    QDir(ordner).mkpath(QStringLiteral("Definitionen/Modelle"));
    QDir(ordner).mkpath(QStringLiteral("Definitionen/Kennwerte"));
    QDir(ordner).mkpath(QStringLiteral("Definitionen/Aufmachung"));
    // The rate file is a header line, 40 rows and the closing "Ende." line. Each row holds a code,
    // country, currency, unit 1, rate 1.0 + i*0.37 and a timestamp.
    QStringList kurse{QStringLiteral("Devisenkurse;")};
    // Row 0 gets CHFAED. Every other row gets CHFX plus two letters from i / 26 and i % 26. For
    // example, i = 1 gives CHFXAB and i = 27 gives CHFXBB.
    for (int i = 0; i < 40; ++i)
        kurse.append(QStringLiteral("CHF%1;Land %2;Währung %2;1;%3;14.12.2026 17:30:00;")
                         .arg(i == 0 ? QStringLiteral("AED") : QStringLiteral("X") + QChar(u'A' + i / 26) + QChar(u'A' + i % 26))
                         .arg(i)
                         .arg(1.0 + i * 0.37));
    kurse.append(QStringLiteral("Ende."));
    SchreibeTextdatei(fPfad(ordner, QStringLiteral("Kurse.csv")), kurse);
    // Each of the five codes gets a file "<code> Tabelle.txt" of 100 lines "Stoff i; i*0.1 kg/L".
    for (const char* code : {"1E", "2E", "3E", "1F", "2G"}) {
        QStringList zeilen;
        for (int i = 0; i < 100; ++i) zeilen.append(QStringLiteral("Stoff %1; %2 kg/L").arg(i).arg(i * 0.1));
        SchreibeTextdatei(fPfad(ordner, QStringLiteral("Definitionen/Kennwerte/%1 Tabelle.txt").arg(QLatin1String(code))),
                          zeilen);
    }
    QStringList modelle;
    // Each model is a head line, five lines §00 to §04 (zero-padded to two digits) and a closing
    // line, so the file has 1,400 lines.
    for (int m = 0; m < 200; ++m) {
        modelle.append(QStringLiteral("[__Modell %1").arg(m));
        for (int z = 0; z < 5; ++z) modelle.append(QStringLiteral("§%1) Zeile = %2 m").arg(z, 2, 10, QLatin1Char('0')).arg(z));
        modelle.append(QStringLiteral("]§: [__Modell %1").arg(m));
    }
    SchreibeTextdatei(fPfad(ordner, QStringLiteral("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt")), modelle);
}

// The folder is written once, outside the timed loop.
void BM_LadeKataloge(benchmark::State& state) {
    QTemporaryDir ordner;
    ErzeugeOrdner(ordner.path());
    SkriptDienste dienste;
    for (auto _ : state) {
        // Fresh lists and a fresh core are made in every iteration, so nothing loaded earlier
        // carries over. gitter is declared before k, so it outlives the pointer k holds.
        Rasterlisten gitter;
        Katalogkern k(dienste, ordner.path());
        k.raster = &gitter;
        LadeKataloge(k);
        benchmark::DoNotOptimize(k.tabellen.AnzahlEinheiten);
    }
}
BENCHMARK(BM_LadeKataloge)->Unit(benchmark::kMillisecond);

}  // namespace
