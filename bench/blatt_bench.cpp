// The main window as a user meets it: one conversion line, one line whose result needs
// the named-unit suggestion (once with one unit again and again, once over units the
// window has not suggested before), a whole-sheet run of 28 lines, and start-up with
// all catalogues; and the number-list report of 100 values with its 10 x 10 sections.
#include "bench/startfenster.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace velkor;

using Fenster = Startfenster;

// Types the formula into line 1 (line 0 holds a value it may use) and presses Enter.
void Enter(benchmark::State& state, const char* formel) {
    Fenster f;
    f.Zeile(0, QStringLiteral("12.5 m/s"));
    const QString text = QString::fromUtf8(formel);
    for (auto _ : state) f.Zeile(1, text);
    if (!f.dienste.Meldungen.isEmpty()) state.SkipWithError(f.dienste.Meldungen.first().toStdString().c_str());
    state.SetLabel(f.velka->TextboxResultat[1]->Text().toStdString());
}

// A conversion into the desired unit of the line's title.
void BM_Umrechnungszeile(benchmark::State& state) { Enter(state, "§1, v ¨km/h¨ = 72 m/s"); }
BENCHMARK(BM_Umrechnungszeile)->Unit(benchmark::kMicrosecond);

// A line whose condition has three comparisons, each side a part formula of the line.
void BM_Bedingungszeile(benchmark::State& state) {
    Enter(state, "§1, b = 3 m @ §0 › 2 m/s & §0 ‹ 90 m/s & §0 ‹› 4 m/s");
}
BENCHMARK(BM_Bedingungszeile)->Unit(benchmark::kMicrosecond);

// A result without a desired unit, shown in the named unit the suggestion finds (J).
void BM_Vorschlagszeile(benchmark::State& state) { Enter(state, "12 kg*m/s^2 * 3 m"); }
BENCHMARK(BM_Vorschlagszeile)->Unit(benchmark::kMicrosecond);

// Formulas of ever new units: products of powers of m, kg, s, A and K, none of which
// the window has met before, so the suggestion and the unit look-ups start cold each
// time, as on a sheet of varied units.
QStringList fNeueEinheiten() {
    QStringList formeln;
    for (int m = -2; m <= 3; ++m)
        for (int kg = -1; kg <= 2; ++kg)
            for (int s = -4; s <= 2; ++s)
                for (int a = -1; a <= 1; ++a)
                    for (int kelvin = -1; kelvin <= 1; ++kelvin)
                        formeln << QStringLiteral("12 m^%1*kg^%2*s^%3*A^%4*K^%5").arg(m).arg(kg).arg(s).arg(a).arg(kelvin);
    return formeln;
}

void BM_VorschlagszeileNeueEinheiten(benchmark::State& state) {
    Fenster f;
    f.Zeile(0, QStringLiteral("12.5 m/s"));
    const QStringList formeln = fNeueEinheiten();
    qsizetype i = 0;
    for (auto _ : state) f.Zeile(1, formeln[i++ % formeln.size()]);
    if (!f.dienste.Meldungen.isEmpty()) state.SkipWithError(f.dienste.Meldungen.first().toStdString().c_str());
    state.counters["Einheiten"] = static_cast<double>(formeln.size());
}
// One pass over the units at most, so that none is met twice.
BENCHMARK(BM_VorschlagszeileNeueEinheiten)->Iterations(1500)->Unit(benchmark::kMicrosecond);

// "&Modell berechnen" over a sheet of 28 lines of every sort.
void BM_Blattlauf28(benchmark::State& state) {
    Fenster f;
    const char* zeilen[] = {
        "§0, Länge = 12 m", "§1, Breite = 350 cm", "§2, Fläche = §0*§1", "§3, Höhe ¨mm¨ = 2.5 m",
        "§4, Volumen = §2*§3", "§5, Dichte = 7.85 kg/L", "§6, Masse = §4*§5", "§7, Kraft = §6*<g_er>",
        "§8, Zeit = 3 min", "§9, Weg = 4 km", "§10, Tempo ¨km/h¨ = §9/§8", "§11, Energie = §7*§0",
        "§12, Leistung = §11/§8", "§13, Druck ¨bar¨ = §7/§2", "§14, Winkel = <sin(30°)>", "§15, z = (3m+!4m)",
        "§16, r = §15.r*2", "§17, p = <5m\\_30°>", "§18, Summe = <§0…1>", "§19, x = 3 m @ §0 › 10 m",
        "§20, t = 20 °C + 5 K", "§21, n = <fak(6)>/<ggt(12\\18)>", "§22, q = 230 V*16 A", "§23, w = §22*§8",
        "§24, f = 50 Hz*2", "§25, s = (2m)^3+1", "§26, k = <maxi(3\\5)>*§0", "§27, e = <c_o>*2 s",
    };
    for (int n = 0; n < 28; ++n) f.Zeile(n, QString::fromUtf8(zeilen[n]));
    f.dienste.Meldungen.clear();
    for (auto _ : state) f.velka->Taste[0]->LöseClickAus();
    if (!f.dienste.Meldungen.isEmpty()) state.SkipWithError(f.dienste.Meldungen.first().toStdString().c_str());
}
BENCHMARK(BM_Blattlauf28)->Unit(benchmark::kMicrosecond);

// Start-up of the full edition in a folder it has started in before: every catalogue
// and definition file loaded, the grid filled.
void BM_Programmstart(benchmark::State& state) {
    QTemporaryDir ordner;
    SkriptDienste dienste;
    { Velka erster(dienste, ordner.path(), Ausgabe{Edition::Voll, Layout::Normal}); erster.Form_Load(); }
    for (auto _ : state) {
        Velka v(dienste, ordner.path(), Ausgabe{Edition::Voll, Layout::Normal});
        v.Form_Load();
        benchmark::DoNotOptimize(v.kern.tabellen.AnzahlEinheiten);
    }
}
BENCHMARK(BM_Programmstart)->Unit(benchmark::kMillisecond);

#ifdef VELKOR_ZAHLENANALYSE
// The report on 100 values typed into the search line, with Yes to waiting for the
// 10 x 10 determinant and No to keeping the file. Argument 0: a list whose matrix is
// singular (rank 5), so the report has no inverse; 1: a regular matrix, whose inverse
// and adjugate the report computes.
QString fHundertWerte(bool regulär) {
    QStringList werte;
    for (int i = 0; i < 100; ++i)
        werte << QString::number(regulär ? (i * i * 17 + i * 5 + 3) % 101 - 50 : (i * 37 + 11) % 101 - 50);
    return werte.join(QStringLiteral(", "));
}

void BM_Zahlenbericht100(benchmark::State& state) {
    Fenster f;
    f.velka->zahlen.Zahlenbetrachter = QStringLiteral("betrachter");
    const bool regulär = state.range(0) != 0;
    const QString liste = fHundertWerte(regulär);
    for (auto _ : state) {
        f.dienste.FrageAntworten = {true, false};
        f.velka->Zahlenanalyse(liste);
    }
    if (f.dienste.Meldungen.size() < 2 || !f.dienste.Meldungen.first().startsWith(QStringLiteral("Rechenzeit")))
        state.SkipWithError("keine Frage nach der Rechenzeit");
    else if (regulär == f.velka->zahlen.InverseMatrixText.isEmpty())
        state.SkipWithError(regulär ? "die Matrix ist singulär" : "die Matrix ist regulär");
}
BENCHMARK(BM_Zahlenbericht100)->ArgName("regulär")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The report on 100 values of 15 significant digits with exponents from -30 to 30 and
// both signs, the matrix regular: its exact figures are fractions of numbers with some
// hundred digits.
QString fHundertBreiteWerte() {
    QStringList werte;
    quint64 x = 20261215;
    auto zufall = [&x] {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        return x >> 11;
    };
    for (int i = 0; i < 100; ++i) {
        const quint64 ziffern = 100000000000000ull + zufall() % 900000000000000ull;
        const int exponent = static_cast<int>(zufall() % 61) - 30;
        const QString z = QString::number(ziffern);
        werte << (zufall() % 2 ? QStringLiteral("-") : QString()) + z.left(1) + QLatin1Char('.') + z.mid(1) +
                     QLatin1Char('e') + QString::number(exponent);
    }
    return werte.join(QStringLiteral(", "));
}

void BM_Zahlenbericht100Breit(benchmark::State& state) {
    Fenster f;
    f.velka->zahlen.Zahlenbetrachter = QStringLiteral("betrachter");
    const QString liste = fHundertBreiteWerte();
    for (auto _ : state) {
        f.dienste.FrageAntworten = {true, false};
        f.velka->Zahlenanalyse(liste);
    }
    if (f.velka->zahlen.InverseMatrixText.isEmpty()) state.SkipWithError("keine inverse Matrix");
}
BENCHMARK(BM_Zahlenbericht100Breit)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
