// The button bar: the whole-sheet run, its stop at the first error, the further
// row, the digits box and the clearing buttons.
#include "engine/resultateprotokoll.h"
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"

namespace velkor {
namespace {

// Blatt types lines into formula boxes from 0 upward. Berechne clicks Taste[0], the whole-sheet
// run. Protokoll reads the results log, or gives an empty list when it cannot be read.
class Tastenleiste : public FensterTest {
protected:
    void Blatt(const QStringList& zeilen) {
        for (int i = 0; i < zeilen.size(); ++i) Tippe(i, zeilen[i]);
    }
    void Berechne() { velka->Taste[0]->LöseClickAus(); }
    QStringList Protokoll() {
        return LiesTextdatei(ordner.filePath(fProtokollName())).value_or(QStringList());
    }
};

TEST_F(Tastenleiste, BlattWirdZeileFürZeileBerechnet) {
    Velka& v = Starte();
    Blatt({"§0, a = 3 m", "§1, b = 2 s", "§2, v = §0/§1"});
    Berechne();
    // 3 m / 2 s = 1.5 with unit m*s^-1. The rows that were run stay white with unlocked results,
    // while row 3 stays locked.
    EXPECT_EQ(v.kern.zeilen.ZeilenMasszahl[2][0], QStringLiteral("1.5"));
    EXPECT_EQ(v.kern.zeilen.ZeilenEinheit[2][0], QStringLiteral("m*s^-1"));
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Formel(n).BackColor(), FarbeWeiss) << n;
        EXPECT_FALSE(Resultat(n).Locked()) << n;
    }
    EXPECT_TRUE(Resultat(3).Locked());
    EXPECT_EQ(v.kern.melder.FehlerAnzahl, 0);
    EXPECT_FALSE(v.ÄnderungenSperren);
}

TEST_F(Tastenleiste, FehlerzeileHältDenLaufAn) {
    Velka& v = Starte();
    v.TextboxNotiz.SetText(QStringLiteral("Versuchsreihe"));
    v.TextboxNotiz.SetBackColor(FarbeWeiss);
    Blatt({"§0, a = 3", "§1, b = 4", "§2, c = 1 ++", "§3, d = 7"});
    Enter(3);   // line 3 has an old value
    Tippe(3, QStringLiteral("§3, d = 8"));
    const int protokollVorher = Protokoll().size();
    Berechne();
    EXPECT_EQ(v.kern.zeilen.ZeilenMasszahl[1][0], QStringLiteral("4"));
    EXPECT_EQ(Formel(2).BackColor(), FarbeRot);
    EXPECT_EQ(v.kern.zeilen.ZeilenMasszahl[3][0], QStringLiteral("7"));   // not reached
    EXPECT_EQ(Formel(3).BackColor(), FarbeGelb);
    EXPECT_EQ(v.kern.melder.FehlerAnzahl, 0);
    EXPECT_EQ(Protokoll().size(), protokollVorher);
    EXPECT_EQ(dienste.Meldungen.size(), 1);
}

// A formula ending in "=" paints both its formula and result boxes in the menu colour.
TEST_F(Tastenleiste, FormelMitGleichAmEndeNimmtMenüfarbe) {
    Starte();
    Blatt({"§0, Titel =", "§1, x = 2"});
    Berechne();
    EXPECT_EQ(Formel(0).BackColor(), SystemfarbeMenü);
    EXPECT_EQ(Resultat(0).BackColor(), SystemfarbeMenü);
    EXPECT_EQ(Formel(1).BackColor(), FarbeWeiss);
}

TEST_F(Tastenleiste, KreuzHinterDemGleichWirdPunkt) {
    Velka& v = Starte();
    const struct {
        const char* vorher;
        const char* nachher;
    } fälle[] = {{"§0, a×b = 2×3", "§0, a×b = 2•3"}, {"2×3", "2•3"}, {"§2, c = 4", "§2, c = 4"}};
    for (int i = 0; i < 3; ++i) Tippe(i, QString::fromUtf8(fälle[i].vorher));
    v.Taste_Click(4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Formel(i).Text(), QString::fromUtf8(fälle[i].nachher)) << i;
}

TEST_F(Tastenleiste, KopfzeileLöschenFülltDieSuchzeile) {
    Velka& v = Starte();
    v.TextboxNotiz.SetText(QStringLiteral("alt"));
    // Taste[1] empties the note and refills the search line with 21 fixed items, selecting item 0.
    v.Taste[1]->LöseClickAus();
    const Kombifeld& suche = *v.Combo[42];
    ASSERT_EQ(suche.ListCount(), 21);
    EXPECT_EQ(suche.ListIndex(), 0);
    EXPECT_EQ(suche.List(0), QStringLiteral("¿"));
    EXPECT_EQ(suche.List(1), QString());
    EXPECT_EQ(suche.List(2), QStringLiteral("Gruppenabfrage Modelltitel zur Information == [__0)"));
    EXPECT_EQ(suche.List(13), QStringLiteral("Gruppenabfrage Vorsätze == v_"));
    EXPECT_EQ(suche.List(14), QString());
    // Item 18 contains a soft hyphen, U+00AD.
    EXPECT_TRUE(suche.List(18).contains(QChar(0xAD)));
    EXPECT_EQ(suche.List(19), QStringLiteral("Sonderzeichen für Bedingung: @ ¬ ‹ ‹= .eq. ›= › & ®"));
    EXPECT_EQ(suche.List(20), QStringLiteral(" "));
    EXPECT_EQ(v.TextboxNotiz.Text(), QString());
    EXPECT_EQ(v.TextboxNotiz.BackColor(), FarbeWeiss);
}

TEST_F(Tastenleiste, StellenboxRechnetNurMitZweiBisAcht) {
    Velka& v = Starte();
    Tippe(0, QStringLiteral("§0, x = 1/3"));
    for (const char* falsch : {"9", "1", "", "04", " 4"}) {
        v.TextboxStellen.SetText(QString::fromUtf8(falsch));
        // After the empty case the box is given "x", so the red checked there is that of a
        // non-digit entry.
        if (QString::fromUtf8(falsch).isEmpty()) v.TextboxStellen.SetText(QStringLiteral("x"));
        EXPECT_EQ(v.TextboxStellen.BackColor(), FarbeRot) << falsch;
        // A rejected entry does not compute the sheet, so the result box stays empty.
        EXPECT_EQ(Resultat(0).Text(), QString()) << falsch;
    }
    v.TextboxStellen.SetText(QStringLiteral("8"));
    const QString achtStellen = Resultat(0).Text();
    v.TextboxStellen.SetText(QStringLiteral("2"));
    EXPECT_EQ(v.TextboxStellen.BackColor(), FarbeWeiss);
    EXPECT_EQ(v.kern.anzeige.AnzahlStammziffern, 2);
    EXPECT_FALSE(Resultat(0).Text().isEmpty());
    // With 2 digits, 1/3 shows fewer characters than with 8.
    EXPECT_LT(Resultat(0).Text().size(), achtStellen.size());
}

TEST_F(Tastenleiste, WeiterzeileWählen) {
    Velka& v = Starte();
    v.CheckboxWeiter.SetValue(1);
    EXPECT_TRUE(v.ComboWeiter.Visible());
    EXPECT_EQ(v.WeiterZeile, 9);   // showing the list chooses nothing yet
    v.ComboWeiter.SetListIndex(2);
    // In this test and the next, the chosen row is the line count minus one plus the item index:
    // 10 − 1 + 2 = 11 here, 5 − 1 + 0 = 4 with five lines. Of rows 9 to 27, only the chosen one is
    // visible.
    EXPECT_EQ(v.WeiterZeile, 11);
    for (int i = 9; i <= 27; ++i) EXPECT_EQ(Formel(i).Visible(), i == 11) << i;
    EXPECT_TRUE(Resultat(11).Visible());
    v.CheckboxWeiter.SetValue(0);
    EXPECT_EQ(v.WeiterZeile, 9);
    EXPECT_FALSE(v.ComboWeiter.Visible());
    for (int i = 9; i <= 27; ++i) EXPECT_EQ(Formel(i).Visible(), i == 9) << i;
}

TEST_F(Tastenleiste, WeiterzeileMitFünfZeilen) {
    Velka& v = Starte({}, 5);
    EXPECT_EQ(v.WeiterZeile, 9);
    v.CheckboxWeiter.SetValue(1);
    v.ComboWeiter.SetListIndex(0);
    EXPECT_EQ(v.WeiterZeile, 4);
    EXPECT_TRUE(Formel(4).Visible());
    EXPECT_TRUE(Formel(3).Visible());
}

TEST_F(Tastenleiste, ResultateLöschenBehältDieFormeln) {
    Velka& v = Starte();
    // The "#=" line keeps green and the hand-set yellow of the "?=" line survives clearing, while
    // the plain line turns white.
    Blatt({"§0, a = 3", "§1, b = 4 #=", "x = 2 ?="});
    Berechne();
    Formel(2).SetBackColor(FarbeGelb);
    v.Taste[2]->LöseClickAus();
    EXPECT_EQ(Formel(0).Text(), QStringLiteral("§0, a = 3"));
    EXPECT_EQ(Resultat(0).Text(), QString());
    EXPECT_EQ(v.kern.zeilen.ZeilenMasszahl[0][0], QString());
    EXPECT_EQ(Formel(0).BackColor(), FarbeWeiss);
    EXPECT_EQ(Formel(1).BackColor(), FarbeGrün);
    EXPECT_EQ(Formel(2).BackColor(), FarbeGelb);
    for (int i = 10; i <= 27; ++i) EXPECT_FALSE(Resultat(i).Visible()) << i;
}

TEST_F(Tastenleiste, GrundzustandLeertDasBlatt) {
    Velka& v = Starte();
    Blatt({"§0, a = 3", "§1, b = 1 ++"});
    Berechne();
    v.kern.zeilen.ZeilenWunschEinheit[0][0] = QStringLiteral("km");
    v.kern.anzeige.AnzahlStammziffern = 7;
    // Taste[5] empties all 28 lines, shows rows 0 to 9, clears wish units, resets the digits to 4
    // and refills the search line.
    v.Taste[5]->LöseClickAus();
    for (int n = 0; n < 28; ++n) {
        EXPECT_EQ(Formel(n).Text(), QString()) << n;
        EXPECT_EQ(Formel(n).BackColor(), FarbeWeiss) << n;
        EXPECT_EQ(Formel(n).Visible(), n <= 9) << n;
        EXPECT_EQ(Resultat(n).Visible(), n <= 9) << n;
    }
    EXPECT_EQ(v.kern.zeilen.ZeilenMasszahl[0][0], QString());
    EXPECT_EQ(v.kern.zeilen.ZeilenWunschEinheit[0][0], QString());
    EXPECT_EQ(v.kern.anzeige.AnzahlStammziffern, 4);
    EXPECT_EQ(v.Combo[42]->ListCount(), 21);
}

TEST_F(Tastenleiste, GrundzustandZeigtDieStellenDieGelten) {
    Velka& v = Starte();
    Tippe(0, QStringLiteral("2/3"));
    v.TextboxStellen.SetText(QStringLiteral("7"));
    v.Taste[5]->LöseClickAus();
    EXPECT_EQ(v.TextboxStellen.Text(), QStringLiteral("4"));
    EXPECT_EQ(v.TextboxStellen.BackColor(), FarbeWeiss);
    EXPECT_EQ(v.kern.anzeige.AnzahlStammziffern, 4);
    // Showing the figure is no edit: the emptied sheet is not calculated.
    EXPECT_EQ(Resultat(0).Text(), QString());
}

TEST_F(Tastenleiste, ZugriffAufSpätere) {
    Velka& v = Starte();
    v.CheckboxZugriff.SetValue(1);
    EXPECT_TRUE(v.kern.zeilen.ZugriffAufSpätere);
    v.CheckboxZugriff.SetValue(0);
    EXPECT_FALSE(v.kern.zeilen.ZugriffAufSpätere);
}

TEST_F(Tastenleiste, KlickInDieFormelRäumtAuf) {
    Velka& v = Starte();
    Tippe(0, QStringLiteral("§0,  a    ? ="));
    Formel(0).LöseClickAus();
    // Runs of spaces shrink to one, and the space between "?" and "=" goes.
    EXPECT_EQ(Formel(0).Text(), QStringLiteral("§0, a ?="));
    (void)v;
}

TEST_F(Tastenleiste, KomponenteInEingetippterEinheit) {
    Velka& v = Starte();
    // The vector (3 m, 4 m) lists four components: r = 5 m, angle w, x = 3 m, y = 4 m.
    Tippe(0, QStringLiteral("§0, v = (3m+!4m)"));
    Enter(0);
    Kombifeld& liste = *v.ComboResultat[0];
    ASSERT_EQ(liste.ListCount(), 4);
    const struct {
        int eintrag;        // item clicked: 0 r, 1 w, 2 x, 3 y
        const char* getippt;
        const char* danach;
        bool passt;
    } fälle[] = {{2, "x = 3 dm", "x = 30 dm", true},
                 {0, " r = ?cm", "r = 500 cm", true},
                 {3, "y = 4 s", "y = 0 s", false}};
    for (const auto& f : fälle) {
        liste.SetListIndex(f.eintrag);
        EXPECT_EQ(v.ResultatListIndex, f.eintrag);
        liste.LöseKeyDownAus('M', 0);   // typing marks the list as edited
        EXPECT_EQ(liste.BackColor(), FarbeGelb);
        liste.SetText(QString::fromUtf8(f.getippt));
        liste.LöseKeyDownAus(TasteEnter, 0);
        EXPECT_EQ(liste.List(f.eintrag), QString::fromUtf8(f.danach)) << f.getippt;
        EXPECT_EQ(liste.BackColor(), f.passt ? FarbeWeiss : FarbeGelb) << f.getippt;
        EXPECT_EQ(liste.ListIndex(), f.passt ? 0 : f.eintrag) << f.getippt;
    }
    // 53.130102354° is atan(4/3) in degrees.
    EXPECT_EQ(liste.List(1), QStringLiteral(" w = 53.130102354 °"));   // untouched
}

TEST_F(Tastenleiste, NeuEinpassenMachtBedingungszeilenWeiss) {
    Velka& v = Starte();
    Blatt({"§0, a = 3", "§1, b = 2 @ §0 › 5"});
    Berechne();
    ASSERT_EQ(Formel(1).BackColor(), FarbeCyan);
    // Taste[3] clears values and turns the cyan condition line white.
    v.Taste[3]->LöseClickAus();
    EXPECT_EQ(Formel(1).BackColor(), FarbeWeiss);
    EXPECT_EQ(v.kern.zeilen.ZeilenMasszahl[0][0], QString());
}

// The sheet cleared before a model is loaded: lines, values and the renumbering
// work texts go, the component lists and the further-row list stay.
TEST_F(Tastenleiste, BlattLeerenFürEinModell) {
    Velka& v = Starte();
    Blatt({"§0, v = (3m+!4m)", "§1, b = 2"});
    Enter(0);
    Enter(1);
    v.CheckboxWeiter.SetValue(1);
    v.ComboWeiter.SetListIndex(2);
    v.kern.auswertung.NeueReihenfolge[0] = QStringLiteral("†00, v = 3");
    // Taste_Click(6) clears lines, values and the renumbering texts, and sets the further row back
    // to 9. The component list and the visible further-row list stay.
    v.Taste_Click(6);
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(Formel(n).Text(), QString()) << n;
        EXPECT_EQ(v.kern.zeilen.ZeilenMasszahl[n][0], QString()) << n;
    }
    for (const QString& t : v.kern.auswertung.NeueReihenfolge) EXPECT_EQ(t, QString());
    EXPECT_EQ(v.WeiterZeile, 9);
    EXPECT_EQ(v.ComboResultat[0]->ListCount(), 4);
    EXPECT_TRUE(v.ComboWeiter.Visible());
}

}  // namespace
}  // namespace velkor
