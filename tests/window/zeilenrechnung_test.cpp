// One line through the evaluation pipeline of the window.
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/text.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

class Zeilenrechnung : public FensterTest {
protected:
    void SetUp() override { Starte(); }
    // Zeroes the error count and calls RechneFormel with −3 before the line number itself, the
    // same order the Enter handling is expected to use.
    void Rechne(int n) {
        velka->kern.melder.FehlerAnzahl = 0;
        qint16 zurücksetzen = -3;
        velka->RechneFormel(zurücksetzen);
        qint16 zeile = static_cast<qint16>(n);
        velka->RechneFormel(zeile);
    }
};

// With KompModus set, the −3 reset keeps Originalformel[40] but still clears BedingungMerker.
// Without it, Originalformel[40] is cleared too.
TEST_F(Zeilenrechnung, ZurücksetzenLässtDenKomplexenLaufUnberührt) {
    auto& k = velka->kern;
    k.auswertung.Originalformel[40] = u("§1, x = 1");
    k.auswertung.BedingungMerker = u("@1");
    k.zeilen.KompModus = true;
    qint16 zurücksetzen = -3;
    velka->RechneFormel(zurücksetzen);
    EXPECT_EQ(k.auswertung.Originalformel[40], u("§1, x = 1"));
    EXPECT_TRUE(k.auswertung.BedingungMerker.isEmpty());
    k.zeilen.KompModus = false;
    velka->RechneFormel(zurücksetzen);
    EXPECT_TRUE(k.auswertung.Originalformel[40].isEmpty());
}

TEST_F(Zeilenrechnung, ZehnBereicheMeldenSichAuchWennAlleAufgehen) {
    Tippe(0, u("1"));
    Rechne(0);
    Tippe(1, u("2"));
    Rechne(1);
    QStringList bereiche;
    for (int i = 0; i < 10; ++i) bereiche << u("<§0…1>");
    Tippe(2, bereiche.join(u("+")));
    Rechne(2);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_EQ(dienste.Meldungen[0], u("VonBis-Syntax '<§n...m>' oder '<(±§n…m)>' erwartet!"));
    EXPECT_EQ(velka->kern.melder.FehlerAnzahl, 0);
    EXPECT_EQ(velka->kern.zeilen.ZeilenMasszahl[2][0], u("30"));
    EXPECT_EQ(Formel(2).Text(), bereiche.join(u("+")));
}

TEST_F(Zeilenrechnung, FarbenUndAnzeige) {
    Tippe(0, u("§0, Frage ?= 5"));
    Rechne(0);
    EXPECT_EQ(Formel(0).BackColor(), FarbeGelb);
    Tippe(1, u("§1, fest #= 5"));
    Rechne(1);
    EXPECT_EQ(Formel(1).BackColor(), FarbeGrün);
    EXPECT_EQ(Resultat(1).BackColor(), FarbeWeiss);

    velka->kern.melder.FormelNummer = 3;
    // The display turns × into •. A 6-character result uses Schriftgrösse1, while the 21-character
    // one falls to Schriftgrösse3.
    velka->ZeigeResultat(3, u("2 kg×m"));
    EXPECT_EQ(Resultat(3).Text(), u("2 kg•m"));
    EXPECT_EQ(Resultat(3).FontSize(), velka->kern.anzeige.Schriftgrösse1);
    velka->ZeigeResultat(3, u("123456789012345678901"));
    EXPECT_EQ(Resultat(3).FontSize(), velka->kern.anzeige.Schriftgrösse3);
}

// One Enter on a line whose condition has three comparisons writes its formula box
// only with what the Enter handling itself shows: the sides of the comparisons are
// evaluated as part formulas and never pass through the box.
TEST_F(Zeilenrechnung, BedingungÄndertDenFormelkastenHöchstensZweimal) {
    Tippe(0, u("§0, a = 5"));
    Enter(0);
    Tippe(1, u("§1, b = 3 m @ §0 › 2 & §0 ‹ 9 & §0 ‹› 4"));
    int änderungen = 0;
    const auto bisher = Formel(1).Change;
    // The existing change handler is wrapped so each write to the box is counted and still
    // handled.
    Formel(1).Change = [&] {
        ++änderungen;
        bisher();
    };
    Enter(1);
    // At most two writes show that the comparison sides never passed through the box.
    EXPECT_LE(änderungen, 2);
    EXPECT_EQ(velka->kern.zeilen.ZeilenMasszahl[1][0], u("3"));
    EXPECT_EQ(velka->kern.zeilen.ZeilenEinheit[1][0], u("m"));
    EXPECT_EQ(Formel(1).BackColor(), FarbeWeiss);
}

}  // namespace
}  // namespace velkor
