// The load event of the window: everything that happens once before it is shown.
#include "catalogue/kataloglader.h"
#include "engine/funktionstests.h"
#include "window/velka.h"
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace velkor {

namespace {

// Start-up goes on after a step that fails.
template <typename F>
void Schritt(F&& f) {
    try {
        f();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

}  // namespace

QStringList fDefinitionsordner() {
    return {QStringLiteral("Definitionen"), QStringLiteral("Definitionen/Modelle"),
            QStringLiteral("Definitionen/Kennwerte"), QStringLiteral("Definitionen/Aufmachung")};
}

void Velka::Form_Load() {
    FormGeladen = false;                                  // 1
    Schritt([&] { SetzeFensterhöhe(); });                 // 2
    // 3: start the exchange-rate fetcher when the rate file is not from today (later).
    Schritt([&] { SetzeSchriftgrössen(); });              // 4
    kern.ÄnderungenSperren = true;                        // 5
    Schritt([&] { ErzeugeDefinitionsordner(); });         // 6
    // 7: table of definition files by position code (later).
    // 8: settings file, AnzahlZeilen (later; until then the value set before start-up).
    // 9: currency units from the exchange-rate file (later).
    AnzahlZeilen = std::clamp(AnzahlZeilen, 1, 10);
    Schritt([&] { BaueFensterAuf(); });                   // 10
    kern.Suchtext.clear();                                // 11
    Schritt([&] { LadeKatalogeBeimStart(); });            // 12
    // 13: the developer's catalogue checks and function self-test stay off.
    kern.ÄnderungenSperren = false;                       // 14
    Combo42Bereit = true;
    // 15: results log and its header (later).
    // 16: both date rows set to the present moment (later).
    // 17: booking list (later).
    Schritt([&] { PlatziereBeispielliste(); });           // 18
    kern.ÄnderungenSperren = false;                       // 19
    // 20: rate label text (later).
    Startzeit = kern.dienste.Jetzt().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));  // 21
    Schritt([&] { PlatziereDatumsbeschriftungen(); });    // 22
    Schritt([&] {                                         // 23
        const QDateTime jetzt = kern.dienste.Jetzt();
        Form.SetCaption(QStringLiteral("VELKOR+: Rechner für Formeln mit physikalischen Grössen. ") +
                        jetzt.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("   ") +
                        jetzt.toString(QStringLiteral("hh:mm:ss")));
    });
    // 24: control-texts file (later).
    // 25: rate label colour (later).
    // 26, 27: examples file and help texts (later).
    // 28: ComboGrundText (later).
    WeiterZeile = 9;                                      // 29
    FormGeladen = true;                                   // 30
}

void Velka::SetzeFensterhöhe() {
    Form.SetHeight(ausgabe.layout == Layout::Kompakt ? 5500 : 7300);
}

void Velka::SetzeSchriftgrössen() {
    if (ausgabe.layout == Layout::Kompakt) {
        kern.Schriftgrösse1 = 12;
        kern.Schriftgrösse2 = 11;
        kern.Schriftgrösse3 = 10;
        kern.Schriftgrösse4 = 9;
        kern.Schriftgrösse5 = 8;
    } else {
        kern.Schriftgrösse1 = 17;
        kern.Schriftgrösse2 = 15;
        kern.Schriftgrösse3 = 13;
        kern.Schriftgrösse4 = 11;
        kern.Schriftgrösse5 = 9;
    }
}

// Each folder is created when nothing of that name exists; a folder that cannot
// be created is left out, the next one is still tried.
void Velka::ErzeugeDefinitionsordner() {
    const QDir programmordner(kern.Programmordner);
    for (const QString& name : fDefinitionsordner()) {
        if (QFileInfo::exists(programmordner.filePath(name))) continue;
        programmordner.mkdir(name);
    }
}

void Velka::LadeKatalogeBeimStart() {
    LadeKataloge(kern);
#if defined(VELKOR_FUNKTIONSTESTS) && VELKOR_FUNKTIONSTESTS
    // Development builds check every built-in function once at start-up.
    qint16 alle = 32000;
    Funktionstests(kern, alle);
#endif
}

}  // namespace velkor
