// Formulas of numbers only, their errors, line references and the messages file.
#include "abnahme/blatt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {


QString gespeichert(const char* formel) { return fBlatt({u(formel)}).zeilen.value(0).masszahl; }

QString ersteMeldung(const QStringList& zeilen) { return fBlatt(zeilen).meldungen.value(0); }

}  // namespace

TEST(Zahlenformeln, WerteUndVorrang) {
    struct Fall { const char* formel; const char* wert; };
    const Fall fälle[] = {
        {"2^3*4", "4096"}, {"2^3¨*4", "32"}, {"2^3^2", "512"}, {"2^3+1", "16"},
        {"3+4*2^2", "19"}, {"1/3*3", "0.999999999999999"}, {"17+4", "21"},
    };
    for (const auto& f : fälle) EXPECT_EQ(gespeichert(f.formel), u(f.wert)) << f.formel;
}

TEST(Zahlenformeln, FehlerMeldungen) {
    struct Fall { const char* formel; const char* nummer; };
    const Fall fälle[] = {
        {"1.2.3", "110:"}, {"5e", "111:"}, {"2^201", "117:"}, {"0^-1", "118:"},
        {"(-8)^0.5", "119:"}, {"3*-(2)", "114:"},
    };
    for (const auto& f : fälle) {
        Blattlauf lauf = fBlatt({u(f.formel)});
        EXPECT_TRUE(lauf.meldungen.value(0).startsWith(u(f.nummer))) << f.formel << " -> " << lauf.meldungen.value(0).toStdString();
        EXPECT_EQ(lauf.zeilen.value(0).farbe, "rot") << f.formel;
        EXPECT_EQ(lauf.zeilen.value(0).masszahl, "") << f.formel;
    }
}

TEST(Zahlenformeln, NieUnendlichOderNaN) {
    for (const char* formel : {"1e300*1e300", "1e400", "-1e300*1e300", "1e308*10-1e308*10"}) {
        Blattlauf lauf = fBlatt({u(formel)});
        EXPECT_EQ(lauf.exitcode, 0) << formel;
        EXPECT_FALSE(lauf.meldungen.isEmpty()) << formel;
        EXPECT_EQ(lauf.zeilen.value(0).masszahl, "") << formel;
    }
}

TEST(Zahlenformeln, Zeilenbezuege) {
    EXPECT_TRUE(ersteMeldung({u("§1")}).startsWith("108:"));
    Blattlauf lauf = fBlatt({"6*7", u("§0+1")});
    EXPECT_EQ(lauf.zeilen.value(1).masszahl, "43");
    EXPECT_TRUE(lauf.meldungen.isEmpty());
}

TEST(Zahlenformeln, MeldungsdateiWirdAngelegtUndGelesen) {
    QTemporaryDir dir;
    const QStringList blatt{"", "", "", "5/0"};
    const QStringList ordner{"--ordner", dir.path()};
    Blattlauf erster = fBlatt(blatt, ordner);
    EXPECT_EQ(erster.meldungen.value(0), u("116: Im Ausdruck «5/0», beim Symbol, «0», Division durch null."));

    QFile f(dir.path() + "/Definitionen/Aufmachung/VELKOR_Meldungen.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhalt = f.readAll();
    f.close();
    for (const char* zeile : {"098 Im Ausdruck\r\n", "099 beim Symbol\r\n", "116 Division durch null\r\n"})
        EXPECT_TRUE(inhalt.contains(zeile)) << zeile;

    Blattlauf zweiter = fBlatt(blatt, ordner);
    EXPECT_EQ(zweiter.meldungen.value(0),
              u("116: Im Ausdruck «5/0», beim Symbol, «0», in der Formel §3:Division durch null."));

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
    EXPECT_EQ(lauf.zeilen.value(1).formel, u("2×3 m/s"));
    EXPECT_EQ(lauf.zeilen.value(2).formel, u("7 /"));   // a line with errors keeps its text too
    EXPECT_EQ(lauf.zeilen.value(2).farbe, "rot");
}
