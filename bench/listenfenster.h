#pragma once
// The main window shown over a folder whose model file 6A holds n models, for timing the
// opening of its long lists (the benchmark on the offscreen platform and the one on an
// X server of its own).
#include "bench/modelldatei.h"
#include "platform/textdatei.h"
#include "qt/bindung.h"
#include "testhilfe/skriptdienste.h"
#include "window/velka.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

namespace velkor {

struct Listenfenster {
    QTemporaryDir ordner;
    SkriptDienste dienste;
    std::unique_ptr<Velka> velka;
    std::unique_ptr<QtBindung> bindung;

    explicit Listenfenster(int modelle) {
        QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
        if (modelle > 0) SchreibeModelldatei6A(ordner.path(), modelle);
        ErzeugeWennFehlt(fPfad(ordner.path(), QStringLiteral("Kurse.csv")));
        velka = std::make_unique<Velka>(dienste, ordner.path(), Ausgabe{Edition::Voll, Layout::Normal});
        velka->Form_Load();
        bindung = std::make_unique<QtBindung>(velka->Form, velka->AlleSteuerelemente());
        bindung->Fenster()->show();
    }
    QComboBox* Liste(int index) const {
        return qobject_cast<QComboBox*>(bindung->Widget(velka->Combo[static_cast<std::size_t>(index)].get()));
    }
    // The search a user types into the search line, ended with Enter.
    void Suche(const QString& text) {
        Kombifeld& suchzeile = *velka->Combo[Suchzeilenfeld];
        suchzeile.SetText(text);
        suchzeile.LöseKeyDownAus(TasteEnter, 0);
    }
};

}  // namespace velkor
