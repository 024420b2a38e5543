// Initial values of lines, computed through the main window's line evaluation.
#include "engine/zeilenwerte.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/text.h"

namespace velkor {
namespace {

class Anfangswert : public FensterTest {
protected:
    void SetUp() override { Starte(); }
    // One line computed as Enter does it, with its initial value first.
    void Rechne(int n) {
        // The error count is zeroed so the test reads only errors of this run. RechneFormel takes
        // its line through a qint16 variable by reference, and the call with -3 comes before the
        // call with the line itself, the same order the condition tests use.
        velka->kern.melder.FehlerAnzahl = 0;
        InitialisiereResultat(velka->kern, n, velka->TextboxFormel[n]->Text());
        qint16 zurücksetzen = -3;
        velka->RechneFormel(zurücksetzen);
        qint16 zeile = static_cast<qint16>(n);
        velka->RechneFormel(zeile);
    }
};

TEST_F(Anfangswert, ZählerBeginntBeimAnfangswertUndZähltWeiter) {
    Tippe(1, u("§1, a = 5"));
    Enter(1);
    const QString formel = u("§2, Summe ~0~ = §2 + §1");
    Tippe(2, formel);
    Rechne(2);
    EXPECT_EQ(velka->kern.zeilen.ZeilenMasszahl[2][0], u("5"));
    EXPECT_EQ(Formel(2).Text(), formel);
    Rechne(2);
    EXPECT_EQ(velka->kern.zeilen.ZeilenMasszahl[2][0], u("10"));
    EXPECT_EQ(Formel(2).Text(), formel);
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

// The small tildes also delimit a start value, and its unit is kept: 0 m + 1 m gives the number 1
// and the unit m, each in its own table.
TEST_F(Anfangswert, KleineTildenUndEinheit) {
    Tippe(2, u("§2, Summe ˜0 m˜ = §2 + 1 m"));
    Rechne(2);
    EXPECT_EQ(velka->kern.zeilen.ZeilenMasszahl[2][0], u("1"));
    EXPECT_EQ(velka->kern.zeilen.ZeilenEinheit[2][0], u("m"));
}

TEST_F(Anfangswert, FehlerhafterAnfangswertLässtDieZeileOhneWert) {
    Tippe(2, u("§2, x ~3 m + 2 s~ = §2 + 1"));
    velka->kern.melder.FehlerAnzahl = 0;
    InitialisiereResultat(velka->kern, 2, velka->TextboxFormel[2]->Text());
    EXPECT_GT(velka->kern.melder.FehlerAnzahl, 0);
    EXPECT_TRUE(velka->kern.zeilen.ZeilenMasszahl[2][0].isEmpty());
    EXPECT_EQ(Formel(2).Text(), u("§2, x ~3 m + 2 s~ = §2 + 1"));

    Tippe(3, u("§3, x ~§1~ = §3 + 1"));
    // A start value that refers to another line counts exactly one error, whose message number is
    // 206; the messages are cleared first so that first() is this one.
    velka->kern.melder.FehlerAnzahl = 0;
    dienste.Meldungen.clear();
    InitialisiereResultat(velka->kern, 3, velka->TextboxFormel[3]->Text());
    EXPECT_EQ(velka->kern.melder.FehlerAnzahl, 1);
    ASSERT_FALSE(dienste.Meldungen.isEmpty());
    EXPECT_TRUE(dienste.Meldungen.first().startsWith(u("206")));
}

TEST_F(Anfangswert, NachDemLaufZähltDieNächsteÄnderung) {
    Tippe(2, u("§2, Summe ~0~ = §2 + 1"));
    // Taste[0] is the button captioned Modell berechnen; its click runs the line once from 0,
    // giving 1.
    velka->Taste[0]->LöseClickAus();
    EXPECT_EQ(velka->kern.zeilen.ZeilenMasszahl[2][0], u("1"));
    EXPECT_EQ(Formel(2).Text(), u("§2, Summe ~0~ = §2 + 1"));
    // The user's next edit colours its box and empties its result.
    Tippe(2, u("§2, Summe ~0~ = §2 + 2"));
    EXPECT_EQ(Formel(2).BackColor(), FarbeGelb);
    EXPECT_TRUE(Resultat(2).Text().isEmpty());
}

}  // namespace
}  // namespace velkor
