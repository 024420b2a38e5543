// Two windows in one folder, each in a process of its own: closings that rewrite the
// settings at the same time are all counted, and bookings of both stay in time order.
#include "platform/textdatei.h"
#include "testhilfe/skriptdienste.h"
#include "window/datumsrechnung.h"
#include "window/velka.h"
#include "window/zeitstempeldatei.h"
#include "testhilfe/text.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace velkor {
namespace {

// Runs the work in two child processes at once (as window 0 and 1) and waits for both.
void InZweiProzessen(const std::function<void(int)>& arbeit) {
    std::vector<pid_t> kinder;
    for (int fenster = 0; fenster < 2; ++fenster) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            arbeit(fenster);
            ::_exit(0);
        }
        kinder.push_back(pid);
    }
    for (pid_t pid : kinder) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

TEST(ZweiFenster, JedesSchliessenWirdGezählt) {
    QTemporaryDir ordner;
    const QString pfad = fPfad(ordner.path(), u("VELKOR_Einstellungen.txt"));
    ASSERT_TRUE(SchreibeTextdatei(pfad, {u("4 = Weiterer Formelindex"), u("Erstrufdatum = 01.12.2026 08:00:00"),
                                         u("Aufrufanzahl = 7"), u("Praesenzzeit = 12.5 h")}));
    constexpr int Schliessungen = 100;
    InZweiProzessen([&](int) {
        SkriptDienste dienste;
        Velka velka(dienste, ordner.path(), Ausgabe{});
        velka.Form_Load();
        for (int i = 0; i < Schliessungen; ++i) {
            int cancel = 0;
            velka.Form_Unload(cancel);   // no answer scripted: No, the settings are rewritten
        }
    });
    EXPECT_EQ(LiesTextdatei(pfad).value_or(QStringList()),
              (QStringList{u("4 = Weiterer Formelindex"), u("Erstrufdatum = 01.12.2026 08:00:00"),
                           u("Aufrufanzahl = %1").arg(7 + 2 * Schliessungen), u("Praesenzzeit = 12.5 h")}));
}

TEST(ZweiFenster, BuchungenBleibenChronologisch) {
    QTemporaryDir ordner;
    const QString pfad = fPfad(ordner.path(), u("VELKOR_Zeitstempel.txt"));
    // The bookings of the months before: each new booking reads them all.
    QStringList früher;
    const QDateTime erste(QDate(2026, 9, 1), QTime(8, 0, 0));
    for (int i = 0; i < 4000; ++i) {
        const QDateTime a = erste.addSecs(900 * i);
        früher << u("1A ") + fDatumstextVon(a) << u("1B ") + fDatumstextVon(a.addSecs(600));
    }
    ASSERT_TRUE(SchreibeTextdatei(pfad, früher));
    constexpr int Buchungen = 100;
    // Window 0 books from the full minute, window 1 from the half minute, each for 50
    // seconds: the two series overlap, and whichever comes second must be refused.
    InZweiProzessen([&](int fenster) {
        const QDateTime anfang(QDate(2026, 12, 14), QTime(6, 0, 0));
        for (int i = 0; i < Buchungen; ++i) {
            const QDateTime a = anfang.addSecs(60 * i + 30 * fenster);
            const QString textA = fDatumstextVon(a), textB = fDatumstextVon(a.addSecs(50));
            HängeBuchungAn(pfad, QString::number(fenster) + u("A ") + textA, QString::number(fenster) + u("B ") + textB,
                           *fDatumswert(textA));
        }
    });
    const QStringList zeilen = LiesTextdatei(pfad).value_or(QStringList());
    ASSERT_EQ(zeilen.size() % 2, 0);
    ASSERT_FALSE(zeilen.isEmpty());
    double ende = 0;
    for (qsizetype i = 0; i < zeilen.size(); i += 2) {
        ASSERT_TRUE(fIstStempelzeile(zeilen[i], u'A') && fIstStempelzeile(zeilen[i + 1], u'B')) << i;
        const double start = *fDatumswert(zeilen[i].mid(3));
        ASSERT_GT(start, ende) << "Buchung " << i / 2 << ": " << zeilen[i].toStdString();
        ende = *fDatumswert(zeilen[i + 1].mid(3));
    }
}

}  // namespace
}  // namespace velkor
