// The engine on its own: conditions, substitute groups, complex chains and whole lines
// evaluated with no window code linked and no window attached: the engine evaluates every
// part formula itself and returns what a line shows.
#include "engine/auswerter.h"
#include "engine/bedingungen.h"
#include "engine/ersatzformel.h"
#include "engine/komplexlexer.h"
#include "engine/normierung.h"
#include "engine/zeilenrechnung.h"
#include "formelkern.h"
#include "testhilfe/text.h"

namespace velkor::formeltest {
namespace {

class OhneFenster : public Formelkern {
protected:
    void SetUp() override {
        Formelkern::SetUp();
        k.fenster = nullptr;
        k.zeilen.ZeilenMasszahl[0][0] = u("5");
        k.zeilen.ZeilenEinheit[0][0] = u("m");
    }
};

TEST_F(OhneFenster, Bedingungen) {
    struct Fall { const char* bedingung; bool wahr; };
    const Fall fälle[] = {
        {"@ 1 › 0", true}, {"@ 0 › 1", false}, {"@ §0 .GT. 2 m", true}, {"@ §0 = 5000 mm", true},
        {"@ §0 ‹ 2 m", false}, {"@ §0 = 1 m ® §0 = 5 m & §0 › 1 m", true},
        // A complex side is compared by its modulus, 5 m.
        {"@ (3m+!4m) › 4 m", true}, {"@ (3m+!4m) ‹ 4 m", false}, {"@ (3m+!4m) = 5 m", true},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fBedingungenAuswerten(k, u(f.bedingung), 1), f.wahr) << f.bedingung;
        EXPECT_EQ(ErsteMeldung(), 0) << f.bedingung;
    }
}

TEST_F(OhneFenster, Ersatzgruppen) {
    struct Fall { const char* text; const char* ergebnis; };
    const Fall fälle[] = {
        {"§1, t = 2^(6/3)", "§1\\t=2^(2)"},
        {"§1, x = 2^(§0/1m)", "§1\\x=2^(5)"},
        {"<maxi(2\\1+2)>", "<maxi(2\\3)>"},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fErsatzFormel(k, u(f.text), 1), u(f.ergebnis)) << f.text;
        EXPECT_EQ(ErsteMeldung(), 0) << f.text;
    }
}

TEST_F(OhneFenster, KomplexeKette) {
    k.melder.FormelNummer = 2;
    KompLexer(k, u("(3+¡4)*(1+¡1)"));
    EXPECT_EQ(ErsteMeldung(), 0);
    EXPECT_NEAR(fZahl(k.zeilen.ZeilenMasszahl[2][0]), -1, 1e-10);
    EXPECT_NEAR(fZahl(k.zeilen.ZeilenMasszahl[2][1]), 7, 1e-10);
}

// The save area of a condition also holds what the line shows (component list, result
// box and its text), as the display record of the line being evaluated has it.
TEST_F(OhneFenster, ZeilenZustandKommtZurück) {
    Zeilenanzeige a;
    k.zeilen.ZeilenMasszahl[4] = {u("1"), u("2"), u("3"), u("4")};
    k.zeilen.ZeilenEinheit[4] = {u("m"), u("m"), u("m"), u("")};
    k.auswertung.FormelWunschEinheit = u("km");
    k.auswertung.Bedingung = u("@1");
    a.KomponentenSichtbar = true;
    a.ResultatSichtbar = false;
    a.Resultattext = u("alt");
    SichereZeilenZustand(k.zeilen, k.auswertung, a, -1, 4);
    k.zeilen.ZeilenMasszahl[4] = {};
    k.zeilen.ZeilenEinheit[4] = {};
    k.auswertung.FormelWunschEinheit.clear();
    k.auswertung.Bedingung.clear();
    a.KomponentenSichtbar = false;
    a.ResultatSichtbar = true;
    a.Resultattext = u("neu");
    a.Resultatfarbe = FarbeWeiss;
    SichereZeilenZustand(k.zeilen, k.auswertung, a, 0, 4);
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[4][3], u("4"));
    EXPECT_EQ(k.zeilen.ZeilenEinheit[4][2], u("m"));
    EXPECT_EQ(k.auswertung.FormelWunschEinheit, u("km"));
    EXPECT_EQ(k.auswertung.Bedingung, u("@1"));
    EXPECT_TRUE(a.KomponentenSichtbar);
    EXPECT_FALSE(a.ResultatSichtbar);
    EXPECT_EQ(a.Resultattext, u("alt"));
    // The text written back is a change of the box: it turns yellow as the box would.
    EXPECT_EQ(a.Resultatfarbe, FarbeGelb);
}

// Whole lines through the engine's line evaluation: what their boxes are to show comes
// back, and a false plain condition empties the later lines and ends the run.
TEST_F(OhneFenster, GanzeZeilen) {
    Zeilenanzeige anzeige;
    anzeige.Formelbreite = 6000;
    anzeige.ResultatGesperrt = true;
    k.melder.FehlerAnzahl = 0;
    KernRechneFormel(k, -3, QString(), anzeige);
    const Zeilenlauf gut = KernRechneFormel(k, 1, u("§1, x = 2 m + 4 m"), anzeige);
    EXPECT_EQ(ErsteMeldung(), 0);
    EXPECT_EQ(gut.Zeile, 1);
    EXPECT_EQ(gut.GeleertAb, ZeilenAnzahl);
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[1][0], u("6"));
    EXPECT_EQ(gut.Anzeige.Resultattext.trimmed(), u("6 m"));
    EXPECT_EQ(gut.Anzeige.Formeltext, u("§1, x = 2 m + 4 m"));
    EXPECT_EQ(gut.Anzeige.Formelfarbe, FarbeWeiss);
    EXPECT_EQ(gut.Anzeige.Resultatfarbe, FarbeWeiss);
    EXPECT_FALSE(gut.Anzeige.ResultatGesperrt);
    EXPECT_FALSE(gut.Anzeige.KomponentenSichtbar);

    const Zeilenlauf komplex = KernRechneFormel(k, 2, u("(3m+!4m)"), anzeige);
    EXPECT_EQ(ErsteMeldung(), 0);
    EXPECT_TRUE(komplex.Anzeige.KomponentenSichtbar);
    EXPECT_FALSE(komplex.Anzeige.ResultatSichtbar);
    EXPECT_EQ(komplex.Anzeige.Komponenten.value(0), u(" r = 5 m "));

    KernRechneFormel(k, -3, QString(), anzeige);
    k.protokoll.ZeileOhneLaufwert.fill(false);
    anzeige.Resultattext = u("alt");
    const QString falsch = u("§3, y = 1 @ §0 › 7 m");
    const Zeilenlauf lauf = KernRechneFormel(k, 3, falsch, anzeige);
    EXPECT_EQ(ErsteMeldung(), 0);
    EXPECT_EQ(lauf.Zeile, LetzteZeile);
    EXPECT_EQ(lauf.GeleertAb, 4);
    EXPECT_EQ(lauf.Anzeige.Resultattext, QString());
    EXPECT_EQ(lauf.Anzeige.Resultatfarbe, FarbeCyan);
    EXPECT_EQ(lauf.Anzeige.Formelfarbe, FarbeCyan);
    EXPECT_EQ(lauf.Anzeige.Formeltext, falsch);
    EXPECT_FALSE(k.protokoll.ZeileOhneLaufwert[2]);
    for (int i = 3; i <= LetzteZeile; ++i) EXPECT_TRUE(k.protokoll.ZeileOhneLaufwert[i]) << i;
}

// Enter in a formula box through the engine's Enter steps: the line the run ended on is
// judged red or white, and the judgement of line 27 after a false plain condition is made
// on the formula text of line 27 that the window hands over.
TEST_F(OhneFenster, EnterSchritte) {
    struct Fall {
        const char* formel;
        const char* letzte;   // formula box text of line 27
        int zeile;            // the line the run ended on
        Farbe formelfarbe;
        bool gesperrt;
        bool fehlerhaft;
    };
    const Fall fälle[] = {
        {"§1, x = 2 m + 4 m", "", 1, FarbeWeiss, false, false},
        {"§1, x = 2 m + xyzq", "", 1, FarbeRot, true, true},
        {"", "", 1, SystemfarbeMenü, true, false},
        {"§1, Titel =", "", 1, SystemfarbeMenü, false, false},
        {"§1, y = 1 @ §0 › 7 m", "", LetzteZeile, SystemfarbeMenü, true, false},
        {"§1, y = 1 @ §0 › 7 m", "9 m", LetzteZeile, FarbeWeiss, false, false},
    };
    for (const Fall& f : fälle) {
        Zeilenanzeige anzeige;
        anzeige.Formelbreite = 6000;
        k.melder.FehlerAnzahl = 3;   // left by an earlier Enter
        const Zeilenlauf lauf = KernZeilenEnter(k, 1, u(f.formel), anzeige, u(f.letzte));
        EXPECT_EQ(lauf.Zeile, f.zeile) << f.formel;
        EXPECT_EQ(lauf.Urteil.Formelfarbe, f.formelfarbe) << f.formel << " | " << f.letzte;
        EXPECT_EQ(lauf.Urteil.ResultatGesperrt, f.gesperrt) << f.formel << " | " << f.letzte;
        EXPECT_EQ(k.zeilen.ZeileFehlerhaft[f.zeile], f.fehlerhaft) << f.formel;
        if (f.zeile == 1) {
            // The line's own boxes carry the judgement.
            EXPECT_EQ(lauf.Anzeige.Formelfarbe, f.formelfarbe) << f.formel;
            EXPECT_EQ(lauf.Anzeige.ResultatGesperrt, f.gesperrt) << f.formel;
        } else {
            EXPECT_EQ(lauf.Anzeige.Formelfarbe, FarbeCyan) << f.formel;
        }
    }
}

// A line with an initial value: the initial value counts on the line's own display, and
// the line's evaluation goes on from it.
TEST_F(OhneFenster, EnterMitAnfangswert) {
    k.zeilen.ZeilenMasszahl[1][0] = u("5");
    Zeilenanzeige anzeige;
    anzeige.Formelbreite = 6000;
    Zeilenlauf lauf = KernZeilenEnter(k, 2, u("§2, Summe ~0~ = §2 + §1"), anzeige, QString());
    EXPECT_EQ(ErsteMeldung(), 0);
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[2][0], u("5"));
    EXPECT_EQ(lauf.Anzeige.Resultattext, u("5 "));
    EXPECT_EQ(lauf.Anzeige.Formeltext, u("§2, Summe ~0~ = §2 + §1"));
    EXPECT_EQ(lauf.Anzeige.Formelfarbe, FarbeWeiss);
    lauf = KernZeilenEnter(k, 2, u("§2, Summe ~0~ = §2 + §1"), lauf.Anzeige, QString());
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[2][0], u("10"));
}

}  // namespace
}  // namespace velkor::formeltest
