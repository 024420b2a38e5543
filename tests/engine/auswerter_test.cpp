// The expression evaluator: values, units, line references and its messages.
#include "engine/auswerter.h"
#include "engine/leser.h"
#include "engine/namensalphabet.h"
#include "engine/normierung.h"
#include "engine/rechnewert.h"
#include "engine/stapel.h"
#include "formelkern.h"
#include "platform/zahltext.h"
#include "testhilfe/text.h"


using namespace velkor;
using velkor::formeltest::Formelkern;

namespace {

// Fixture that runs the evaluator on a chosen line and reads back what that line stored; both
// helpers reset what an earlier case could leave behind, so each case in a loop starts clean.
class Auswerter : public Formelkern {
protected:
    // Prepares and evaluates the formula of a line; the stored value ("" when nothing was stored).
    QString Rechne(const char* formel, int zeile = 0) {
        // The evaluator stores its result in the slots of the line named by FormelNummer, which is
        // why the return reads ZeilenMasszahl[zeile][0] afterwards.
        k.melder.FormelNummer = static_cast<qint16>(zeile);
        // Clearing first makes an empty return mean that this evaluation stored nothing; it also
        // makes a reference to the line itself read as no value, as in "§03+1" below.
        k.zeilen.ZeilenMasszahl[zeile][0].clear();
        k.zeilen.ZeilenEinheit[zeile][0].clear();
        fenster.Formeln[zeile] = u(formel);
        // A non-empty marker, so a test can see that a failed evaluation empties the result text
        // rather than leaving it untouched.
        k.anzeigesatz.Zeile.Resultattext = u("alt");
        // Preparation runs on the window's formula text for this line and must come before
        // evaluation.
        NormiereFormeltext(k, fenster.Formeln[zeile]);
        AusdruckAuswerten(k);
        return k.zeilen.ZeilenMasszahl[zeile][0];
    }
    // Evaluates a text exactly as given, without text preparation.
    QString RechneRoh(const char* text) {
        k.melder.FormelNummer = 0;
        k.zeilen.ZeilenMasszahl[0][0].clear();
        // The text reaches the reader directly; NormiereFormeltext is not called on this path.
        k.leser.SetzeFormelrest(u(text));
        k.melder.GelesenerText.clear();
        // Empties all three stacks, sets their counters to 0 and clears the imaginary-part flag,
        // so leftovers from an earlier case cannot change a raw run.
        k.stapel.Wertstapel.fill(QString());
        k.stapel.Massstapel.fill(QString());
        k.stapel.Imaginärstapel.fill(QString());
        k.stapel.nWerte = k.stapel.nMasse = k.stapel.nImaginärwerte = 0;
        k.leser.ImImaginärteil = false;
        // The first symbol is read before AusdruckAuswerten is called, so evaluation starts with
        // it already in hand.
        LiesSymbol(k);
        AusdruckAuswerten(k);
        return k.zeilen.ZeilenMasszahl[0][0];
    }
    // Unit text of the line's first component in base units, such as "m*s^-1"; "" for a
    // dimensionless result.
    QString Einheit(int zeile = 0) const { return k.zeilen.ZeilenEinheit[zeile][0]; }
};

// One case: a formula, its expected stored value text and its expected unit text, "" for none.
struct Wertfall {
    const char* formel;
    const char* wert;
    const char* einheit;
};

// Worked: "2^3*4" gives 4096 because the exponent runs on over "*4" (2^12), while "¨" ends it, so
// "2^3¨*4" is 8*4 = 32. "2^3^2" is 2^9 = 512 and "2^3+1" is 2^4 = 16. "1/3*3" shows the 15
// significant digits kept rather than a rounded 1.
TEST_F(Auswerter, ZahlenUndVorrang) {
    const Wertfall fälle[] = {
        {"2^3*4", "4096", ""},       {"2^3¨*4", "32", ""},   {"2^3^2", "512", ""},
        {"2^3+1", "16", ""},         {"3+4*2^2", "19", ""},  {"1/3*3", "0.999999999999999", ""},
        {"10-4-3", "3", ""},         {"24/4/2", "3", ""},    {"+5", "5", ""},
        {"[2+{3*(1+1)}]", "8", ""},  {"1e5", "1e5", ""},     {".5*4", "2", ""},
        {"2^-1", "0.5", ""},         {"1e-400", "1e-400", ""},
    };
    // Each case must produce no message at all, not merely no counted error.
    for (const auto& f : fälle) {
        EXPECT_EQ(Rechne(f.formel), u(f.wert)) << f.formel;
        EXPECT_EQ(Einheit(), u(f.einheit)) << f.formel;
        EXPECT_EQ(ErsteMeldung(), 0) << f.formel;
    }
}

TEST_F(Auswerter, EinheitenInBasiseinheiten) {
    const Wertfall fälle[] = {
        {"3 km", "3000", "m"},
        {"5 mm", "0.005", "m"},
        {"2 cm^2", "0.0002", "m^2"},
        {"20 °C", "293.15", "K"},
        {"-20 °C", "253.15", "K"},
        {"2 °C^2", "2", "K^2"},
        {"5 N", "5", "m*kg*s^-2"},
        {"1 h", "3600", "s"},
        {"3 km/h", "0.833333333333333", "m*s^-1"},
        {"3 m / 2", "1.5", "m"},
        {"2 / 4 s", "0.5", "s^-1"},
        {"1 m - 1 m", "0", "m"},
        {"3m^2", "3", "m^2"},
        {"(2m)^2¨*3kg", "12", "m^2*kg"},
        {"(2m)^3+1", "16", "m^4"},
        // The power 0 leaves no unit, and the factor after it keeps its own.
        {"(2m)^0", "1", ""},
        {"(2m)^0¨*3 s", "3", "s"},
        // A power inside an exponent is a number; only the whole exponent raises the unit.
        {"(2m)^3^2", "512", "m^9"},
        {"(2m)^((2^2)+1)", "32", "m^5"},
        {"4 m^2 ^0.5", "2", "m"},
        // Equal units have equal texts: no exponent 1 is left behind "^12".
        {"1 m^12*1 s^2/1 s", "1", "m^12*s"},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(Rechne(f.formel), u(f.wert)) << f.formel;
        EXPECT_EQ(Einheit(), u(f.einheit)) << f.formel;
        EXPECT_EQ(ErsteMeldung(), 0) << f.formel;
    }
}

// "5eV" must read as 5 of the unit eV, not as a number with exponent "e". The value is only
// compared to within 1e-21 of 5 × 1.602e-19, in the energy base unit.
TEST_F(Auswerter, ElektronenvoltIstKeinExponent) {
    EXPECT_FALSE(Rechne("5eV").isEmpty());
    EXPECT_NEAR(fZahl(k.zeilen.ZeilenMasszahl[0][0]), 5 * 1.602e-19, 1e-21);
    EXPECT_EQ(Einheit(), u("m^2*kg*s^-2"));
}

// An unknown unit shows one message that starts with "140" and names the unit. The error count
// still stays 0, and the number 3 is stored without a unit.
TEST_F(Auswerter, UnbekannteEinheitIstNurInformation) {
    EXPECT_EQ(Rechne("3 xyz"), u("3"));
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].startsWith(u"140"));
    EXPECT_TRUE(dienste.Meldungen[0].contains(u"xyz"));
}

// One case: a formula and the number of the first message it must produce.
struct Fehlerfall {
    const char* formel;
    int meldung;
};

// Every case must leave the line without a value, empty the "alt" result text that Rechne set, and
// count at least one error.
TEST_F(Auswerter, FehlerSpeichernNichts) {
    const Fehlerfall fälle[] = {
        {"1.2.3", 110},    {"5e", 111},        {"2^201", 117},     {"2^-201", 117},
        {"0^-1", 118},     {"(-8)^0.5", 119},  {"3*-(2)", 114},    {"5/0", 116},
        {"3m^x", 113},     {"¡4", 101},        {"<xyz>", 106},     {"1 m + 1 s", 122},
        {"§28", 112},      {"§x", 112},        {"§99999999999999999999", 112},
        {"2^(3m)", 318},
        // Overflow of a value is an error, never an infinite value in a line.
        {"1e400", 326},    {"1e300*1e300", 326}, {"-1e300*1e300", 326}, {"1e300/1e-100", 326},
        {"1e300+1e308*9", 326}, {"(10^200)*10^200", 326}, {"1 km^200", 119},
        // Two overflows that would cancel to NaN.
        {"1e308*10-1e308*10", 326},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(Rechne(f.formel), QString()) << f.formel;
        EXPECT_EQ(k.anzeigesatz.Zeile.Resultattext, QString()) << f.formel;
        EXPECT_GE(k.melder.FehlerAnzahl, 1) << f.formel;
        EXPECT_EQ(ErsteMeldung(), f.meldung) << f.formel;
    }
}

// Texts that text preparation would refuse or rewrite, given to the evaluator as they are.
TEST_F(Auswerter, FehlerDesReinenAuswerters) {
    const Fehlerfall fälle[] = {
        {"3)4", 100},         {"3)", 100},          {"(3", 102},          {"<sin0)>", 103},
        {"<maxi(3)>", 104},   {"<sin(0>", 105},     {"<sin(0)", 107},     {"A", 109},
        {"3*.", 120},         {"¡4", 101},
    };
    // The same checks run through the raw path, which also stores nothing here.
    for (const auto& f : fälle) {
        EXPECT_EQ(RechneRoh(f.formel), QString()) << f.formel;
        EXPECT_EQ(ErsteMeldung(), f.meldung) << f.formel;
    }
    // "¡" outside the complex lexer: 101, then no operand (109) and more.
    RechneRoh("¡4");
    // The count shows that more than one message follows from this text, although ErsteMeldung
    // above reported only the first.
    EXPECT_GE(k.melder.FehlerAnzahl, 2);
    // Resets by hand what ErsteMeldung would reset, since no message number is read here.
    k.melder.FehlerAnzahl = 0;
    dienste.Meldungen.clear();
}

TEST_F(Auswerter, ImaginärschrittOhneWert) {
    RechneRoh("1");
    k.leser.ImImaginärteil = true;
    // With the imaginary-part flag set, an empty value text must give message 115; the raw run of
    // "1" before it only sets up the stacks.
    RechneWert(k, QString());
    EXPECT_EQ(ErsteMeldung(), 115);
    k.leser.ImImaginärteil = false;
}

TEST_F(Auswerter, ImaginärteilImKomplexModus) {
    k.zeilen.KompModus = true;
    // In complex mode "3+¡4" stores only the real part 3. The imaginary 4 stays in
    // Imaginärstapel[0] with its counter back at 0, and one value remains on the value stack.
    EXPECT_EQ(RechneRoh("3+¡4"), u("3"));
    EXPECT_EQ(k.stapel.nImaginärwerte, 0);
    EXPECT_EQ(k.stapel.Imaginärstapel[0], u("4"));
    EXPECT_EQ(k.stapel.nWerte, 1);
    EXPECT_EQ(ErsteMeldung(), 0);
    k.zeilen.KompModus = false;
}

TEST_F(Auswerter, QuotientImImaginärteil) {
    k.zeilen.KompModus = true;
    // The quotient 8/2 = 4 is computed inside the imaginary part, and 8/0 there gives the same
    // message 116 as "5/0" in the real part.
    EXPECT_EQ(RechneRoh("3+¡8/2"), u("3"));
    EXPECT_EQ(k.stapel.Imaginärstapel[0], u("4"));
    EXPECT_EQ(ErsteMeldung(), 0);
    RechneRoh("3+¡8/0");
    EXPECT_EQ(ErsteMeldung(), 116);
    k.zeilen.KompModus = false;
}

TEST(Namensalphabet, HatDie119Zeichen) {
    const QStringView alphabet(Namensalphabet);
    EXPECT_EQ(alphabet.size(), 119);
    // Counting each character over the whole alphabet proves that every one of the 119 occurs
    // exactly once.
    for (QChar c : alphabet) EXPECT_EQ(alphabet.count(c), 1) << int(c.unicode());
    EXPECT_TRUE(fIstNamensbuchstabe(u'"'));
    EXPECT_TRUE(fIstNamensbuchstabe(u'€'));
    // A u"" literal is an array ending in a null character, which the range loop also visits; the
    // isNull test skips it.
    for (QChar c : u"0123456789 +-*/^()[]{}<>§¨¡.,\\") {
        if (!c.isNull()) {
            EXPECT_FALSE(fIstNamensbuchstabe(c)) << int(c.unicode());
        }
    }
}

// Inside an exponent a line value or a constant is a plain number: the power raises the unit
// of its base, and a unit in the exponent is an error as a unit name there is.
TEST_F(Auswerter, ZeilenwertImExponentenIstEineZahl) {
    k.zeilen.ZeilenMasszahl[1][0] = u("3");
    k.zeilen.ZeilenEinheit[1][0].clear();
    k.zeilen.ZeilenMasszahl[2][0] = u("2");
    k.zeilen.ZeilenEinheit[2][0] = u("m");
    // Worked: "(2m)^§1" is 2^3 = 8 with unit m^3, and "(2m)^<pi>" is 2^π = 8.82497782707627 with
    // the unit exponent written to six decimals as 3.141593.
    const Wertfall fälle[] = {
        {"(2m)^§1", "8", "m^3"},
        {"§2^§1", "8", "m^3"},
        {"(2m)^(§1+1)", "16", "m^4"},
        {"2^§1", "8", ""},
        {"(2m)^<pi>", "8.82497782707627", "m^3.141593"},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(Rechne(f.formel, 5), u(f.wert)) << f.formel;
        EXPECT_EQ(Einheit(5), u(f.einheit)) << f.formel;
        EXPECT_EQ(ErsteMeldung(), 0) << f.formel;
    }
    for (const char* formel : {"2^§2", "3^(1+§2)", "2^<gravitko>"}) {
        EXPECT_EQ(Rechne(formel, 5), QString()) << formel;
        EXPECT_EQ(ErsteMeldung(), 318) << formel;
    }
}

TEST_F(Auswerter, LeereFormel) {
    // An empty formula stores nothing and empties the result text without any message.
    EXPECT_EQ(Rechne(""), QString());
    EXPECT_EQ(k.anzeigesatz.Zeile.Resultattext, QString());
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Auswerter, Zeilenbezüge) {
    EXPECT_EQ(Rechne("3 km", 0), u("3000"));
    EXPECT_EQ(Rechne("§0*2", 1), u("6000"));
    EXPECT_EQ(Einheit(1), u("m"));
    EXPECT_EQ(Rechne("§0/§1", 2), u("0.5"));
    EXPECT_EQ(Einheit(2), QString());
    EXPECT_EQ(Rechne("§03+1", 3), u("1"));   // line 3 refers to itself: no value yet, so 0
    EXPECT_EQ(ErsteMeldung(), 0);

    // Components, and a line without value that becomes "0".
    k.zeilen.ZeilenMasszahl[0][1] = u("7");
    k.zeilen.ZeilenEinheit[0][1] = u("s");
    EXPECT_EQ(Rechne("§0.y*2", 4), u("14"));
    EXPECT_EQ(Einheit(4), u("s"));
    EXPECT_EQ(Rechne("§0.Y+§0.x", 4), QString());   // s plus m
    EXPECT_EQ(ErsteMeldung(), 122);
    // An unknown component letter gives 320 and stores nothing.
    EXPECT_EQ(Rechne("§0.q", 4), QString());
    EXPECT_EQ(ErsteMeldung(), 320);
    k.zeilen.ZeilenMasszahl[9][0].clear();
    EXPECT_EQ(Rechne("§9+1", 9), u("1"));
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[9][0], u("1"));
    EXPECT_EQ(Rechne("§8+1", 9), u("1"));
    // An earlier line without a value is read as 0, and "0" is written into that line.
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[8][0], u("0"));
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Auswerter, SpätereZeilen) {
    // A reference to a later line gives 108 and stores nothing unless ZugriffAufSpätere is set.
    EXPECT_EQ(Rechne("§1", 0), QString());
    EXPECT_EQ(ErsteMeldung(), 108);
    EXPECT_EQ(Rechne("§5", 3), QString());
    EXPECT_EQ(ErsteMeldung(), 108);
    k.zeilen.ZugriffAufSpätere = true;
    k.zeilen.ZeilenMasszahl[5][0] = u("2");
    EXPECT_EQ(Rechne("§5", 3), u("2"));
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Auswerter, Datumsfelder) {
    k.eingaben.Datumstexte[0] = u("1.1.1900");
    // §a reads date box a as seconds. 172800 is 2 × 86400, the two days between the zero point and
    // the typed day, and the box text is written back in its normal form.
    EXPECT_EQ(Rechne("§a"), u("172800"));
    EXPECT_EQ(Einheit(), u("s"));
    EXPECT_EQ(fenster.Daten[0], u("01.01.1900 00:00:00"));
    k.eingaben.Datumstexte[1] = u("1.1.1900 12:00");
    // Noon minus midnight of the same day is 12 × 3600 = 43200 s.
    EXPECT_EQ(Rechne("§b-§a"), u("43200"));
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Auswerter, StapelüberlaufIstEinFehler) {
    // Each "1+(" leaves one value and one unit pending.
    QByteArray tief;
    // 25 levels leave more values pending than the stacks allow; after the refusal both counters
    // must still be within StapelTiefe.
    for (int i = 0; i < 25; ++i) tief += "1+(";
    tief += "1";
    for (int i = 0; i < 25; ++i) tief += ")";
    EXPECT_EQ(Rechne(tief.constData()), QString());
    EXPECT_EQ(ErsteMeldung(), MeldungStapelüberlauf);
    EXPECT_LE(k.stapel.nWerte, StapelTiefe);
    EXPECT_LE(k.stapel.nMasse, StapelTiefe);

    // Twenty pending values are still fine.
    QByteArray zwanzig;
    for (int i = 0; i < 19; ++i) zwanzig += "1+(";
    zwanzig += "1";
    for (int i = 0; i < 19; ++i) zwanzig += ")";
    // Nineteen ones at the outer levels plus the innermost 1 sum to 20.
    EXPECT_EQ(Rechne(zwanzig.constData()), u("20"));
    EXPECT_EQ(ErsteMeldung(), 0);
}

TEST_F(Auswerter, TiefeKlammerungStürztNichtAb) {
    // 100000 levels through the raw path must end in the stack message, not in a crash.
    const QByteArray text = QByteArray(100000, '(') + "1" + QByteArray(100000, ')');
    EXPECT_EQ(RechneRoh(text.constData()), QString());
    EXPECT_EQ(ErsteMeldung(), MeldungStapelüberlauf);
}

}  // namespace
