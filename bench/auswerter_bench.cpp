// The evaluator on one typical formula line, and the resolution of a prefixed unit name.
#include "catalogue/einheitenalgebra.h"
#include "catalogue/kataloglader.h"
#include "engine/auswerter.h"
#include "engine/normierung.h"
#include "engine/rechenkern.h"
#include "platform/skriptdienste.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace velkor;

// Keeps the boxes the engine writes as plain texts.
class Stillfenster : public Fenster {
public:
    std::array<QString, 28> Formeln;
    std::array<QString, 28> Resultate;
    std::array<QString, 2> Daten;
    void RechneFormel(qint16&) override {}
    void ZeigeResultat(qint16 n, const QString& text) override { Resultate[n] = text; }
    QString Formeltext(int n) const override { return Formeln[n]; }
    void SetzeFormeltext(int n, const QString& text) override { Formeln[n] = text; }
    QString Datumstext(int ab) const override { return Daten[ab]; }
    void SetzeDatumstext(int ab, const QString& text) override { Daten[ab] = text; }
    QString Resultattext(int n) const override { return Resultate[n]; }
    void SetzeResultattext(int n, const QString& text) override { Resultate[n] = text; }
    void SetzeResultatfarbe(int, Farbe) override {}
};

struct Umgebung {
    QTemporaryDir ordner;
    SkriptDienste dienste;
    Rechenkern k{dienste, ordner.path()};
    Stillfenster fenster;
    Umgebung() {
        QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
        k.fenster = &fenster;
        LadeKataloge(k);
    }
};

void BM_Formelzeile(benchmark::State& state) {
    Umgebung u;
    u.k.ZeilenMasszahl[0][0] = QStringLiteral("12.5");
    u.k.ZeilenEinheit[0][0] = QStringLiteral("m*s^-1");
    u.fenster.Formeln[1] = QStringLiteral("(3.5 km/h + §0) * 2 min / (1 + 0.25)^2¨ + 4 m^2/(2 m)");
    for (auto _ : state) {
        u.k.FehlerAnzahl = 0;
        u.k.FormelNummer = 1;
        NormiereFormeltext(u.k);
        AusdruckAuswerten(u.k);
        benchmark::DoNotOptimize(u.k.ZeilenMasszahl[1][0]);
    }
    if (u.k.FehlerAnzahl != 0 || u.k.ZeilenMasszahl[1][0].isEmpty()) state.SkipWithError("Formel fehlerhaft");
}
BENCHMARK(BM_Formelzeile);

void BM_VorsatzEinheit(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state) {
        QString name = QStringLiteral("Kilometer");
        QString potenz = QStringLiteral("2");
        FindeNormEinheit(u.k, name, potenz);
        benchmark::DoNotOptimize(u.k.NormEinheit.NormFaktor);
        name = QStringLiteral("mbar");
        FindeNormEinheit(u.k, name, potenz);
        benchmark::DoNotOptimize(u.k.NormEinheit.NormFaktor);
    }
}
BENCHMARK(BM_VorsatzEinheit);

}  // namespace
