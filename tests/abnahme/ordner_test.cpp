// The working folder's files in the sheet: currency units from the rate file, and
// table and model files in the catalogue grid.
#include "abnahme/blatt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>


TEST(Ordner, DevisenkurseWerdenZuFrankenEinheiten) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(VELKOR_FIXTURES "/catalogue/Kurse.csv", dir.path() + "/Kurse.csv"));
    Blattlauf lauf = fBlatt({"100 EUR", u("3 €+1 USD"), "1 XAG"}, {"--ordner", dir.path(), "--raster"});
    EXPECT_EQ(lauf.zeilen.value(0).masszahl, "93.2400932400932");
    EXPECT_EQ(lauf.zeilen.value(0).einheit, "Fr");
    EXPECT_EQ(lauf.zeilen.value(1).einheit, "Fr");
    // The silver's rate cell is empty: it is named at the start and is no unit.
    ASSERT_EQ(lauf.meldungen.size(), 2) << lauf.meldungen.join('\n').toStdString();
    EXPECT_EQ(lauf.meldungen[0], u("9: Devisenkurse ohne gültigen Kurs, nicht geladen¸ «XAG»."));
    EXPECT_TRUE(lauf.meldungen[1].startsWith("140:")) << lauf.meldungen[1].toStdString();
}

TEST(Ordner, OhneKursdateiKeineWaehrungUndEineLeereDatei) {
    QTemporaryDir dir;
    Blattlauf lauf = fBlatt({"100 EUR"}, {"--ordner", dir.path()});
    EXPECT_TRUE(lauf.meldungen.value(0).startsWith("140:"));
    // The empty rate file marks the day, so that Kurse is started once a day.
    EXPECT_TRUE(QFile::exists(dir.path() + "/Kurse.csv"));
    EXPECT_EQ(QFileInfo(dir.path() + "/Kurse.csv").size(), 0);
}

TEST(Ordner, TabellenUndModelleImRaster) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Definitionen/Kennwerte");
    QDir(dir.path()).mkpath("Definitionen/Modelle");
    ASSERT_TRUE(fSchreibeDatei(dir.path() + "/Definitionen/Kennwerte/2F Dichte.txt", "Wasser; 1 kg/L\r\nEis; 0.917 kg/L\r\n"));
    ASSERT_TRUE(fSchreibeDatei(dir.path() + u("/Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt"),
             "[__Kreis\r\n\xA7" "00) r = 2 m\r\n]\xA7: [__Kreis\r\n[__Kugel\r\n"));
    Blattlauf lauf = fBlatt({}, {"--ordner", dir.path(), "--raster"});
    EXPECT_EQ(lauf.listen.value("2F"), (QStringList{"2F  Dichte.", "Wasser; 1 kg/L", "Eis; 0.917 kg/L"}));
    const QStringList modelle = lauf.listen.value("6A");
    EXPECT_TRUE(modelle.contains("1[__Kreis")) << modelle.join('|').toStdString();
    EXPECT_TRUE(modelle.contains("2[__Kugel"));
    // The built-in lists are there as well.
    EXPECT_FALSE(lauf.listen.value("2A").isEmpty());
    EXPECT_FALSE(lauf.listen.value("Suche").isEmpty());
}
