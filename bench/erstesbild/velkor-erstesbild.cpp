// Test tooling for the benchmark of the first paint: the full edition started as on the
// desktop, in the current folder, and ended as soon as its window has been painted once.
// Started as a process of its own, it holds everything a user waits for: loading the
// program and Qt, the catalogues and models, the window and its paint.
#include "numberlist/zahlenanalyse.h"
#include "qt/hauptprogramm.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

// Ends the program once a widget of its window is painted: the whole window is
// painted in that one pass, and the program returns when it is done.
class ErstesBild : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && qobject_cast<QWidget*>(objekt)) QCoreApplication::quit();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    return velkor::FühreHauptprogrammAus(argc, argv, {velkor::Edition::Voll, velkor::Layout::Normal},
                                         [](velkor::Velka& velka) {
                                             velkor::RüsteZahlenanalyseAus(velka);
                                             qApp->installEventFilter(new ErstesBild(qApp));
                                             // A message box at start-up would wait for an answer: never for good.
                                             QTimer::singleShot(60000, [] { std::_Exit(3); });
                                         });
}
