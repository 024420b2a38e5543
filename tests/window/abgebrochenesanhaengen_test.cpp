// Appends killed in the middle of a record. A child process appends large log rows
// and models and is killed while doing so; the next append removes what the killed
// one left, so that every file holds whole records only.
//
// A SIGKILL at a seeded random moment seldom lands inside the write of a record
// (the kernel cuts a write only between two pages), so a second test cuts the
// writer off at a seeded random byte of its record: the child may write files only
// up to that size and is killed by the kernel (SIGXFSZ) when its write goes beyond.
#include "platform/textdatei.h"
#include "window/modelldatei.h"
#include "testhilfe/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velkor {
namespace {

constexpr int Zeilen = 28;

// The 84 fields of a log row with 28 long formula lines, as a calculation writes them;
// each record spans a few pages of the file.
QString fZeilenfelder() {
    QString felder;
    for (int i = 0; i < Zeilen; ++i)
        felder += u("§") + QString::number(i) + u(", Länge_") + QString::number(i) + u(" = ") +
                  QString(300 + 7 * i, QChar('x')) + u(" m;") + QString::number(i) + u(".5;m;");
    return felder;
}

QString fProtokollzeile(int n, const QString& felder) {
    return u("14.12.2026 10:30:00;Satz ") + QString::number(n) + u(";") + felder;
}

QString fModellkopf(int n) { return u("Modell ") + QString::number(n) + u("./2026_12_14."); }

QStringList fModell(int n) {
    QStringList modell{QString(), u("[__") + fModellkopf(n)};
    for (int i = 0; i < Zeilen; ++i)
        modell << u("§%1) Länge_%2 = ").arg(i, 2, 10, QChar('0')).arg(n) + QString(150 + 5 * i, QChar('y')) + u(" m");
    modell << u("]§: ") + fModellkopf(n);
    return modell;
}

// The number of a log row, -2 for a line that is no whole row.
int fNummerDerZeile(const QString& zeile, const QString& felder) {
    const QString kopf = u("14.12.2026 10:30:00;Satz ");
    if (!zeile.startsWith(kopf)) return -2;
    bool zahl = false;
    const int n = zeile.mid(kopf.size()).section(u';', 0, 0).toInt(&zahl);
    return zahl && zeile == fProtokollzeile(n, felder) ? n : -2;
}

// Lines of a log that are no whole row; the header counts as whole.
QStringList fHalbeZeilen(const QStringList& log, const QString& felder) {
    QStringList halbe;
    for (qsizetype i = 1; i < log.size(); ++i)
        if (fNummerDerZeile(log[i], felder) == -2) halbe << log[i].left(60);
    return halbe;
}

// Lines of a model file outside whole models (empty lines between them are allowed).
QStringList fHalbeModelle(const QStringList& datei) {
    QStringList halbe;
    qsizetype i = 0;
    while (i < datei.size()) {
        if (datei[i].isEmpty()) {
            ++i;
            continue;
        }
        bool zahl = false;
        const int n = datei[i].mid(10).section(u'.', 0, 0).toInt(&zahl);
        const QStringList modell = fModell(zahl ? n : -1).mid(1);
        if (datei.mid(i, modell.size()) == modell) {
            i += modell.size();
        } else {
            halbe << datei[i].left(60);
            ++i;
        }
    }
    return halbe;
}

// A log and a model file in a folder of their own, written by a child process.
class GetöteterSchreiber : public ::testing::Test {
protected:
    void NeueRunde(int runde) {
        const QString ordner = fPfad(dir.path(), QString::number(runde));
        ASSERT_TRUE(QDir().mkpath(ordner));
        log = fPfad(ordner, u("VELKOR_Resultate.csv"));
        modelle = fPfad(ordner, u("6A Neuere Modelle, chronologisch.txt"));
        ASSERT_TRUE(HängeZeileAn(log, u("Rechenzeitpunkt;Modell-Titel;")));
        ASSERT_TRUE(HängeModellAn(modelle, fModell(0)).Angehängt());
    }
    bool SchreibeProtokollzeile(int n) const { return HängeZeileAn(log, fProtokollzeile(n, felder)); }
    bool SchreibeModell(int n) const { return HängeModellAn(modelle, fModell(n)).Angehängt(); }
    // Starts the writer, which appends until it is killed (or an append fails); `bereit`
    // gets a byte once it has begun.
    pid_t StarteSchreiber(const std::function<void()>& vorher, const std::function<bool(int)>& schreibe, int bereit) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            vorher();
            const char c = 'b';
            if (::write(bereit, &c, 1) != 1) ::_exit(2);
            for (int n = 1;; ++n)
                if (!schreibe(n)) ::_exit(2);
        }
        return kind;
    }
    // The killed writer's rest is removed by the next append of each file, which is whole.
    void PrüfeNächstesAnhängen(int runde) {
        ASSERT_TRUE(SchreibeProtokollzeile(99999));
        ASSERT_TRUE(SchreibeModell(99999));
        const QStringList logNachher = LiesTextdatei(log).value_or(QStringList());
        const QStringList modelleNachher = LiesTextdatei(modelle).value_or(QStringList());
        EXPECT_EQ(fHalbeZeilen(logNachher, felder), QStringList()) << "Runde " << runde;
        EXPECT_EQ(fHalbeModelle(modelleNachher), QStringList()) << "Runde " << runde;
        EXPECT_EQ(fNummerDerZeile(logNachher.value(logNachher.size() - 1), felder), 99999) << "Runde " << runde;
        EXPECT_EQ(modelleNachher.mid(modelleNachher.size() - fModell(0).size()), fModell(99999)) << "Runde " << runde;
    }
    bool Abgerissen() const {
        return !fHalbeZeilen(LiesTextdatei(log).value_or(QStringList()), felder).isEmpty() ||
               !fHalbeModelle(LiesTextdatei(modelle).value_or(QStringList())).isEmpty();
    }

    const QString felder = fZeilenfelder();
    QTemporaryDir dir;
    QString log, modelle;
    std::mt19937 zufall{20261214};
};

int Warte(pid_t kind) {
    int status = 0;
    ::waitpid(kind, &status, 0);
    return status;
}

TEST_F(GetöteterSchreiber, NachSigkillNurGanzeSätze) {
    std::uniform_int_distribution<int> mikrosekunden(100, 4000);
    int abgerissen = 0;
    for (int runde = 0; runde < 40 && !HasFailure(); ++runde) {
        NeueRunde(runde);
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        const pid_t kind = StarteSchreiber(
            [] {}, [&](int n) { return SchreibeProtokollzeile(n) && SchreibeModell(n); }, rohr[1]);
        ASSERT_GE(kind, 0);
        char c = 0;
        ASSERT_EQ(::read(rohr[0], &c, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(mikrosekunden(zufall)));
        ::kill(kind, SIGKILL);
        const int status = Warte(kind);
        ::close(rohr[0]);
        ::close(rohr[1]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "Runde " << runde;
        abgerissen += Abgerissen();
        PrüfeNächstesAnhängen(runde);
    }
    RecordProperty("abgerissen", abgerissen);
}

// The writer may write files up to a seeded random byte within its next record of
// the log or of 6A; its write is cut there and the kernel kills it.
TEST_F(GetöteterSchreiber, MittenImSatzAbgeschnittenNurGanzeSätze) {
    std::uniform_real_distribution<double> anteil(0.0, 1.0);
    for (int runde = 0; runde < 30 && !HasFailure(); ++runde) {
        NeueRunde(runde);
        const bool imLog = runde % 2 == 0;
        const QString ziel = imLog ? log : modelle;
        const qint64 satz = imLog ? fAlsAnsi(fProtokollzeile(1, felder)).size() : fAnsiZeilen(fModell(1)).size();
        // Within the record; in 6A after its empty first line.
        const qint64 ab = imLog ? 1 : 3;
        const auto grenze =
            static_cast<rlim_t>(QFileInfo(ziel).size() + ab + static_cast<qint64>(anteil(zufall) * static_cast<double>(satz - ab)));
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        const pid_t kind = StarteSchreiber(
            [&] {
                const rlimit keinAbbild{0, 0}, bisHier{grenze, grenze};
                if (::setrlimit(RLIMIT_CORE, &keinAbbild) != 0 || ::setrlimit(RLIMIT_FSIZE, &bisHier) != 0) ::_exit(3);
            },
            [&](int n) { return imLog ? SchreibeProtokollzeile(n) : SchreibeModell(n); },
            rohr[1]);
        ASSERT_GE(kind, 0);
        const int status = Warte(kind);
        ::close(rohr[0]);
        ::close(rohr[1]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "Runde " << runde << ", Status " << status;
        ASSERT_EQ(QFileInfo(ziel).size(), static_cast<qint64>(grenze)) << "Runde " << runde;
        EXPECT_TRUE(Abgerissen()) << "Runde " << runde;
        PrüfeNächstesAnhängen(runde);
    }
}

}  // namespace
}  // namespace velkor
