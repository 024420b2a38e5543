// Whole-sheet runs through the sheet runner: results, the stop at an error line and
// the results log on disk.
#include "abnahme/blatt.h"
#include "testhilfe/dateien.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using velkor::fDatei;

TEST(Blattlauf, GanzesBlattUndProtokoll) {
    QTemporaryDir ordner;
    const QStringList optionen{"--ordner", ordner.path(), "--notiz", "Rohrströmung; Versuch", "--berechnen"};
    const QStringList blatt{"§0, Länge = 12 m", "§1, Zeit = 4 s", "§2, v = §0/§1", "§3, Kraft = 2 kg*§2/§1"};
    const Blattlauf lauf = fBlatt(blatt, optionen);
    ASSERT_EQ(lauf.exitcode, 0);
    EXPECT_TRUE(lauf.meldungen.isEmpty());
    EXPECT_EQ(lauf.zeilen[2].masszahl, QStringLiteral("3"));
    EXPECT_EQ(lauf.zeilen[3].masszahl, QStringLiteral("1.5"));
    for (int n = 0; n < 4; ++n) EXPECT_EQ(lauf.zeilen[n].farbe, QStringLiteral("weiss")) << n;

    // The same sheet again adds nothing; a changed one adds its line.
    fBlatt(blatt, optionen);
    QStringList geändert = blatt;
    geändert[1] = QStringLiteral("§1, Zeit = 3 s");
    fBlatt(geändert, optionen);

    const QByteArray log = fDatei(ordner.filePath(QStringLiteral("VELKOR_Resultate.csv")));
    const QList<QByteArray> zeilen = log.split('\n');
    ASSERT_EQ(zeilen.size(), 4) << log.constData();   // header, two runs, nothing after the last CR LF
    EXPECT_TRUE(zeilen[3].isEmpty());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(zeilen[i].endsWith('\r')) << i;
    EXPECT_TRUE(zeilen[0].startsWith("Rechenzeitpunkt;Modell-Titel;Formel_0;Masszahl_0;Einheit_0;Formel_1;"));
    EXPECT_TRUE(zeilen[0].endsWith("Einheit_27;\r"));
    // Windows-1252: "ö" is one byte, ";" in the title became "¸" (0xB8).
    EXPECT_TRUE(zeilen[1].contains(QByteArray(";Rohrstr\xF6mung\xB8 Versuch;")));
    EXPECT_TRUE(zeilen[1].contains(QByteArray(";\xA7\x32, v = \xA7\x30/\xA7\x31;3;m/s;")));
    EXPECT_TRUE(zeilen[2].contains(QByteArray(";\xA7\x32, v = \xA7\x30/\xA7\x31;4;m/s;")));
    EXPECT_EQ(zeilen[1].count(';'), 86);
}

TEST(Blattlauf, FehlerzeileHältDenLaufAn) {
    QTemporaryDir ordner;
    const QStringList optionen{"--ordner", ordner.path(), "--notiz", "Abbruch im Blatt", "--berechnen"};
    // Lines 0 to 3 are typed and confirmed one by one first; the run then stops at line 1.
    const Blattlauf lauf = fBlatt({"§0, a = 2", "§1, b = 3 ++", "§2, c = §0*5", "§3, d = 7"}, optionen);
    ASSERT_EQ(lauf.exitcode, 0);
    EXPECT_EQ(lauf.zeilen[0].farbe, QStringLiteral("weiss"));
    EXPECT_EQ(lauf.zeilen[1].farbe, QStringLiteral("rot"));
    EXPECT_EQ(lauf.zeilen[1].masszahl, QString());
    EXPECT_EQ(lauf.zeilen[2].masszahl, QStringLiteral("10"));   // from its own Enter
    EXPECT_FALSE(lauf.meldungen.isEmpty());
    // Only the header: a stopped run logs nothing.
    const QByteArray log = fDatei(ordner.filePath(QStringLiteral("VELKOR_Resultate.csv")));
    EXPECT_EQ(log.count('\n'), 1);
    EXPECT_TRUE(log.startsWith("Rechenzeitpunkt;"));
}

TEST(Blattlauf, FehlerDesLetztenEnterHältDenLaufNichtAuf) {
    // The last line typed has an error; the run afterwards still computes line 0 and
    // stops only at the faulty line itself.
    const Blattlauf lauf = fBlatt({"2+3", "1/0"}, {"--berechnen"});
    EXPECT_EQ(lauf.zeilen[0].farbe, QStringLiteral("weiss"));
    EXPECT_EQ(lauf.zeilen[0].masszahl, QStringLiteral("5"));
    EXPECT_EQ(lauf.zeilen[1].farbe, QStringLiteral("rot"));
}

TEST(Blattlauf, BlattlaufBehältJedesResultat) {
    // The closing pass after the run writes "×" as "•" in lines without a title; that
    // is no edit of the line, so every result stays, white.
    const Blattlauf lauf = fBlatt({"2*3", u("§0, b = 2*3"), "4 m*2"}, {"--berechnen"});
    const char* const resultate[] = {"6", "6", "8 m"};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(lauf.zeilen[n].farbe, QStringLiteral("weiss")) << n;
        EXPECT_EQ(lauf.zeilen[n].resultat.trimmed(), QString::fromUtf8(resultate[n])) << n;
    }
    // The result box stays open for a desired unit.
    const Blattlauf cm = fBlatt({"2 m*3"}, {"--berechnen", "--einheit", "0=cm"});
    EXPECT_EQ(cm.zeilen[0].resultat.trimmed(), QStringLiteral("600 cm"));
}

TEST(Blattlauf, StellenRechnenDasBlattNeu) {
    const Blattlauf vier = fBlatt({"§0, x = 2/3"}, {"--berechnen"});
    const Blattlauf zwei = fBlatt({"§0, x = 2/3"}, {"--stellen", "2", "--berechnen"});
    const Blattlauf falsch = fBlatt({"§0, x = 2/3"}, {"--stellen", "9", "--berechnen"});
    EXPECT_LT(zwei.zeilen[0].resultat.size(), vier.zeilen[0].resultat.size());
    EXPECT_EQ(falsch.zeilen[0].resultat, vier.zeilen[0].resultat);
}

}  // namespace
