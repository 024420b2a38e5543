#include "catalogue/notation.h"

namespace velkor {

QString fAnzeigeNotation(const QString& text) { return text; }
QString fEingabeNotation(const QString& text) { return text; }
QString fMikroZeichen(const QString& text) { return text; }

}  // namespace velkor
