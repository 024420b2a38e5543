// Targets of the companion programs: Bilanzo's reading of the results log, Tabulin's
// model file and the rate page of Kurse, each over a folder made once per run.
#include "companions/bilanzo/bilanzo.h"
#include "companions/kurse/kurse.h"
#include "companions/tabulin/tabulin.h"
#include "fuzz/ordner.h"
#include "fuzz/ziele.h"
#include "testhilfe/skriptdienste.h"

#include <memory>

namespace velkor::fuzz {

namespace {

struct Begleiter {
    Ordner ordner;
    SkriptDienste dienste;
    void Vergiss() {
        dienste.Meldungen.clear();
        dienste.Titel.clear();
        dienste.Starts.clear();
    }
};

}  // namespace

void Bilanzo(Fuzzlauf& lauf, const QByteArray& eingabe) {
    // Its window is laid out once; every input is read as at its start and then per title.
    struct Fenster : Begleiter {
        std::unique_ptr<velkor::Bilanzo> b;
        Fenster() {
            b = std::make_unique<velkor::Bilanzo>(dienste, ordner.pfad);
            b->FindeProgramm = [](const QString&) { return QString(); };
            b->Form_Load();
        }
    };
    Fenster& f = lauf.Zustand<Fenster>();
    f.ordner.Schreibe(QStringLiteral("VELKOR_Resultate.csv"), eingabe);
    velkor::Bilanzo& b = *f.b;
    b.TC.Clear();
    b.TitelGewählt = false;
    b.Lesen();
    // A pass over each of the first titles.
    for (int i = 0; i < b.TC.ListCount() && i < 8; ++i) b.TC.SetListIndex(i);
    f.Vergiss();
}

void Tabulin(Fuzzlauf& lauf, const QByteArray& eingabe) {
    Begleiter& f = lauf.Zustand<Begleiter>();
    const QString name = QStringLiteral("6B Sammlung.txt");
    f.ordner.Schreibe(QStringLiteral("Definitionen/Modelle/") + name, eingabe);
    // What Tabulin collects is appended to files of its own: they start empty for every input.
    for (const char* datei : {"ModellTabelle.csv", "NummerierteModelle.txt", "UnnummerierteModelle.txt"})
        f.ordner.Schreibe(QStringLiteral("Definitionen/Modelle/") + QLatin1String(datei), QByteArray());
    velkor::Tabulin t(f.dienste, f.ordner.pfad);
    t.Form_Load();
    // Numbering, then taking the numbers away again.
    for (int nehmeWeg : {0, 1}) {
        t.Check[0]->SetValue(1 - nehmeWeg);
        t.Check[1]->SetValue(nehmeWeg);
        t.Combo.SetListIndex(0);
        t.Combo.SetListIndex(static_cast<int>(t.Combo.Items().indexOf(name)));
    }
    f.Vergiss();
}

void Kursseite(Fuzzlauf& lauf, const QByteArray& eingabe) {
    Begleiter& f = lauf.Zustand<Begleiter>();
    fKursZeilen(eingabe);
    f.ordner.Schreibe(QStringLiteral("Kursseite.txt"), "https://kurse.invalid/\r\n");
    Kurse k(f.dienste, f.ordner.pfad);
    k.HoleSeite = [&](const QUrl&) { return Seitenabruf{true, eingabe, QString()}; };
    k.Form_Load();
    f.Vergiss();
}

}  // namespace velkor::fuzz
