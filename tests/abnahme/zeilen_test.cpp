// Lines that work with other lines: conditions, labels, references, ranges,
// substitute formulas and initial values, typed as a user would.
#include "abnahme/blatt.h"

#include <gtest/gtest.h>

namespace {


TEST(Zeilen, BedingungEntscheidetÜberDieZeile) {
    // Each condition follows @, and .GT. and › both compare. §0 is 5 m, so the condition of §1 (5
    // m above 2 m) holds and the condition of §2 (5 m above 7 m) does not.
    Blattlauf lauf = fBlatt({u("§0, Weg = 5 m"), u("§1, x = 3 @ §0 .GT. 2 m"), u("§2, y = 4 @ §0 › 7 m"),
                             u("§3, z = 1 @ ¬§0 = 1 s")});
    EXPECT_TRUE(lauf.meldungen.isEmpty()) << lauf.meldungen.value(0).toStdString();
    EXPECT_EQ(lauf.zeilen.value(1).resultat, u("3"));
    // A line whose condition fails shows no result and turns cyan, but its formula box keeps the
    // written text.
    EXPECT_EQ(lauf.zeilen.value(2).resultat, QString());
    EXPECT_EQ(lauf.zeilen.value(2).farbe, u("cyan"));
    EXPECT_EQ(lauf.zeilen.value(2).formel, u("§2, y = 4 @ §0 › 7 m"));
    // Different units never compare, negated or not.
    EXPECT_EQ(lauf.zeilen.value(3).farbe, u("cyan"));
}

TEST(Zeilen, FalscheBedingungImLaufDesBlatts) {
    // In a run with --berechnen, the failed condition of §1 also leaves §2 without a result. With
    // @¨ instead of @, the run goes on and §2 gives 4.
    Blattlauf ende = fBlatt({u("§0, a = 5"), u("§1, x = 3 @ §0 › 7"), u("§2, y = 4")}, {u("--berechnen")});
    EXPECT_EQ(ende.zeilen.value(1).farbe, u("cyan"));
    EXPECT_EQ(ende.zeilen.value(2).resultat, QString());
    Blattlauf weiter = fBlatt({u("§0, a = 5"), u("§1, x = 3 @¨ §0 › 7"), u("§2, y = 4")}, {u("--berechnen")});
    EXPECT_EQ(weiter.zeilen.value(2).resultat, u("4"));
    EXPECT_TRUE(weiter.zeilen.value(1).formel.startsWith(u("§1, x = 3")));
}

TEST(Zeilen, BedingungsfehlerWirdGemeldet) {
    // An & inside the condition gives exactly one message. It starts with 189, quotes the symbol
    // «&» and turns the line red.
    Blattlauf lauf = fBlatt({u("§0, a = 5"), u("§1, x = 3 @ 1 & §0 › 2")});
    ASSERT_EQ(lauf.meldungen.size(), 1);
    EXPECT_TRUE(lauf.meldungen[0].startsWith(u("189"))) << lauf.meldungen[0].toStdString();
    EXPECT_TRUE(lauf.meldungen[0].contains(u("«&»")));
    EXPECT_EQ(lauf.zeilen.value(1).farbe, u("rot"));

    // In a run the faulty line stops it, red; the line after it keeps its result.
    Blattlauf imLauf = fBlatt({u("§0, a = 5"), u("§1, x = 3 @ §0 .Gt. 2"), u("§2, y = 4")}, {u("--berechnen")});
    ASSERT_FALSE(imLauf.meldungen.isEmpty());
    // The mixed-case .Gt. is not taken as a comparison. The last message carries 190.
    EXPECT_TRUE(imLauf.meldungen.last().contains(u("190"))) << imLauf.meldungen.last().toStdString();
    EXPECT_EQ(imLauf.zeilen.value(1).farbe, u("rot"));
    EXPECT_EQ(imLauf.zeilen.value(2).resultat, u("4"));
}

TEST(Zeilen, LabelInDateiformWirdZurBlattform) {
    // §01) is the label form of the file, which the box rewrites as §1. §0 holds 3 km, so times 2
    // gives 6 km.
    Blattlauf lauf = fBlatt({u("§0, Titel = 3 km"), u("§01) Strecke = §0 * 2")});
    EXPECT_EQ(lauf.zeilen.value(0).formel, u("§0, Titel = 3 km"));
    EXPECT_EQ(lauf.zeilen.value(1).formel, u("§1, Strecke = §0 × 2"));
    EXPECT_EQ(lauf.zeilen.value(1).resultat, u("6 km"));
}

TEST(Zeilen, BezügeMitKomponenten) {
    // (3m+!4m) gives two components, x = 3 m and y = 4 m. §0.r is its length, 5 m, so the product
    // reports r = 25 m^2, and (!§0) turns it to x = -4 m and y = 3 m.
    Blattlauf lauf = fBlatt({u("(3m+!4m)"), u("(§0)*(§0.r)"), u("(!§0)")});
    EXPECT_TRUE(lauf.meldungen.isEmpty()) << lauf.meldungen.value(0).toStdString();
    EXPECT_TRUE(lauf.zeilen.value(1).komponenten.contains(u("r = 25 m^2"))) << lauf.zeilen.value(1).komponenten.toStdString();
    EXPECT_TRUE(lauf.zeilen.value(2).komponenten.contains(u("x = -4 m"))) << lauf.zeilen.value(2).komponenten.toStdString();
    EXPECT_TRUE(lauf.zeilen.value(2).komponenten.contains(u("y = 3 m")));
    EXPECT_EQ(lauf.zeilen.value(1).formel, u("(§0)×(§0.r)"));
}

TEST(Zeilen, BereicheWerdenSummen) {
    Blattlauf lauf = fBlatt({u("1"), u("2"), u("4"), u("<§0…2>"), u("<±§0...2>"), u("2^(<§0…1>)")});
    EXPECT_TRUE(lauf.meldungen.isEmpty()) << lauf.meldungen.value(0).toStdString();
    EXPECT_EQ(lauf.zeilen.value(3).resultat, u("7"));
    EXPECT_EQ(lauf.zeilen.value(3).formel, u("<§0…2>"));
    EXPECT_EQ(lauf.zeilen.value(4).resultat, u("3"));
    EXPECT_EQ(lauf.zeilen.value(5).resultat, u("8"));

    // A range end that is not a number gives the syntax message word for word, as the first
    // message.
    Blattlauf falsch = fBlatt({u("1"), u("<§0…x>")});
    ASSERT_FALSE(falsch.meldungen.isEmpty());
    EXPECT_EQ(falsch.meldungen[0], u("VonBis-Syntax '<§n...m>' oder '<(±§n…m)>' erwartet!"));
}

TEST(Zeilen, ErsatzformelnFürExponentUndParameter) {
    // 2^(6/3) gives 4 and 2^(§0) gives 2^3 = 8, while the boxes keep the written text. Only
    // 2^(1+!1) fails, with a single message numbered 319 and a red line.
    Blattlauf lauf = fBlatt({u("3"), u("§1, t = 2^(6/3)"), u("§2, x = 2^(§0)"), u("<maxi(2\\1+2)>"), u("§4, z = 2^(1+!1)")});
    EXPECT_EQ(lauf.zeilen.value(1).resultat, u("4"));
    EXPECT_EQ(lauf.zeilen.value(1).formel, u("§1, t = 2^(6/3)"));
    EXPECT_EQ(lauf.zeilen.value(2).resultat, u("8"));
    EXPECT_EQ(lauf.zeilen.value(3).resultat, u("3"));
    EXPECT_EQ(lauf.zeilen.value(3).formel, u("<maxi(2\\1+2)>"));
    ASSERT_EQ(lauf.meldungen.size(), 1);
    EXPECT_TRUE(lauf.meldungen[0].startsWith(u("319")));
    EXPECT_EQ(lauf.zeilen.value(4).farbe, u("rot"));
}

TEST(Zeilen, AnfangswertZähltVonRechnungZuRechnung) {
    // Enter in each line starts the sum from its initial value; the run adds once more.
    Blattlauf lauf = fBlatt({u("§0, a = 5"), u("§1, Summe ~0~ = §1 + §0"), u("§2, s ˜1 m˜ = §2 * 2")},
                            {u("--berechnen")});
    EXPECT_TRUE(lauf.meldungen.isEmpty()) << lauf.meldungen.value(0).toStdString();
    // For §1, 0 plus §0's 5 gives 5, and the run adds 5 again, giving 10. For §2, 1 m × 2 gives 2
    // m, and the run doubles it to 4 m.
    EXPECT_EQ(lauf.zeilen.value(1).resultat, u("10"));
    EXPECT_EQ(lauf.zeilen.value(1).formel, u("§1, Summe ~0~ = §1 + §0"));
    EXPECT_EQ(lauf.zeilen.value(2).resultat, u("4 m"));

    // An initial value that refers to another line, ~§0~, is refused with a message starting 206.
    Blattlauf falsch = fBlatt({u("§0, a = 5"), u("§1, x ~§0~ = §1 + 1")});
    ASSERT_FALSE(falsch.meldungen.isEmpty());
    EXPECT_TRUE(falsch.meldungen[0].startsWith(u("206"))) << falsch.meldungen[0].toStdString();
}

}  // namespace
