// Conditions behind a formula, evaluated in the line itself.
#include "engine/bedingungen.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/text.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(Bedingungen, WahrheitsWert) {
    struct Fall { const char* s; bool wahr; };
    const Fall fälle[] = {
        {"1", true}, {"0", false}, {"", false}, {"1&1&1", true}, {"1&0&1", false},
        {"1®0&0", true}, {"0&1®1", true}, {"1&0®0", false}, {"0®0®1", true}, {"¬0", true}, {"¬1&1", false},
    };
    for (const auto& f : fälle) EXPECT_EQ(fWahrheitsWert(u(f.s)), f.wahr) << f.s;
}

class Bedingung : public FensterTest {
protected:
    void SetUp() override {
        Starte();
        Tippe(0, u("§0, Weg = 5 m"));
        Enter(0);
        dienste.Meldungen.clear();
    }
    // Line 1 with the condition; true when it was evaluated.
    bool Gilt(const QString& bedingung) {
        Tippe(1, u("§1, x = 3 ") + bedingung);
        Enter(1);
        return Resultat(1).Text().trimmed() == u("3");
    }
    // Number of the first message since the last call, 0 when none.
    int Meldung() {
        const int nummer = dienste.Meldungen.isEmpty() ? 0 : dienste.Meldungen.first().left(3).toInt();
        dienste.Meldungen.clear();
        return nummer;
    }
};

TEST_F(Bedingung, VergleicheUndVerknüpfungen) {
    struct Fall { const char* bedingung; bool wahr; };
    const Fall fälle[] = {
        {"@1", true}, {"@0", false}, {"@¬1", false}, {"@ ¬0", true},
        {"@ §0 .GT. 2 m", true}, {"@§0›2m", true}, {"@§0 ‹ 2 m", false}, {"@ §0 = 5 m", true},
        {"@ §0 = 5000 mm", true}, {"@ §0 .ge. 5 m", true}, {"@ §0 .LE. 4 m", false},
        {"@ §0 ‹› 5 m", false}, {"@ §0 .NE. 4 m", true}, {"@ .NOT. §0 = 4 m", true},
        {"@ §0 = 1 s", false}, {"@ ¬§0 = 1 s", false},
        {"@ §0 = 1 m ® §0 = 5 m & §0 › 1 m", true}, {"@ §0 = 5 m & §0 = 1 m ® §0 = 1 m", false},
        {"@ §0 = 1 m .or. §0 = 5 m .And. §0 › 1 m", true},
        {"@ §0 › 1 m &", true}, {"@ (3m+!4m) › 4 m", true}, {"@ 2 › (3m+!4m)", false},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(Gilt(u(f.bedingung)), f.wahr) << f.bedingung;
        EXPECT_EQ(Meldung(), 0) << f.bedingung;
        EXPECT_EQ(Resultat(1).BackColor(), f.wahr ? FarbeWeiss : FarbeCyan) << f.bedingung;
        // The line as written stays in its box.
        EXPECT_TRUE(Formel(1).Text().startsWith(u("§1, x = 3"))) << f.bedingung;
    }
}

// The font of the formula box fits the line as written: the sides of its comparisons,
// each evaluated as the line, leave it no font of their own, and the next line written
// into the box gets the font of its own length.
TEST_F(Bedingung, FormelschriftPasstZurZeile) {
    Tippe(1, u("§1, x = 3 @ §0 = 1 m ® §0 = 5 m & §0 › 1 m & §0 ‹ 90 m & §0 ‹› 4 m"));
    Enter(1);
    EXPECT_EQ(Resultat(1).Text().trimmed(), u("3"));
    EXPECT_LT(Formel(1).FontSize(), velka->kern.anzeige.Schriftgrösse2);
    EXPECT_TRUE(Formel(1).FontBold());
    Tippe(1, u("§1, x = 3 @1"));
    Enter(1);
    EXPECT_EQ(Formel(1).FontSize(), velka->kern.anzeige.Schriftgrösse1);
    EXPECT_FALSE(Formel(1).FontBold());
}

TEST_F(Bedingung, FehlerImAusdruckDerBedingung) {
    Tippe(2, u("§2, y = 7"));
    Enter(2);
    struct Fall { const char* bedingung; int nummer; const char* teil; };
    const Fall fälle[] = {
        {"@1&§0›2m", 189, "«&»"}, {"@ §0 › 1 m ® ®1", 189, "«®»"},
        {"@ §0 .Gt. 1", 190, ""}, {"@ §0 ›", 191, ""}, {"@ = 3", 191, ""},
    };
    for (const auto& f : fälle) {
        Gilt(u(f.bedingung));
        ASSERT_FALSE(dienste.Meldungen.isEmpty()) << f.bedingung;
        EXPECT_TRUE(dienste.Meldungen.first().contains(u(f.teil))) << dienste.Meldungen.first().toStdString();
        EXPECT_EQ(Meldung(), f.nummer) << f.bedingung;
        // An error of the line, not a false condition: this line is red, the later
        // lines keep their results.
        EXPECT_EQ(Formel(1).BackColor(), FarbeRot) << f.bedingung;
        EXPECT_NE(Resultat(1).BackColor(), FarbeCyan) << f.bedingung;
        EXPECT_EQ(Resultat(2).Text().trimmed(), u("7")) << f.bedingung;
    }
}

TEST_F(Bedingung, NurZeileÜberspringenBehältWerteUndRechnetWeiter) {
    Tippe(1, u("§1, x = 3"));
    Enter(1);
    Tippe(2, u("§2, y = 7"));
    Enter(2);
    auto& k = velka->kern;
    Tippe(1, u("§1, x = 4 @¨ §0 › 7 m"));
    qint16 zeile = -3;
    velka->RechneFormel(zeile);
    zeile = 1;
    velka->RechneFormel(zeile);
    EXPECT_EQ(zeile, 1);
    EXPECT_TRUE(k.auswertung.NurZeileÜberspringen);
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[1][0], u("3"));
    EXPECT_EQ(Resultat(1).BackColor(), FarbeCyan);
    EXPECT_EQ(Formel(1).BackColor(), FarbeCyan);
    EXPECT_EQ(Formel(1).Text(), u("§1, x = 4 @¨ §0 › 7 m"));
    EXPECT_EQ(Resultat(2).Text().trimmed(), u("7"));
}

TEST_F(Bedingung, FalscheBedingungBeendetDenLauf) {
    Tippe(2, u("§2, y = 7"));
    Enter(2);
    Tippe(3, u("(3m+!4m)"));
    Enter(3);
    ASSERT_TRUE(velka->ComboResultat[3]->Visible());
    Tippe(1, u("§1, x = 3 @ §0 › 7 m"));
    qint16 zeile = -3;
    velka->RechneFormel(zeile);
    zeile = 1;
    velka->RechneFormel(zeile);
    EXPECT_EQ(zeile, 27);
    EXPECT_FALSE(velka->kern.auswertung.NurZeileÜberspringen);
    EXPECT_EQ(Resultat(1).Text(), QString());
    EXPECT_EQ(Resultat(1).BackColor(), FarbeCyan);
    EXPECT_EQ(velka->ComboResultat[1]->BackColor(), FarbeCyan);
    EXPECT_EQ(Resultat(2).Text(), QString());
    EXPECT_EQ(Resultat(2).BackColor(), FarbeWeiss);
    EXPECT_FALSE(velka->ComboResultat[3]->Visible());
    EXPECT_EQ(Resultat(0).Text().trimmed(), u("5 m"));
}

}  // namespace
}  // namespace velkor
