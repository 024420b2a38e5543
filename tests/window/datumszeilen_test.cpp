// The date rows: calendar values of a date, Enter in each box of a row, moves by days and weeks.
#include "testhilfe/fensterhilfe.h"
#include "window/datumsrechnung.h"

namespace velkor {
namespace {

// The cases expect weeks that run Sunday to Saturday and belong to the year holding four or more
// of their days. For example, Thursday 1 Jan 2026 sits in the week Sun 28 Dec to Sat 3 Jan, which
// has only three days in 2026, so it is week 53 of 2025. Sunday 4 Jan then opens week 1.
TEST(Datumsrechnung, WochentagWocheUndJahrestag) {
    const struct {
        QDate datum;
        const char* wochentag;
        int woche;
    } fälle[] = {
        {QDate(2025, 1, 1), "Mittwoch", 1},     // year begins on a Wednesday: four days in week 1
        {QDate(2026, 1, 1), "Donnerstag", 53},  // begins on a Thursday: last week of the year before
        {QDate(2026, 1, 3), "Samstag", 53},
        {QDate(2026, 1, 4), "Sonntag", 1},
        {QDate(2025, 12, 31), "Mittwoch", 53},
        {QDate(2024, 12, 28), "Samstag", 52},
        {QDate(2024, 12, 29), "Sonntag", 1},    // its week has four days in 2025
        {QDate(2026, 12, 14), "Montag", 50},
    };
    for (const auto& f : fälle) {
        // The streamed date names the failing case in the test output, since the loop would
        // otherwise hide which entry broke.
        EXPECT_EQ(fWochentagName(f.datum), QString::fromUtf8(f.wochentag)) << f.datum.toString().toStdString();
        EXPECT_EQ(fJahreswoche(f.datum), f.woche) << f.datum.toString().toStdString();
    }
}

// fDatumswert counts days from 30.12.1899, with the time of day as a fraction of a day. So
// 31.12.1899 12:00 is one day plus a half, giving 1.5. Blanks around the text are accepted: "
// 1.1.1900 " is two days on, giving 2.0.
TEST(Datumsrechnung, DatumstextUndSerial) {
    EXPECT_EQ(fDatumswert(QStringLiteral("30.12.1899 00:00:00")), 0.0);
    EXPECT_EQ(fDatumswert(QStringLiteral("31.12.1899 12:00")), 1.5);
    EXPECT_EQ(fDatumswert(QStringLiteral(" 1.1.1900 ")), 2.0);
    // Each of these must give an empty result: an empty text, a day the month lacks (31 April, or
    // 29 Feb in 2019), hour 24, a two-digit year, letters, and a time with an hour only.
    for (const char* falsch : {"", "31.04.2019", "29.02.2019", "14.12.2026 24:00:00", "14.12.26", "abc",
                               "14.12.2026 10"})
        EXPECT_FALSE(fDatumswert(QString::fromUtf8(falsch))) << falsch;

    // A whole day count prints the date alone, and a fraction adds the time with seconds. A
    // negative value keeps a forward fraction: -0.5 is one day back plus half a day, so noon of
    // 29.12.1899.
    EXPECT_EQ(fDatumAusWert(0), QStringLiteral("30.12.1899"));
    EXPECT_EQ(fDatumAusWert(1.5), QStringLiteral("31.12.1899 12:00:00"));
    EXPECT_EQ(fDatumAusWert(-0.5), QStringLiteral("29.12.1899 12:00:00"));
    // One second, 1/86400 of a day, added to 23:59:59 is not an exact binary fraction. The
    // expected result is still midnight of the next day, printed with no time part.
    EXPECT_EQ(fDatumAusWert(*fDatumswert(QStringLiteral("31.12.2024 23:59:59")) + 1.0 / 86400),
              QStringLiteral("01.01.2025"));
    // A count far beyond the calendar and NaN both give an empty string.
    EXPECT_EQ(fDatumAusWert(1e300), QString());
    EXPECT_EQ(fDatumAusWert(std::nan("")), QString());
}

// Row a is index 0 and row b is index 1; each has a weekday, a date, a week and a day-of-year box.
class Datumszeilen : public FensterTest {
protected:
    Velka& v() { return *velka; }
    // Datum does what a user does: it types into the date box, then presses Enter. ab 0 picks row
    // a, and any other value picks row b.
    void Datum(int ab, const QString& text) {
        (ab == 0 ? v().TextboxDatum_a : v().TextboxDatum_b).SetText(text);
        (ab == 0 ? v().TextboxDatum_a : v().TextboxDatum_b).LöseKeyDownAus(TasteEnter);
    }
    // Zeile gives the four texts in the order weekday, date, week, day of year. Farben gives the
    // colours in the same order, so comparing with Alle checks every box of the row.
    QStringList Zeile(int ab) {
        if (ab == 0)
            return {v().TextboxWochentag_a.Text(), v().TextboxDatum_a.Text(), v().TextBoxJahreswoche_a.Text(),
                    v().TextBoxJahrestag_a.Text()};
        return {v().TextboxWochentag_b.Text(), v().TextboxDatum_b.Text(), v().TextboxJahreswoche_b.Text(),
                v().TextboxJahrestag_b.Text()};
    }
    QList<Farbe> Farben(int ab) {
        if (ab == 0)
            return {v().TextboxWochentag_a.BackColor(), v().TextboxDatum_a.BackColor(),
                    v().TextBoxJahreswoche_a.BackColor(), v().TextBoxJahrestag_a.BackColor()};
        return {v().TextboxWochentag_b.BackColor(), v().TextboxDatum_b.BackColor(),
                v().TextboxJahreswoche_b.BackColor(), v().TextboxJahrestag_b.BackColor()};
    }
    static QList<Farbe> Alle(Farbe f) { return {f, f, f, f}; }
};

TEST_F(Datumszeilen, StartSetztBeideZeilenAufJetzt) {
    Starte();
    v().SetzeDatumsfelderAufJetzt();
    for (int ab : {0, 1}) {
        // The test clock stands at 14.12.2026 10:30, a Monday in week 50. It is day 348 of the
        // year: 334 days through November plus 14.
        EXPECT_EQ(Zeile(ab), (QStringList{"Montag", "14.12.2026 10:30:00", "50", "348"}));
        EXPECT_EQ(Farben(ab), Alle(FarbeWeiss));
    }
}

TEST_F(Datumszeilen, EnterNormiertUndFülltDieZeile) {
    Starte();
    v().TextboxDatum_b.SetText(QStringLiteral("31,12,2024"));
    // Typing alone marks the box yellow, before any Enter.
    EXPECT_EQ(v().TextboxDatum_b.BackColor(), FarbeGelb);
    v().TextboxDatum_b.LöseKeyDownAus(TasteEnter);
    EXPECT_EQ(Zeile(1), (QStringList{"Dienstag", "31.12.2024 00:00:00", "1", "366"}));
    EXPECT_EQ(Farben(1), Alle(FarbeWeiss));
    EXPECT_TRUE(dienste.Meldungen.isEmpty());

    // Other keys do nothing; typing in any box of the row turns that box yellow.
    v().TextboxDatum_b.SetText(QStringLiteral("1.1.2025"));
    // The typed text stays as typed, because only Enter normalises it.
    v().TextboxDatum_b.LöseKeyDownAus(TasteEscape);
    EXPECT_EQ(v().TextboxDatum_b.Text(), QStringLiteral("1.1.2025"));
    v().TextboxJahrestag_b.SetText(QStringLiteral("+1"));
    EXPECT_EQ(v().TextboxJahrestag_b.BackColor(), FarbeGelb);
    EXPECT_EQ(v().TextboxWochentag_b.BackColor(), FarbeWeiss);
}

TEST_F(Datumszeilen, AbgelehntesDatumFärbtDieZeileRot) {
    Starte();
    v().kern.melder.FehlerAnzahl = 0;
    // The valid date fills the row first. After the refused one, weekday, week and day keep the
    // values of 14.12.2026, while the date box empties and all four boxes turn red.
    Datum(0, QStringLiteral("14.12.2026"));
    Datum(0, QStringLiteral("31.4.2019"));
    EXPECT_EQ(Zeile(0), (QStringList{"Montag", "", "50", "348"}));
    EXPECT_EQ(Farben(0), Alle(FarbeRot));
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].startsWith(QStringLiteral("164: "))) << dienste.Meldungen[0].toStdString();
    // The other row is untouched.
    EXPECT_NE(v().TextboxDatum_b.BackColor(), FarbeRot);
}

// The day-of-year box moves the date by days and the week box by 7-day weeks, each by a signed
// summand. "+ 0.5" adds 12 hours, giving 22:30. -52 weeks is 364 days back, to Monday 15.12.2025.
// +18 days crosses into 2027.
TEST_F(Datumszeilen, TageUndWochenVerschiebenDasDatum) {
    Starte();
    const struct {
        bool woche;
        const char* summand;
        const char* ergebnis;
    } fälle[] = {
        {false, "+2", "16.12.2026 10:30:00"},   {false, "-1", "13.12.2026 10:30:00"},
        {false, "+ 0.5", "14.12.2026 22:30:00"}, {false, "+7", "21.12.2026 10:30:00"},
        {true, "+1", "21.12.2026 10:30:00"},    {true, "-52", "15.12.2025 10:30:00"},
        {false, "+18", "01.01.2027 10:30:00"},
    };
    for (const auto& f : fälle) {
        // Each case starts again from the same date, so the moves do not add up across cases.
        Datum(1, QStringLiteral("14.12.2026 10:30"));
        Textfeld& feld = f.woche ? v().TextboxJahreswoche_b : v().TextboxJahrestag_b;
        feld.SetText(QString::fromUtf8(f.summand));
        feld.LöseKeyDownAus(TasteEnter);
        EXPECT_EQ(v().TextboxDatum_b.Text(), QString::fromUtf8(f.ergebnis)) << f.summand;
        EXPECT_EQ(Farben(1), Alle(FarbeWeiss)) << f.summand;
    }
    // 1 Jan 2027 is a Friday. Its week, Sun 27 Dec to Sat 2 Jan, has only two days in 2027, so it
    // counts as week 52 of 2026.
    EXPECT_EQ(Zeile(1), (QStringList{"Freitag", "01.01.2027 10:30:00", "52", "1"}));
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

// A summand without + or - moves nothing. The date stays, the box stays yellow, the date error
// count becomes 1 and a single 164 message appears. This is checked for both the day and the week
// box, with the counters cleared before each.
TEST_F(Datumszeilen, SummandOhneVorzeichenIstEinDatumsfehler) {
    Starte();
    for (bool woche : {false, true}) {
        Datum(0, QStringLiteral("14.12.2026"));
        dienste.Meldungen.clear();
        v().kern.melder.FehlerAnzahl = 0;
        Textfeld& feld = woche ? v().TextBoxJahreswoche_a : v().TextBoxJahrestag_a;
        feld.SetText(QStringLiteral("2"));
        feld.LöseKeyDownAus(TasteEnter);
        EXPECT_EQ(v().TextboxDatum_a.Text(), QStringLiteral("14.12.2026 00:00:00"));
        EXPECT_EQ(feld.BackColor(), FarbeGelb);
        EXPECT_EQ(v().kern.anzeige.DatumFehlerAnzahl, 1);
        ASSERT_EQ(dienste.Meldungen.size(), 1);
        EXPECT_TRUE(dienste.Meldungen[0].startsWith(QStringLiteral("164: ")));
    }
}

TEST_F(Datumszeilen, UnlesbaresDatumVerschiebenIstEinDatumsfehler) {
    Starte();
    Datum(0, QStringLiteral("99.99.2026"));
    // A date the row could not read counts as one date error already.
    ASSERT_EQ(v().kern.anzeige.DatumFehlerAnzahl, 1);
    v().TextBoxJahrestag_a.SetText(QStringLiteral("+1"));
    v().TextBoxJahrestag_a.LöseKeyDownAus(TasteEnter);
    // Moving from an unreadable date leaves the box empty and red. The count rises to 2, so it is
    // not cleared between the two errors.
    EXPECT_EQ(v().TextboxDatum_a.Text(), QString());
    EXPECT_EQ(v().TextboxDatum_a.BackColor(), FarbeRot);
    EXPECT_EQ(v().kern.anzeige.DatumFehlerAnzahl, 2);

    // A move far beyond the calendar on a valid date is refused the same way.
    Datum(0, QStringLiteral("14.12.2026"));
    // Seven times 1e308 days lies past any date fDatumAusWert can print. The date stays, and the
    // count reads 1 rather than 3, so entering the valid date started a new count.
    v().TextBoxJahreswoche_a.SetText(QStringLiteral("+1e308"));
    v().TextBoxJahreswoche_a.LöseKeyDownAus(TasteEnter);
    EXPECT_EQ(v().TextboxDatum_a.Text(), QStringLiteral("14.12.2026 00:00:00"));
    EXPECT_EQ(v().kern.anzeige.DatumFehlerAnzahl, 1);
}

TEST_F(Datumszeilen, EnterImWochentagStelltDieZeileWiederHer) {
    Starte();
    // Year-first order and a one-digit hour are accepted here.
    Datum(0, QStringLiteral("2024.2.29 8:05"));
    v().TextboxWochentag_a.SetText(QStringLiteral("Blabla"));
    v().TextBoxJahrestag_a.SetText(QStringLiteral("17"));
    EXPECT_EQ(v().TextboxWochentag_a.BackColor(), FarbeGelb);
    // Enter in the weekday box drops the row's unconfirmed edits, "Blabla" and "17". It refills
    // the row from its date, 29 Feb 2024: day 60, being 31 + 29.
    v().TextboxWochentag_a.LöseKeyDownAus(TasteEnter);
    EXPECT_EQ(Zeile(0), (QStringList{"Donnerstag", "29.02.2024 08:05:00", "9", "60"}));
    EXPECT_EQ(Farben(0), Alle(FarbeWeiss));
}

TEST_F(Datumszeilen, DatumsfunktionSchreibtUndBestätigtDieZeile) {
    Starte();
    Datum(1, QStringLiteral("1.1.2000"));
    // ZeigeDatumszeile writes the row as confirmed and stores the text in
    // kern.eingaben.Datumstexte, where the engine reads it.
    v().kern.fenster->ZeigeDatumszeile(1, QStringLiteral("24.12.2026 18:00:00"), true);
    EXPECT_EQ(Zeile(1), (QStringList{"Donnerstag", "24.12.2026 18:00:00", "51", "358"}));
    EXPECT_EQ(Farben(1), Alle(FarbeWeiss));
    EXPECT_EQ(v().kern.eingaben.Datumstexte[1], QStringLiteral("24.12.2026 18:00:00"));
    // A date the engine read with errors turns the row red.
    v().kern.fenster->ZeigeDatumszeile(1, QString(), false);
    EXPECT_EQ(Zeile(1), (QStringList{"Donnerstag", "", "51", "358"}));
    EXPECT_EQ(Farben(1), Alle(FarbeRot));
}

// datum_a and datum_b in a formula line: a date in range and in seconds (or a bare
// number) fills its row as Enter in the date box would, also a row that was red; a date
// out of range or in another unit is reported and leaves the row as it was.
TEST_F(Datumszeilen, DatumsfunktionInDerFormelzeile) {
    Starte();
    const struct {
        const char* formel;
        int ab;
        const char* zeile[4];   // weekday, date, week, day of the year; empty: the row as it was
        const char* meldung;    // the message's number, "" for none
    } fälle[] = {
        {"<datum_b(4006405800s)>", 1, {"Montag", "14.12.2026 10:30:00", "50", "348"}, ""},
        {"<datum_a(-108000)>", 0, {"Donnerstag", "28.12.1899 18:00:00", "52", "362"}, ""},
        {"<datum_a(-6e10s)>", 0, {}, "124"},
        {"<datum_b(3e11s)>", 1, {}, "125"},
        {"<datum_a(5m)>", 0, {}, "138"},
    };
    // 1.1.2000 is a Saturday whose week, Sun 26 Dec to Sat 1 Jan, has one day in 2000, so it is
    // week 52 of 1999.
    const QStringList andereZeile{"Samstag", "01.01.2000 00:00:00", "52", "1"};
    for (const auto& f : fälle) {
        // The row of the function refused a date and is red; the other row holds one.
        Datum(1 - f.ab, QStringLiteral("1.1.2000"));
        // The valid date first fills the derived boxes. The refused date that follows then leaves
        // the row red with those values, so the row has a known state to compare against.
        Datum(f.ab, QStringLiteral("1.1.2000"));
        Datum(f.ab, QStringLiteral("31.4.2019"));
        const QStringList vorher = Zeile(f.ab);
        dienste.Meldungen.clear();
        // Clearing both the messages and the error count lets each case check for exactly one new
        // message.
        v().kern.melder.FehlerAnzahl = 0;
        Tippe(1, QString::fromUtf8(f.formel));
        Enter(1);
        const QString meldung = QString::fromUtf8(f.meldung);
        if (meldung.isEmpty()) {
            const QStringList zeile{QString::fromUtf8(f.zeile[0]), QString::fromUtf8(f.zeile[1]),
                                    QString::fromUtf8(f.zeile[2]), QString::fromUtf8(f.zeile[3])};
            EXPECT_EQ(Zeile(f.ab), zeile) << f.formel;
            EXPECT_EQ(Farben(f.ab), Alle(FarbeWeiss)) << f.formel;
            EXPECT_TRUE(dienste.Meldungen.isEmpty()) << f.formel << ": " << dienste.Meldungen.join(u'|').toStdString();
        } else {
            EXPECT_EQ(Zeile(f.ab), vorher) << f.formel;
            EXPECT_EQ(Farben(f.ab), Alle(FarbeRot)) << f.formel;
            ASSERT_EQ(dienste.Meldungen.size(), 1) << f.formel << ": " << dienste.Meldungen.join(u'|').toStdString();
            EXPECT_TRUE(dienste.Meldungen[0].startsWith(meldung + QStringLiteral(": ")))
                << f.formel << ": " << dienste.Meldungen[0].toStdString();
        }
        // The engine reads the row as it shows it.
        EXPECT_EQ(v().kern.eingaben.Datumstexte[static_cast<std::size_t>(f.ab)], Zeile(f.ab)[1]) << f.formel;
        // The other row must keep its date and colours whatever the function did.
        EXPECT_EQ(Zeile(1 - f.ab), andereZeile) << f.formel;
        EXPECT_EQ(Farben(1 - f.ab), Alle(FarbeWeiss)) << f.formel;
    }
}
}  // namespace
}  // namespace velkor
