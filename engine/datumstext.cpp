/*
 * Turns loosely typed date and time text into "dd.mm.yyyy hh:mm:ss". Blanks and commas are tidied,
 * and any character other than a digit, dot, colon or blank stops it; the text is then cut into
 * six fields, a missing year becomes the current year, and day, month, year and time are
 * range-checked. DatumFehlerAnzahl is reset on each call and raised by every DatumFehler, so
 * callers read it afterwards. An error that stops the conversion returns "", while left-over text
 * only counts as an error.
 */
#include "engine/datumstext.h"

#include "catalogue/melder.h"
#include "platform/zahltext.h"

#include <QDate>
#include <cmath>

namespace velkor {

namespace {

const QString ErlaubteZeichen = QStringLiteral("0123456789.: ");

QString fOhneBlanks(QString text) {
    text.remove(QLatin1Char(' '));
    return text;
}

// A field as whole number, rounded; long digit runs stay in double, no integer overflow.
double fGanzesFeld(const QString& feld) { return fRundeGerade(fZahl(feld)); }

QString fZweiZiffern(int zahl) { return fMitFührendenNullen(zahl, 2); }

}  // namespace

// The text is ignored; each call adds one error and reports 164.
void DatumFehler(Rechenkern& k, const QString& text) {
    (void)text;
    k.anzeige.DatumFehlerAnzahl += 1;
    MeldeFehler(k, QStringLiteral("Datum"), 164, QStringLiteral("Datum"));
}

QString fNormiereDatum(Rechenkern& k, const QString& text) {
    k.anzeige.DatumFehlerAnzahl = 0;
    QString t = fOhneRandBlanks(text);
    // Runs of blanks shrink to one, and blanks beside "." and ":" go, so "1 . 2 . 2020" becomes
    // "1.2.2020".
    ErsetzeSolangeVorhanden(t, QStringLiteral("  "), QStringLiteral(" "));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    t.replace(QStringLiteral(". "), QStringLiteral("."));
    t.replace(QStringLiteral(" ."), QStringLiteral("."));
    t.replace(QStringLiteral(": "), QStringLiteral(":"));
    t.replace(QStringLiteral(" :"), QStringLiteral(":"));

    for (QChar c : t) {
        if (!ErlaubteZeichen.contains(c)) {
            DatumFehler(k, t);
            return QString();
        }
    }
    // The first field, day or year, has at most four digits before its dot.
    if (t.indexOf(QLatin1Char('.')) > 4) {
        DatumFehler(k, t);
        return QString();
    }

    // The fields in order: first date field, month, third date field, hour, minute, second.
    QString feld[6];
    QString rest = t;
    int nächstes = 0;
    qsizetype ende = rest.indexOf(QLatin1Char('.'));   // end of the field to take, -1 when unknown
    while (!rest.isEmpty() && ende >= 0 && nächstes < 6) {
        const QString stück = rest.left(ende);
        rest = rest.mid(ende + 1);
        switch (nächstes) {
        case 0:
            feld[0] = fOhneBlanks(stück);
            ende = rest.indexOf(QLatin1Char('.'));
            if (ende < 0) ende = rest.indexOf(QLatin1Char(' '));
            if (ende < 0 && rest.size() <= 3) ende = rest.size();
            nächstes = 1;
            break;
        case 1:
            feld[1] = fOhneBlanks(stück);
            // The year ends at the last blank within the next eight characters. Without one, a
            // colon means the hour follows at once; otherwise the whole rest is the year.
            ende = rest.left(8).lastIndexOf(QLatin1Char(' '));
            nächstes = 2;
            if (ende < 0) {
                ende = rest.indexOf(QLatin1Char(':'));
                if (ende >= 0) {
                    nächstes = 3;   // a time follows without a year: the third field stays empty
                } else {
                    ende = rest.size();
                }
            }
            break;
        case 2:
            feld[2] = fOhneBlanks(stück);
            ende = rest.indexOf(QLatin1Char(':'));
            nächstes = 3;
            break;
        case 3:
            feld[3] = stück;
            ende = rest.indexOf(QLatin1Char(':'));
            if (ende < 0) ende = rest.size();
            nächstes = 4;
            break;
        case 4:
            feld[4] = stück;
            ende = rest.size();
            nächstes = 5;
            break;
        default:
            feld[5] = stück;
            nächstes = 6;
            break;
        }
    }

    if (feld[2].isEmpty()) feld[2] = QString::number(k.dienste.Jetzt().date().year());
    if (!rest.isEmpty()) DatumFehler(k, rest);   // left-over text: counted, the date goes on
    // "2021.3.5" gives "2021", "3", "5"; since the third field has fewer than three characters and
    // the first has four, they swap, so the day is 5 and the year 2021.
    if (feld[2].size() < 3 && feld[0].size() == 4) std::swap(feld[0], feld[2]);

    // "1.2.21" stops here with year 21, because a two-digit year is not widened.
    const double jahr = std::floor(fZahl(feld[2]));
    if (jahr < 100 || jahr > 9999) {
        DatumFehler(k, feld[2]);
        return QString();
    }
    if (feld[1].isEmpty()) {
        DatumFehler(k, feld[1]);
        return QString();
    }
    const double monat = fGanzesFeld(feld[1]);
    if (monat < 1 || monat > 12) {
        DatumFehler(k, feld[1]);
        return QString();
    }
    if (feld[0].isEmpty()) {
        DatumFehler(k, feld[0]);
        return QString();
    }
    const double tag = fGanzesFeld(feld[0]);
    const QDate erster(static_cast<int>(jahr), static_cast<int>(monat), 1);
    if (tag < 1 || tag > erster.daysInMonth()) {
        DatumFehler(k, feld[0]);
        return QString();
    }
    // Only upper bounds are checked, since a minus sign is not an allowed character.
    const double stunde = fGanzesFeld(feld[3]);
    const double minute = fGanzesFeld(feld[4]);
    const double sekunde = fGanzesFeld(feld[5]);
    if (stunde > 23 || minute > 59 || sekunde > 59) {
        DatumFehler(k, feld[3] + QLatin1Char(':') + feld[4] + QLatin1Char(':') + feld[5]);
        return QString();
    }
    return fZweiZiffern(static_cast<int>(tag)) + QLatin1Char('.') + fZweiZiffern(static_cast<int>(monat)) +
           QLatin1Char('.') + fMitFührendenNullen(static_cast<int>(jahr), 4) +
           QLatin1Char(' ') + fZweiZiffern(static_cast<int>(stunde)) + QLatin1Char(':') +
           fZweiZiffern(static_cast<int>(minute)) + QLatin1Char(':') + fZweiZiffern(static_cast<int>(sekunde));
}

}  // namespace velkor
