#pragma once
// An X server of its own for the tests of what the offscreen platform cannot show:
// Xvfb on the first free display with the window manager openbox, and the X tools
// (xprop, xwininfo, xdotool) that read window properties and give real input. Every
// wait polls a condition until a deadline; nothing waits a fixed time.
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>

namespace velkor {

// An X window by its id.
using XFenster = quint64;

// A program started by a test ends when the test ends, however it ends.
void EndetMitDemTest(QProcess& prozess);

class XSitzung {
public:
    // Starts Xvfb and openbox (with the configuration in the fixtures) and waits until
    // the window manager runs; Fehler() tells what failed.
    XSitzung();
    ~XSitzung();
    XSitzung(const XSitzung&) = delete;
    XSitzung& operator=(const XSitzung&) = delete;

    bool Bereit() const { return fehler_.isEmpty(); }
    QString Fehler() const { return fehler_; }
    // ":N"
    QString Anzeige() const { return anzeige_; }
    // The environment of a program on this display, on Qt's X11 platform.
    QProcessEnvironment Umgebung() const;

    // Output of an X tool on this display; nullopt when it did not run or failed.
    std::optional<QString> Werkzeug(const QString& programm, const QStringList& argumente) const;

    // The windows the window manager manages (minimised ones too).
    QList<XFenster> Fensterliste() const;
    // The first managed window whose WM_CLASS names this program; 0 when none.
    XFenster FensterVon(const QString& programm) const;
    // The state the window manager gives the window in WM_STATE ("Normal", "Iconic"),
    // "" while it has none.
    QString Zustand(XFenster fenster) const;
    // Maximised both ways, as _NET_WM_STATE says.
    bool Maximiert(XFenster fenster) const;
    QSize Grösse(XFenster fenster) const;
    // The number of a CARDINAL property (such as _NET_WM_PID); -1 when missing.
    long long Zahl(XFenster fenster, const QString& eigenschaft) const;
    XFenster AktivesFenster() const;

    // Returns once the window manager has handled everything that reached the X server
    // before this call: it is asked for a change of its own and the change is awaited.
    bool Schranke();

    // Polls the condition until it holds or the deadline passes; events are processed
    // meanwhile when an application runs.
    static bool WarteBis(const std::function<bool()>& bedingung);

private:
    QString Eigenschaft(XFenster fenster, const QString& name) const;
    void Beende(QProcess& prozess);

    QTemporaryDir protokolle_;
    QProcess xserver_;
    QProcess fenstermanager_;
    QString anzeige_;
    QString fehler_;
};

}  // namespace velkor
