// Opening a list of the real window: model list 6A and the list of search hits, over an
// empty folder and over one whose model file 6A holds thousands of models. What the user
// waits for is the list shown and painted; bench/liste-befehle counts it with callgrind,
// velkor-listenzeit (bench/listenzeit/) times it on an X server of its own.
#include "bench/anwendung.h"
#include "bench/listenfenster.h"

#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QListView>
#include <benchmark/benchmark.h>
#include <memory>

namespace velkor::messpunkte {

// The list opened as a click on its arrow opens it, until its items are painted.
[[gnu::noinline]] void ÖffneListe(QComboBox* liste) {
    liste->showPopup();
    QCoreApplication::processEvents();
}

// The list closed again (not counted).
[[gnu::noinline]] void SchliesseListe(QComboBox* liste) {
    liste->hidePopup();
    QCoreApplication::processEvents();
}

}  // namespace velkor::messpunkte

namespace {

using namespace velkor;

// The word the hit list is searched for: every model's head and end line hold it.
QString fSuchwort() { return QStringLiteral("Kreisfläche"); }

// Every opening after the first: model list 6A (argument Liste 0) or the hit list (1).
void BM_ListeÖffnen(benchmark::State& state) {
    const Anwendung anwendung;
    Listenfenster f(static_cast<int>(state.range(0)));
    QCoreApplication::processEvents();
    const bool treffer = state.range(1) != 0;
    if (treffer) f.Suche(fSuchwort());
    QCoreApplication::processEvents();
    QComboBox* liste = f.Liste(treffer ? Suchzeilenfeld : 5);
    // The first opening, which takes the items start-up left for later, is not measured here.
    liste->showPopup();
    QCoreApplication::processEvents();
    messpunkte::SchliesseListe(liste);
    for (auto _ : state) {
        messpunkte::ÖffneListe(liste);
        state.PauseTiming();
        messpunkte::SchliesseListe(liste);
        state.ResumeTiming();
    }
    state.counters["Einträge"] = liste->count();
}
BENCHMARK(BM_ListeÖffnen)
    ->ArgsProduct({{0, 6000}, {0, 1}})
    ->ArgNames({"Modelle", "Liste"})
    ->Unit(benchmark::kMillisecond);

// The first opening of model list 6A after start-up, once per start.
void BM_ListeErstesÖffnen(benchmark::State& state) {
    const Anwendung anwendung;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<Listenfenster>(static_cast<int>(state.range(0)));
        QCoreApplication::processEvents();
        QComboBox* liste = f->Liste(5);
        state.ResumeTiming();
        messpunkte::ÖffneListe(liste);
        state.PauseTiming();
        messpunkte::SchliesseListe(liste);
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ListeErstesÖffnen)->ArgName("Modelle")->Arg(0)->Arg(6000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Qt's list view laying out as many rows as list 6A holds with 6,000 models, each row
// with the same text size (argument Gleich 1: told that all rows are of one size, as the
// open list of a combo box is). It places every row even then: the part of the first
// opening of 6A that stays while the open list is such a view.
class Gleichzeilen : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& eltern = QModelIndex()) const override { return eltern.isValid() ? 0 : 100801; }
    QVariant data(const QModelIndex&, int rolle) const override {
        if (rolle == Qt::DisplayRole) return QStringLiteral("§03) Dicke des Blechs = 2.5 mm");
        if (rolle == Qt::SizeHintRole) return QSize(300, 17);
        return QVariant();
    }
};

void BM_ZeilenAnordnen(benchmark::State& state) {
    const Anwendung anwendung;
    Gleichzeilen modell;
    QListView ansicht;
    ansicht.setModel(&modell);
    ansicht.setUniformItemSizes(state.range(0) != 0);
    ansicht.resize(300, 510);
    for (auto _ : state) ansicht.doItemsLayout();
    state.counters["Zeilen"] = modell.rowCount();
}
BENCHMARK(BM_ZeilenAnordnen)->ArgName("Gleich")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
