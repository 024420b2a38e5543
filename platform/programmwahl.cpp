/*
 * Picks the program that opens a table file by looking up, in order, localc, libreoffice with
 * --calc, then xdg-open.
 */
#include "platform/programmwahl.h"

#include <QStandardPaths>

namespace velkor {

QString fProgrammAufDemPfad(const QString& name) { return QStandardPaths::findExecutable(name); }

QStringList fTabellenBetrachter(const QString& datei, const Programmsuche& finde) {
    const QString calc = finde(QStringLiteral("localc"));
    if (!calc.isEmpty()) return {calc, datei};
    const QString office = finde(QStringLiteral("libreoffice"));
    if (!office.isEmpty()) return {office, QStringLiteral("--calc"), datei};
    const QString öffner = finde(QStringLiteral("xdg-open"));
    // When xdg-open is not found either, its bare name is returned.
    return {öffner.isEmpty() ? QStringLiteral("xdg-open") : öffner, datei};
}

}  // namespace velkor
