// Opening model list 6A and the list of search hits as a user waits for it on a real X
// server: Xvfb with openbox of its own (as the X-server tests start them), the main window
// over an empty folder and over 6,000 models in 6A side by side in one run, the list
// opened by a real click on its arrow (xdotool). Timed from the moment the press reaches
// the list until the open list is painted and the X server has taken the drawing; printed
// as medians side by side with their ratio, so that the load of the machine touches both.
//
//   build/bin/velkor-listenzeit [rounds]     (default 9)
#include "bench/listenfenster.h"
#include "qt/anwendung.h"
#include "xserver/xsitzung.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace velkor {
namespace {

// The words the hit list is searched for: the first only every model's head and end line
// hold, the second also entries of the catalogue, so that the list is full in both folders.
const char* const Suchwörter[] = {"Kreisfläche", "Masse"};
// Starts of their own for the first opening of 6A, each with both folders: the median of
// a few, as one start may meet the machine busy.
constexpr int Starts = 7;

// Times one opening: from the press on the list to the end of the first paint of its
// open list.
class Stoppuhr : public QObject {
public:
    QElapsedTimer uhr;
    qint64 druck = -1;
    bool gemalt = false;
    QComboBox* liste = nullptr;
    // Set on the application: the open list's view comes with the list's first opening.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (objekt == liste && ereignis->type() == QEvent::MouseButtonPress && druck < 0) druck = uhr.nsecsElapsed();
        if (ereignis->type() == QEvent::Paint && druck >= 0 && objekt == liste->view()->viewport()) gemalt = true;
        return false;
    }
};

class Messung {
public:
    explicit Messung(XSitzung& sitzung) : sitzung_(sitzung) { uhr_.uhr.start(); }

    struct Zeiten {
        double druck = -1;   // from the press reaching the list
        double klick = -1;   // from the click given, as the X tool gives it
    };
    // Milliseconds of one opening of the list, -1 when it did not open.
    Zeiten Öffne(Listenfenster& f, int index) {
        QComboBox* liste = f.Liste(index);
        QWidget* fenster = f.bindung->Fenster();
        // The window in front and active, so that the click reaches its list.
        if (!sitzung_.Werkzeug(QStringLiteral("xdotool"),
                               {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(fenster->winId())}))
            return {};
        if (!XSitzung::WarteBis([&] { return fenster->isActiveWindow(); })) return {};
        uhr_.druck = -1;
        uhr_.gemalt = false;
        uhr_.liste = liste;
        QCoreApplication::instance()->installEventFilter(&uhr_);
        const QPoint p = liste->mapToGlobal(QPoint(liste->width() - 4, liste->height() / 2));
        if (!sitzung_.Werkzeug(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                            QString::number(p.x()), QString::number(p.y())}))
            return {};
        const qint64 klick = uhr_.uhr.nsecsElapsed();
        if (!sitzung_.Werkzeug(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")})) return {};
        // Every event is handled as it comes, without a pause between looks.
        bool abgelaufen = false;
        QTimer::singleShot(60000, [&] { abgelaufen = true; });
        while (!uhr_.gemalt && !abgelaufen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QGuiApplication::sync();
        const qint64 ende = uhr_.uhr.nsecsElapsed();
        QCoreApplication::instance()->removeEventFilter(&uhr_);
        QWidget* aufklapp = liste->view()->window();
        liste->hidePopup();
        XSitzung::WarteBis([&] { return !aufklapp->isVisible(); });
        if (abgelaufen || uhr_.druck < 0) return {};
        return {static_cast<double>(ende - uhr_.druck) / 1e6, static_cast<double>(ende - klick) / 1e6};
    }

private:
    XSitzung& sitzung_;
    Stoppuhr uhr_;
};

double fMedian(std::vector<double> werte) {
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n == 0 ? 0 : (n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2);
}

}  // namespace
}  // namespace velkor

int main(int argc, char** argv) {
    using namespace velkor;
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    XSitzung sitzung;
    if (!sitzung.Bereit()) {
        std::fprintf(stderr, "%s\n", qPrintable(sitzung.Fehler()));
        return 1;
    }
    qputenv("DISPLAY", sitzung.Anzeige().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    RichteAnwendungEin();

    constexpr int Modelle = 6000;
    constexpr int Liste6A = 5;
    const auto gezeigt = [](Listenfenster& f) {
        if (XSitzung::WarteBis([&f] {
                QWindow* w = f.bindung->Fenster()->windowHandle();
                return w && w->isExposed();
            }))
            return;
        std::fprintf(stderr, "Ein Hauptfenster erscheint nicht\n");
        std::exit(1);
    };
    Listenfenster leer(0);
    Listenfenster voll(Modelle);
    gezeigt(leer);
    gezeigt(voll);

    Messung messung(sitzung);
    const auto prüfe = [](Messung::Zeiten z) {
        if (z.druck < 0) {
            std::fprintf(stderr, "Eine Liste öffnet sich nicht\n");
            std::exit(1);
        }
        return z;
    };
    struct Reihe {
        std::vector<double> druck, klick;
        void Nimm(Messung::Zeiten z) {
            druck.push_back(z.druck);
            klick.push_back(z.klick);
        }
    };
    Reihe zuerstLeer, zuerstVoll, listeLeer, listeVoll;
    Reihe trefferZuerst[2][2], trefferSpäter[2][2];   // [word][empty, full]
    std::vector<double> aufbau;
    int posten = 0;
    zuerstLeer.Nimm(prüfe(messung.Öffne(leer, Liste6A)));
    zuerstVoll.Nimm(prüfe(messung.Öffne(voll, Liste6A)));
    // The first opening after a start of its own, more times for each folder; and what
    // start-up leaves for the first opening of 6A, timed alone in a further window.
    for (int k = 1; k < Starts; ++k) {
        Listenfenster neuLeer(0), neuVoll(Modelle), neuAufbau(Modelle);
        gezeigt(neuLeer);
        gezeigt(neuVoll);
        gezeigt(neuAufbau);
        zuerstLeer.Nimm(prüfe(messung.Öffne(neuLeer, Liste6A)));
        zuerstVoll.Nimm(prüfe(messung.Öffne(neuVoll, Liste6A)));
        QElapsedTimer uhr;
        uhr.start();
        posten = neuAufbau.velka->Combo[Liste6A]->ListCount();
        aufbau.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }
    for (int r = 0; r < runden; ++r) {
        listeLeer.Nimm(prüfe(messung.Öffne(leer, Liste6A)));
        listeVoll.Nimm(prüfe(messung.Öffne(voll, Liste6A)));
        for (int w = 0; w < 2; ++w) {
            // Opened first after the search, then once more.
            leer.Suche(QString::fromUtf8(Suchwörter[w]));
            voll.Suche(QString::fromUtf8(Suchwörter[w]));
            trefferZuerst[w][0].Nimm(prüfe(messung.Öffne(leer, Suchzeilenfeld)));
            trefferZuerst[w][1].Nimm(prüfe(messung.Öffne(voll, Suchzeilenfeld)));
            trefferSpäter[w][0].Nimm(prüfe(messung.Öffne(leer, Suchzeilenfeld)));
            trefferSpäter[w][1].Nimm(prüfe(messung.Öffne(voll, Suchzeilenfeld)));
        }
    }

    std::printf("Öffnen auf dem X-Server (Xvfb, openbox), Median aus %d Runden, in ms; Ziel: höchstens 3-mal der leere Ordner\n"
                "  Druck: vom Druck auf den Pfeil, wie ihn die Liste erhält, bis ihre offene Liste gemalt und beim X-Server ist\n"
                "  Klick: dasselbe vom Klick an, wie ihn das Werkzeug xdotool gibt (mit dessen Start)\n",
                runden);
    const auto zeile = [](const QString& was, const Reihe& a, const Reihe& b, int na, int nb) {
        const double da = fMedian(a.druck), db = fMedian(b.druck), ka = fMedian(a.klick), kb = fMedian(b.klick);
        std::printf("%-30s leer (%6d Einträge) Druck %6.1f Klick %6.1f | %d Modelle (%6d Einträge) Druck %6.1f Klick %6.1f"
                    " | Verhältnis Druck %5.2f Klick %5.2f\n",
                    qPrintable(was), na, da, ka, Modelle, nb, db, kb, db / da, kb / ka);
    };
    const int einträgeLeer = leer.Liste(Liste6A)->count(), einträgeVoll = voll.Liste(Liste6A)->count();
    zeile(QStringLiteral("Liste 6A, später"), listeLeer, listeVoll, einträgeLeer, einträgeVoll);
    zeile(QStringLiteral("Liste 6A, zuerst (%1 Starts)").arg(Starts), zuerstLeer, zuerstVoll, einträgeLeer, einträgeVoll);
    for (int w = 0; w < 2; ++w) {
        leer.Suche(QString::fromUtf8(Suchwörter[w]));
        voll.Suche(QString::fromUtf8(Suchwörter[w]));
        const int na = leer.Liste(Suchzeilenfeld)->count(), nb = voll.Liste(Suchzeilenfeld)->count();
        const QString wort = QStringLiteral("Treffer '%1', ").arg(QString::fromUtf8(Suchwörter[w]));
        zeile(wort + QStringLiteral("später"), trefferSpäter[w][0], trefferSpäter[w][1], na, nb);
        zeile(wort + QStringLiteral("zuerst"), trefferZuerst[w][0], trefferZuerst[w][1], na, nb);
    }
    const double el = fMedian(zuerstLeer.druck), ev = fMedian(zuerstVoll.druck), am = fMedian(aufbau);
    std::printf("Aufbau der Listen, den der Start dem ersten Öffnen von 6A lässt (%d Einträge): %.1f ms; "
                "erstes Öffnen von 6A (Druck, Median aus %zu Starts) höchstens 3 x %.1f + %.1f = %.1f ms: %.1f ms\n",
                posten, am, zuerstVoll.druck.size(), el, am, 3 * el + am, ev);
    return 0;
}
