#include "qt/anwendung.h"
#include "qt/bindung.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>

namespace velkor {

void RichteAnwendungEin() {
    SetzeFensterstil();
    if (!LadeQtÜbersetzungen())
        qWarning("Qts deutsche Übersetzungen (qtbase_de.qm) fehlen: Qts eigene Texte bleiben englisch.");
}

bool LadeQtÜbersetzungen() {
    QCoreApplication* anwendung = QCoreApplication::instance();
    if (!anwendung) return false;
    // German whatever the desktop's language, like every text of the programs; the
    // translator lives as long as the application.
    auto* übersetzer = new QTranslator(anwendung);
    if (!übersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete übersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(übersetzer);
}

}  // namespace velkor
