// Kurse: fetches the exchange rates and writes "Kurse.csv" in the working folder.
#include "catalogue/devisenkurse.h"
#include "companions/kurse/kurse.h"
#include "qt/anwendung.h"
#include "qt/bindung.h"
#include "qt/qtdienste.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velkor::RichteAnwendungEin();
    velkor::QtDienste dienste;
    velkor::Kurse kurse(dienste, QDir::currentPath());
    // The rows the main program passes over, as its reader of the rate file finds them.
    kurse.NichtÜbernommen = [&dienste](const QStringList& zeilen) {
        return velkor::fNichtÜbernommeneKurse(zeilen, dienste, QDir::currentPath());
    };
    // The window has its size before it is shown: on X11 any resize after a minimised
    // show makes the window normal again.
    kurse.GestalteFenster();
    velkor::QtBindung bindung(kurse.Devisenkurse, kurse.AlleSteuerelemente());
    dienste.SetzeEltern(bindung.Fenster());
    // Started by the main program, Kurse works minimised, out of the user's way.
    velkor::ZeigeWieGewünscht(bindung.Fenster());
    // The run starts once the window is on the screen, so that it shows the rows as they come.
    QTimer::singleShot(0, &app, [&] { kurse.Form_Load(); });
    return app.exec();
}
