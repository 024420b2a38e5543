/*
 * Reads and checks the time-stamp file's lines and appends a booking: the two line tests are the
 * append rule's hooks for the open rest at the file's end and for a whole line. The rule's check
 * compares the new start with the last line's stamp before HängeZeilenAn writes both lines.
 */
#include "window/zeitstempeldatei.h"

#include "window/datumsrechnung.h"

namespace velkor {

// "3A 01.02.2024 08:00:00" passes for marke 'A'; a line without leading digits, or of digits only,
// fails.
bool fIstStempelzeile(const QString& zeile, QChar marke) {
    qsizetype i = 0;
    while (i < zeile.size() && zeile[i].isDigit()) ++i;
    return i > 0 && i < zeile.size() && zeile[i] == marke;
}

bool fGanzeStempelzeile(const QString& zeile) {
    qsizetype i = 0;
    while (i < zeile.size() && zeile[i].isDigit()) ++i;
    // The i + 2 bound keeps the marker and its space inside the line before both are read.
    if (i == 0 || i + 2 > zeile.size() || (zeile[i] != u'A' && zeile[i] != u'B') || zeile[i + 1] != u' ') return false;
    const QStringView datum = QStringView(zeile).mid(i + 2);
    const QStringView muster = u"00.00.0000 00:00:00";
    if (datum.size() != muster.size()) return false;
    for (qsizetype j = 0; j < muster.size(); ++j)
        if (muster[j] == u'0' ? datum[j] < u'0' || datum[j] > u'9' : datum[j] != muster[j]) return false;
    return true;
}

qsizetype fOffeneBuchung(const QStringList& zeilen, bool ohneZeilenende) {
    qsizetype offen = ohneZeilenende ? 1 : 0;
    // Example: a cut last line "3B 01.0" after "3A …", read without line end, gives 1, then 2 for
    // the start line before it.
    if (zeilen.size() > offen && fIstStempelzeile(zeilen[zeilen.size() - 1 - offen], u'A')) ++offen;
    return offen;
}

Anhangsantwort HängeBuchungAn(const QString& pfad, const QString& startzeile, const QString& endzeile, double start) {
    Anhangsregel regel;
    regel.offenerSatz = fOffeneBuchung;
    regel.ganzerSatz = fGanzeStempelzeile;
    // The end of the last booking, read under the lock: a booking of another window
    // that came first counts.
    regel.prüfung = [start](const QStringList& zeilen) {
        const QString letzte = zeilen.isEmpty() ? QString() : zeilen.last();
        // mid(3) skips one project digit, marker and space, so an empty file counts as no earlier
        // booking.
        if (letzte.mid(3).isEmpty()) return 0;
        const auto ende = fDatumswert(letzte.mid(3));
        if (!ende) return BuchungUndefiniert;
        // A start equal to the last end is refused too.
        return start <= *ende ? BuchungNichtChronologisch : 0;
    };
    // Each line one line of the file, whatever its date texts hold.
    return HängeZeilenAn(pfad, {fEinzeilig(startzeile), fEinzeilig(endzeile)}, regel);
}

}  // namespace velkor
