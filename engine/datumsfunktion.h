#pragma once
// Dates as seconds since 30.12.1899 00:00:00, for "<jetzt>" and the functions datum_a and datum_b.
#include "engine/rechenkern.h"
#include <QDateTime>
#include <utility>

namespace velkor {

// Seconds of one day.
inline constexpr qint64 SekundenProTag = 86400;
// The zero day of date serials and second counts: 30.12.1899.
QDate fNulltag();
// Whole seconds since 30.12.1899 00:00:00 as the day and the second of that day; counted
// on a straight time line, so a negative count gives a day before 1899.
std::pair<QDate, int> fTagUndSekunde(qint64 sekunden);
// Whole seconds from 30.12.1899 00:00:00 to the given date and time.
double fSekundenSeit1899(const QDateTime& zeitpunkt);
// The date and time that lie the given seconds after 30.12.1899 00:00:00, as "dd.mm.yyyy hh:mm:ss".
QString fSekundenAlsDatumstext(double sekunden);
// datum_a (ab 0) and datum_b (ab 1): checks the seconds x and the argument's resolved unit
// ("" when the argument pushed none) and writes the date into that date box; a date that
// fails a check leaves the box as it was.
void SchreibeDatumDerSekunden(Rechenkern& k, int ab, const QString& x, const QString& einheit);

}  // namespace velkor
