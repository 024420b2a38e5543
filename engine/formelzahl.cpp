/*
 * Writes doubles as decimal text without exponent form. fGenaueZahl gives the shortest text that
 * reads back as the same number, and fFormelZahl moves its mantissa's point by the exponent.
 */
#include "engine/formelzahl.h"

#include "platform/zahltext.h"

#include <QLocale>
#include <cmath>

namespace velkor {

QString fGenaueZahl(double wert) {
    if (!std::isfinite(wert)) return QString();
    // -0 compares equal to 0, so it also gives "0".
    if (wert == 0) return QStringLiteral("0");
    return QString::number(wert, 'g', QLocale::FloatingPointShortest);
}

QString fFormelZahl(double wert) {
    const QString t = fGenaueZahl(wert);
    const qsizetype e = t.indexOf(QLatin1Char('e'));
    if (e < 0) return t;
    const bool negativ = t.startsWith(QLatin1Char('-'));
    const QString mantisse = t.mid(negativ ? 1 : 0, e - (negativ ? 1 : 0));
    const int exponent = t.mid(e + 1).toInt();
    qsizetype punkt = mantisse.indexOf(QLatin1Char('.'));
    if (punkt < 0) punkt = mantisse.size();
    QString ziffern = mantisse;
    ziffern.remove(QLatin1Char('.'));
    // For "1e-05": the point is at 1, the exponent is -5 and neu is -4, which gives "0." plus four
    // zeros plus "1". For "1.5e+20", neu is 21, which gives "15" plus nineteen zeros.
    const qsizetype neu = punkt + exponent;
    QString ergebnis;
    if (neu <= 0)
        ergebnis = QStringLiteral("0.") + QString(-neu, QLatin1Char('0')) + ziffern;
    else if (neu >= ziffern.size())
        ergebnis = ziffern + QString(neu - ziffern.size(), QLatin1Char('0'));
    else
        ergebnis = ziffern.left(neu) + QLatin1Char('.') + ziffern.mid(neu);
    return negativ ? QLatin1Char('-') + ergebnis : ergebnis;
}

QString fFormelZahl(const QString& werttext) {
    if (werttext.isEmpty()) return werttext;
    return fFormelZahl(fZahl(werttext));
}

}  // namespace velkor
