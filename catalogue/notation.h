#pragma once
// The two notations of formulas and results: input (what the evaluator reads)
// and display (what the boxes show).
#include <QString>

namespace velkor {

QString fAnzeigeNotation(const QString& text);
QString fEingabeNotation(const QString& text);
QString fMikroZeichen(const QString& text);

}  // namespace velkor
