// scripts/start as a user runs it: in a copy of the checkout (its tracked files as they
// stand, as a fresh clone has them), with HOME and the data folder in temporary folders.
// What stops the start is checked before anything is installed or built, so those cases
// cost nothing; one case builds Bilanzo in the copy, from the shared compiler cache, and
// finds its window on an X server of its own, working in the data folder.
#include "xserver/xsitzung.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace velkor {
namespace {

// A fresh build in the copy, from the compiler cache that the build of the test command
// filled; generous for a loaded machine.
constexpr int StartFrist = 8 * 60 * 1000;

QString fQuellen() { return QStringLiteral(VELKOR_QUELLEN); }

// Why the checkout cannot be copied with git, so that its test is skipped for the reason
// it is; empty when it can.
QString fOhneGitCheckout() {
    if (QStandardPaths::findExecutable(QStringLiteral("git")).isEmpty())
        return QStringLiteral("git fehlt (scripts/install-deps installiert es): scripts/start in einer Kopie des Checkouts nicht geprüft");
    QProcess p;
    p.start(QStringLiteral("git"), {QStringLiteral("-C"), fQuellen(), QStringLiteral("rev-parse"), QStringLiteral("--is-inside-work-tree")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("Die Quellen sind kein git-Checkout: ") + fQuellen();
    return {};
}

// The tracked files of the checkout, as they stand, copied to the folder.
bool KopiereCheckout(const QString& ziel) {
    QProcess p;
    p.start(QStringLiteral("bash"),
            {QStringLiteral("-c"), QStringLiteral("set -o pipefail; git -C \"$1\" ls-files -z | tar -C \"$1\" --null -T - -cf - | "
                                                  "tar -C \"$2\" -xf -"),
             QStringLiteral("kopie"), fQuellen(), ziel});
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Only scripts/start, for the checks that stop it before it installs or builds.
bool LegeStartskriptAn(const QString& checkout) {
    return QDir(checkout).mkpath(QStringLiteral("scripts")) &&
           QFile::copy(fQuellen() + QStringLiteral("/scripts/start"), checkout + QStringLiteral("/scripts/start"));
}

struct StartErgebnis {
    int code = -1;
    QString ausgabe;
};

// Runs scripts/start of the checkout, behind the command "vorher" when one is given.
StartErgebnis fStarte(const QString& checkout, const QProcessEnvironment& umgebung, const QStringList& argumente = {},
                      const QStringList& vorher = {}) {
    QStringList befehl = vorher;
    befehl << QStringLiteral("bash") << checkout + QStringLiteral("/scripts/start") << argumente;
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(befehl.first(), befehl.mid(1));
    StartErgebnis e;
    if (!p.waitForFinished(60000)) return e;
    e.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.ausgabe = QString::fromUtf8(p.readAll());
    return e;
}

// The environment of a user without a display and without a data folder setting.
QProcessEnvironment fOhneAnzeige(const QString& home) {
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "VELKOR_DATEN", "QT_QPA_PLATFORM"}) u.remove(QString::fromLatin1(name));
    u.insert(QStringLiteral("HOME"), home);
    return u;
}

// A folder that stands for PATH without the programs named: a link to every other
// program of PATH (the first of a name, as PATH finds it), so that a test sees the
// machine as one on which those programs are missing.
QString fPfadOhne(const QString& ordner, const QStringList& ohne) {
    for (const QString& teil : qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts)) {
        const QDir d(teil);
        for (const QFileInfo& programm : d.entryInfoList(QDir::Files | QDir::Executable)) {
            const QString name = programm.fileName();
            if (ohne.contains(name) || QFileInfo::exists(ordner + u'/' + name)) continue;
            QFile::link(programm.absoluteFilePath(), ordner + u'/' + name);
        }
    }
    return ordner;
}

// The lines of a nested test run for a failure message, each behind "| ", so that they
// do not read as lines of this test in the log of CTest.
std::string fEingerückt(const QString& text) {
    QStringList zeilen = text.split(u'\n');
    for (QString& zeile : zeilen) zeile.prepend(QStringLiteral("| "));
    return zeilen.join(u'\n').toStdString();
}

struct Lauf {
    int code = -1;
    QString ausgabe;
};
Lauf fLaufe(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung) {
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(programm, argumente);
    Lauf l;
    if (!p.waitForFinished(120000)) return l;
    l.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.ausgabe = QString::fromUtf8(p.readAll());
    return l;
}

bool fLeer(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty();
}

// The checks that stop the start, each before anything is created: a data folder of an
// earlier start inside the checkout, no display, an unknown program.
TEST(StartSkript, HältVorDemBauen) {
    struct Fall {
        const char* name;
        bool altesDaten;        // the checkout holds daten/ of an earlier start
        bool datenGesetzt;      // VELKOR_DATEN names a folder
        bool anzeige;           // DISPLAY is set
        QStringList argumente;
        int code;
        QStringList erwartet;   // in the output; %1 the checkout, %2 HOME
        QStringList verboten;   // not in the output, case-insensitive
    };
    const QList<Fall> fälle = {
        {"daten/ im Checkout", true, false, true, {}, 1,
         {QStringLiteral("%1/daten"), QStringLiteral("mv '%1/daten' '%2/VELKOR'"), QStringLiteral("VELKOR_DATEN='%1/daten' scripts/start VELKOR+")},
         {}},
        {"daten/ im Checkout, für Bilanzo", true, false, false, {QStringLiteral("Bilanzo")}, 1,
         {QStringLiteral("VELKOR_DATEN='%1/daten' scripts/start Bilanzo")}, {QStringLiteral("DISPLAY")}},
        {"daten/ im Checkout, VELKOR_DATEN gesetzt", true, true, false, {}, 1,
         {QStringLiteral("DISPLAY ist nicht gesetzt")}, {QStringLiteral("daten/")}},
        {"ohne Anzeige", false, false, false, {QStringLiteral("Tabulin")}, 1,
         {QStringLiteral("Tabulin braucht eine grafische Anzeige"), QStringLiteral("DISPLAY ist nicht gesetzt")},
         {QStringLiteral("xvfb")}},
        {"unbekanntes Programm", false, false, true, {QStringLiteral("Velkor")}, 2,
         {QStringLiteral("VELKOR+ VELKOR VELKOR+w8 VELKORw8 Bilanzo Tabulin Kurse")}, {}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir checkout, home, daten;
        ASSERT_TRUE(LegeStartskriptAn(checkout.path()));
        if (f.altesDaten) {
            ASSERT_TRUE(QDir(checkout.path()).mkpath(QStringLiteral("daten")));
            QFile protokoll(checkout.filePath(QStringLiteral("daten/VELKOR_Resultate.csv")));
            ASSERT_TRUE(protokoll.open(QIODevice::WriteOnly));
            protokoll.write("Rechenzeitpunkt;Modell-Titel;\r\n");
        }
        QProcessEnvironment u = fOhneAnzeige(home.path());
        const QString datenordner = daten.filePath(QStringLiteral("VELKOR"));
        if (f.datenGesetzt) u.insert(QStringLiteral("VELKOR_DATEN"), datenordner);
        if (f.anzeige) u.insert(QStringLiteral("DISPLAY"), QStringLiteral(":98"));

        const StartErgebnis e = fStarte(checkout.path(), u, f.argumente);
        EXPECT_EQ(e.code, f.code) << e.ausgabe.toStdString();
        for (const QString& text : f.erwartet)
            EXPECT_TRUE(e.ausgabe.contains(QString(text).replace(QStringLiteral("%1"), checkout.path()).replace(QStringLiteral("%2"), home.path())))
                << e.ausgabe.toStdString();
        for (const QString& text : f.verboten)
            EXPECT_FALSE(e.ausgabe.contains(text, Qt::CaseInsensitive)) << e.ausgabe.toStdString();
        // Nothing built, no data folder made, the old one untouched.
        EXPECT_FALSE(QFileInfo::exists(checkout.filePath(QStringLiteral("build"))));
        EXPECT_TRUE(fLeer(home.path()));
        EXPECT_FALSE(QFileInfo::exists(datenordner));
        if (f.altesDaten) {
            EXPECT_TRUE(QFileInfo::exists(checkout.filePath(QStringLiteral("daten/VELKOR_Resultate.csv"))));
        }
    }
}

// A checkout the user cannot write: the start says so in German and builds nothing,
// and where git is missing for the clone it advises, it names the command that
// installs it. As root every folder is writable, so the start then runs as the user
// "nobody", in a folder below /tmp that nobody can reach (the test command's own
// temporary folder is closed to other users).
TEST(StartSkript, CheckoutOhneSchreibrecht) {
    for (const bool mitGit : {true, false}) {
        SCOPED_TRACE(mitGit ? "mit git" : "ohne git");
        QTemporaryDir oben(::geteuid() == 0 ? QStringLiteral("/tmp/velkor-startskript-XXXXXX") : QString());
        const QString checkout = oben.filePath(QStringLiteral("velkor"));
        const QString home = oben.filePath(QStringLiteral("home"));
        const QString pfad = oben.filePath(QStringLiteral("pfad"));
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QDir().mkpath(pfad));
        ASSERT_TRUE(LegeStartskriptAn(checkout));
        QStringList vorher;
        if (::geteuid() == 0) {
            ASSERT_TRUE(QFile::setPermissions(oben.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                                               QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
            ASSERT_TRUE(QFile::setPermissions(home, QFile::permissions(home) | QFile::WriteOther | QFile::ReadOther | QFile::ExeOther));
            vorher = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                      QStringLiteral("--clear-groups")};
        } else {
            ASSERT_TRUE(QFile::setPermissions(checkout, QFile::ReadOwner | QFile::ExeOwner));
        }
        QProcessEnvironment u = fOhneAnzeige(home);
        u.insert(QStringLiteral("DISPLAY"), QStringLiteral(":98"));
        if (!mitGit) u.insert(QStringLiteral("PATH"), fPfadOhne(pfad, {QStringLiteral("git")}));
        // The machine may lack git itself.
        const bool gitDa =
            !QStandardPaths::findExecutable(QStringLiteral("git"), u.value(QStringLiteral("PATH")).split(u':', Qt::SkipEmptyParts)).isEmpty();

        const StartErgebnis e = fStarte(checkout, u, {QStringLiteral("Kurse")}, vorher);
        QFile::setPermissions(checkout, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(e.code, 1) << e.ausgabe.toStdString();
        EXPECT_TRUE(e.ausgabe.contains(QStringLiteral("In den Checkout ") + checkout)) << e.ausgabe.toStdString();
        EXPECT_TRUE(e.ausgabe.contains(QStringLiteral("git clone '") + checkout + QStringLiteral("'"))) << e.ausgabe.toStdString();
        EXPECT_EQ(e.ausgabe.contains(QStringLiteral("git fehlt auf diesem System")), !gitDa) << e.ausgabe.toStdString();
        EXPECT_EQ(e.ausgabe.contains(QStringLiteral("    '") + checkout + QStringLiteral("/scripts/install-deps'")), !gitDa)
            << e.ausgabe.toStdString();
        EXPECT_FALSE(QFileInfo::exists(checkout + QStringLiteral("/build")));
        EXPECT_TRUE(fLeer(home));
    }
}

// The folder a process works in.
QString fArbeitsordner(long long pid) {
    return QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).canonicalFilePath();
}

// A variable of a running process's environment; empty when it has none.
QString fUmgebungVon(long long pid, const QByteArray& name) {
    QFile f(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return {};
    for (const QByteArray& eintrag : f.readAll().split('\0'))
        if (eintrag.startsWith(name + '=')) return QString::fromLocal8Bit(eintrag.mid(name.size() + 1));
    return {};
}

// "scripts/start Bilanzo" in a fresh copy of the checkout builds Bilanzo alone and opens
// its window in the data folder: the one VELKOR_DATEN names, and without it ~/VELKOR,
// the folder "scripts/start" gives the main program too. Started without a runtime
// folder (XDG_RUNTIME_DIR unset, as after su), the program gets a private one from the
// start, and Qt has nothing to warn about on the terminal.
TEST(StartSkriptXServer, BilanzoImDatenordner) {
    QTemporaryDir klon, home, daten;
    if (const QString grund = fOhneGitCheckout(); !grund.isEmpty()) GTEST_SKIP() << grund.toStdString();
    ASSERT_TRUE(KopiereCheckout(klon.path()));
    XSitzung sitzung;
    ASSERT_TRUE(sitzung.Bereit()) << sitzung.Fehler().toStdString();

    QProcessEnvironment u = sitzung.Umgebung();
    // The compiler cache of this user, although HOME changes; the default compiler, as
    // the build of the test command uses it (the sanitizer stage runs its tests with
    // clang named in CXX).
    if (!u.contains(QStringLiteral("CCACHE_DIR"))) {
        QProcess ccache;
        ccache.start(QStringLiteral("ccache"), {QStringLiteral("--get-config"), QStringLiteral("cache_dir")});
        if (ccache.waitForFinished() && ccache.exitCode() == 0)
            u.insert(QStringLiteral("CCACHE_DIR"), QString::fromLocal8Bit(ccache.readAllStandardOutput()).trimmed());
    }
    u.remove(QStringLiteral("CXX"));
    u.remove(QStringLiteral("CC"));
    u.remove(QStringLiteral("QT_QPA_PLATFORM"));
    u.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    u.insert(QStringLiteral("HOME"), home.path());

    const auto starte = [&](const QString& datenordner, const QString& log) {
        QProcessEnvironment umgebung = u;
        if (datenordner.isEmpty()) umgebung.remove(QStringLiteral("VELKOR_DATEN"));
        else umgebung.insert(QStringLiteral("VELKOR_DATEN"), datenordner);
        auto p = std::make_unique<QProcess>();
        EndetMitDemTest(*p);
        p->setProcessEnvironment(umgebung);
        p->setWorkingDirectory(klon.path());
        p->setStandardInputFile(QProcess::nullDevice());
        p->setStandardOutputFile(log);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral("bash"), {klon.filePath(QStringLiteral("scripts/start")), QStringLiteral("Bilanzo")});
        return p;
    };
    // The window of Bilanzo, once the start has built and exec'd it; 0 when the start ended.
    const auto fenster = [&](QProcess& p) -> XFenster {
        const QDeadlineTimer frist(StartFrist);
        while (!frist.hasExpired()) {
            if (const XFenster f = sitzung.FensterVon(QStringLiteral("Bilanzo"))) return f;
            if (p.waitForFinished(500)) return 0;
        }
        return 0;
    };
    const auto ausgabe = [](const QString& log) {
        QFile f(log);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    const auto beende = [&](QProcess& p) {
        p.terminate();
        if (!p.waitForFinished(30000)) p.kill();
        p.waitForFinished();
        ASSERT_TRUE(XSitzung::WarteBis([&] { return sitzung.FensterVon(QStringLiteral("Bilanzo")) == 0; }));
    };

    const QString neu = daten.filePath(QStringLiteral("Daten von VELKOR"));
    const QString log1 = home.filePath(QStringLiteral("start1.log"));
    auto erster = starte(neu, log1);
    const XFenster f1 = fenster(*erster);
    ASSERT_NE(f1, 0u) << ausgabe(log1).toStdString();
    const long long pid1 = sitzung.Zahl(f1, QStringLiteral("_NET_WM_PID"));
    // The start hands its process over to the program.
    EXPECT_EQ(pid1, erster->processId());
    EXPECT_EQ(fArbeitsordner(pid1), QDir(neu).canonicalPath());
    EXPECT_TRUE(ausgabe(log1).contains(QStringLiteral("Datenordner: ") + neu)) << ausgabe(log1).toStdString();
    const QString laufzeit = fUmgebungVon(pid1, "XDG_RUNTIME_DIR");
    struct stat laufzeitStatus {};
    ASSERT_FALSE(laufzeit.isEmpty());
    ASSERT_EQ(::lstat(laufzeit.toLocal8Bit().constData(), &laufzeitStatus), 0) << laufzeit.toStdString();
    EXPECT_TRUE(S_ISDIR(laufzeitStatus.st_mode)) << laufzeit.toStdString();
    EXPECT_EQ(laufzeitStatus.st_uid, ::geteuid()) << laufzeit.toStdString();
    EXPECT_EQ(laufzeitStatus.st_mode & 07777, 0700u) << laufzeit.toStdString();
    EXPECT_FALSE(ausgabe(log1).contains(QStringLiteral("QStandardPaths"))) << ausgabe(log1).toStdString();
    // Only what Bilanzo needs is built.
    EXPECT_TRUE(QFileInfo::exists(klon.filePath(QStringLiteral("build/bin/Bilanzo"))));
    EXPECT_FALSE(QFileInfo::exists(klon.filePath(QStringLiteral("build/bin/VELKOR+"))));
    EXPECT_FALSE(QFileInfo::exists(klon.filePath(QStringLiteral("build/bin/Kurse"))));
    beende(*erster);

    // Without VELKOR_DATEN: ~/VELKOR, made by the start.
    const QString log2 = home.filePath(QStringLiteral("start2.log"));
    auto zweiter = starte(QString(), log2);
    const XFenster f2 = fenster(*zweiter);
    ASSERT_NE(f2, 0u) << ausgabe(log2).toStdString();
    EXPECT_EQ(fArbeitsordner(sitzung.Zahl(f2, QStringLiteral("_NET_WM_PID"))),
              QDir(home.filePath(QStringLiteral("VELKOR"))).canonicalPath());
    EXPECT_TRUE(ausgabe(log2).contains(QStringLiteral("Datenordner: ") + home.filePath(QStringLiteral("VELKOR"))))
        << ausgabe(log2).toStdString();
    // The same runtime folder again: none pile up.
    EXPECT_EQ(fUmgebungVon(sitzung.Zahl(f2, QStringLiteral("_NET_WM_PID")), "XDG_RUNTIME_DIR"), laufzeit);
    EXPECT_FALSE(ausgabe(log2).contains(QStringLiteral("QStandardPaths"))) << ausgabe(log2).toStdString();
    beende(*zweiter);
}

// On a machine without git the test of scripts/start in a copy of the checkout cannot
// run: it skips itself and says that git is missing; the test command names it under its
// stage, and under CI the skip fails the stage. CTest runs that test here from this test
// program, in a build folder of its own, with git hidden from PATH.
TEST(StartSkriptOhneGit, ÜberspringtMitGrundUndScheitertUnterCI) {
    QTemporaryDir pfad, bau;
    fPfadOhne(pfad.path(), {QStringLiteral("git")});
    ASSERT_TRUE(QStandardPaths::findExecutable(QStringLiteral("git"), {pfad.path()}).isEmpty());
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("bash"), {pfad.path()}).isEmpty());
    const QString selbst = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QFile testdatei(bau.filePath(QStringLiteral("CTestTestfile.cmake")));
    ASSERT_TRUE(testdatei.open(QIODevice::WriteOnly));
    testdatei.write(QStringLiteral("add_test([==[StartSkriptXServer]==] [==[%1]==] [==[--gtest_filter=StartSkriptXServer.BilanzoImDatenordner]==])\n"
                                   "set_tests_properties([==[StartSkriptXServer]==] PROPERTIES LABELS xserver "
                                   "ENVIRONMENT [==[PATH=%2]==])\n")
                        .arg(selbst, pfad.path())
                        .toUtf8());
    testdatei.close();

    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.remove(QStringLiteral("CI"));
    const Lauf ctest = fLaufe(QStringLiteral("ctest"), {QStringLiteral("--test-dir"), bau.path()}, u);
    // A skipped case passes in CTest.
    ASSERT_EQ(ctest.code, 0) << fEingerückt(ctest.ausgabe);

    const QString skript = fQuellen() + QStringLiteral("/scripts/uebersprungen");
    const QString fall = QStringLiteral("StartSkriptXServer.BilanzoImDatenordner");
    const Lauf ohneCI = fLaufe(QStringLiteral("bash"), {skript, bau.path()}, u);
    EXPECT_EQ(ohneCI.code, 0) << fEingerückt(ohneCI.ausgabe);
    EXPECT_TRUE(ohneCI.ausgabe.contains(QStringLiteral("Übersprungen: ") + fall + QStringLiteral(": git fehlt")))
        << fEingerückt(ohneCI.ausgabe);
    EXPECT_FALSE(ohneCI.ausgabe.contains(QStringLiteral("git-Checkout"))) << fEingerückt(ohneCI.ausgabe);
    EXPECT_FALSE(ohneCI.ausgabe.contains(QStringLiteral("FEHLER"))) << fEingerückt(ohneCI.ausgabe);

    u.insert(QStringLiteral("CI"), QStringLiteral("true"));
    const Lauf mitCI = fLaufe(QStringLiteral("bash"), {skript, bau.path()}, u);
    EXPECT_EQ(mitCI.code, 1) << fEingerückt(mitCI.ausgabe);
    EXPECT_TRUE(mitCI.ausgabe.contains(QStringLiteral("FEHLER: ") + fall + QStringLiteral(" darf unter CI nicht übersprungen werden")))
        << fEingerückt(mitCI.ausgabe);
}

// scripts/install-deps in a folder of its own, where every user can read it.
QString fInstallDepsIn(const QTemporaryDir& ordner) {
    const QString ziel = ordner.filePath(QStringLiteral("install-deps"));
    QFile::copy(fQuellen() + QStringLiteral("/scripts/install-deps"), ziel);
    const auto alle = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                      QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(ordner.path(), alle);
    QFile::setPermissions(ziel, alle);
    return ziel;
}

// A user without root who lacks a package, on a machine without sudo or with a sudo
// that refuses the user: nothing is run, and the user is told in German which commands
// to run as root. As root the script runs as the user "nobody".
TEST(EinrichtungsSkript, OhneRootUndOhneSudoNenntDieBefehleFürRoot) {
    struct Fall {
        const char* name;
        QByteArray sudo;   // the stand-in for sudo; none when empty
        const char* grund;
    };
    const QList<Fall> fälle = {
        {"ohne sudo", {}, "Installieren darf das nur root, und sudo gibt es auf diesem System nicht."},
        {"sudo verweigert", "#!/bin/sh\necho 'Sorry, user may not run sudo.' >&2\nexit 1\n",
         "Installieren darf das nur root, und sudo lässt "},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        QTemporaryDir skriptordner(QStringLiteral("/tmp/velkor-einrichtung-XXXXXX")), pfad(QStringLiteral("/tmp/velkor-pfad-XXXXXX"));
        const QString skript = fInstallDepsIn(skriptordner);
        const auto lesbar = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        if (!f.sudo.isEmpty()) {
            QFile sudo(pfad.filePath(QStringLiteral("sudo")));
            ASSERT_TRUE(sudo.open(QIODevice::WriteOnly));
            sudo.write(f.sudo);
            sudo.close();
            sudo.setPermissions(lesbar);
        }
        fPfadOhne(pfad.path(), {QStringLiteral("sudo")});
        QFile::setPermissions(pfad.path(), lesbar);
        QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
        u.insert(QStringLiteral("PATH"), pfad.path());
        QStringList befehl = {QStringLiteral("bash"), skript, QStringLiteral("velkor-paket-zum-test")};
        if (::geteuid() == 0)
            befehl = QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                 QStringLiteral("--clear-groups")} + befehl;
        const Lauf l = fLaufe(befehl.first(), befehl.mid(1), u);
        EXPECT_EQ(l.code, 1) << l.ausgabe.toStdString();
        for (const char* text : {"Pakete: velkor-paket-zum-test", f.grund, "Führen Sie als root", "    apt-get update\n",
                                 "    apt-get install -y --no-install-recommends velkor-paket-zum-test\n"})
            EXPECT_TRUE(l.ausgabe.contains(QString::fromUtf8(text))) << text << "\n" << l.ausgabe.toStdString();
        EXPECT_FALSE(l.ausgabe.contains(QStringLiteral("Installiere velkor-paket-zum-test"))) << l.ausgabe.toStdString();
    }
}

// While apt-get says nothing (a large package unpacking), a line comes at least every
// VELKOR_LEBENSZEICHEN seconds and says what runs; a line that apt-get writes in two
// pieces, with a pause between, is read whole. apt-get, sudo and locale are stand-ins
// here, so nothing is installed.
TEST(EinrichtungsSkript, SagtWährendDesAuspackensWasLäuft) {
    QTemporaryDir skriptordner, pfad;
    const QString skript = fInstallDepsIn(skriptordner);
    const auto stellvertreter = [&](const QString& name, const QByteArray& inhalt) {
        QFile f(pfad.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + inhalt);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    stellvertreter(QStringLiteral("apt-get"),
                   "case \"$*\" in *update*) exit 0 ;; esac\n"
                   "echo 'Get:1 http://deb.debian.org/debian bookworm/main amd64 velkor-paket-zum-test amd64 1.0 [7 kB]'\n"
                   "echo 'Preparing to unpack .../velkor-paket-zum-test_1.0_amd64.deb ...'\n"
                   "echo 'Unpacking velkor-paket-zum-test (1.0) ...'\n"
                   "sleep 3\n"
                   "printf 'Setting up velkor-pa'\n"
                   "sleep 1.5\n"
                   "printf 'ket-zum-test (1.0) ...\\n'\n");
    stellvertreter(QStringLiteral("sudo"), "[ \"$1\" = -v ] && exit 0\nexec \"$@\"\n");
    stellvertreter(QStringLiteral("locale"), "printf 'C.utf8\\nde_DE.utf8\\nfa_IR.utf8\\n'\n");
    fPfadOhne(pfad.path(), {});
    QProcessEnvironment u = QProcessEnvironment::systemEnvironment();
    u.insert(QStringLiteral("PATH"), pfad.path());
    u.insert(QStringLiteral("VELKOR_LEBENSZEICHEN"), QStringLiteral("1"));
    const Lauf l = fLaufe(QStringLiteral("bash"), {skript, QStringLiteral("velkor-paket-zum-test")}, u);
    EXPECT_EQ(l.code, 0) << l.ausgabe.toStdString();
    const QStringList zeilen = l.ausgabe.split(u'\n');
    const auto index = [&](const QString& text) { return zeilen.indexOf(text); };
    const qsizetype ausgepackt = index(QStringLiteral("  packe aus: velkor-paket-zum-test"));
    const qsizetype eingerichtet = index(QStringLiteral("  richte ein: velkor-paket-zum-test"));
    EXPECT_GE(index(QStringLiteral("  lade velkor-paket-zum-test")), 0) << l.ausgabe.toStdString();
    ASSERT_GE(ausgepackt, 0) << l.ausgabe.toStdString();
    ASSERT_GT(eingerichtet, ausgepackt + 1) << l.ausgabe.toStdString();
    for (qsizetype i = ausgepackt + 1; i < eingerichtet; ++i)
        EXPECT_TRUE(zeilen[i].startsWith(QStringLiteral("  ... packt velkor-paket-zum-test aus (seit "))) << l.ausgabe.toStdString();
}

}  // namespace
}  // namespace velkor
