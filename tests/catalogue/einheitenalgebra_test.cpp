// Unit resolution, unit algebra and the named-unit suggestion over the built-in catalogues.
#include "catalogue/einheitenalgebra.h"
#include "catalogue/kataloglader.h"
#include "catalogue/massvorschlag.h"
#include "katalogtestkern.h"
#include "testhilfe/text.h"

using namespace velkor;

namespace {

// Fixture shared by the unit tests. Each test reads its answers from the shared
// `k.auflösung.NormEinheit`, so the result of one call can carry into the next.
class Einheitenalgebra : public KatalogTest {
protected:
    // Loading the catalogues may leave messages or a counted error behind. Both are cleared so
    // that the tests can assert zero errors and no messages of their own.
    void SetUp() override {
        LadeKataloge(k);
        dienste.Meldungen.clear();
        k.melder.FehlerAnzahl = 0;
    }

    // Resolves name with power; the answer as "mass|faktor|versatz|vorsatz".
    QString Finde(const char* name, const char* potenz) {
        // `FindeNormEinheit` takes the name and power by reference and may shorten the name, so
        // copies are passed. An empty field shows as two adjacent bars, as in "m|1000||1e3", where
        // the offset is empty.
        QString n = u(name), p = u(potenz);
        FindeNormEinheit(k, n, p);
        const EinheitNorm& e = k.auflösung.NormEinheit;
        return e.NormMass + u'|' + e.NormFaktor + u'|' + e.NormVersatz + u'|' + e.VorsatzFaktor;
    }
};

// The order of the rows matters. The s and cd rows come after cm and expect its prefix factor
// 1e-2. Power 0 turns s into the dimensionless "1".
TEST_F(Einheitenalgebra, FindeNormEinheit) {
    struct Fall { const char* name; const char* potenz; const char* antwort; };
    // Base dimensions (s, cd) are found before any prefix and keep the prefix factor of the
    // call before them: the cm just before.
    const Fall fälle[] = {
        {"mm", "1", "m|0.001||1e-3"},
        {"km", "1", "m|1000||1e3"},
        {"Kilometer", "1", "m|1000||1e3"},
        {"dam", "1", "m|10||10"},
        {"Millisekunden", "1", "s|0.001||1e-3"},
        {"min", "1", "s|60||"},
        {"°C", "1", "K|1|273.15|"},
        {"cm", "2", "m^2|0.01||1e-2"},
        {"s", "0", "1|1||1e-2"},
        {"s", "-1", "s^-1|1||1e-2"},
        {"cd", "2", "cd^2|1||1e-2"},
        {"mbar", "2", "m^-2*kg^2*s^-4|100||1e-3"},
        {"Kilovolt", "3", "m^6*kg^3*s^-9*A^-3|1000||1e3"},
        {"dyn", "1", "m*kg*s^-2|0.00001||"},
    };
    // On a failure the name and power are printed, so the failing row can be found.
    for (const auto& f : fälle) EXPECT_EQ(Finde(f.name, f.potenz), u(f.antwort)) << f.name << " " << f.potenz;
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

TEST_F(Einheitenalgebra, FindeNormEinheitSonderfälle) {
    // A base dimension keeps the prefix factor of the call before: no prefix is looked for.
    Finde("km", "1");
    EXPECT_EQ(Finde("kg", "1"), u("kg|1||1e3"));
    // "da" alone is deci-are; Pa is the pascal, not a prefix with a unit "a".
    EXPECT_EQ(Finde("da", "1"), u("m^2|10||1e-1"));
    EXPECT_EQ(Finde("Pa", "1"), u("m^-1*kg*s^-2|1||"));
    // The shortened name comes back to the caller.
    QString name = u("Millisekunden"), potenz = u("1");
    FindeNormEinheit(k, name, potenz);
    EXPECT_EQ(name, u("Millisekunde"));
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

TEST_F(Einheitenalgebra, UnbekannterNameIstNurInformation) {
    // An unknown name gives the neutral answer "1|1||" and exactly one message that starts with
    // "140" and contains the name. The error count stays zero.
    for (const char* name : {"xyz", "KiloGrad_Celsius", "k°C", "x"}) {
        // Clearing per name lets the size check count only this name's message.
        dienste.Meldungen.clear();
        EXPECT_EQ(Finde(name, "1"), u("1|1||")) << name;
        ASSERT_EQ(dienste.Meldungen.size(), 1) << name;
        EXPECT_TRUE(dienste.Meldungen[0].startsWith(u"140")) << dienste.Meldungen[0].toStdString();
        EXPECT_TRUE(dienste.Meldungen[0].contains(u(name))) << name;
    }
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);
}

TEST_F(Einheitenalgebra, Verkettung) {
    struct Fall { const char* links; const char* rechts; const char* op; const char* ergebnis; };
    // "+" and "-" need both sides to have the same dimension, whatever their factor order; m + s
    // gives an empty text. "/" negates the right side's powers, and factors whose powers cancel
    // drop out, leaving "1".
    const Fall fälle[] = {
        {"m", "s^2", "/", "m*s^-2"},
        {"m", "s^-2", "*", "m*s^-2"},
        {"m^0.5", "m^1.5", "*", "m^2"},
        {"m^0.333333", "m^3", "*", "m^3.333333"},
        {"mol^-3", "mol^-3", "-", "mol^-3"},
        {"m", "s^-1", "*", "m*s^-1"},
        {"m^2*kg*s^-2", "s", "/", "m^2*kg*s^-3"},
        {"m", "m", "/", "1"},
        {"m", "m", "+", "m"},
        {"1", "m", "*", "m"},
        {"1", "1", "*", "1"},
        {"m*s^-1", "s^-1*m", "+", "m*s^-1"},
        {"m", "s", "+", ""},
        {"", "", "+", "1"},
        {"*m^2", "kg", "*", "m^2*kg"},
        // No exponent 1 is left inside a text, and "^12" stays.
        {"m^12*s^2", "s", "/", "m^12*s"},
        {"m^12", "s", "*", "m^12*s"},
        {"kg*m^-1", "m^-1", "/", "kg"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(fVerkettung(k, u(f.links), u(f.rechts), u(f.op)), u(f.ergebnis))
            << f.links << " " << f.op << " " << f.rechts;
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);
}

TEST_F(Einheitenalgebra, VerkettungMeldetUnbekanntesUndOperator) {
    // The unknown factor x^2 is dropped, so only m is left. It counts one error, with a message
    // that starts with "151" and names x.
    EXPECT_EQ(fVerkettung(k, u("x^2"), u("m"), u("*")), u("m"));
    ASSERT_EQ(k.melder.FehlerAnzahl, 1);
    EXPECT_TRUE(dienste.Meldungen.value(0).startsWith(u"151"));
    EXPECT_TRUE(dienste.Meldungen.value(0).contains(u"x"));
    // The count and messages are reset so the operator check below is measured on its own.
    k.melder.FehlerAnzahl = 0;
    dienste.Meldungen.clear();
    // The unknown operator "%" gives the same text as "/" here and counts one error with a message
    // starting "152".
    EXPECT_EQ(fVerkettung(k, u("m"), u("s"), u("%")), u("m*s^-1"));
    EXPECT_EQ(k.melder.FehlerAnzahl, 1);
    EXPECT_TRUE(dienste.Meldungen.value(0).startsWith(u"152"));
}

TEST_F(Einheitenalgebra, Potenziere) {
    struct Fall { const char* ausdruck; const char* potenz; const char* ergebnis; };
    // Each power is multiplied by the given one. For example, 2×0.5 gives m with no exponent, and
    // 1×0.5 is written ".5" without a leading zero. A power of 0 drops the factor, and an
    // all-dropped product is "1".
    const Fall fälle[] = {
        {"m^2*kg*s^-2", "0.5", "m*kg^.5*s^-1"},
        {"m", "-1", "m^-1"},
        {"m*s^-1", "2", "m^2*s^-2"},
        {"1", "3", "1"},
        {"kg", "9", "kg^9"},
        {"kg*m^0", "2", "kg^2"},
        {"m", "1", "m"},
        {"kg", "0", "1"},
        {"m", "-0", "1"},
        {"*", "3", ""},
        {"1", "0", "1"},
        {"m^6*s^0.5", "2", "m^12*s"},
        {"s^-0.5", "-2", "s"},
    };
    for (const auto& f : fälle)
        EXPECT_EQ(fPotenziere(k, u(f.ausdruck), u(f.potenz)), u(f.ergebnis)) << f.ausdruck << " ^ " << f.potenz;
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);

    // An empty power counts one error, with a message starting "149".
    fPotenziere(k, u("m"), QString());
    EXPECT_EQ(k.melder.FehlerAnzahl, 1);
    EXPECT_TRUE(dienste.Meldungen.value(0).startsWith(u"149"));
}

TEST_F(Einheitenalgebra, MassVorschlag) {
    struct Fall { const char* basis; const char* vorschlag; };
    // Factor order does not matter, so kg*m^2*s^-2 still gives J. Without a single named unit the
    // suggestion is a named unit combined with a base, such as J/kg. Without any match the
    // expression comes back, possibly reordered, as with kg*s^2.
    const Fall fälle[] = {
        {"m*kg*s^-2", "N"},
        {"m^2*kg*s^-2", "J"},
        {"kg*m^2*s^-2", "J"},
        {"kg*m^2*s^-3", "W"},
        {"m^2*kg*s^-3*A^-1", "V"},
        {"m^2*s^-2", "J/kg"},
        {"m*s^-2", "N/kg"},
        {"m^3*kg*s^-2", "J*m"},
        {"m^4*kg*s^-2", "J*m^2"},
        {"s^-1", "Hz"},
        {"m*s^-1", "m/s"},
        {"m/s", "m/s"},
        {"m^-2*cd", "lx"},
        {"cd*m^-2", "lx"},
        {"kg", "kg"},
        {"m^-2*kg^-1*s^4*A^2", "F"},
        {"m^2*kg*s^-2*A^-2", "H"},
        {"m^-1*kg*s^-2", "Pa"},
        {"m^-2*kg^-1*s^3*A^2", "S"},
        {"kg*s^-2*A^-1", "T"},
        {"s*A", "C"},
        {"m^2*kg*s^-3*A^-2", "E"},
        {"m^-3*kg", "kg/m^3"},
        {"kg*s^2", "s^2*kg"},
        {"m^-1", "m^-1"},
        {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fMassVorschlag(k, u(f.basis)), u(f.vorschlag)) << f.basis;
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);
}

TEST(MassAlsBruch, SchreibtNegativePotenzenAlsTeiler) {
    struct Fall { const char* text; const char* bruch; };
    // Negative powers move behind "/" with their sign dropped, and "*" before the bar becomes "×".
    // A text with no negative power is unchanged, as is a lone s^-2 with nothing to divide.
    const Fall fälle[] = {
        {"m*kg*s^-2", "m×kg/s^2"}, {"s^-2", "s^-2"}, {"m^-1*s^-1", "m^-1/s"},
        {"N*kg^-1", "N/kg"},       {"J*m", "J*m"},   {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fMassAlsBruch(u(f.text)), u(f.bruch)) << f.text;
}

}  // namespace
