#pragma once
// A formula engine over a fresh folder with loaded catalogues and a window
// stand-in that keeps the formula, result and date boxes as plain texts.
#include "catalogue/kataloglader.h"
#include "testhilfe/textfenster.h"
#include "testhilfe/skriptdienste.h"

#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace velkor::formeltest {

using Testfenster = Textfenster;

class Formelkern : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    SkriptDienste dienste;
    Rechenkern k{dienste, ordner.path()};
    Testfenster fenster;

    void SetUp() override {
        QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
        k.fenster = &fenster;
        LadeKataloge(k);
        dienste.Meldungen.clear();
        k.melder.FehlerAnzahl = 0;
    }

    // Number of the first message shown since the last call, 0 when none.
    int ErsteMeldung() {
        const int nummer = dienste.Meldungen.isEmpty() ? 0 : dienste.Meldungen.first().left(3).toInt();
        dienste.Meldungen.clear();
        k.melder.FehlerAnzahl = 0;
        return nummer;
    }
};

}  // namespace velkor::formeltest
