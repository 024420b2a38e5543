/*
 * Starts the program on the desktop: it creates the Qt application and services, builds the window
 * object in the current directory, lets the optional callback equip it, loads it, binds its
 * controls to widgets, shows it and runs Qt's event loop.
 */
#include "qt/hauptprogramm.h"
#include "qt/anwendung.h"
#include "qt/bindung.h"
#include "qt/qtdienste.h"
#include <QApplication>
#include <QDir>

namespace velkor {

int FühreHauptprogrammAus(int argc, char** argv, Ausgabe ausgabe, const std::function<void(Velka&)>& rüste) {
    QApplication app(argc, argv);
    RichteAnwendungEin();

    QtDienste dienste;
    Velka velka(dienste, QDir::currentPath(), ausgabe);
    if (rüste) rüste(velka);
    velka.Form_Load();
    // The binding is made after Form_Load, so it covers the controls and values that loading set
    // up.
    QtBindung bindung(velka.Form, velka.AlleSteuerelemente());
    dienste.SetzeEltern(bindung.Fenster());
    bindung.Fenster()->show();
    return app.exec();
}

}  // namespace velkor
