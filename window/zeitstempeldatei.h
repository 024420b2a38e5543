#pragma once
// The time-stamp file's records: one booking is a start line ("A") and an end line
// ("B"), appended together, and the bookings stand in time order.
#include "platform/textdatei.h"

#include <QString>
#include <QStringList>

namespace velkor {

// Whether a line is a start line (marke "A") or an end line ("B"): its first
// character after the project digits.
bool fIstStempelzeile(const QString& zeile, QChar marke);

// Whether a start or end line is whole: its date text is dd.mm.yyyy hh:mm:ss to the
// last digit. Such a line without line end (an editor dropped it) is no rest of a
// killed booking.
bool fGanzeStempelzeile(const QString& zeile);

// The lines at the file's end that a killed booking left: a last line without line
// end (a line cut off), and a start line without its end line.
qsizetype fOffeneBuchung(const QStringList& zeilen, bool ohneZeilenende);

// Reasons for which a booking is refused.
constexpr int BuchungNichtChronologisch = 306;
constexpr int BuchungUndefiniert = 307;   // the last booking's end cannot be read

// Appends one booking, start line and end line, under the file's lock: it is
// refused unless its start (a date value) is later than the end of the last booking.
Anhangsantwort HängeBuchungAn(const QString& pfad, const QString& startzeile, const QString& endzeile, double start);

}  // namespace velkor
