#pragma once
// A started full-edition main window over a fresh folder, as the benchmarks of the
// window meet it; formulas are typed into its formula boxes with Enter.
#include "testhilfe/skriptdienste.h"
#include "window/velka.h"
#ifdef VELKOR_ZAHLENANALYSE
#include "numberlist/zahlenanalyse.h"
#endif

#include <QTemporaryDir>

#include <memory>

namespace velkor {

struct Startfenster {
    QTemporaryDir ordner;
    SkriptDienste dienste;
    std::unique_ptr<Velka> velka;
    Startfenster() {
        velka = std::make_unique<Velka>(dienste, ordner.path(), Ausgabe{Edition::Voll, Layout::Normal});
#ifdef VELKOR_ZAHLENANALYSE
        RüsteZahlenanalyseAus(*velka);
#endif
        velka->Form_Load();
    }
    // The formula typed into line n's formula box and Enter pressed there.
    void Zeile(int n, const QString& formel) {
        velka->TextboxFormel[n]->SetText(formel);
        velka->TextboxFormel[n]->LöseKeyDownAus(TasteEnter, 0);
    }
};

}  // namespace velkor
