// The messages file a sheet writes and reads, and the formula box as the user wrote it.
#include "abnahme/blatt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Zahlenformeln, MeldungsdateiWirdAngelegtUndGelesen) {
    QTemporaryDir dir;
    // The formula stands at index 3 of the sheet, so the messages of the later runs name it §3.
    const QStringList blatt{"", "", "", "5/0"};
    const QStringList ordner{"--ordner", dir.path()};
    Blattlauf erster = fBlatt(blatt, ordner);
    EXPECT_EQ(erster.meldungen.value(0), u("116: Im Ausdruck «5/0», beim Symbol, «0», Division durch null."));

    // The first run has to create the messages file in the given folder. Its entries are checked
    // as raw bytes, each ending in CRLF.
    QFile f(dir.path() + "/Definitionen/Aufmachung/VELKOR_Meldungen.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhalt = f.readAll();
    f.close();
    for (const char* zeile : {"098 Im Ausdruck\r\n", "099 beim Symbol\r\n", "116 Division durch null\r\n"})
        EXPECT_TRUE(inhalt.contains(zeile)) << zeile;

    // A second run over the same folder reads the file back. Its message also names the formula
    // §3, which the first run's message does not.
    Blattlauf zweiter = fBlatt(blatt, ordner);
    EXPECT_EQ(zweiter.meldungen.value(0),
              u("116: Im Ausdruck «5/0», beim Symbol, «0», in der Formel §3:Division durch null."));

    // Entry 116 is edited in the file. The third run then shows the edited text, so the message
    // text comes from this file.
    inhalt.replace("116 Division durch null", "116 Teilen durch 0 geht nicht");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    Blattlauf dritter = fBlatt(blatt, ordner);
    EXPECT_EQ(dritter.meldungen.value(0),
              u("116: Im Ausdruck «5/0», beim Symbol, «0», in der Formel §3:Teilen durch 0 geht nicht."));
}

TEST(Zahlenformeln, FormelboxZeigtDieZeileWieGeschrieben) {
    Blattlauf lauf = fBlatt({u("§0, Weg = 3 km"), u("2*3 m/s"), u("7 /")});
    EXPECT_EQ(lauf.zeilen.value(0).formel, u("§0, Weg = 3 km"));
    // The box keeps the written text, except that * shows as ×.
    EXPECT_EQ(lauf.zeilen.value(1).formel, u("2×3 m/s"));
    EXPECT_EQ(lauf.zeilen.value(2).formel, u("7 /"));   // a line with errors keeps its text too
    EXPECT_EQ(lauf.zeilen.value(2).farbe, "rot");
}
