// The load event of the window: everything that happens once before it is shown.
#include "catalogue/kataloglader.h"
#include "engine/funktionstests.h"
#include "engine/resultateprotokoll.h"
#include "platform/textdatei.h"
#include "window/datumsrechnung.h"
#include "window/velka.h"
#include <QCoreApplication>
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

// The rate file that Kurse writes into the working folder.
QFileInfo fKursdatei(const Rechenkern& k) {
    return QFileInfo(fPfad(k.Programmordner, QStringLiteral("Kurse.csv")));
}

}  // namespace

QStringList fDefinitionsordner() {
    return {QStringLiteral("Definitionen"), QStringLiteral("Definitionen/Modelle"),
            QStringLiteral("Definitionen/Kennwerte"), QStringLiteral("Definitionen/Aufmachung")};
}

void Velka::Form_Load() {
    // Events raised while the window is being built are no user edits.
    FormGeladen = false;
    VerbindeTastenleiste();
    Schritt([&] { SetzeFensterhöhe(); });
    Schritt([&] { StarteKurseWennNötig(); });
    Schritt([&] { SetzeSchriftgrössen(); });
    // The formula texts the start-up writes are the program's own, not edits.
    ÄnderungenSperren = true;
    Schritt([&] { ErzeugeDefinitionsordner(); });
    Schritt([&] { EntferneVerwaisteEinstellungsreste(); });   // what killed rewrites left
    // The table of definition files and the currency units are built by the catalogue
    // loading below, before the catalogues that need them.
    Schritt([&] { LiesEinstellungen(); });
    AnzahlZeilen = std::clamp(AnzahlZeilen, 1, SichtbareZeilen);
    Schritt([&] { BaueFensterAuf(); });
    kern.listen.Suchtext.clear();                                // the search line starts empty
    Schritt([&] { LadeKatalogeBeimStart(); });
    // The developer's catalogue checks and function self-test run within the catalogue
    // loading, and only in a build that switches them on.
    ÄnderungenSperren = false;
    Combo42Bereit = true;
    Schritt([&] { LegeProtokollAn(kern); });
    Schritt([&] { SetzeDatumsfelderAufJetzt(); });
    Schritt([&] { FülleBuchungsliste(); });
    Schritt([&] { PlatziereBeispielliste(); });
    ÄnderungenSperren = false;
    Schritt([&] { SetzeKursbeschriftung(); });
    Startzeit = fDatumstextVon(kern.dienste.Jetzt());    // the time this session began
    Schritt([&] { PlatziereDatumsbeschriftungen(); });
    Schritt([&] {                                         // the title with the start time
        Form.SetCaption(QStringLiteral("VELKOR+: Rechner für Formeln mit physikalischen Grössen. ") +
                        fTitelzeit(kern.dienste.Jetzt()));
    });
    Schritt([&] { LadeSteuerelementTexte(); });
    Schritt([&] { FärbeKursbeschriftung(); });
    Schritt([&] { LadeBeispiele(); });
    Schritt([&] { CheckboxHilfstexte.SetValue(0); });     // help texts start switched off
    ComboGrundText = Combo[0]->Text();                    // the first list's text as loaded
    WeiterZeile = 9;                                      // the last row shows line 9
    // From here on, events come from the user.
    FormGeladen = true;
}

// The rates are old when the rate file is missing, or empty and not from today.
bool Velka::fKurseVeraltet() {
    const QFileInfo datei = fKursdatei(kern);
    if (!datei.exists()) return true;
    bool veraltet = datei.size() == 0;
    if (datei.lastModified().date() == kern.dienste.Jetzt().date()) veraltet = false;
    return veraltet;
}

// Kurse fetches today's rates when the rate file is not from today; it runs on its
// own, and the rates it writes count from the next start.
void Velka::StarteKurseWennNötig() {
    bool starten = fKurseVeraltet();
    if (!starten) {
        starten = fKursdatei(kern).lastModified().date() != kern.dienste.Jetzt().date();
    }
    if (starten) {
        QString ordner = Begleiterordner;
        if (ordner.isEmpty() && QCoreApplication::instance()) ordner = QCoreApplication::applicationDirPath();
        if (ordner.isEmpty()) ordner = kern.Programmordner;
        // A Kurse that cannot be started leaves the rates as they are.
        kern.dienste.StarteProgramm(fPfad(ordner, QStringLiteral("Kurse")), {}, kern.Programmordner,
                                    Fensterart::Minimiert);
    }
    // A missing rate file is created empty, so that a day without rates starts Kurse
    // once and not at every start; the rates Kurse fetches replace it.
    ErzeugeWennFehlt(fKursdatei(kern).filePath());
}

void Velka::SetzeKursbeschriftung() {
    LabelKurs.SetCaption(QStringLiteral("Devisenkurse: ") + kern.dateien.Kursdatum);
}

// Red when the rates are unknown or from an earlier day than today.
void Velka::FärbeKursbeschriftung() {
    const QDate kursdatum = QDate::fromString(kern.dateien.Kursdatum.left(10), QStringLiteral("dd.MM.yyyy"));
    const bool veraltet = kern.dateien.Kursdatum == QStringLiteral("unbekannt") ||
                          (kursdatum.isValid() && kern.dienste.Jetzt().date() > kursdatum);
    if (veraltet) LabelKurs.SetForeColor(FarbeRot);
}

void Velka::SetzeFensterhöhe() {
    Form.SetHeight(ausgabe.layout == Layout::Kompakt ? 5500 : 7300);
}

void Velka::SetzeSchriftgrössen() {
    if (ausgabe.layout == Layout::Kompakt) {
        kern.anzeige.Schriftgrösse1 = 12;
        kern.anzeige.Schriftgrösse2 = 11;
        kern.anzeige.Schriftgrösse3 = 10;
        kern.anzeige.Schriftgrösse4 = 9;
        kern.anzeige.Schriftgrösse5 = 8;
    } else {
        kern.anzeige.Schriftgrösse1 = 17;
        kern.anzeige.Schriftgrösse2 = 15;
        kern.anzeige.Schriftgrösse3 = 13;
        kern.anzeige.Schriftgrösse4 = 11;
        kern.anzeige.Schriftgrösse5 = 9;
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
