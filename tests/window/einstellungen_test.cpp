// The settings file: visible rows at start-up, count and presence time at closing,
// and the closing question.
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"

namespace velkor {
namespace {

class Einstellungen : public FensterTest {
protected:
    // Each test has its own folder, so every test starts with no settings file unless it writes
    // one.
    QString Pfad() { return ordner.filePath(QStringLiteral("VELKOR_Einstellungen.txt")); }
    void Datei(const QStringList& zeilen) { ASSERT_TRUE(SchreibeTextdatei(Pfad(), zeilen)); }
    // A file that cannot be read yields the single line "fehlt", which keeps a missing file apart
    // from an empty one.
    QStringList Inhalt() { return LiesTextdatei(Pfad()).value_or(QStringList{QStringLiteral("fehlt")}); }
    // Closes the window after the given minutes; true when it stays open.
    bool Schliesse(int minuten, bool bleiben) {
        // Moving the clock forward before closing is what the presence time measures.
        dienste.Uhr = dienste.Uhr.addSecs(minuten * 60);
        // The queued answer is what the closing question receives: true keeps the application
        // loaded.
        dienste.FrageAntworten.push_back(bleiben);
        int cancel = 0;
        // Unload sets cancel to nonzero when the window refuses to close.
        velka->Form.Unload(cancel);
        return cancel != 0;
    }
};

TEST_F(Einstellungen, ErsteZeileGibtDieZeilenzahl) {
    const struct {
        const char* erste;
        int zeilen;
    } fälle[] = {{"4 = Weiterer Formelindex", 5}, {"+ = Weiterer Formelindex", 10}, {"5", 6},
                 {"", 1}, {"   0", 1}, {"9 = Weiterer Formelindex", 10},
                 {"Erstrufdatum = 01.01.2020 08:00:00", 10}};
    // The first line's number n gives n + 1 rows, so "4" gives 5 and "5" gives 6. "+" and 9 give
    // ten, and an empty line or 0 gives one. A first line that holds another setting, the older
    // form, gives ten.
    for (const auto& f : fälle) {
        Datei({QString::fromUtf8(f.erste), QStringLiteral("Aufrufanzahl = 3")});
        EXPECT_EQ(Starte().AnzahlZeilen, f.zeilen) << f.erste;
    }
}

TEST_F(Einstellungen, OhneDateiZehnZeilenUndLeereDatei) {
    EXPECT_EQ(Starte().AnzahlZeilen, 10);
    // Start-up with no file creates an empty one, since the result is an empty list and not
    // "fehlt".
    EXPECT_EQ(Inhalt(), QStringList());
}

TEST_F(Einstellungen, SchliessenOhneDateiSchreibtVierZeilen) {
    Starte();
    // 90 minutes becomes "1.5 h". The first-call date is taken from the clock, and the count
    // starts at 1.
    EXPECT_FALSE(Schliesse(90, false));
    EXPECT_EQ(Inhalt(), (QStringList{QStringLiteral("9 = Weiterer Formelindex"),
                                     QStringLiteral("Erstrufdatum = 14.12.2026 10:30:00"),
                                     QStringLiteral("Aufrufanzahl = 1"), QStringLiteral("Praesenzzeit = 1.5 h")}));
    EXPECT_EQ(dienste.Meldungen.last(), QStringLiteral("Soll die Anwendung geladen bleiben?"));
}

TEST_F(Einstellungen, SchliessenZähltUndSummiert) {
    const QString erst = QStringLiteral("Erstrufdatum = 01.02.2020 08:00:00");
    const struct {
        QStringList vorher;
        QString erste;
    } fälle[] = {
        {{"4 = Weiterer Formelindex", erst, "Aufrufanzahl = 7", "Praesenzzeit = 12.5 h"}, "4 = Weiterer Formelindex"},
        {{"+ = Weiterer Formelindex", erst, "Aufrufanzahl = 7", "Praesenzzeit = 12.5 h"}, "9 = Weiterer Formelindex"},
        {{"5", erst, "Aufrufanzahl = 7", "Praesenzzeit = 12.5 h", "Rest"}, "9 = Weiterer Formelindex"},
        // The older form without the first line.
        {{erst, "Aufrufanzahl = 7", "Praesenzzeit = 12.5 h"}, "9 = Weiterer Formelindex"},
    };
    // Each close adds 1 to the count and 30 minutes, 0.5 h, to 12.5 h. The form "4 = …" is kept.
    // "+", a bare "5" and a missing first line are all written back as 9, and a trailing extra
    // line is dropped.
    for (const auto& f : fälle) {
        Datei(f.vorher);
        Starte();
        Schliesse(30, false);
        EXPECT_EQ(Inhalt(), (QStringList{f.erste, erst, QStringLiteral("Aufrufanzahl = 8"),
                                         QStringLiteral("Praesenzzeit = 13 h")}))
            << f.vorher.join('|').toStdString();
        // The clock goes back to its starting time because Schliesse moved it forward.
        dienste.Uhr = QDateTime(QDate(2026, 12, 14), QTime(10, 30, 0));
    }
}

TEST_F(Einstellungen, ZeileOhneGleichBehältIhrErstesZeichen) {
    Datei({QStringLiteral("3 = Weiterer Formelindex"), QStringLiteral("Erstrufdatum = x"),
           QStringLiteral("A5"), QStringLiteral("P2 h")});
    Starte();
    Schliesse(0, false);
    // A line without "=" keeps only its first character as a label, and the value after it is not
    // read back. The count restarts at 1, and with zero minutes the presence time is 0.
    EXPECT_EQ(Inhalt().mid(2), (QStringList{QStringLiteral("A1"), QStringLiteral("P0 h")}));
}

// A program killed while rewriting the settings leaves its temporary file; the next
// start removes such files, and only those.
TEST_F(Einstellungen, VerwaisteZwischendateienVerschwindenBeimStart) {
    Datei({QStringLiteral("4 = Weiterer Formelindex")});
    const QString verwaist = Pfad() + QStringLiteral(".k3RqZ9");
    const QString fremd = Pfad() + QStringLiteral(".bak");
    for (const QString& pfad : {verwaist, fremd}) ASSERT_TRUE(SchreibeTextdatei(pfad, {QStringLiteral("alt")}));
    // The suffixed files do not stop the settings from being read: "4" still gives 5 rows.
    EXPECT_EQ(Starte().AnzahlZeilen, 5);
    EXPECT_FALSE(QFileInfo::exists(verwaist));
    EXPECT_TRUE(QFileInfo::exists(fremd));
}

TEST_F(Einstellungen, JaBehältDasFensterUndDieDatei) {
    Datei({QStringLiteral("9 = Weiterer Formelindex")});
    Velka& v = Starte();
    Tippe(0, QStringLiteral("§0, a = 3"));
    Enter(0);
    EXPECT_TRUE(Schliesse(10, true));
    EXPECT_EQ(Inhalt(), QStringList{QStringLiteral("9 = Weiterer Formelindex")});
    EXPECT_EQ(Formel(0).Text(), QString());
    EXPECT_EQ(v.kern.zeilen.ZeilenMasszahl[0][0], QString());
    // A later No covers the whole run from start-up.
    EXPECT_FALSE(Schliesse(20, false));
    // 10 plus 20 minutes is half an hour, so the earlier Yes did not restart the measured time.
    EXPECT_EQ(Inhalt().value(3), QStringLiteral("Praesenzzeit = 0.5 h"));
}

}  // namespace
}  // namespace velkor
