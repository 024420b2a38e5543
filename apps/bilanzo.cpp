// Bilanzo: the results of a model title from the results log, in the working folder.
#include "companions/bilanzo/bilanzo.h"
#include "qt/anwendung.h"
#include "qt/bindung.h"
#include "qt/qtdienste.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velkor::RichteAnwendungEin();
    velkor::QtDienste dienste;
    velkor::Bilanzo bilanzo(dienste, QDir::currentPath());
    bilanzo.Form_Load();
    velkor::QtBindung bindung(bilanzo.Form1, bilanzo.AlleSteuerelemente());
    dienste.SetzeEltern(bindung.Fenster());
    bindung.Fenster()->show();
    return app.exec();
}
