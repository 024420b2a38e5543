// Project time booking: the booking list, bookings into the time-stamp file, the span
// after stop and the totals per project and period.
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"

#include <QFile>

#include <string>
#include <vector>

namespace velkor {
namespace {

class Zeitbuchung : public FensterTest {
protected:
    Velka& Starte() {
        Velka& v = FensterTest::Starte();
        v.SetzeDatumsfelderAufJetzt();
        v.FülleBuchungsliste();
        v.kern.melder.FehlerAnzahl = 0;
        dienste.Meldungen.clear();
        return v;
    }
    QString Datei() const { return fPfad(ordner.path(), QStringLiteral("VELKOR_Zeitstempel.txt")); }
    QStringList Inhalt() const { return LiesTextdatei(Datei()).value_or(QStringList{QStringLiteral("?")}); }
    void Datum(int ab, const QString& text) {
        Textfeld& f = ab == 0 ? velka->TextboxDatum_a : velka->TextboxDatum_b;
        f.SetText(text);
        f.LöseKeyDownAus(TasteEnter);
    }
    // Selects an item of the booking list and returns the total it shows.
    QString Total(int eintrag) {
        velka->ComboProjektZeitstempel.SetListIndex(eintrag);
        return velka->Combo[42]->Text();
    }
    void Buche(const QString& a, const QString& b) {
        Datum(0, a);
        Datum(1, b);
        velka->TasteZeitstempel.LöseClickAus();
    }
};

TEST_F(Zeitbuchung, BuchungslisteUndStartsumme) {
    Velka& v = Starte();
    const Kombifeld& liste = v.ComboProjektZeitstempel;
    ASSERT_EQ(liste.ListCount(), 61);
    EXPECT_EQ(liste.List(0), QStringLiteral("Heute"));
    EXPECT_EQ(liste.List(5), QStringLiteral("Gesamtzeit"));
    EXPECT_EQ(liste.List(18), QStringLiteral("P3: Heute"));
    EXPECT_EQ(liste.List(59), QStringLiteral("P9: Gesamtzeit"));
    EXPECT_EQ(liste.List(60), QStringLiteral("Projekt-No: Periode"));
    EXPECT_EQ(liste.ListIndex(), 60);
    EXPECT_EQ(v.Combo[42]->Text(), QStringLiteral("Heute, Total = 0 h"));
    EXPECT_EQ(v.Combo[42]->List(v.Combo[42]->ListCount() - 1), QStringLiteral("Heute, Total = 0 h"));
    EXPECT_TRUE(QFile::exists(Datei()));
}

TEST_F(Zeitbuchung, SummenJeProjektUndPeriode) {
    // The clock stands at Monday 14.12.2026 10:30, week 50 (from Sunday 13.12.).
    ASSERT_TRUE(SchreibeTextdatei(Datei(), {
        "1A 14.12.2026 08:00:00", "1B 14.12.2026 09:30:00",   // today, 1.5 h
        "2A 13.12.2026 10:00:00", "2B 13.12.2026 12:00:00",   // this week, 2 h
        "0A 05.12.2026 10:00:00", "0B 05.12.2026 11:00:00",   // this month, 1 h
        "3A 10.03.2026 08:00:00", "3B 10.03.2026 12:00:00",   // this year, 4 h
        "1A 01.06.2025 08:00:00", "1B 01.06.2025 10:00:00",   // an earlier year, 2 h
    }));
    Velka& v = Starte();
    Datum(0, QStringLiteral("1.12.2026"));
    Datum(1, QStringLiteral("14.12.2026 23:00"));
    const struct {
        int eintrag;
        const char* text;
    } fälle[] = {
        {0, "Heute, Total = 1.5 h"},
        {1, "Diese Woche, Total = 3.5 h"},
        {2, "Diesen Monat, Total = 4.5 h"},
        {3, "Dieses Jahr, Total = 8.5 h"},
        {4, "Periode §a bis §b, Total = 4.5 h"},
        {5, "Gesamtzeit, Total = 10.5 h"},
        {6, "Heute, Total (Projekt P1) = 1.5 h"},
        {11, "Gesamtzeit, Total (Projekt P1) = 3.5 h"},
        {13, "Diese Woche, Total (Projekt P2) = 2 h"},
        {21, "Dieses Jahr, Total (Projekt P3) = 4 h"},
        {31, "Diese Woche, Total (Projekt P5) = 0 h"},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(Total(f.eintrag), QString::fromUtf8(f.text)) << f.eintrag;
        EXPECT_EQ(v.ComboProjektZeitstempel.ListIndex(), 60);
    }
    // The resting item and a deselection show nothing.
    const int anzahl = v.Combo[42]->ListCount();
    v.ComboProjektZeitstempel.SetListIndex(60);
    v.ComboProjektZeitstempel.SetListIndex(-1);
    EXPECT_EQ(v.Combo[42]->ListCount(), anzahl);
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

// "Diese Woche" is the week from its Sunday on, also when the new year begins in it:
// Monday 28.12.2026 and Friday 01.01.2027 share the week from Sunday 27.12.2026.
TEST_F(Zeitbuchung, WocheÜberDenJahreswechsel) {
    ASSERT_TRUE(SchreibeTextdatei(Datei(), {
        "1A 26.12.2026 08:00:00", "1B 26.12.2026 09:00:00",   // Saturday of the week before, 1 h
        "1A 27.12.2026 08:00:00", "1B 27.12.2026 08:30:00",   // Sunday, 0.5 h
        "1A 28.12.2026 08:00:00", "1B 28.12.2026 10:00:00",   // Monday, 2 h
        "2A 01.01.2027 08:00:00", "2B 01.01.2027 12:00:00",   // Friday, 4 h
        "2A 02.01.2027 08:00:00", "2B 02.01.2027 08:15:00",   // Saturday, 0.25 h
        "2A 03.01.2027 08:00:00", "2B 03.01.2027 16:00:00",   // Sunday of the next week, 8 h
    }));
    const struct {
        const char* jetzt;
        int eintrag;
        const char* text;
    } fälle[] = {
        {"28.12.2026 18:00:00", 1, "Diese Woche, Total = 6.75 h"},
        {"02.01.2027 18:00:00", 1, "Diese Woche, Total = 6.75 h"},
        {"02.01.2027 18:00:00", 7, "Diese Woche, Total (Projekt P1) = 2.5 h"},
        {"27.12.2026 09:00:00", 13, "Diese Woche, Total (Projekt P2) = 4.25 h"},
        {"26.12.2026 09:00:00", 1, "Diese Woche, Total = 1 h"},
        {"03.01.2027 18:00:00", 1, "Diese Woche, Total = 8 h"},
    };
    for (const auto& f : fälle) {
        dienste.Uhr = QDateTime::fromString(QString::fromUtf8(f.jetzt), QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        Starte();
        EXPECT_EQ(Total(f.eintrag), QString::fromUtf8(f.text)) << f.jetzt << " " << f.eintrag;
    }
}

TEST_F(Zeitbuchung, UnvollständigeZeilenWerdenÜbergangen) {
    ASSERT_TRUE(SchreibeTextdatei(Datei(), {
        "4A 14.12.2026 07:00:00",                              // start without its end
        "1A 14.12.2026 08:00:00", "1B 14.12.2026 08:15:00",   // counted
        "Notiz", "2A kein Datum", "2B 14.12.2026 09:00:00",
        "3A 14.12.2026 09:00:00",                              // the last start without end
    }));
    Starte();
    EXPECT_EQ(Total(0), QStringLiteral("Heute, Total = 0.25 h"));
    EXPECT_EQ(Total(24), QStringLiteral("Heute, Total (Projekt P4) = 0 h"));
}

TEST_F(Zeitbuchung, BuchungHängtZweiZeilenAnUndNurEinmal) {
    ASSERT_TRUE(SchreibeTextdatei(Datei(), {"1A 13.12.2026 08:00:00", "1B 13.12.2026 09:00:00"}));
    Velka& v = Starte();
    Buche(QStringLiteral("14.12.2026 8:00"), QStringLiteral("14.12.2026 9:00:30"));
    EXPECT_EQ(Inhalt(), (QStringList{"1A 13.12.2026 08:00:00", "1B 13.12.2026 09:00:00",
                                     "0A 14.12.2026 08:00:00", "0B 14.12.2026 09:00:30"}));
    EXPECT_TRUE(dienste.Meldungen.isEmpty());

    v.TasteZeitstempel.LöseClickAus();
    EXPECT_EQ(Inhalt().size(), 4);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].startsWith(
        QStringLiteral("306: Zeitstempel, Taste ignoriert: Nicht chronologisch, ev. wiederholt")))
        << dienste.Meldungen[0].toStdString();
    EXPECT_EQ(v.kern.melder.FehlerAnzahl, 0);
}

TEST_F(Zeitbuchung, AbgelehnteBuchungen) {
    const struct {
        const char* a;
        const char* b;
        bool bBestätigt;
        int nummer;
        const char* grund;
    } fälle[] = {
        {"13.12.2026 23:00", "14.12.2026 01:00", true, 304, "Mehrtages Zeitstempel"},
        {"14.12.2026 08:00", "14.12.2026 08:00", true, 305, "§b - §a <= 0"},
        {"14.12.2026 09:00", "14.12.2026 08:00", true, 305, "§b - §a <= 0"},
        {"14.12.2026 08:00", "14.12.2026 09:00", false, 307, "§a oder §b undefiniert"},
        {"14.12.2026 08:00", "14.12.2026 25:00", true, 307, "§a oder §b undefiniert"},
    };
    Velka& v = Starte();
    for (const auto& f : fälle) {
        dienste.Meldungen.clear();
        v.kern.melder.FehlerAnzahl = 2;   // an earlier computation's errors do not hide the refusal
        Datum(0, QString::fromUtf8(f.a));
        v.TextboxDatum_b.SetText(QString::fromUtf8(f.b));
        if (f.bBestätigt) v.TextboxDatum_b.LöseKeyDownAus(TasteEnter);
        dienste.Meldungen.clear();
        v.TasteZeitstempel.LöseClickAus();
        EXPECT_EQ(Inhalt(), QStringList()) << f.b;
        ASSERT_EQ(dienste.Meldungen.size(), 1) << f.b;
        EXPECT_TRUE(dienste.Meldungen[0].startsWith(QStringLiteral("%1: Zeitstempel, Taste ignoriert: %2")
                                                        .arg(f.nummer)
                                                        .arg(QString::fromUtf8(f.grund))))
            << dienste.Meldungen[0].toStdString();
        EXPECT_EQ(v.kern.melder.FehlerAnzahl, 0) << f.b;
    }
}

TEST_F(Zeitbuchung, UnlesbareLetzteZeileVerhindertDieBuchung) {
    ASSERT_TRUE(SchreibeTextdatei(Datei(), {"1A 13.12.2026 08:00:00", "1B 13.12.2026 kaputt"}));
    Starte();
    Buche(QStringLiteral("14.12.2026 8:00"), QStringLiteral("14.12.2026 9:00"));
    EXPECT_EQ(Inhalt().size(), 2);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].startsWith(QStringLiteral("307: ")));
}

// A booking killed while it was written leaves the beginning of its lines; the next
// booking removes it, is checked against the last whole booking and follows it.
TEST_F(Zeitbuchung, AbgebrocheneBuchungWirdEntfernt) {
    const QByteArray ganz = "0A 14.12.2026 07:00:00\r\n0B 14.12.2026 07:30:00\r\n";
    const QByteArray neu = "0A 14.12.2026 08:00:00\r\n0B 14.12.2026 09:00:00\r\n";
    struct Fall {
        std::string fall;
        QByteArray rest;
        QByteArray bleibt;
    };
    std::vector<Fall> fälle{
        {"Anfangszeile abgerissen", "0A 14.12.2026 07:4", ""},
        {"Anfangszeile ohne Endzeile", "0A 14.12.2026 07:45:00\r\n", ""},
        {"Endzeile abgerissen", "0A 14.12.2026 07:45:00\r\n0B 14.12", ""},
        {"Endzeile fast leer", "0A 14.12.2026 07:45:00\r\n0B 1", ""},
        // The end line is whole without its LF: the booking stays and gets it.
        {"ohne LF", "0A 14.12.2026 07:45:00\r\n0B 14.12.2026 07:50:00\r",
         "0A 14.12.2026 07:45:00\r\n0B 14.12.2026 07:50:00\r\n"},
        // An editor that drops the last line end leaves a whole booking: it stays.
        {"ohne CR LF", "0A 14.12.2026 07:45:00\r\n0B 14.12.2026 07:50:00",
         "0A 14.12.2026 07:45:00\r\n0B 14.12.2026 07:50:00\r\n"},
        // A whole start line is no booking without its end line.
        {"Anfangszeile ganz ohne CR LF", "0A 14.12.2026 07:45:00", ""},
    };
    // The end line cut off after each of its characters but the last.
    const QByteArray endzeile = "0B 14.12.2026 07:50:00";
    for (qsizetype n = 1; n < endzeile.size(); ++n)
        fälle.push_back({"Endzeile nach " + std::to_string(n) + " Zeichen",
                         "0A 14.12.2026 07:45:00\r\n" + endzeile.first(n), ""});
    for (const auto& f : fälle) {
        QFile datei(Datei());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(ganz + f.rest);
        datei.close();
        Starte();
        Buche(QStringLiteral("14.12.2026 8:00"), QStringLiteral("14.12.2026 9:00"));
        EXPECT_TRUE(dienste.Meldungen.isEmpty()) << f.fall << ": " << dienste.Meldungen.join('|').toStdString();
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), ganz + f.bleibt + neu) << f.fall;
        datei.close();
    }
}

TEST_F(Zeitbuchung, ProjektDerZuletztGefragtenSumme) {
    Velka& v = Starte();
    EXPECT_EQ(Total(18), QStringLiteral("Heute, Total (Projekt P3) = 0 h"));
    Buche(QStringLiteral("14.12.2026 8:00"), QStringLiteral("14.12.2026 9:00"));
    EXPECT_EQ(Inhalt(), (QStringList{"3A 14.12.2026 08:00:00", "3B 14.12.2026 09:00:00"}));
    EXPECT_EQ(Total(18), QStringLiteral("Heute, Total (Projekt P3) = 1 h"));
    EXPECT_EQ(Total(0), QStringLiteral("Heute, Total = 1 h"));

    // An item of a project that is selected at the moment of booking names the project as well.
    v.ComboProjektZeitstempel.Click = nullptr;
    v.ComboProjektZeitstempel.SetListIndex(57);   // P9: Dieses Jahr
    Buche(QStringLiteral("14.12.2026 9:30"), QStringLiteral("14.12.2026 10:00"));
    EXPECT_EQ(Inhalt().mid(2), (QStringList{"9A 14.12.2026 09:30:00", "9B 14.12.2026 10:00:00"}));
}

TEST_F(Zeitbuchung, IstzeitTastenUndZeitdauer) {
    Velka& v = Starte();
    Datum(0, QStringLiteral("1.1.2000"));
    dienste.Uhr = QDateTime(QDate(2026, 12, 14), QTime(9, 15, 0));
    v.TasteStart.LöseClickAus();
    EXPECT_EQ(v.TextboxDatum_a.Text(), QStringLiteral("14.12.2026 09:15:00"));
    EXPECT_EQ(v.TextboxDatum_a.BackColor(), FarbeWeiss);
    EXPECT_EQ(v.TextboxWochentag_a.Text(), QStringLiteral("Montag"));

    dienste.Uhr = QDateTime(QDate(2026, 12, 14), QTime(11, 45, 30));
    v.TasteStop.LöseClickAus();
    const QString dauer = QStringLiteral(" §b - §a Zeitdauer (14.12.2026 11:45:30 - 14.12.2026 09:15:00) = 9030 s");
    EXPECT_EQ(v.Combo[42]->Text(), dauer);
    EXPECT_EQ(v.Combo[42]->List(v.Combo[42]->ListCount() - 1), dauer);

    Datum(0, QStringLiteral("14.12.2026 12:00"));
    v.TasteStop.LöseClickAus();
    EXPECT_EQ(v.Combo[42]->Text(),
              QStringLiteral(" §b - §a Zeitdauer (14.12.2026 11:45:30 - 14.12.2026 12:00:00) = -870 s"));

    // Without a readable §a no span is shown.
    Datum(0, QStringLiteral("x"));
    const int anzahl = v.Combo[42]->ListCount();
    v.TasteStop.LöseClickAus();
    EXPECT_EQ(v.Combo[42]->ListCount(), anzahl);
}

}  // namespace
}  // namespace velkor
