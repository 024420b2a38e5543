// The layout files of the working folder through the sheet runner: the control
// texts fill the search line at start-up.
#include "abnahme/blatt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {



TEST(Raster, SteuertexteFuellenDieSuchzeile) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Definitionen/Aufmachung"));
    QByteArray steuertexte = "Kommentar\r\nVELKOR: Kopf\r\n";
    for (int p = 1; p <= 73; ++p) steuertexte += "T" + QByteArray::number(p) + "\r\n";
    // Windows-1252: "\xe4" is the a with umlaut.
    steuertexte += "Suchtext hier\r\nGruppenabfrage Vors\xe4tze == v_\r\nletzte Zeile ohne Zeilenende";
    ASSERT_TRUE(fSchreibeDatei(dir.path() + "/Definitionen/Aufmachung/VELKOR_Steuerelemente.txt", steuertexte));

    Blattlauf lauf = fBlatt({}, {"--ordner", dir.path(), "--raster"});
    EXPECT_EQ(lauf.exitcode, 0);
    EXPECT_EQ(lauf.listen.value("Suche"),
              (QStringList{u("Gruppenabfrage Vorsätze == v_"), u("letzte Zeile ohne Zeilenende")}));
}

}  // namespace
