// Files that cannot be written or are no files: a failed append leaves the file as it
// was and is reported naming the file; a pipe in place of a file stops nothing.
#include "engine/resultateprotokoll.h"
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/rohrhilfe.h"
#include "testhilfe/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace velkor {
namespace {

const QString Log = u("VELKOR_Resultate.csv");
const QString Zeitstempel = u("VELKOR_Zeitstempel.txt");
const QString Einstellungen = u("VELKOR_Einstellungen.txt");
const QString Modelle6A = u("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt");

class Dateifehler : public FensterTest {
protected:
    QString Pfad(const QString& name) const { return ordner.filePath(name); }
    QByteArray Bytes(const QString& name) const {
        QFile f(Pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    void Berechne(const QString& titel) {
        Tippe(0, u("§0, a = 2 m"));
        velka->TextboxNotiz.SetText(titel);
        velka->TextboxNotiz.SetBackColor(FarbeWeiss);
        velka->Taste[0]->LöseClickAus();
    }
    void Buche() {
        velka->TextboxDatum_a.SetText(u("14.12.2026 08:00"));
        velka->TextboxDatum_a.LöseKeyDownAus(TasteEnter);
        velka->TextboxDatum_b.SetText(u("14.12.2026 09:00"));
        velka->TextboxDatum_b.LöseKeyDownAus(TasteEnter);
        velka->TasteZeitstempel.LöseClickAus();
    }
    void Bewahre() {
        velka->TextboxNotiz.SetText(u("Gartenmodell"));
        velka->TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
        velka->TasteNotiereModell.LöseClickAus();
    }
    void Schliesse() {
        dienste.FrageAntworten.push_back(false);
        int cancel = 0;
        velka->Form_Unload(cancel);
    }
    // The messages since the last clear are 327, one naming each file in turn.
    void ErwarteMeldung(const QString& datei, const QString& zweite = QString()) {
        const QStringList dateien = zweite.isEmpty() ? QStringList{datei} : QStringList{datei, zweite};
        ASSERT_EQ(dienste.Meldungen.size(), dateien.size()) << dienste.Meldungen.join(u'\n').toStdString();
        for (qsizetype i = 0; i < dateien.size(); ++i) {
            const QString& m = dienste.Meldungen[i];
            EXPECT_TRUE(m.startsWith(u("327: ")) && m.contains(u("«") + dateien[i] + u("»"))) << m.toStdString();
        }
        dienste.Meldungen.clear();
    }
};

// A small file system of its own, filled up by the test.
class VollerDatenträger : public Dateifehler {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "Ohne root kein eigenes tmpfs: Anhängen auf vollem Datenträger nicht geprüft";
        if (QProcess::execute(u("mount"), {u("-t"), u("tmpfs"), u("-o"), u("size=1m"), u("none"), ordner.path()}) != 0)
            GTEST_SKIP() << "tmpfs liess sich nicht einhängen: Anhängen auf vollem Datenträger nicht geprüft";
        eingehängt = true;
        ASSERT_TRUE(QDir(ordner.path()).mkpath(u("Definitionen/Modelle")));
    }
    void TearDown() override {
        velka.reset();
        if (eingehängt) QProcess::execute(u("umount"), {ordner.path()});
    }
    // A file whose last memory page has room for 20 bytes only: an append that
    // does not fit is cut off after them, as on a disk that runs full.
    void DateiMitRest20(const QString& name, const QByteArray& anfang, const QByteArray& schluss) {
        const qsizetype ziel = ((anfang.size() + schluss.size() + 4 + 4095) / 4096 + 1) * 4096 - 20;
        QFile f(Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(anfang + QByteArray(ziel - anfang.size() - schluss.size() - 2, 'x') + "\r\n" + schluss);
        f.close();
        ASSERT_EQ(f.size(), ziel);
    }
    void FülleDatenträger() {
        QFile f(Pfad(u("Füller")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size()) {
        }
    }
    void LeereDatenträger() { ASSERT_TRUE(QFile::remove(Pfad(u("Füller")))); }

    bool eingehängt = false;
};

TEST_F(VollerDatenträger, MisslungenesAnhängenLässtDieDateiWieSieWarUndWirdGemeldet) {
    DateiMitRest20(Log, fAlsAnsi(fProtokollKopf()) + "\r\n", "");
    DateiMitRest20(Zeitstempel, "", "0A 13.12.2026 08:00:00\r\n0B 13.12.2026 09:00:00\r\n");
    DateiMitRest20(Modelle6A, "", fAlsAnsi(u("\r\n[__Altes Modell./2026_12_13.\r\n]§: Altes Modell./2026_12_13.\r\n")));
    // The settings are rewritten whole, through a new file that the full disk refuses.
    ASSERT_TRUE(SchreibeTextdatei(Pfad(Einstellungen), {u("9 = Weiterer Formelindex"), u("Erstrufdatum = 01.12.2026 08:00:00"),
                                                        u("Aufrufanzahl = 7"), u("Praesenzzeit = 12.5 h")}));
    Starte();
    const QByteArray log = Bytes(Log);
    const QByteArray stempel = Bytes(Zeitstempel);
    const QByteArray modelle = Bytes(Modelle6A);
    const QByteArray einstellungen = Bytes(Einstellungen);
    dienste.Meldungen.clear();

    FülleDatenträger();
    Berechne(u("Kreis-Fläche"));
    EXPECT_EQ(Bytes(Log), log);
    // Nor can the messages file take the line of that report.
    ErwarteMeldung(Log, u("VELKOR_Meldungen.txt"));
    Buche();
    EXPECT_EQ(Bytes(Zeitstempel), stempel);
    ErwarteMeldung(Zeitstempel);
    Bewahre();
    EXPECT_EQ(Bytes(Modelle6A), modelle);
    ErwarteMeldung(u("6A Neuere Modelle, chronologisch.txt"));
    Schliesse();
    EXPECT_EQ(Bytes(Einstellungen), einstellungen);
    ASSERT_EQ(dienste.Meldungen.size(), 2) << dienste.Meldungen.join(u'\n').toStdString();
    dienste.Meldungen.removeFirst();   // the closing question
    ErwarteMeldung(Einstellungen);

    // With room again, the next appends are whole and follow the old content.
    LeereDatenträger();
    Berechne(u("Kreis-Fläche"));
    const QByteArray neuerLog = Bytes(Log);
    ASSERT_TRUE(neuerLog.startsWith(log));
    EXPECT_EQ(fZeilenAus(neuerLog.mid(log.size())), QStringList{velka->kern.protokoll.LetzteProtokollZeile});
    EXPECT_TRUE(neuerLog.endsWith("\r\n"));
    EXPECT_TRUE(velka->kern.protokoll.LetzteProtokollZeile.startsWith(u("14.12.2026 10:30:00;Kreis-Fläche;§0, a = 2 m;2;m;")));
    Buche();
    EXPECT_EQ(Bytes(Zeitstempel), stempel + "0A 14.12.2026 08:00:00\r\n0B 14.12.2026 09:00:00\r\n");
    Bewahre();
    const QByteArray neueModelle = Bytes(Modelle6A);
    ASSERT_TRUE(neueModelle.startsWith(modelle));
    EXPECT_EQ(fZeilenAus(neueModelle.mid(modelle.size())),
              (QStringList{"", u("[__Gartenmodell./2026_12_14."), u("§00) a = 2 m"), u("]§: Gartenmodell./2026_12_14.")}));
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("aufgenommen"))) << dienste.Meldungen[0].toStdString();
}

// Links planted in place of the program's files and leading out of the folder: no
// file is written through them, the user is told for each that was not kept, and the
// files they lead to stay as they were.
TEST_F(Dateifehler, VerweiseNachDraussenWerdenNichtBeschrieben) {
    ASSERT_TRUE(QDir(ordner.path()).mkpath(u("Definitionen/Modelle")));
    ASSERT_TRUE(QDir(ordner.path()).mkpath(u("Definitionen/Aufmachung")));
    QTemporaryDir draussen;
    const QStringList namen{Log, Zeitstempel, Einstellungen, Modelle6A,
                            u("Definitionen/Aufmachung/VELKOR_Meldungen.txt")};
    QStringList ziele;
    for (const QString& name : namen) {
        ziele << draussen.filePath(QString::number(ziele.size()) + u(".txt"));
        QFile ziel(ziele.last());
        ASSERT_TRUE(ziel.open(QIODevice::WriteOnly));
        ziel.write("fremd\r\n");
        ziel.close();
        ASSERT_TRUE(QFile::link(ziele.last(), Pfad(name))) << name.toStdString();
    }
    Starte();
    dienste.Meldungen.clear();
    Berechne(u("Kreis-Fläche"));
    // The report of the log names the messages file too, which could not take its line;
    // once, not after every message.
    ErwarteMeldung(Log, u("VELKOR_Meldungen.txt"));
    Buche();
    ErwarteMeldung(Zeitstempel);
    Bewahre();
    ErwarteMeldung(u("6A Neuere Modelle, chronologisch.txt"));
    Schliesse();
    ASSERT_EQ(dienste.Meldungen.size(), 2) << dienste.Meldungen.join(u'\n').toStdString();
    dienste.Meldungen.removeFirst();   // the closing question
    ErwarteMeldung(Einstellungen);
    for (const QString& ziel : ziele) {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "fremd\r\n") << ziel.toStdString();
    }
    for (const QString& name : namen) EXPECT_TRUE(QFileInfo(Pfad(name)).isSymLink()) << name.toStdString();
    EXPECT_EQ(QDir(draussen.path()).entryList(QDir::Files).size(), ziele.size());
}

// A link in place of the messages file: the line a message would add is not written
// through it, and the user is told so after the message itself, once until the file
// takes a line again.
TEST_F(Dateifehler, VerweisStattMeldungsdateiWirdGemeldet) {
    const QString meldungen = u("Definitionen/Aufmachung/VELKOR_Meldungen.txt");
    for (const bool insLeere : {false, true}) {
        ASSERT_TRUE(QDir(ordner.path()).mkpath(u("Definitionen/Aufmachung")));
        QFile::remove(Pfad(meldungen));
        QTemporaryDir draussen;
        const QString ziel = draussen.filePath(u("Meldungen.txt"));
        if (!insLeere) {
            QFile f(ziel);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("fremd\r\n");
        }
        ASSERT_TRUE(QFile::link(ziel, Pfad(meldungen)));
        Starte();
        dienste.Meldungen.clear();
        Tippe(0, u("§0, a = 2 qqq"));
        Enter(0);
        ASSERT_EQ(dienste.Meldungen.size(), 2) << insLeere << dienste.Meldungen.join(u'\n').toStdString();
        EXPECT_FALSE(dienste.Meldungen[0].startsWith(u("327: "))) << dienste.Meldungen[0].toStdString();
        EXPECT_TRUE(dienste.Meldungen[1].startsWith(u("327: ")) &&
                    dienste.Meldungen[1].contains(u("«VELKOR_Meldungen.txt»")))
            << dienste.Meldungen[1].toStdString();
        dienste.Meldungen.clear();
        Tippe(0, u("§0, a = 3 qqq"));
        Enter(0);
        EXPECT_EQ(dienste.Meldungen.size(), 1) << insLeere << dienste.Meldungen.join(u'\n').toStdString();
        EXPECT_TRUE(QFileInfo(Pfad(meldungen)).isSymLink());
        if (insLeere) {
            EXPECT_FALSE(QFileInfo::exists(ziel));
        } else {
            QFile f(ziel);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), "fremd\r\n");
        }
    }
}

TEST_F(Dateifehler, RohreStattDateienHaltenDenStartNichtAuf) {
    ASSERT_TRUE(QDir(ordner.path()).mkpath(u("Definitionen/Modelle")));
    ASSERT_TRUE(QDir(ordner.path()).mkpath(u("Definitionen/Aufmachung")));
    const QStringList rohre{Pfad(Einstellungen),
                            Pfad(Log),
                            Pfad(Zeitstempel),
                            Pfad(u("Kurse.csv")),
                            Pfad(Modelle6A),
                            Pfad(u("Definitionen/Aufmachung/VELKOR_Meldungen.txt")),
                            Pfad(u("Definitionen/Aufmachung/VELKOR_Steuerelemente.txt")),
                            Pfad(u("Definitionen/Aufmachung/VELKOR_Beispiele.txt"))};
    for (const QString& rohr : rohre) ASSERT_TRUE(LegeRohrAn(rohr)) << rohr.toStdString();

    ASSERT_TRUE(EndetOhneWarten(
        [&] {
            Starte();
            dienste.Meldungen.clear();
            Berechne(u("Kreis-Fläche"));
            Buche();
            Schliesse();
        },
        rohre));
    EXPECT_EQ(velka->AnzahlZeilen, 10);
    EXPECT_EQ(velka->kern.protokoll.LetzteProtokollZeile, QString());
    // The calculation, the booking and the settings could not be kept, nor the line of
    // the messages file that the first report would add, and the user is told.
    ASSERT_EQ(dienste.Meldungen.size(), 5) << dienste.Meldungen.join(u'\n').toStdString();
    for (int i : {0, 1, 2, 4})
        EXPECT_TRUE(dienste.Meldungen[i].startsWith(u("327: "))) << dienste.Meldungen[i].toStdString();
    EXPECT_TRUE(dienste.Meldungen[0].contains(Log));
    EXPECT_TRUE(dienste.Meldungen[1].contains(u("VELKOR_Meldungen.txt")));
    EXPECT_TRUE(dienste.Meldungen[2].contains(Zeitstempel));
    EXPECT_TRUE(dienste.Meldungen[4].contains(Einstellungen));
    // Every pipe is still a pipe.
    for (const QString& rohr : rohre) EXPECT_FALSE(QFileInfo(rohr).isFile()) << rohr.toStdString();
}

}  // namespace
}  // namespace velkor
