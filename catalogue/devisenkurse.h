#pragma once
// Currency units from the rate file "Kurse.csv" in the working folder.
#include "catalogue/katalogkern.h"

#include <memory>
#include <optional>

namespace velkor {

// Which codes a rate line may bring: three capital letters A to Z that no unit, no unit
// with a prefix and no constant of the built-in catalogue answers to, so that the rate
// page cannot redefine the metre or the franc. The built-in catalogue is loaded at the
// first code asked for and kept, so that one check serves many readings of rate files.
class Codeprüfung {
public:
    enum class Befund {
        Zulässig,
        Einheitenname,   // letters that name a unit, a unit with a prefix or a constant
        KeinCode,        // anything else that is not three capital letters
    };
    Codeprüfung(Dienste& dienste, QString programmordner);
    ~Codeprüfung();
    Codeprüfung(const Codeprüfung&) = delete;
    Codeprüfung& operator=(const Codeprüfung&) = delete;

    Befund fBefund(const QString& code);

private:
    Dienste& dienste_;
    QString programmordner_;
    std::unique_ptr<Katalogkern> katalog_;
};

// What the reader makes of the lines of a rate file.
struct Kurslesung {
    QString Einträge;    // one list entry per currency unit, ";: " + definition + "|"
    QString Kursdatum;   // date of the first rate line that gives a unit
    QStringList ohneKurs;      // codes without a usable rate, each once
    QStringList ausgelassen;   // codes with a good rate beyond the room of the unit table
    // Rate lines the main program passes over, each once, in the order of the lines:
    // "CHF" + code + " (Einheitenname)" for a code that names a unit or constant,
    // " (kein Code aus drei Grossbuchstaben)" for a code that is no code at all,
    // " (doppelt)" for a code that an earlier line already made a currency unit (the
    // first rate wins), and " (kein gültiger Kurs)" for a rate that is no positive number.
    QStringList nichtÜbernommen;
};
// Reads the rate lines among the lines of a rate file (from the line "CHFAED;" on, up
// to an empty line, a line without "CHF", or the last line, which is never one).
Kurslesung fLiesKurszeilen(const QStringList& zeilen, Codeprüfung& codes);
// The rate lines passed over (Kurslesung::nichtÜbernommen), codes checked
// against the built-in catalogue; what Kurse names in its window.
QStringList fNichtÜbernommeneKurse(const QStringList& zeilen, Dienste& dienste, const QString& programmordner);

// Fills k.dateien.Währungseinheiten (franc, rappen and one unit per rate line) and
// k.dateien.Kursdatum (date of the first rate line that gives a unit). A missing file
// means no rates and is left missing. A rate line whose code is not three capital
// letters, or is a name the catalogue already gives to a unit or constant, is skipped
// without a message (Kurse names them when it fetches the rates). A rate line without
// a usable rate gives no unit; such codes are named in one information message. Rate lines beyond the room of the unit table are
// left out and reported.
void fDevisenkursEinheiten(Katalogkern& k);
// The same with a code check that is kept between readings.
void fDevisenkursEinheiten(Katalogkern& k, Codeprüfung& codes);

// The factor to the franc for a rate text (units of the currency per franc, "'" as
// thousands mark): 1/rate with 15 significant digits. None for a rate that is not one
// positive finite number, or whose inverse is not a positive finite number either.
std::optional<QString> fKursFaktor(const QString& kurs);

}  // namespace velkor
