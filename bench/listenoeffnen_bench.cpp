// Opening a list of the real window: model list 6A and the list of search hits, over an
// empty folder and over one whose model file 6A holds thousands of models. What the user
// waits for is the list shown and painted; bench/liste-befehle counts it with callgrind,
// velkor-listenzeit (bench/listenzeit/) times it on an X server of its own.
#include "bench/anwendung.h"
#include "bench/listenfenster.h"
#include "qt/zeilenansicht.h"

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

// The rows of list 6A with 6,000 models arriving in an open list's view and laid out:
// Qt's list view, told that all rows are of one size (argument Ansicht 0), places every
// row even then; the view of rows of one height (Ansicht 1), which the combo boxes open,
// places a row from its number.
class Gleichzeilen : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& eltern = QModelIndex()) const override { return eltern.isValid() ? 0 : zeilen_; }
    QVariant data(const QModelIndex&, int rolle) const override {
        if (rolle == Qt::DisplayRole) return QStringLiteral("§03) Dicke des Blechs = 2.5 mm");
        if (rolle == Qt::SizeHintRole) return QSize(300, 17);
        return QVariant();
    }
    // The rows gone and back, as when a list that was empty gets its items.
    void Neu() {
        for (const int n : {0, 100801}) {
            beginResetModel();
            zeilen_ = n;
            endResetModel();
        }
    }

private:
    int zeilen_ = 100801;
};

void BM_ZeilenAnordnen(benchmark::State& state) {
    const Anwendung anwendung;
    Gleichzeilen modell;
    QListView liste;
    liste.setUniformItemSizes(true);
    Zeilenansicht zeilen(nullptr);
    QAbstractItemView& ansicht = state.range(0) == 0 ? static_cast<QAbstractItemView&>(liste) : zeilen;
    ansicht.setModel(&modell);
    ansicht.resize(300, 510);
    zeilen.BereiteZeilen();
    for (auto _ : state) {
        modell.Neu();
        if (&ansicht == &zeilen) zeilen.SetzeZeilen(300, 17, {});
        ansicht.doItemsLayout();
    }
    state.counters["Zeilen"] = modell.rowCount();
}
BENCHMARK(BM_ZeilenAnordnen)->ArgName("Ansicht")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
