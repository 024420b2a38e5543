// Enter as the user presses it, for instruction counting with callgrind
// (bench/vergleich-units and bench/neue-einheit count the routines below from their
// entry to their exit; callgrind needs their names in plain ASCII): the formula typed into a formula box
// and Enter through the window logic; for a conversion also the desired unit typed into
// the result box and Enter there. The benchmarks made for counting run a fixed number of
// iterations, too few to be timed, and report the number of Enters they counted ("Enter"),
// so that the count divides exactly; their label says so. The comparison's timed twins
// (…Zeit) let the library choose the number of iterations.
#include "bench/umgebung.h"
#include "engine/auswerter.h"
#include "engine/normierung.h"
#include "engine/resultatbox.h"
#include "bench/startfenster.h"
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace velkor::messpunkte {

// The formula typed into line n's formula box and Enter pressed there.
[[gnu::noinline]] void EnterFormelbox(Velka& v, int n, const QString& formel) {
    v.TextboxFormel[n]->SetText(formel);
    v.TextboxFormel[n]->LöseKeyDownAus(TasteEnter, 0);
}

// The desired unit typed into line n's result box and Enter pressed there.
[[gnu::noinline]] void EnterResultatbox(Velka& v, int n, const QString& einheit) {
    v.TextboxResultat[n]->SetText(einheit);
    v.TextboxResultat[n]->LöseKeyDownAus(TasteEnter, 0);
}

// The engine's own work for line n: its formula text prepared and evaluated.
[[gnu::noinline]] void RechenkernZeile(Rechenkern& k, int n, const QString& formel) {
    k.melder.FehlerAnzahl = 0;
    k.melder.FormelNummer = static_cast<qint16>(n);
    NormiereFormeltext(k, formel);
    AusdruckAuswerten(k);
}

// The engine's answer to a desired unit in line n's result box.
[[gnu::noinline]] void RechenkernWunsch(Rechenkern& k, int n, const QString& wunsch) {
    ResultatboxEnter(k, n, wunsch);
}

}  // namespace velkor::messpunkte

namespace {

using namespace velkor;
using namespace velkor::messpunkte;

// The same keys outside the counted routines: lines that warm the window up.
void TippeWunsch(Velka& v, int n, const QString& einheit) {
    v.TextboxResultat[n]->SetText(einheit);
    v.TextboxResultat[n]->LöseKeyDownAus(TasteEnter, 0);
}

// A started window whose line 0 holds a first value.
struct Enterfenster : Startfenster {
    Enterfenster() { Zeile(0, QStringLiteral("12.5 m/s")); }
};

// The lines of the comparison with GNU units: the formula (shown in base units), and
// three conversions with the desired unit typed into the result box. VELKOR knows the
// mile as "mi", so the speed of 60 miles an hour is typed as "60 mi/h".
struct Vergleichszeile { const char* formel; const char* wunsch; };
constexpr Vergleichszeile Vergleichszeilen[] = {
    {"(3.5 km/h + 12.5 m/s) * 2 min / (1 + 0.25)^2¨ + 4 m^2/(2 m)", ""},
    {"12.5 m/s", "km/h"},
    {"60 mi/h", "km/h"},
    {"5 kWh", "MJ"},
};

constexpr int Wiederholungen = 200;
constexpr int ErsteZeilenFenster = 10;

// The label of a benchmark that runs a fixed count for callgrind: its time says little.
std::string fZählLabel(int durchläufe, const QString& resultat) {
    return "feste " + std::to_string(durchläufe) + " Durchläufe zum Zählen (callgrind), Zeit nicht aussagekräftig; " +
           resultat.toStdString();
}

// Argument: the line of Vergleichszeilen. Each iteration types the formula into line 1
// and presses Enter; with a desired unit it then types that into the result box and
// presses Enter there. The first pass is not counted, so that the figure is a warm line.
void EnterVergleich(benchmark::State& state, bool zählen) {
    const Vergleichszeile& z = Vergleichszeilen[state.range(0)];
    Enterfenster f;
    const QString formel = QString::fromUtf8(z.formel), wunsch = QString::fromUtf8(z.wunsch);
    f.Zeile(1, formel);
    if (!wunsch.isEmpty()) TippeWunsch(*f.velka, 1, wunsch);
    f.dienste.Meldungen.clear();
    int enter = 0;
    for (auto _ : state) {
        // Each line a conversion as the user meets it first: nothing remembered of the
        // line before (the result box's Enter may use what the formula box's Enter read).
        f.velka->kern.wunschumrechnungen.Umrechnungen.clear();
        EnterFormelbox(*f.velka, 1, formel);
        ++enter;
        if (!wunsch.isEmpty()) {
            EnterResultatbox(*f.velka, 1, wunsch);
            ++enter;
        }
    }
    if (!f.dienste.Meldungen.isEmpty()) state.SkipWithError(f.dienste.Meldungen.first().toStdString().c_str());
    state.counters["Enter"] = enter;
    state.counters["Zeilen"] = static_cast<double>(state.iterations());
    const QString resultat = f.velka->TextboxResultat[1]->Text();
    state.SetLabel(zählen ? fZählLabel(Wiederholungen, resultat) : resultat.toStdString());
}
void BM_EnterVergleich(benchmark::State& state) { EnterVergleich(state, true); }
void BM_EnterVergleichZeit(benchmark::State& state) { EnterVergleich(state, false); }
BENCHMARK(BM_EnterVergleich)->DenseRange(0, 3)->Iterations(Wiederholungen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterVergleichZeit)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same lines, each the first line after the window opens: each iteration opens a
// window (not counted) and confirms the line in line 1, so that the count holds what the
// first line pays once (the name indexes built at their first search and the like).
void BM_EnterErsteZeile(benchmark::State& state) {
    const Vergleichszeile& z = Vergleichszeilen[state.range(0)];
    const QString formel = QString::fromUtf8(z.formel), wunsch = QString::fromUtf8(z.wunsch);
    int enter = 0;
    QString resultat;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<Startfenster>();
        state.ResumeTiming();
        EnterFormelbox(*f->velka, 1, formel);
        ++enter;
        if (!wunsch.isEmpty()) {
            EnterResultatbox(*f->velka, 1, wunsch);
            ++enter;
        }
        state.PauseTiming();
        if (!f->dienste.Meldungen.isEmpty()) state.SkipWithError(f->dienste.Meldungen.first().toStdString().c_str());
        resultat = f->velka->TextboxResultat[1]->Text();
        f.reset();
        state.ResumeTiming();
    }
    state.counters["Enter"] = enter;
    state.counters["Zeilen"] = static_cast<double>(state.iterations());
    state.SetLabel(fZählLabel(ErsteZeilenFenster, resultat));
}
BENCHMARK(BM_EnterErsteZeile)->DenseRange(0, 3)->Iterations(ErsteZeilenFenster)->Unit(benchmark::kMicrosecond);

// The engine alone for the same lines: text preparation and evaluation of the formula,
// and for a conversion the answer to the desired unit, over an engine whose boxes are
// plain texts (no window logic, no events): the second row of the comparison.
void RechenkernVergleich(benchmark::State& state, bool zählen) {
    const Vergleichszeile& z = Vergleichszeilen[state.range(0)];
    Benchumgebung u;
    const QString formel = QString::fromUtf8(z.formel), wunsch = QString::fromUtf8(z.wunsch);
    auto zeile = [&] {
        u.fenster.Formeln[1] = formel;
        RechenkernZeile(u.k, 1, formel);
        if (!wunsch.isEmpty()) {
            u.fenster.Resultate[1] = wunsch;
            RechenkernWunsch(u.k, 1, u.fenster.Resultate[1]);
        }
    };
    u.fenster.Formeln[1] = formel;
    u.k.melder.FormelNummer = 1;
    NormiereFormeltext(u.k, formel);
    AusdruckAuswerten(u.k);
    int enter = 0;
    for (auto _ : state) {
        zeile();
        enter += wunsch.isEmpty() ? 1 : 2;
    }
    if (u.k.melder.FehlerAnzahl != 0) state.SkipWithError("Formel fehlerhaft");
    state.counters["Enter"] = enter;
    state.counters["Zeilen"] = static_cast<double>(state.iterations());
    // The line's result as its box would show it, or the answer to the desired unit.
    const QString resultat = wunsch.isEmpty() ? u.k.anzeigesatz.Zeile.Resultattext : u.fenster.Resultate[1];
    state.SetLabel(zählen ? fZählLabel(Wiederholungen, resultat) : resultat.toStdString());
}
void BM_RechenkernVergleich(benchmark::State& state) { RechenkernVergleich(state, true); }
void BM_RechenkernVergleichZeit(benchmark::State& state) { RechenkernVergleich(state, false); }
BENCHMARK(BM_RechenkernVergleich)->DenseRange(0, 3)->Iterations(Wiederholungen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RechenkernVergleichZeit)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// 27 compound units of different dimensions, none named by a single catalogue unit
// alone in the formula, so that each line needs the unit algebra and the named-unit
// suggestion on a unit the window has not met before.
constexpr const char* NeueEinheiten[27] = {
    "3 kg*m^2/s^3/A", "3 J/kg/K",  "3 W/m^2/K", "3 W/m/K",    "3 kg/m^3",  "3 m^3/s",  "3 kg/s",
    "3 N/m",          "3 Pa*s",    "3 m^2/s",   "3 J/mol",    "3 J/mol/K", "3 mol/m^3", "3 A/m^2",
    "3 V/m",          "3 C/m^3",   "3 F/m",     "3 H/m",      "3 Wb/m",    "3 kg*m/s", "3 kg*m^2",
    "3 m/s^3",        "3 W/m^3",   "3 J/m^3/K", "3 cd/m^2",   "3 mol/s",   "3 A*s/kg",
};

// Argument 1: each iteration opens a window, confirms a first line (12.5 m/s) and then
// the 27 units one after another in line 1, each new to the window. Argument 0: the same,
// but the 27 lines all hold the first unit, met once before they are counted. Opening
// the window and the first line are not counted.
void BM_EnterNeueEinheit(benchmark::State& state) {
    const bool neu = state.range(0) != 0;
    int enter = 0;
    QString letztes;
    for (auto _ : state) {
        state.PauseTiming();
        Enterfenster f;
        if (!neu) f.Zeile(1, QString::fromUtf8(NeueEinheiten[0]));
        state.ResumeTiming();
        for (int i = 0; i < 27; ++i) {
            EnterFormelbox(*f.velka, 1, QString::fromUtf8(NeueEinheiten[neu ? i : 0]));
            ++enter;
        }
        state.PauseTiming();
        if (!f.dienste.Meldungen.isEmpty()) state.SkipWithError(f.dienste.Meldungen.first().toStdString().c_str());
        letztes = f.velka->TextboxResultat[1]->Text();
        f.velka.reset();
        state.ResumeTiming();
    }
    state.counters["Enter"] = enter;
    state.SetLabel(fZählLabel(5, letztes));
}
BENCHMARK(BM_EnterNeueEinheit)->ArgName("neu")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace
