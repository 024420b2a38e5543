// Tabulin: numbers the models of a model file of the main program's definition folder.
#include "companions/tabulin/tabulin.h"
#include "qt/anwendung.h"
#include "qt/bindung.h"
#include "qt/qtdienste.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velkor::RichteAnwendungEin();
    velkor::QtDienste dienste;
    velkor::Tabulin tabulin(dienste, QDir::currentPath());
    tabulin.Form_Load();
    velkor::QtBindung bindung(tabulin.Form1, tabulin.AlleSteuerelemente());
    dienste.SetzeEltern(bindung.Fenster());
    if (QWidget* info = bindung.Widget(&tabulin.Label1)) info->setProperty("wordWrap", true);
    bindung.Fenster()->show();
    return app.exec();
}
