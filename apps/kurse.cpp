// Kurse: fetches the exchange rates and writes "Kurse.csv" in the working folder.
#include "companions/kurse/kurse.h"
#include "qt/bindung.h"
#include "qt/qtdienste.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velkor::SetzeFensterstil();
    velkor::QtDienste dienste;
    velkor::Kurse kurse(dienste, QDir::currentPath());
    velkor::QtBindung bindung(kurse.Devisenkurse, kurse.AlleSteuerelemente());
    dienste.SetzeEltern(bindung.Fenster());

    // The rows are shown in a multi-line box with both scroll bars in place of the one-line box.
    QWidget* zeile = bindung.Widget(&kurse.Text1);
    auto* anzeige = new QPlainTextEdit(bindung.Fenster());
    anzeige->setReadOnly(true);
    anzeige->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setPointSizeF(9.75);
    anzeige->setFont(schrift);
    kurse.Text1.Change = [&] {
        if (zeile) {
            anzeige->setGeometry(zeile->geometry());
            zeile->hide();
        }
        anzeige->setPlainText(kurse.Text1.Text());
        anzeige->show();
        QApplication::processEvents();
    };
    kurse.Schliessen = [&] { QTimer::singleShot(0, &app, &QApplication::quit); };

    // Started by the main program, Kurse works minimised, out of the user's way.
    velkor::ZeigeWieGewünscht(bindung.Fenster());
    QTimer::singleShot(0, &app, [&] { kurse.Form_Load(); });
    return app.exec();
}
