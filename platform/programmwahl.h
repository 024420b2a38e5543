#pragma once
// Which program shows a table file: LibreOffice Calc where it is installed, else the
// desktop's default opener.
#include <QString>
#include <QStringList>
#include <functional>

namespace velkor {

// Looks a program up on the search path; "" when it is not installed.
using Programmsuche = std::function<QString(const QString& name)>;
QString fProgrammAufDemPfad(const QString& name);

// The program and its arguments that open the file in the table viewer.
QStringList fTabellenBetrachter(const QString& datei, const Programmsuche& finde = fProgrammAufDemPfad);

}  // namespace velkor
