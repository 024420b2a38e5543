// Writers in several programs at once: the file lock, appends of two processes into
// one file (also on a full disk), symbolic links in place of written files, and the
// temporary files of killed rewrites.
#include "platform/dateisperre.h"
#include "platform/textdatei.h"
#include "testhilfe/dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <map>
#include <set>
#include <utility>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velkor;
using namespace std::chrono_literals;

namespace {

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

TEST(Dateisperre, ZweiterSchreiberWartetAufDenErsten) {
    QTemporaryDir dir;
    const QString pfad = fPfad(dir.path(), "Log.csv");
    auto erster = std::make_unique<GesperrteDatei>(pfad);
    ASSERT_TRUE(erster->Offen());
    auto zweiter = std::async(std::launch::async, [&] { return HängeZeileAn(pfad, "zwei"); });
    // While the first holds the lock, nothing of the second is written.
    EXPECT_EQ(zweiter.wait_for(200ms), std::future_status::timeout);
    EXPECT_TRUE(HängeZeilenAn(*erster, {"eins"}, Anhangsregel{}).Angehängt());
    erster.reset();
    EXPECT_TRUE(zweiter.get());
    EXPECT_EQ(Inhalt(pfad), "eins\r\nzwei\r\n");
}

// A writer that waited while the file was rewritten (renamed over) writes into the
// new file, not into the old one that no path names any more.
TEST(Dateisperre, NachDemUmbenennenGiltDieNeueDatei) {
    QTemporaryDir dir;
    const QString pfad = fPfad(dir.path(), "VELKOR_Einstellungen.txt");
    Schreibe(pfad, "alt\r\n");
    auto erster = std::make_unique<GesperrteDatei>(pfad);
    ASSERT_TRUE(erster->Offen());
    auto zweiter = std::async(std::launch::async, [&] { return HängeZeileAn(pfad, "zwei"); });
    EXPECT_EQ(zweiter.wait_for(200ms), std::future_status::timeout);
    EXPECT_TRUE(erster->Ersetze("neu\r\n"));
    erster.reset();
    EXPECT_TRUE(zweiter.get());
    EXPECT_EQ(Inhalt(pfad), "neu\r\nzwei\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"VELKOR_Einstellungen.txt"});
}

// Files are written only as regular files: the user's own files are not written
// through a link, fetched content replaces the link; the link's target stays.
TEST(Dateisperre, VerweiseWerdenNichtBeschrieben) {
    QTemporaryDir dir;
    QTemporaryDir draussen;
    const QString ziel = fPfad(draussen.path(), "fremd.txt");
    const QString fehlt = fPfad(draussen.path(), "fehlt.txt");
    const QString pfad = fPfad(dir.path(), "Datei.txt");
    Schreibe(ziel, "fremd\r\n");
    const struct {
        const char* fall;
        std::function<bool()> schreibe;
        bool geschrieben;
    } fälle[] = {
        {"anhängen", [&] { return HängeZeileAn(pfad, "x"); }, false},
        {"Definitionsdatei", [&] { return HängeDefinitionszeilenAn(pfad, {"x"}).Angehängt(); }, false},
        {"sperren", [&] { return GesperrteDatei(pfad).Offen(); }, false},
        {"neu schreiben", [&] { return SchreibeTextdatei(pfad, {"x"}); }, false},
        {"abgerufen", [&] { return SchreibeDateiBytes(pfad, "x\r\n", Verweis::Ersetzen); }, true},
    };
    for (const auto& f : fälle) {
        for (const QString& verweisAuf : {ziel, fehlt}) {
            QFile::remove(pfad);
            ASSERT_TRUE(QFile::link(verweisAuf, pfad));
            EXPECT_EQ(f.schreibe(), f.geschrieben) << f.fall;
            EXPECT_EQ(Inhalt(ziel), "fremd\r\n") << f.fall;
            EXPECT_FALSE(QFileInfo::exists(fehlt)) << f.fall;
            EXPECT_EQ(QFileInfo(pfad).isSymLink(), !f.geschrieben) << f.fall;
            if (f.geschrieben) {
                EXPECT_EQ(Inhalt(pfad), "x\r\n") << f.fall;
            }
        }
    }
    // A link that leads nowhere is not followed to create its target.
    QFile::remove(pfad);
    ASSERT_TRUE(QFile::link(fehlt, pfad));
    EXPECT_FALSE(ErzeugeWennFehlt(pfad));
    EXPECT_FALSE(QFileInfo::exists(fehlt));
    // Reading follows a link.
    QFile::remove(pfad);
    ASSERT_TRUE(QFile::link(ziel, pfad));
    EXPECT_EQ(LiesTextdatei(pfad), QStringList{"fremd"});
    // A link in place of a folder is followed: the files are written where it leads.
    ASSERT_TRUE(QFile::link(draussen.path(), fPfad(dir.path(), "Auszüge")));
    const QString imOrdner = fPfad(dir.path(), "Auszüge/Auszug.csv");
    EXPECT_TRUE(SchreibeTextdatei(imOrdner, {"a"}));
    EXPECT_TRUE(HängeZeileAn(imOrdner, "b"));
    EXPECT_TRUE(HängeDefinitionszeilenAn(imOrdner, {"c"}).Angehängt());
    EXPECT_EQ(Inhalt(fPfad(draussen.path(), "Auszug.csv")), "a\r\nb\r\nc\r\n");
}

TEST(Dateisperre, VerwaisteErsatzdateienUnterDerSperreEntfernt) {
    QTemporaryDir dir;
    const QString name = "VELKOR_Einstellungen.txt";
    const struct {
        const char* datei;
        bool entfernt;
    } fälle[] = {{"VELKOR_Einstellungen.txt.a1B2c3", true}, {"VELKOR_Einstellungen.txt.ZZZZZZ", true},
                 {"VELKOR_Einstellungen.txt.alt", false},    {"VELKOR_Einstellungen.txt.abcdefg", false},
                 {"VELKOR_Einstellungen.txt.ab-def", false}, {"VELKOR_Resultate.csv.a1B2c3", false},
                 {"VELKOR_Einstellungen.txt", false}};
    for (const auto& f : fälle) Schreibe(fPfad(dir.path(), f.datei), "x");
    GesperrteDatei(fPfad(dir.path(), name)).EntferneVerwaisteErsatzdateien();
    for (const auto& f : fälle) EXPECT_EQ(QFileInfo::exists(fPfad(dir.path(), f.datei)), !f.entfernt) << f.datei;
}

// --- two processes appending to one file ---

// Record i of writer k: its numbers and a text of 2 to 5 KB, so that records span
// pages of the file.
QString fSatz(int k, int i) {
    return QString::number(k) + ';' + QString::number(i) + ';' + QString(2000 + (i * 397) % 3000, QChar('a' + k)) + ';';
}

// Runs `schreiber` writers in child processes, each appending `anzahl` records, and
// gives per writer the numbers of the records whose append answered true.
std::vector<std::set<int>> SchreibeGleichzeitig(const QString& pfad, int schreiber, int anzahl) {
    std::vector<std::pair<pid_t, int>> kinder;
    for (int k = 0; k < schreiber; ++k) {
        int rohr[2];
        if (::pipe(rohr) != 0) return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(rohr[0]);
            for (int i = 0; i < anzahl; ++i)
                if (HängeZeileAn(pfad, fSatz(k, i)) && ::write(rohr[1], &i, sizeof i) != sizeof i) ::_exit(2);
            ::_exit(0);
        }
        ::close(rohr[1]);
        kinder.emplace_back(pid, rohr[0]);
    }
    std::vector<std::set<int>> bestätigt(static_cast<std::size_t>(schreiber));
    for (int k = 0; k < schreiber; ++k) {
        auto [pid, lesen] = kinder[static_cast<std::size_t>(k)];
        int i = 0;
        while (::read(lesen, &i, sizeof i) == sizeof i) bestätigt[static_cast<std::size_t>(k)].insert(i);
        ::close(lesen);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "Schreiber " << k;
    }
    return bestätigt;
}

// The file holds exactly the acknowledged records, each whole and once, and nothing else.
void PrüfeSätze(const QString& pfad, const std::vector<std::set<int>>& bestätigt, const QByteArray& davor = {}) {
    const QByteArray bytes = Inhalt(pfad);
    ASSERT_TRUE(bytes.startsWith(davor));
    ASSERT_TRUE(bytes.size() == davor.size() || bytes.endsWith("\r\n"));
    std::map<std::pair<int, int>, int> gefunden;
    int leer = 0, halb = 0;
    for (const QString& zeile : fZeilenAus(bytes.mid(davor.size()))) {
        const QStringList teile = zeile.split(';');
        const int k = teile.value(0).toInt(), i = teile.value(1).toInt();
        if (zeile.isEmpty()) ++leer;
        else if (teile.size() != 4 || zeile != fSatz(k, i)) ++halb;
        else ++gefunden[{k, i}];
    }
    EXPECT_EQ(leer, 0) << "leere Zeilen";
    EXPECT_EQ(halb, 0) << "halbe Sätze";
    std::map<std::pair<int, int>, int> erwartet;
    for (std::size_t k = 0; k < bestätigt.size(); ++k)
        for (int i : bestätigt[k]) erwartet[{static_cast<int>(k), i}] = 1;
    EXPECT_EQ(gefunden, erwartet) << "bestätigte Sätze";
}

TEST(ZweiSchreiber, JederBestätigteSatzGanzUndKeineLeerzeile) {
    QTemporaryDir dir;
    const QString pfad = fPfad(dir.path(), "VELKOR_Resultate.csv");
    const QByteArray kopf = "Rechenzeitpunkt;Modell-Titel;\r\n";
    Schreibe(pfad, kopf);
    const auto bestätigt = SchreibeGleichzeitig(pfad, 2, 1500);
    ASSERT_EQ(bestätigt.size(), 2u);
    EXPECT_EQ(bestätigt[0].size() + bestätigt[1].size(), 3000u);
    PrüfeSätze(pfad, bestätigt, kopf);
}

// A small file system of its own, nearly full: appends that do not fit are refused and
// leave nothing, and no refused append takes an acknowledged record of the other
// writer with it.
TEST(ZweiSchreiber, AufVollemDatenträgerBleibtJederBestätigteSatz) {
    if (::geteuid() != 0) GTEST_SKIP() << "Ohne root kein eigenes tmpfs: zwei Schreiber auf vollem Datenträger nicht geprüft";
    QTemporaryDir dir;
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=512k", "none", dir.path()}) != 0)
        GTEST_SKIP() << "tmpfs liess sich nicht einhängen: zwei Schreiber auf vollem Datenträger nicht geprüft";
    struct Aushängen {
        QString ordner;
        ~Aushängen() { QProcess::execute("umount", {ordner}); }
    } aushängen{dir.path()};
    const QString pfad = fPfad(dir.path(), "VELKOR_Resultate.csv");
    const QString füller = fPfad(dir.path(), "Füller");
    int abgewiesen = 0;
    for (int lauf = 0; lauf < 12; ++lauf) {
        QFile::remove(pfad);
        Schreibe(pfad, "");
        // Full, then room for a dozen records or so.
        QFile f(füller);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size()) {
        }
        ASSERT_TRUE(f.resize(std::max<qint64>(0, f.size() - 48 * 1024)));
        f.close();
        const auto bestätigt = SchreibeGleichzeitig(pfad, 2, 20);
        ASSERT_EQ(bestätigt.size(), 2u);
        abgewiesen += static_cast<int>(40 - bestätigt[0].size() - bestätigt[1].size());
        PrüfeSätze(pfad, bestätigt);
        if (HasFailure()) break;
    }
    EXPECT_GT(abgewiesen, 0) << "der Datenträger wurde nie voll";
}

}  // namespace
