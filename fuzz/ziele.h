#pragma once
// The fuzz targets: one entry per reader of outside input, each taking the bytes of
// one input. The libFuzzer programs call them, and the suite replays through them
// every input that once failed.
#include <QByteArray>
#include <QString>
#include <vector>

namespace velkor::fuzz {

struct Ziel {
    const char* name;   // also the folder of its seed inputs under tests/fixtures/fuzz/
    void (*lauf)(const QByteArray& eingabe);
};

// Every target, in a fixed order.
const std::vector<Ziel>& Ziele();
// The target of that name, or nullptr.
const Ziel* fZiel(const QString& name);

// Formula lines typed into the main window and entered, one line of input per box.
void Zeile(const QByteArray& eingabe);
// The messages file, read by the reporter when it reports and notes messages.
void Meldungen(const QByteArray& eingabe);
// A table file of the definition folder, read with every catalogue at start-up.
void Tabelle(const QByteArray& eingabe);
// Model file 6A, read into the model lists of the grid at start-up.
void Modell(const QByteArray& eingabe);
// The settings file, read by the main window's start-up.
void Einstellungen(const QByteArray& eingabe);
// The results log, as the main window's start-up reads it.
void Protokoll(const QByteArray& eingabe);
// The time stamps, read into the booking list and its totals.
void Zeitstempel(const QByteArray& eingabe);
// The rate file, read into the currency units.
void Kursdatei(const QByteArray& eingabe);
// The results log, as Bilanzo reads it for its titles and for the pass over each.
void Bilanzo(const QByteArray& eingabe);
// A model file that Tabulin numbers and unnumbers.
void Tabulin(const QByteArray& eingabe);
// The rate page that Kurse cuts its rate table from.
void Kursseite(const QByteArray& eingabe);

}  // namespace velkor::fuzz
