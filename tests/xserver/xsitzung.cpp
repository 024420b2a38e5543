/*
 * Starts a private X session for window tests and reads its state through command-line X tools.
 * The constructor starts Xvfb on the first free display and records it in anzeige_, then starts
 * openbox with Umgebung(), which needs anzeige_, and waits until it announces itself. Any failed
 * step stores a German message in fehler_ and returns early, leaving the later steps undone. Every
 * query (windows, properties, size, state) runs xprop, xwininfo or xdotool against that display
 * through Werkzeug and parses the text they print.
 */
#include "xserver/xsitzung.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace velkor {

namespace {

// Generous, for a loaded machine and the sanitizer build; a passing test never waits it out.
constexpr int Frist = 60000;

// xprop and xwininfo take the window id in hex, e.g. 4194305 becomes "0x400001".
QString fFensterText(XFenster f) { return QStringLiteral("0x") + QString::number(f, 16); }

// The first number that the pattern's group 1 catches in the text, in the given base.
std::optional<qulonglong> fZahlIn(const QString& text, const QString& muster, int basis = 10) {
    // Only the first match counts; no match, or a group that does not parse in the base, gives
    // nullopt. Example: "_NET_WM_PID(CARDINAL) = 4711" with "= (\\d+)" gives 4711.
    const QRegularExpressionMatch m = QRegularExpression(muster).match(text);
    if (!m.hasMatch()) return std::nullopt;
    bool ok = false;
    const qulonglong z = m.captured(1).toULongLong(&ok, basis);
    return ok ? std::optional(z) : std::nullopt;
}

}  // namespace

// The modifier runs in the child between fork and exec, so this must be called before the process
// is started.
void EndetMitDemTest(QProcess& prozess) {
    // Also when the test itself is ended, so that no X server outlives it.
    prozess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

XSitzung::XSitzung() {
    EndetMitDemTest(xserver_);
    EndetMitDemTest(fenstermanager_);
    // Xvfb takes the first free display and writes its number to its output.
    xserver_.setProgram(QStringLiteral("Xvfb"));
    // -displayfd 1 makes Xvfb print the display number it chose on stdout; -noreset keeps the
    // server from resetting when its last client disconnects.
    xserver_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp"), QStringLiteral("-noreset")});
    xserver_.setStandardErrorFile(protokolle_.filePath(QStringLiteral("xvfb.log")));
    xserver_.start(QIODevice::ReadOnly);
    if (!xserver_.waitForStarted()) {
        fehler_ = QStringLiteral("Xvfb startet nicht (scripts/install-deps installiert es)");
        return;
    }
    QByteArray ausgabe;
    const QDeadlineTimer frist(Frist);
    // Reads until a full line arrives, the deadline passes or Xvfb ends; the wait is at least 1 ms
    // so it is never zero. Output "99\n" gives the display ":99".
    while (!ausgabe.contains('\n') && !frist.hasExpired() && xserver_.state() == QProcess::Running) {
        xserver_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, frist.remainingTime())));
        ausgabe += xserver_.readAllStandardOutput();
    }
    bool ok = false;
    const int nummer = ausgabe.trimmed().toInt(&ok);
    // A non-number also covers Xvfb ending early, so its log is put into the message.
    if (!ok) {
        QFile log(protokolle_.filePath(QStringLiteral("xvfb.log")));
        log.open(QIODevice::ReadOnly);
        fehler_ = QStringLiteral("Xvfb nennt keine Anzeige: ") + QString::fromLocal8Bit(log.readAll());
        return;
    }
    anzeige_ = QLatin1Char(':') + QString::number(nummer);

    fenstermanager_.setProgram(QStringLiteral("openbox"));
    fenstermanager_.setArguments({QStringLiteral("--config-file"),
                                  QStringLiteral(VELKOR_FIXTURES "/xserver/openbox.xml"),
                                  QStringLiteral("--sm-disable")});
    // openbox needs the new DISPLAY, which is why anzeige_ is set before this line.
    fenstermanager_.setProcessEnvironment(Umgebung());
    fenstermanager_.setStandardOutputFile(protokolle_.filePath(QStringLiteral("openbox.log")));
    // Both channels share one log; stderr appends so it does not truncate what stdout writes.
    fenstermanager_.setStandardErrorFile(protokolle_.filePath(QStringLiteral("openbox.log")), QIODevice::Append);
    fenstermanager_.start();
    if (!fenstermanager_.waitForStarted()) {
        fehler_ = QStringLiteral("openbox startet nicht (scripts/install-deps installiert es)");
        return;
    }
    // The window manager runs once it has announced itself on the root window.
    const bool läuft = WarteBis([this] {
        const auto wurzel = Werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
        return wurzel && wurzel->contains(QStringLiteral("window id"));
    });
    if (!läuft) fehler_ = QStringLiteral("openbox meldet sich nicht auf ") + anzeige_;
}

// The window manager is ended first, while its X server still exists.
XSitzung::~XSitzung() {
    Beende(fenstermanager_);
    Beende(xserver_);
}

// terminate asks politely; after Frist without an exit, kill forces it.
void XSitzung::Beende(QProcess& prozess) {
    if (prozess.state() == QProcess::NotRunning) return;
    prozess.terminate();
    if (!prozess.waitForFinished(Frist)) {
        prozess.kill();
        prozess.waitForFinished(Frist);
    }
}

// Built fresh from the system environment on each call, so later changes to that environment are
// seen.
QProcessEnvironment XSitzung::Umgebung() const {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DISPLAY"), anzeige_);
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.remove(QStringLiteral("VELKOR_FENSTERART"));
    return umgebung;
}

// nullopt on timeout, crash or non-zero exit; only stdout is returned.
std::optional<QString> XSitzung::Werkzeug(const QString& programm, const QStringList& argumente) const {
    QProcess p;
    p.setProcessEnvironment(Umgebung());
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(programm, argumente, QIODevice::ReadOnly);
    if (!p.waitForFinished(Frist) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

QString XSitzung::Eigenschaft(XFenster fenster, const QString& name) const {
    return Werkzeug(QStringLiteral("xprop"), {QStringLiteral("-id"), fFensterText(fenster), name}).value_or(QString());
}

// Each hex id in the root's client list; an empty list when xprop fails.
QList<XFenster> XSitzung::Fensterliste() const {
    const QString liste =
        Werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")}).value_or(QString());
    QList<XFenster> fenster;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("0x([0-9a-fA-F]+)")).globalMatch(liste))
        fenster << m.captured(1).toULongLong(nullptr, 16);
    return fenster;
}

// Matching the quoted name requires the whole class or instance string, so "Bilanzo" does not
// match a longer name containing it. The first match in client-list order wins; 0 when none.
XFenster XSitzung::FensterVon(const QString& programm) const {
    const QString klasse = QLatin1Char('"') + programm + QLatin1Char('"');
    for (XFenster f : Fensterliste())
        if (Eigenschaft(f, QStringLiteral("WM_CLASS")).contains(klasse)) return f;
    return 0;
}

// The word after "window state:", e.g. "Normal" or "Iconic"; empty when absent.
QString XSitzung::Zustand(XFenster fenster) const {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("window state: (\\w+)"))
                                          .match(Eigenschaft(fenster, QStringLiteral("WM_STATE")));
    return m.hasMatch() ? m.captured(1) : QString();
}

bool XSitzung::Maximiert(XFenster fenster) const {
    const QString zustand = Eigenschaft(fenster, QStringLiteral("_NET_WM_STATE"));
    return zustand.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")) &&
           zustand.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// An invalid QSize when either width or height cannot be read.
QSize XSitzung::Grösse(XFenster fenster) const {
    const QString info =
        Werkzeug(QStringLiteral("xwininfo"), {QStringLiteral("-id"), fFensterText(fenster)}).value_or(QString());
    const auto breite = fZahlIn(info, QStringLiteral("Width: (\\d+)"));
    const auto höhe = fZahlIn(info, QStringLiteral("Height: (\\d+)"));
    if (!breite || !höhe) return QSize();
    return QSize(static_cast<int>(*breite), static_cast<int>(*höhe));
}

// -1 when the property has no "= number", so 0 stays a real value.
long long XSitzung::Zahl(XFenster fenster, const QString& eigenschaft) const {
    const auto z = fZahlIn(Eigenschaft(fenster, eigenschaft), QStringLiteral("= (\\d+)"));
    return z ? static_cast<long long>(*z) : -1;
}

// 0 when the root names no active window.
XFenster XSitzung::AktivesFenster() const {
    const QString wurzel =
        Werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}).value_or(QString());
    return fZahlIn(wurzel, QStringLiteral("window id # 0x([0-9a-fA-F]+)"), 16).value_or(0);
}

bool XSitzung::Schranke() {
    // The number of desktops goes from 1 to 2 or back: the window manager changes it
    // when it comes to this request, after everything that was before it.
    const QString wurzel = Werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_NUMBER_OF_DESKTOPS")})
                               .value_or(QString());
    // An unreadable count counts as 1, so the target is then 2.
    const QString ziel = fZahlIn(wurzel, QStringLiteral("= (\\d+)")).value_or(1) == 1 ? QStringLiteral("2") : QStringLiteral("1");
    // False when xdotool fails or the new count is never seen within Frist.
    if (!Werkzeug(QStringLiteral("xdotool"), {QStringLiteral("set_num_desktops"), ziel})) return false;
    return WarteBis([&] {
        const QString jetzt = Werkzeug(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_NUMBER_OF_DESKTOPS")})
                                  .value_or(QString());
        return jetzt.trimmed().endsWith(QStringLiteral("= ") + ziel);
    });
}

// With a QCoreApplication, qWaitFor keeps processing events while waiting; without one the
// condition is polled every 10 ms until Frist runs out.
bool XSitzung::WarteBis(const std::function<bool()>& bedingung) {
    const int millisekunden = Frist;
    if (QCoreApplication::instance()) return QTest::qWaitFor(bedingung, millisekunden);
    const QDeadlineTimer frist(millisekunden);
    while (!bedingung()) {
        if (frist.hasExpired()) return false;
        QThread::msleep(10);
    }
    return true;
}

}  // namespace velkor
