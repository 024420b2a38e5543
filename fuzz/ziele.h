#pragma once
// The fuzz targets: one entry per reader of outside input, each taking the bytes of
// one input. The libFuzzer programs call them, and the suite replays through them
// every input that once failed, with the same checks.
//
// A target loads what it drives once per run (the main window over a folder of its
// own, the catalogues, a companion) and before every input resets only what an input
// changes, so that each input meets the same state and a finding replays alone.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace velkor::fuzz {

// One run over many inputs: the state the targets keep between inputs, and where
// a property that does not hold is reported.
class Fuzzlauf {
public:
    // befund receives the description of every property that did not hold.
    explicit Fuzzlauf(std::function<void(const std::string&)> befund) : befund_(std::move(befund)) {}
    Fuzzlauf(const Fuzzlauf&) = delete;
    Fuzzlauf& operator=(const Fuzzlauf&) = delete;

    // The state of one target, made at its first input.
    template <class T>
    T& Zustand() {
        std::shared_ptr<void>& platz = zustände_[std::type_index(typeid(T))];
        if (!platz) platz = std::make_shared<T>();
        return *static_cast<T*>(platz.get());
    }
    // Reports the property as a finding when it does not hold for this input.
    void Prüfe(bool gilt, const QString& was, const QByteArray& eingabe);

private:
    std::function<void(const std::string&)> befund_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> zustände_;
};

struct Ziel {
    const char* name;   // also the folder of its seed inputs under tests/fixtures/fuzz/
    void (*lauf)(Fuzzlauf& lauf, const QByteArray& eingabe);
};

// Every target, in a fixed order.
const std::vector<Ziel>& Ziele();
// The target of that name, or nullptr.
const Ziel* fZiel(const QString& name);

// Formula lines typed into the main window and entered, one line of input per box:
// the stacks stay within their bounds, every stored value is a finite number, and its
// value text reads back to the same double.
void Zeile(Fuzzlauf& lauf, const QByteArray& eingabe);
// The messages file, read by the reporter when it reports and notes messages: it is
// only appended to, and afterwards holds a line for every number reported.
void Meldungen(Fuzzlauf& lauf, const QByteArray& eingabe);
// A table file of the definition folder, read into its grid list: none of its lines
// opens a list of its own.
void Tabelle(Fuzzlauf& lauf, const QByteArray& eingabe);
// Model file 6A, read into the model lists and walked through into the sheet: a model
// saved and loaded again is saved with the same lines.
void Modell(Fuzzlauf& lauf, const QByteArray& eingabe);
// The settings file, rewritten when the program ends: four lines, and the run count
// one higher with every end.
void Einstellungen(Fuzzlauf& lauf, const QByteArray& eingabe);
// The results log, as the main window's start-up reads it: a line the next calculation
// writes reads back in Bilanzo with the values the sheet holds.
void Protokoll(Fuzzlauf& lauf, const QByteArray& eingabe);
// The time stamps, read into the booking list and its totals: every total is a number.
void Zeitstempel(Fuzzlauf& lauf, const QByteArray& eingabe);
// The rate file, read into the currency units.
void Kursdatei(Fuzzlauf& lauf, const QByteArray& eingabe);
// The results log, as Bilanzo reads it for its titles and for the pass over each.
void Bilanzo(Fuzzlauf& lauf, const QByteArray& eingabe);
// A model file that Tabulin numbers and unnumbers.
void Tabulin(Fuzzlauf& lauf, const QByteArray& eingabe);
// The rate page that Kurse cuts its rate table from.
void Kursseite(Fuzzlauf& lauf, const QByteArray& eingabe);

}  // namespace velkor::fuzz
