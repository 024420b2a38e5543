#pragma once
// Calendar arithmetic of the date rows and the time booking: date texts as day
// serials (days since 30.12.1899 00:00:00, the time of day as the fraction),
// weekday names, week numbers, the date text of a serial and the texts of a moment
// that the window and its reports show.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace velkor {

// A date text "d.m.yyyy" with an optional time "h:m" or "h:m:s" (blanks around it
// allowed) as a day serial; nullopt for anything else. Reads quietly: no message.
std::optional<double> fDatumswert(const QString& text);

// The date of a serial written as "dd.mm.yyyy hh:mm:ss", or "dd.mm.yyyy" alone when
// the time is midnight; seconds rounded to whole ones. "" for a serial outside the
// years 1 to 9999.
QString fDatumAusWert(double serial);

// The day of a serial (its whole days, counted down for a negative serial).
QDate fTagVon(double serial);

// A moment as the normalised date-and-time text "dd.mm.yyyy hh:mm:ss".
QString fDatumstextVon(const QDateTime& zeitpunkt);

// A moment as window captions show it after their title: "dd.mm.yyyy   hh:mm:ss".
QString fTitelzeit(const QDateTime& zeitpunkt);

// Full German weekday name ("Sonntag" to "Samstag").
QString fWochentagName(const QDate& datum);

// Week of the year with weeks starting on Sunday; week 1 is the first week with
// four or more days in the new year. Days before it belong to the last week of
// the year before, days after the last such week to week 1 of the next year.
int fJahreswoche(const QDate& datum);

// The Sunday that begins the week of a date; two dates lie in the same week when
// their week beginnings are equal, also across the turn of the year.
QDate fWochenbeginn(const QDate& datum);

}  // namespace velkor
