// The companion programs on large inputs: Kurse's tag removal over rate pages of
// 1 to 8 MiB of tags, a Bilanzo title pass over a results log of 100,000 lines
// with the peak memory of the process, and Tabulin numbering model files of 9,000
// and 27,000 models that each hold a ";".
#include "companions/bilanzo/bilanzo.h"
#include "companions/kurse/kurse.h"
#include "companions/tabulin/tabulin.h"
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace velkor {
namespace {

// A rate page whose table cell lines are made of distinct tags: one window per
// currency, each cell line about 64 KiB, until the page has the given size.
QByteArray Tagseite(qsizetype bytes) {
    QByteArray seite = "<html><body><table>\r\n";
    int n = 0;
    while (seite.size() < bytes) {
        seite += "<td  ><a href=\"/devisen/schweizer_franken-x\">CHFXXX</a></td>\r\n";
        for (int zelle = 0; zelle < 4 && seite.size() < bytes; ++zelle) {
            QByteArray zeile = "<td>";
            while (zeile.size() < 64 * 1024) zeile += "<span id=\"z" + QByteArray::number(++n) + "\">1</span>";
            seite += zeile + "</td>\r\n";
        }
    }
    return seite + "</table></body></html>\r\n";
}

void BM_KurseTagsEntfernen(benchmark::State& state) {
    const QByteArray seite = Tagseite(state.range(0) * 1024 * 1024);
    for (auto _ : state) benchmark::DoNotOptimize(fKursZeilen(seite));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * seite.size());
}
BENCHMARK(BM_KurseTagsEntfernen)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

double SpitzeMiB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_maxrss) / 1024.0;   // kilobytes on this platform
}

// A log of 100,000 data lines of ten formula lines each, runs of 100 rows per title, every tenth run of the chosen one;
// written line by line so that the log itself never stands in memory.
void SchreibeProtokoll(const QString& pfad, int zeilen) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write("Rechenzeitpunkt;Modell-Titel;Formel_0;Masszahl_0;Einheit_0;\r\n");
    for (int i = 0; i < zeilen; ++i) {
        QString z = QStringLiteral("01.03.2026 %1:%2:00;%3;")
                        .arg(i / 60 % 24, 2, 10, QLatin1Char('0'))
                        .arg(i % 60, 2, 10, QLatin1Char('0'))
                        .arg(i / 100 % 10 == 0 ? QStringLiteral("Pendel") : QStringLiteral("Anderes %1").arg(i / 100 % 10));
        for (int n = 0; n < 10; ++n)
            z += QStringLiteral("§%1, x%1 = %2 m;%2;m;").arg(n).arg(i * 0.5 + n);
        z += QStringLiteral(";;;").repeated(18);
        f.write(fAlsAnsi(z) + "\r\n");
    }
}

void BM_BilanzoDurchgang(benchmark::State& state) {
    QTemporaryDir ordner;
    SchreibeProtokoll(fPfad(ordner.path(), QStringLiteral("VELKOR_Resultate.csv")), static_cast<int>(state.range(0)));
    SkriptDienste dienste;
    Bilanzo b(dienste, ordner.path());
    b.Form_Load();
    const double vorher = SpitzeMiB();
    for (auto _ : state) {
        b.TC.SetListIndex(0);   // the title pass over the whole log
        benchmark::DoNotOptimize(b.ZeilenIndex);
    }
    state.counters["Spitze_MiB"] = SpitzeMiB();
    state.counters["Zuwachs_MiB"] = SpitzeMiB() - vorher;
    state.counters["Meldungen"] = static_cast<double>(dienste.Meldungen.size());
}
BENCHMARK(BM_BilanzoDurchgang)->Arg(100000)->Unit(benchmark::kMillisecond);

// A model file of the given number of models, each with a ";" in a formula line, as
// an older program saved them; written line by line.
void SchreibeModelleMitSemikolon(const QString& pfad, int modelle) {
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < modelle; ++i) {
        const QString titel = QStringLiteral("[__Modell %1 Kreisfläche und Umfang./2026_03_14.").arg(i);
        QString z = QStringLiteral("\r\n") + titel + QStringLiteral("\r\n");
        z += QStringLiteral("§0, Radius ¨cm¨ = %1 m\r\n").arg(i % 97 + 1);
        z += QStringLiteral("§1, Fläche = <pi>*§0^2\r\n");
        z += QStringLiteral("§2, Werte = 3;4\r\n");
        z += QStringLiteral("]§: ") + titel.mid(3) + QStringLiteral("\r\n");
        f.write(fAlsAnsi(z));
    }
}

// One numbering run over the whole file; the collecting file and the table are
// removed between runs, outside the time measured.
void BM_TabulinNummerieren(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString modelle = fPfad(ordner.path(), QStringLiteral("Definitionen/Modelle"));
    QDir().mkpath(modelle);
    SchreibeModelleMitSemikolon(fPfad(modelle, QStringLiteral("6A Modelle.txt")), static_cast<int>(state.range(0)));
    SkriptDienste dienste;
    Tabulin t(dienste, ordner.path());
    t.Form_Load();
    for (auto _ : state) {
        t.Check[0]->SetValue(1);
        t.Combo.SetListIndex(1);
        state.PauseTiming();
        QFile::remove(fPfad(modelle, QStringLiteral("NummerierteModelle.txt")));
        QFile::remove(fPfad(modelle, QStringLiteral("ModellTabelle.csv")));
        state.ResumeTiming();
    }
    state.counters["Ergebnistext_Zeichen"] = static_cast<double>(t.Label1.Caption().size());
}
BENCHMARK(BM_TabulinNummerieren)->Arg(9000)->Arg(27000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
