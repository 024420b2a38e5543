// Line labels: sheet and file form, two-digit references, label numbers, renumbering.
#include "engine/zeilenkopf.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/text.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Flag -1 turns the sheet form §3, into the file form §03) with two digits and drops leading
// spaces; flag 0 turns it back. With -1, a line without an equals sign gives an empty text.
TEST(Zeilenkopf, KopfFormUndVariablenNummern) {
    struct Fall { const char* text; int flag; const char* ergebnis; };
    const Fall fälle[] = {
        {"§3, Strecke =", -1, "§03) Strecke ="},
        {"§03) Strecke =", 0, "§3, Strecke ="},
        {"§12, x =", -1, "§12) x ="},
        {"§12) x =", 0, "§12, x ="},
        {"  §3, a = §4*2", -1, "§03) a = §4*2"},
        {"§3, ohne Gleich", -1, ""},
        {"", 0, ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fZeilenKopfForm(u(f.text), f.flag), u(f.ergebnis)) << f.text;

    // With 1, one-digit references get a leading zero, while two-digit and letter ones stay; with
    // 0 the zero goes.
    EXPECT_EQ(fVariablenNummern(u("§3+§3.x+§12+§a"), 1), u("§03+§03.x+§12+§a"));
    EXPECT_EQ(fVariablenNummern(u("§03+§00.x+§12"), 0), u("§3+§0.x+§12"));
    // Runs of zeros: all go before a further digit, down to one before anything else.
    EXPECT_EQ(fVariablenNummern(u("§005+§000a+§0§00+§0"), 0), u("§5+§0a+§0§0+§0"));
}

// The label number comes back without leading zeros (§00 gives 0) or as its letter; a digit run
// followed by a letter, a missing label, a missing comma or a missing equals sign give an empty
// text.
TEST(Zeilenkopf, ZeilenVariable) {
    struct Fall { const char* text; const char* nummer; };
    const Fall fälle[] = {
        {"§03, Titel = 5", "3"}, {"§a, Datum = 1", "a"}, {"§12, x = 1", "12"}, {"§00, x = 1", "0"},
        {"§3x, t = 1", ""}, {"Titel = 5", ""}, {"§3 = 1", ""}, {"§3, ohne", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fZeilenVariable(u(f.text)), u(f.nummer)) << f.text;
}

class Neunummerierung : public FensterTest {
protected:
    void SetUp() override { Starte(); }
    // Types each text into the row of its index, starting at row 0.
    void Setze(const QStringList& texte) {
        for (int i = 0; i < texte.size(); ++i) Tippe(i, texte[i]);
    }
};

// Each row gets its index as its label, and references follow their line: §7 becomes §0, §2
// becomes §1, and § 5 and § 2 written with a space find the rows labelled §05) and §2,. The file
// form stays. Rows without a label get §n, and, when they have no equals sign, = before the text.
TEST_F(Neunummerierung, LabelsFolgenDerZeileUndBezügeIhremLabel) {
    Setze({u("§7, Breite = 3 m"), u("§2, Fläche = §7*§7 @ §7 › 1 m"), u("§05) x = 1"), u("3 m + 4 m"),
           u("Fläche = 12 m^2"), u("§9 Titel = § 5 + §a"), u("§ 2 + 1")});
    velka->NeueFormelReihenfolge();
    EXPECT_EQ(Formel(0).Text(), u("§0, Breite = 3 m"));
    EXPECT_EQ(Formel(1).Text(), u("§1, Fläche = §0*§0 @ §0 › 1 m"));
    EXPECT_EQ(Formel(2).Text(), u("§2) x = 1"));
    EXPECT_EQ(Formel(3).Text(), u("§3, = 3 m + 4 m"));
    EXPECT_EQ(Formel(4).Text(), u("§4, Fläche = 12 m^2"));
    EXPECT_EQ(Formel(5).Text(), u("§5, Titel = §2 + §a"));
    EXPECT_EQ(Formel(6).Text(), u("§6, = §1 + 1"));
    EXPECT_EQ(Formel(7).Text(), QString());
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
    EXPECT_FALSE(velka->ÄnderungenSperren);
}

TEST_F(Neunummerierung, VertauschteLabelsTauschenAuchIhreBezüge) {
    Setze({u("§1, a = 2"), u("§0, b = §1*3")});
    velka->NeueFormelReihenfolge();
    EXPECT_EQ(Formel(0).Text(), u("§0, a = 2"));
    EXPECT_EQ(Formel(1).Text(), u("§1, b = §0*3"));
}

// Every row gets its own label, and every reference keeps naming the line whose label it
// named: a line without label takes no label that another line carries, and of two
// lines with one label the second gets its own.
TEST_F(Neunummerierung, JedeZeileEigenesLabelUndBezügeBleiben) {
    struct Fall { QStringList vorher; QStringList nachher; };
    const Fall fälle[] = {
        {{u("§0, a = 2 m"), u("§1, b = 3 m"), u("Zuschlag = 1 m^2"), u("§2, c = §0*§1"), u("§3, d = §2*2")},
         {u("§0, a = 2 m"), u("§1, b = 3 m"), u("§2, Zuschlag = 1 m^2"), u("§3, c = §0*§1"), u("§4, d = §3*2")}},
        {{u("x = 5"), u("§0, a = 2"), u("§1, b = §0*2")},
         {u("§0, x = 5"), u("§1, a = 2"), u("§2, b = §1*2")}},
        {{u("§1, a = 2"), u("§1, b = 3"), u("§2, c = §1*2")},
         {u("§0, a = 2"), u("§1, b = 3"), u("§2, c = §0*2")}},
    };
    // Starte runs again for each case before its rows are typed; in the third case, references to
    // the doubled label §1 keep naming its first line.
    for (const auto& f : fälle) {
        Starte();
        Setze(f.vorher);
        velka->NeueFormelReihenfolge();
        for (int i = 0; i < f.nachher.size(); ++i) EXPECT_EQ(Formel(i).Text(), f.nachher[i]) << f.vorher[i].toStdString();
        EXPECT_TRUE(dienste.Meldungen.isEmpty()) << f.vorher[0].toStdString();
    }
}

// A label over the limit stops the renumbering: one message, numbered 192 and quoting «§30»; row 0
// keeps its text and row 1 turns red.
TEST_F(Neunummerierung, LabelÜber27BrichtOhneÄnderungAb) {
    Setze({u("§1, a = 2"), u("§30, x = 1")});
    velka->NeueFormelReihenfolge();
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].startsWith(u("192"))) << dienste.Meldungen[0].toStdString();
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("«§30»")));
    EXPECT_EQ(Formel(0).Text(), u("§1, a = 2"));
    EXPECT_EQ(Formel(1).BackColor(), FarbeRot);
}

// A reference to a label that no line carries gets † instead of §, its row turns red, and message
// 193 quotes it.
TEST_F(Neunummerierung, BezugOhneZeileBleibtMarkiert) {
    Setze({u("§0, a = 2"), u("§1, b = §15 + §0")});
    velka->NeueFormelReihenfolge();
    EXPECT_EQ(Formel(0).Text(), u("§0, a = 2"));
    EXPECT_EQ(Formel(1).Text(), u("§1, b = †15 + §0"));
    EXPECT_EQ(Formel(1).BackColor(), FarbeRot);
    ASSERT_FALSE(dienste.Meldungen.isEmpty());
    EXPECT_TRUE(dienste.Meldungen[0].startsWith(u("193")));
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("«§15»")));
}

TEST_F(Neunummerierung, LabelInDateiformGiltMitSeinerNummer) {
    // Row 1 carries label 3 in file form: references to §3 follow it to §1, while a
    // reference to §1 has no line and stays marked.
    Setze({u("§0*§1+§3"), u("§03) y = 2")});
    // Row 0 gets label 0, so §0 stays; §3 follows row 1 to §1; and §1, which no row carries,
    // becomes †01 in two-digit form.
    velka->NeueFormelReihenfolge();
    EXPECT_EQ(Formel(0).Text(), u("§0, = §0*†01+§1"));
    EXPECT_EQ(Formel(1).Text(), u("§1) y = 2"));
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].startsWith(u("193")));
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("«§01»")));
}

}  // namespace
}  // namespace velkor
