// Two windows in one folder, each in a process of its own: closings that rewrite the
// settings at the same time are all counted, bookings of both stay in time order, and
// models saved by both are each reported with their own number.
#include "platform/textdatei.h"
#include "testhilfe/skriptdienste.h"
#include "catalogue/positionscode.h"
#include "window/datumsrechnung.h"
#include "window/velka.h"
#include "window/zeitstempeldatei.h"
#include "testhilfe/text.h"

#include <QDir>
#include <QRegularExpression>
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

// Two windows save models into 6A at the same time: each reports the number that its
// model has in 6A, as a new start numbers it, however their appends fall.
TEST(ZweiFenster, JedesModellNenntSeineNummer) {
    QTemporaryDir ordner;
    ASSERT_TRUE(QDir(ordner.path()).mkpath(u("Definitionen/Modelle")));
    constexpr int Modelle = 60;
    InZweiProzessen([&](int fenster) {
        SkriptDienste dienste;
        Velka velka(dienste, ordner.path(), Ausgabe{});
        velka.Form_Load();
        QStringList gemeldet;
        for (int i = 0; i < Modelle; ++i) {
            const QString titel = u("Fenster %1 Modell %2").arg(fenster).arg(i);
            velka.TextboxFormel[0]->SetText(u("§0, a = %1").arg(i));
            velka.TextboxNotiz.SetText(titel);
            velka.TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
            dienste.Meldungen.clear();
            velka.TasteNotiereModell.LöseClickAus();
            gemeldet << titel + u(";") + dienste.Meldungen.value(0).section(u("No. "), 1).section(QRegularExpression(u("\\D")), 0, 0);
        }
        if (!SchreibeTextdatei(fPfad(ordner.path(), u("gemeldet %1.txt").arg(fenster)), gemeldet)) ::_exit(1);
    });
    SkriptDienste dienste;
    Velka neu(dienste, ordner.path(), Ausgabe{});
    neu.Form_Load();
    const QStringList liste = neu.Combo[fnCombo(neu.kern, u("6A"))]->Items();
    int geprüft = 0;
    for (int fenster = 0; fenster < 2; ++fenster) {
        for (const QString& zeile :
             LiesTextdatei(fPfad(ordner.path(), u("gemeldet %1.txt").arg(fenster))).value_or(QStringList())) {
            const QString kopf = u("[__") + zeile.section(u';', 0, 0) + u(".");
            const QStringList köpfe = liste.filter(kopf);
            ASSERT_EQ(köpfe.size(), 1) << kopf.toStdString();
            EXPECT_EQ(köpfe[0].section(u("[__"), 0, 0), zeile.section(u';', 1)) << zeile.toStdString();
            ++geprüft;
        }
    }
    EXPECT_EQ(geprüft, 2 * Modelle);
}

}  // namespace
}  // namespace velkor
