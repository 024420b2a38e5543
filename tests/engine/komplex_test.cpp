// Complex and vector formulas, polar and normal literals, desired-unit marks and the
// fitting of the formula box, on the engine alone.
#include "engine/auswerter.h"
#include "engine/formelbreite.h"
#include "engine/formlexer.h"
#include "engine/komplexlexer.h"
#include "engine/normierung.h"
#include "formelkern.h"
#include "platform/zahltext.h"
#include "testhilfe/text.h"

#include <cmath>

namespace velkor::formeltest {
namespace {

constexpr double Pi = 3.14159265358979323846;

// The engine evaluates every operand and literal part itself; what the line being
// evaluated shows (its component list, its formula box's font) is its display record.
class Komplexkern : public Formelkern {
protected:
    const Zeilenanzeige& Anzeige() const { return k.anzeigesatz.Zeile; }
};

TEST(Komplexgeometrie, WinkelInAllenQuadranten) {
    struct Fall { double x, y, w; };
    const Fall fälle[] = {
        {0, 0, 0}, {1, 0, 0}, {1, 1, Pi / 4}, {0, 1, Pi / 2}, {-1, 1, 3 * Pi / 4},
        {-1, 0, Pi}, {-1, -1, 5 * Pi / 4}, {0, -1, 3 * Pi / 2}, {1, -1, 7 * Pi / 4},
    };
    for (const auto& f : fälle) EXPECT_NEAR(fWinkel(f.x, f.y), f.w, 1e-12) << f.x << ", " << f.y;
}

TEST(Komplexgeometrie, PolareSummeUndDifferenz) {
    EXPECT_NEAR(fPolarBetrag(1, 0, u("+"), 1, Pi / 2), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(fPolarWinkel(1, 0, u("+"), 1, Pi / 2), Pi / 4, 1e-12);
    // First minus second: (1, 0) - (1, pi/2) = (1, -1).
    EXPECT_NEAR(fPolarWinkel(1, 0, u("-"), 1, Pi / 2), 7 * Pi / 4, 1e-12);
    EXPECT_NEAR(fPolarBetrag(2, 0, u("-"), 2, 0), 0, 1e-12);
}

TEST(Komplexgeometrie, KleinerTeilWirdNull) {
    struct Fall { double re, im, reNeu, imNeu; };
    const Fall fälle[] = {
        {1e-9, 2000, 0, 2000}, {2000, 1e-9, 2000, 0}, {1, 1e6, 1, 1e6}, {1, 1000001, 0, 1000001},
        {0, 0, 0, 0}, {-3, 4, -3, 4},
    };
    for (auto f : fälle) {
        double re = f.re, im = f.im;
        KleinenTeilNullen(re, im);
        EXPECT_EQ(re, f.reNeu) << f.re << ", " << f.im;
        EXPECT_EQ(im, f.imNeu) << f.re << ", " << f.im;
    }
}

TEST_F(Komplexkern, VektorMitEinheitUndWinkel) {
    k.melder.FormelNummer = 3;
    KompLexer(k, u("(3m+¡4m)"));
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);
    EXPECT_FALSE(k.zeilen.KompModus);
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[3][2], u("5"));
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[3][3], u("0.927295218"));
    EXPECT_NEAR(fZahl(k.zeilen.ZeilenMasszahl[3][0]), 3, 1e-10);
    EXPECT_NEAR(fZahl(k.zeilen.ZeilenMasszahl[3][1]), 4, 1e-10);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(k.zeilen.ZeilenEinheit[3][i], u("m"));
    EXPECT_EQ(k.zeilen.ZeilenEinheit[3][3], u(""));
    EXPECT_EQ(Anzeige().Komponenten.value(1), u(" w = 53.130102354 °"));
    EXPECT_EQ(Anzeige().Komponenten.value(0), u(" r = 5 m "));
}

// The components are written only where no error came up; an operand's errors stop
// the lexer without touching the line's stored values.
TEST_F(Komplexkern, FehlerImOperandLässtZeileStehen) {
    k.melder.FormelNummer = 2;
    k.zeilen.ZeilenMasszahl[2][0] = u("7");
    k.zeilen.ZeilenEinheit[2][0] = u("s");
    KompLexer(k, u("(3m+¡4xyz)"));
    EXPECT_GT(k.melder.FehlerAnzahl, 0);
    EXPECT_FALSE(k.zeilen.KompModus);
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[2][0], u("7"));
    EXPECT_EQ(k.zeilen.ZeilenEinheit[2][0], u("s"));
    EXPECT_TRUE(Anzeige().Komponenten.isEmpty());
}

// A division by 0 completes the chain with the divisor 1 and stores the components,
// the angle with nine places as always, but shows nothing.
TEST_F(Komplexkern, DivisionDurchNullSpeichertOhneAnzeige) {
    k.melder.FormelNummer = 4;
    KompLexer(k, u("(3+¡4)/(0)"));
    EXPECT_EQ(ErsteMeldung(), 183);
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[4][2], u("5"));
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[4][3], u("0.927295218"));
    EXPECT_TRUE(Anzeige().Komponenten.isEmpty());
}

TEST_F(Komplexkern, RandStelleÜberspringtInnereKlammern) {
    const QString text = u("2*<3m¦<abs(-4)>m>");
    const int p = static_cast<int>(text.indexOf(u'¦')) + 1;
    EXPECT_EQ(nRandStelle(k, -1, text, p), 3);
    EXPECT_EQ(nRandStelle(k, 0, text, p), text.size());
    EXPECT_EQ(ErsteMeldung(), 0);
    EXPECT_EQ(nRandStelle(k, -1, u("3m¦4m>"), 3), 0);
    EXPECT_EQ(ErsteMeldung(), 202);
    EXPECT_EQ(nRandStelle(k, 0, u("<3m¦4m"), 4), 0);
    EXPECT_EQ(ErsteMeldung(), 203);
}

TEST_F(Komplexkern, LiteraleWerdenKlammerform) {
    struct Fall { const char* text; const char* ergebnis; };
    const Fall fälle[] = {
        // Full precision: the literal reads back to the same components.
        {"<5m\\_30°>", "(4.330127018922193 m+!2.5000000000000004 m)"},
        {"<5pF\\_30°>", "(4.330127018922193e-12 m^-2*kg^-1*s^4*A^2+!2.5000000000000003e-12 m^-2*kg^-1*s^4*A^2)"},
        {"<3m¦4m>", "(3 m+!4 m)"},
        {"<3km¦4m>", "(3000 m+!4 m)"},
        {"2*<3m¦<abs(-4)>m>", "2*(3 m+!4 m)"},
        {"<1¦2>+<3¦4>", "(1 +!2 )+(3 +!4 )"},
        // Very small and very large parts keep an exponent that the evaluator reads.
        {"<0.00001m\\_0>", "(1e-05 m+!0 m)"},
        {"<0.00002m¦3e20m>", "(2e-05 m+!3e+20 m)"},
        {"3+4", "3+4"},
    };
    for (const auto& f : fälle) {
        const QString ergebnis = fFormLexer(k, u(f.text), 5);
        EXPECT_EQ(ergebnis, u(f.ergebnis)) << f.text << " gives " << ergebnis.toStdString();
        EXPECT_EQ(ErsteMeldung(), 0) << f.text;
    }
}

// A literal that reports an error stays as written, so that the line stops there.
TEST_F(Komplexkern, FehlerhaftesLiteralBleibtStehen) {
    struct Fall { const char* text; int meldung; };
    const Fall fälle[] = {
        {"<3m¦4s>", 205}, {"<5m\\_2s>", 204}, {"3m¦4m>", 202}, {"<3m¦4m", 203}, {"<¦4m>", 195},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fFormLexer(k, u(f.text), 5), u(f.text)) << f.text;
        EXPECT_EQ(ErsteMeldung(), f.meldung) << f.text;
    }
}

// A computation that has counted the most errors the count holds: a faulty literal
// keeps it there, it does not wrap to a negative count.
TEST_F(Komplexkern, FehlerhaftesLiteralNachGrössterFehlerAnzahl) {
    k.melder.FehlerAnzahl = GrössteFehlerAnzahl;
    EXPECT_EQ(fFormLexer(k, u("<3m¦4s>"), 5), u("<3m¦4s>"));
    EXPECT_EQ(k.melder.FehlerAnzahl, GrössteFehlerAnzahl);
}

TEST_F(Komplexkern, LiteralLässtZeilenwerteUndWunscheinheit) {
    k.zeilen.ZeilenMasszahl[5][0] = u("12");
    k.zeilen.ZeilenEinheit[5][0] = u("kg");
    k.auswertung.FormelWunschEinheit = u("km");
    fFormLexer(k, u("<3m¦4m>"), 5);
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[5][0], u("12"));
    EXPECT_EQ(k.zeilen.ZeilenEinheit[5][0], u("kg"));
    EXPECT_EQ(k.auswertung.FormelWunschEinheit, u("km"));
}

TEST_F(Komplexkern, WunscheinheitImKopf) {
    struct Fall { const char* text; const char* einheit; };
    const Fall fälle[] = {
        {"§2, Strecke ¨km¨ = 5000 m", "km"}, {"§2, Strecke = 5 ¨km¨", ""}, {"¨km¨ 5000 m", ""},
        {"§2, x ¨1¨ = 5", ""}, {"§2, v ¨km : h¨ = 5 m/s", "km/h"}, {"§2, x = 5", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fWunschEinheit(k, u(f.text)), u(f.einheit)) << f.text;
}

// In the script services a character is 10 twips per point wide (11 in bold).
TEST_F(Komplexkern, FormelschriftPasstSichAn) {
    // Usable width 3000 - 150 = 2850 twips.
    Zeilenanzeige zeile;
    zeile.Formelbreite = 3000;
    const QString kurz = u("1+2");
    EXPECT_EQ(fPasseFormelBreiteAn(k.dienste, k.anzeige, kurz, zeile), kurz);
    EXPECT_EQ(zeile.Formelschrift, 17);
    EXPECT_FALSE(zeile.FormelFett);

    // 17 characters fit at 16 points (2720), not at 17 (2890): normal weight.
    fPasseFormelBreiteAn(k.dienste, k.anzeige, QString(17, u'x'), zeile);
    EXPECT_EQ(zeile.Formelschrift, 16);
    EXPECT_FALSE(zeile.FormelFett);
    // 18 characters do not fit at 16 points (2880); from 15 points down the text is
    // measured in bold, which first fits at 14 points (2772).
    fPasseFormelBreiteAn(k.dienste, k.anzeige, QString(18, u'x'), zeile);
    EXPECT_EQ(zeile.Formelschrift, 14);
    EXPECT_TRUE(zeile.FormelFett);

    // A text that does not fit at any size stops at the fifth size, still readable,
    // in both layouts.
    fPasseFormelBreiteAn(k.dienste, k.anzeige, QString(5000, u'x'), zeile);
    EXPECT_EQ(zeile.Formelschrift, 9);
    EXPECT_TRUE(zeile.FormelFett);
    k.anzeige.Schriftgrösse5 = 8;
    fPasseFormelBreiteAn(k.dienste, k.anzeige, QString(5000, u'x'), zeile);
    EXPECT_EQ(zeile.Formelschrift, 8);
}

TEST_F(Komplexkern, BedingungRücktNachRechts) {
    Zeilenanzeige zeile;
    zeile.Formelbreite = 3000;
    const QString text = fPasseFormelBreiteAn(k.dienste, k.anzeige, u("§1, a = 5@§0.GT.3"), zeile);
    EXPECT_TRUE(text.contains(u(" › "))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(u("§1, a = 5"))) << text.toStdString();
    // The gap in front of the condition fills the usable width to the last blank.
    const int breite = dienste.Textbreite(text, 17, false);
    EXPECT_GE(breite, 2850);
    EXPECT_LT(breite, 2850 + 170 + 1);
}

}  // namespace
}  // namespace velkor::formeltest
