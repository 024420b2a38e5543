/*
 * Converts between date texts and day serials counted from fNulltag, and derives weekday names,
 * Sunday-based week numbers and week beginnings. fDatumswert and fDatumAusWert run opposite ways:
 * a text is matched by a regular expression and becomes whole days plus seconds divided by
 * SekundenProTag, while a serial is rounded to whole seconds and split back by fTagUndSekunde. The
 * week functions share fTagDerWoche, which turns Qt's Monday 1 to Sunday 7 into Sunday 0.
 */
#include "window/datumsrechnung.h"

#include "engine/datumsfunktion.h"
#include "platform/zahltext.h"

#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace velkor {

namespace {


// 0 for Sunday up to 6 for Saturday.
int fTagDerWoche(const QDate& datum) { return datum.dayOfWeek() % 7; }

// The Sunday that begins week 1 of the year: the Sunday of the week holding 4 January.
QDate fBeginnWocheEins(int jahr) {
    // Example: if 4 January is a Wednesday (day 3), stepping back 3 days gives Sunday 1 January.
    const QDate vierter(jahr, 1, 4);
    return vierter.addDays(-fTagDerWoche(vierter));
}

}  // namespace

std::optional<double> fDatumswert(const QString& text) {
    static const QRegularExpression muster(QStringLiteral(
        "^ *(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})(?: +(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)? *$"));
    const auto treffer = muster.match(text);
    if (!treffer.hasMatch()) return std::nullopt;
    // QDate wants year, month, day, so the captures are taken in reverse; a day such as 31.2.
    // makes the date invalid.
    const QDate datum(treffer.captured(3).toInt(), treffer.captured(2).toInt(),
                      treffer.captured(1).toInt());
    if (!datum.isValid()) return std::nullopt;
    int sekunden = 0;
    if (treffer.hasCaptured(4)) {
        const QTime zeit(treffer.captured(4).toInt(), treffer.captured(5).toInt(),
                         treffer.hasCaptured(6) ? treffer.captured(6).toInt() : 0);
        if (!zeit.isValid()) return std::nullopt;
        // "1.1.2000 12:30" gives 45000 seconds past midnight.
        sekunden = zeit.msecsSinceStartOfDay() / 1000;
    }
    return static_cast<double>(fNulltag().daysTo(datum)) +
           static_cast<double>(sekunden) / SekundenProTag;
}

QString fDatumAusWert(double serial) {
    // Years 1 to 9999 lie within about 2.96 million days of the zero day.
    if (!std::isfinite(serial) || std::abs(serial) > 3.0e6) return QString();
    const auto [tag, rest] = fTagUndSekunde(static_cast<qint64>(fRundeGerade(serial * SekundenProTag)));
    if (!tag.isValid() || tag.year() < 1 || tag.year() > 9999) return QString();
    QString text = tag.toString(QStringLiteral("dd.MM.yyyy"));
    // A midnight serial leaves rest at 0, so no time part is written.
    if (rest != 0)
        text += u' ' + QTime(0, 0).addSecs(static_cast<int>(rest)).toString(QStringLiteral("hh:mm:ss"));
    return text;
}

QDate fTagVon(double serial) {
    // floor rather than truncation puts -0.25 on the day before the zero day.
    return fNulltag().addDays(static_cast<qint64>(std::floor(serial)));
}

QString fDatumstextVon(const QDateTime& zeitpunkt) {
    return zeitpunkt.date().toString(QStringLiteral("dd.MM.yyyy")) + u' ' +
           zeitpunkt.time().toString(QStringLiteral("hh:mm:ss"));
}

QString fTitelzeit(const QDateTime& zeitpunkt) {
    return zeitpunkt.date().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("   ") +
           zeitpunkt.time().toString(QStringLiteral("hh:mm:ss"));
}

QString fWochentagName(const QDate& datum) {
    static const char* const namen[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                         "Donnerstag", "Freitag", "Samstag"};
    if (!datum.isValid()) return QString();
    return QString::fromUtf8(namen[fTagDerWoche(datum)]);
}

int fJahreswoche(const QDate& datum) {
    if (!datum.isValid()) return 0;
    const int jahr = datum.year();
    const QDate nächste = fBeginnWocheEins(jahr + 1);
    // Late-December days on or after next year's week-1 Sunday already count as week 1.
    if (datum >= nächste) return 1;
    QDate beginn = fBeginnWocheEins(jahr);
    if (datum < beginn) beginn = fBeginnWocheEins(jahr - 1);
    // 13 days after the week-1 Sunday gives 13 / 7 = 1, so week 2.
    return static_cast<int>(beginn.daysTo(datum) / 7) + 1;
}

QDate fWochenbeginn(const QDate& datum) {
    return datum.isValid() ? datum.addDays(-fTagDerWoche(datum)) : QDate();
}

}  // namespace velkor
