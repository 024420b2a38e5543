#pragma once
// Everything outside the program that its logic needs: dialogs, starting other
// programs, the clock, the clipboard and text widths. The Qt binding implements
// it for the desktop; tests use a scripted implementation of their own.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace velkor {

enum class Fensterart { Normal, Minimiert, Maximiert };

// How a watched program ended: true when it ended by itself with exit code 0.
using Programmende = std::function<void(bool gelungen)>;

class Dienste {
public:
    virtual ~Dienste() = default;
    // Message box with one OK button; returns when it is closed.
    virtual void Meldung(const QString& text, const QString& titel) = 0;
    // Message box with Yes and No; true for Yes.
    virtual bool Frage(const QString& text, const QString& titel) = 0;
    // Input box; "" when cancelled, like the desktop's input box.
    virtual QString Eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) = 0;
    // Starts a program with an argument vector, without waiting; false when it could not start.
    virtual bool StarteProgramm(const QString& programm, const QStringList& argumente,
                                const QString& arbeitsordner, Fensterart art) = 0;
    // The same, and once the program has ended, beiEnde learns how. The window goes on
    // meanwhile: beiEnde runs later from the event loop (a modal dialog's too), never
    // within this call, and never when the program did not start (then false).
    virtual bool StarteUndBeobachte(const QString& programm, const QStringList& argumente,
                                    const QString& arbeitsordner, Fensterart art, Programmende beiEnde) = 0;
    virtual QDateTime Jetzt() = 0;
    virtual void SetzeZwischenablage(const QString& text) = 0;
    // Width of a text in twips in "Arial Narrow" at the given point size.
    virtual int Textbreite(const QString& text, double punktgrösse, bool fett) = 0;
    // Told when the program has appended to a file and let go of its lock, before it
    // reads the file back: from here on another program (a second window in the same
    // folder) may append to it as well. Nothing is to be done on the desktop.
    virtual void NachDemAnhängen(const QString& pfad) { (void)pfad; }
};

}  // namespace velkor
