#pragma once
// A catalogue kern over a fresh temporary folder, with scripted services and the
// 43 lists of a catalogue grid attached.
#include "catalogue/katalogkern.h"
#include "testhilfe/rasterlisten.h"
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "testhilfe/textdruck.h"

namespace velkor {

class KatalogTest : public ::testing::Test {
protected:
    KatalogTest() : k(dienste, ordner.path()) {
        QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Modelle"));
        QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Kennwerte"));
        QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
        k.raster = &gitter;
    }

    // The items of the grid list with that index.
    QStringList Liste(int index) const { return gitter.Liste(index).Items(); }

    // Writes a file below the temporary folder, lines as given, in the program's format.
    void Datei(const QString& relativ, const QStringList& zeilen) {
        ASSERT_TRUE(SchreibeTextdatei(fPfad(ordner.path(), relativ), zeilen));
    }

    QTemporaryDir ordner;
    SkriptDienste dienste;
    Rasterlisten gitter;
    Katalogkern k;
};

}  // namespace velkor
