#pragma once
// A formula engine over a fresh folder with all catalogues loaded and the boxes
// kept as plain texts, as the benchmarks need it.
#include "catalogue/kataloglader.h"
#include "testhilfe/textfenster.h"
#include "testhilfe/skriptdienste.h"

#include <QDir>
#include <QTemporaryDir>

namespace velkor {

struct Benchumgebung {
    QTemporaryDir ordner;
    SkriptDienste dienste;
    Rechenkern k{dienste, ordner.path()};
    Textfenster fenster;
    Benchumgebung() {
        QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
        fenster.Aufzeichnen = false;
        k.fenster = &fenster;
        LadeKataloge(k);
        k.melder.FehlerAnzahl = 0;
    }
};

}  // namespace velkor
