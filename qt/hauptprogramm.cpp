#include "qt/hauptprogramm.h"
#include "qt/bindung.h"
#include "qt/qtdienste.h"
#include <QApplication>
#include <QDir>
#include <QStyleFactory>

namespace velkor {

int FühreHauptprogrammAus(int argc, char** argv, Ausgabe ausgabe, const std::function<void(Velka&)>& rüste) {
    QApplication app(argc, argv);
    // A style that paints the back colours the window sets on its boxes.
    if (QStyle* stil = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(stil);

    QtDienste dienste;
    Velka velka(dienste, QDir::currentPath(), ausgabe);
    if (rüste) rüste(velka);
    velka.Form_Load();
    QtBindung bindung(velka.Form, velka.AlleSteuerelemente());
    dienste.SetzeEltern(bindung.Fenster());
    bindung.Fenster()->show();
    return app.exec();
}

}  // namespace velkor
