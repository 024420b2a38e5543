/*
 * Runs numbered self-tests of engine routines: each test builds a pair of actual and expected text
 * and passes when the two are equal. fTest sends a number either to a switch of single cases or to
 * one of three table-driven groups: desired units 27–42, unit suggestions 53–68, and temperatures
 * 43–48 and 78–80. It returns nothing for any number none of them covers. Funktionstests walks the
 * numbers upward and takes that nothing as the end of the list. Several cases write into the
 * shared Rechenkern (value stack, error count, NormEinheit), so a case that reads such state sets
 * it up first.
 */
#include "engine/funktionstests.h"

#include "catalogue/einheitenalgebra.h"
#include "catalogue/massvorschlag.h"
#include "catalogue/melder.h"
#include "engine/funktionen.h"
#include "engine/istgebucht.h"
#include "engine/normierung.h"
#include "engine/resultattext.h"
#include "engine/vorsatzwahl.h"
#include "engine/wertformate.h"
#include "engine/wunscheinheit.h"
#include "engine/zahlenfunktionen.h"
#include "engine/zeilenrechnung.h"
#include "platform/zahltext.h"

#include <optional>
#include <utility>

namespace velkor {

namespace {

using Vergleich = std::pair<QString, QString>;   // actual, expected

QString fPotenzTest(Rechenkern& k, const char* ausdruck, const char* potenz) {
    return fPotenziere(k, QString::fromUtf8(ausdruck), QString::fromUtf8(potenz));
}

QString fVerkettungTest(Rechenkern& k, const char* a, const char* b, const char* op) {
    return fVerkettung(k, QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(op));
}

// The returned reference is k.auflösung.NormEinheit itself, so the next FindeNormEinheit
// overwrites it; callers read every field they need before any further call, as case 8 does by
// joining all three at once.
const EinheitNorm& fNorm(Rechenkern& k, const char* name, const char* potenz) {
    QString n = QString::fromUtf8(name);
    QString p = QString::fromUtf8(potenz);
    FindeNormEinheit(k, n, p);
    return k.auflösung.NormEinheit;
}

QString fWahrheit(bool wert) { return wert ? QStringLiteral("Wahr") : QStringLiteral("Falsch"); }

QString fRundTest(Rechenkern& k, double wert, int stellen) { return fRundWertUndPotenz(k, wert, stellen); }

QString fWunschTest(Rechenkern& k, double v, const char* u, const char* w) {
    return fWunschGrösse(k, v, QString::fromUtf8(u), QString::fromUtf8(w));
}

QString fTemperaturTest(Rechenkern& k, double v, const char* u, const char* w) {
    return fWunschTemperatur(k, v, QString::fromUtf8(u), QString::fromUtf8(w));
}

// Named-unit suggestions: tests 53 to 68.
std::optional<Vergleich> fMassVorschlagTest(Rechenkern& k, int nummer) {
    // Row i holds test 53+i: a product of base units and the text fMassVorschlag is expected to
    // return for it.
    static constexpr std::pair<const char*, const char*> fälle[] = {
        {"m*kg*s^-2", "N"},          {"m/s", "m/s"},
        {"kg*m^2*s^-2", "J"},        {"kg*m^2*s^-3", "W"},
        {"m^-2*kg^-1*s^4*A^2", "F"}, {"m^2*kg*s^-2*A^-2", "H"},
        {"cd*m^-2", "lx"},           {"m^-1*kg*s^-2", "Pa"},
        {"m^-2*kg^-1*s^3*A^2", "S"}, {"kg*s^-2*A^-1", "T"},
        {"m^2*kg*s^-3*A^-1", "V"},   {"s*A", "C"},
        {"m^2*kg*s^-3*A^-2", "E"},   {"s^-1", "Hz"},
        {"m^-3*kg", "kg/m^3"},       {"m^2*s^-2", "J/kg"},
    };
    // The caller passes only 53 to 68, so nummer - 53 stays within the 16 rows.
    const auto& [ausdruck, name] = fälle[nummer - 53];
    return Vergleich{fMassVorschlag(k, QString::fromUtf8(ausdruck)), QString::fromUtf8(name)};
}

// Desired units: tests 27 to 42.
std::optional<Vergleich> fWunschgrössenTest(Rechenkern& k, int nummer) {
    struct Fall {
        double v;
        const char* u;
        const char* w;
        const char* erwartet;
    };
    // Row i holds test 27+i: a value in unit u, the desired unit w, and the expected text of
    // fWunschGrösse as mantissa, "*10^", exponent and unit; for example 1000 m in mm is expected
    // as "1*10^6mm".
    static constexpr Fall fälle[] = {
        {1000, "m", "mm", "1*10^6mm"},
        {10, "m", "mm", "10*10^3mm"},
        {273.15, "K", "°C", "0*10^0°C"},
        {373.15, "K", "°C", "100*10^0°C"},
        {273.15, "K", "°F", "32*10^0°F"},
        {373.15, "K", "°F", "212*10^0°F"},
        {273.15, "K", "°R", "0*10^0°R"},
        {373.15, "K", "°R", "80*10^0°R"},
        {0, "", "", ""},   // 35 is the factor of dyn, see below
        {10, "m*kg*s^-2", "dyn", "1*10^6dyn"},
        {373.15, "K^2", "°C^2", "373.1*10^0°C^2"},
        {1273.15, "K", "°C", "1*10^3°C"},
        {1000, "K", "kK", "1*10^0kK"},
        {1, "m^2", "dm^2", "100*10^0dm^2"},
        {100, "dm^2", "m^2", "1*10^0m^2"},
        {10, "m^2*kg*s^-2*K^-1", "J/°c", "10*10^0J/°c"},
    };
    // Test 35 checks the factor of dyn to base units rather than a conversion, and returns before
    // the table is read.
    if (nummer == 35) return Vergleich{fNorm(k, "dyn", "1").NormFaktor, QStringLiteral("0.00001")};
    const Fall& f = fälle[nummer - 27];
    return Vergleich{fWunschTest(k, f.v, f.u, f.w), QString::fromUtf8(f.erwartet)};
}

// Temperature scales: tests 43 to 48 and 78 to 80.
std::optional<Vergleich> fTemperaturenTest(Rechenkern& k, int nummer) {
    struct Fall {
        int nummer;
        double v;
        const char* u;
        const char* w;
        const char* erwartet;
    };
    // Unlike the other tables, rows carry their own test number, since the numbers here are not
    // contiguous.
    static constexpr Fall fälle[] = {
        {43, 10, "°C", "K", "283.1*10^0K"},
        {44, 100, "°C", "°F", "212*10^0°F"},
        {45, 100, "°C", "kK", "373*10^-3kK"},
        {46, 10, "kK", "°C", "9.727*10^3°C"},
        {47, 10, "kK^2", "°C^2", "9.727*10^3°C^2"},
        {48, 9726.85, "K^2", "kK^2", "9.73*10^-3kK^2"},
        {78, 100, "°c", "K", "100*10^0K"},
        {79, 80, "°r", "K", "100*10^0K"},
        // 180 degrees of the small-letter scale °f are 100 K by its factor in the unit list.
        {80, 180, "°f", "K", "100*10^0K"},
    };
    // A linear search; any unlisted number gives nothing, and because fTest ends here for every
    // number outside its switch and other ranges, this nothing is the end mark of a full run,
    // first reached at 84.
    for (const Fall& f : fälle)
        if (f.nummer == nummer)
            return Vergleich{fTemperaturTest(k, f.v, f.u, f.w), QString::fromUtf8(f.erwartet)};
    return std::nullopt;
}

// The pair for test nummer, or nothing when no test has that number.
std::optional<Vergleich> fTest(Rechenkern& k, int nummer) {
    const auto gleich = [](QString ist, const char* soll) { return Vergleich{std::move(ist), QString::fromUtf8(soll)}; };
    switch (nummer) {
        case 1: return gleich(fPotenzTest(k, "kg", "9"), "kg^9");
        case 2: return gleich(fPotenzTest(k, "kg", "0"), "1");
        case 3: return gleich(fPotenzTest(k, "kg*m^0", "2"), "kg^2");
        case 4: return gleich(fPotenzTest(k, "*", "3"), "");
        case 5: return gleich(fPotenzTest(k, "1", "0"), "1");
        case 6: return gleich(fPotenzTest(k, "m", "1"), "m");
        case 7: return gleich(fPotenzTest(k, "m", "-0"), "1");
        case 8: {
            const EinheitNorm& n = fNorm(k, "mbar", "2");
            return gleich(n.NormMass + u'|' + n.NormFaktor + u'|' + n.NormVersatz, "m^-2*kg^2*s^-4|100|");
        }
        case 9: return gleich(fNorm(k, "Kilovolt", "3").NormFaktor, "1000");
        case 10: return gleich(fNorm(k, "°C", "1").NormVersatz, "273.15");
        case 11: return gleich(fNorm(k, "cd", "2").NormMass, "cd^2");
        case 12: return gleich(fRundTest(k, 999999, 6), "1*10^6");
        case 13: return gleich(fRundTest(k, 99999999, 6), "100*10^6");
        case 14: return gleich(fRundTest(k, 3.1415926535, 6), "3.142*10^0");
        case 15: return gleich(fGruppierteZahl(QStringLiteral("123456789e03")), "123 456 789 e03");
        case 16: return gleich(fGruppierteZahl(QStringLiteral("-1234.56789")), "-1 234.567 89");
        case 17: return gleich(fZahlText(fFakultät(k, 4)), "24");
        case 18: return gleich(fBinominalKoeffizient(k, 5, 3), "10");
        case 19: return gleich(fBinominalKoeffizient(k, 3, 3), "1");
        // The bracketing text is balanced and properly nested, so PrüfeKlammerung must add no
        // error; the pair compares the error count before and after instead of a routine's output.
        case 20: {
            const QString vorher = QString::number(k.melder.FehlerAnzahl);
            PrüfeKlammerung(k, QStringLiteral("[ ( < ( ) > ) ( ) ]"));
            return Vergleich{vorher, QString::number(k.melder.FehlerAnzahl)};
        }
        case 21: return gleich(fVerkettungTest(k, "m", "s^2", "/"), "m*s^-2");
        case 22: return gleich(fVerkettungTest(k, "m", "s^-2", "*"), "m*s^-2");
        case 23: return gleich(fVerkettungTest(k, "m", "m", "/"), "1");
        case 24: return gleich(fVerkettungTest(k, "m", "m", "+"), "m");
        case 25: return gleich(fVerkettungTest(k, "mol^-3", "mol^-3", "-"), "mol^-3");
        case 26: return gleich(fVerkettungTest(k, "1", "1", "*"), "1");
        case 49: return gleich(fVorsatzSymbol(k, QStringLiteral("10^6")), "M");
        case 50: return gleich(fVorsatzSymbol(k, QStringLiteral("10^-9")), "n");
        case 51: return gleich(fVorsatzSymbol(k, QStringLiteral("10^0")), "");
        case 52: return gleich(fVorsatzSymbol(k, QStringLiteral("10^36")), "e36");
        case 69: return gleich(fEinerEinheiten(QStringLiteral("7m/s*A")), "7m/1s*1A");
        case 70: return gleich(fRestMass(QStringLiteral("22*10^36V")), "V");
        case 71: return gleich(fWahrheit(IstGebucht(QStringLiteral("A;B;C"), QStringLiteral("A;B;C"))), "Wahr");
        case 72: return gleich(fWahrheit(IstGebucht(QStringLiteral("C;B;C"), QStringLiteral("A;B;C"))), "Wahr");
        case 73: return gleich(fWahrheit(IstGebucht(QStringLiteral("A;B;C"), QStringLiteral("A;B;D"))), "Falsch");
        case 74: {
            // One value, 1.1, sits on the stack; setting MassTiefeBeiParameter to the current unit
            // depth makes RechneFunktionsWert see no argument unit, so it skips unit resolution
            // and the unit check and only replaces the value, expected to become 1.
            k.stapel.nWerte = 1;
            k.stapel.Wertstapel[1] = fZahlText(1.1);
            k.leser.MassTiefeBeiParameter = k.stapel.nMasse;
            RechneFunktionsWert(k, 7);
            return gleich(k.stapel.Wertstapel[1], "1");
        }
        case 75: {
            // With one value on the stack, RechneKonstantenWert pushes the constant to position 2,
            // where the expected text is read.
            k.stapel.nWerte = 1;
            k.stapel.Wertstapel[1] = QStringLiteral("0");
            RechneKonstantenWert(k, 3);
            return gleich(k.stapel.Wertstapel[2], "6.6743E-11");
        }
        case 76: return gleich(fVerkettungTest(k, "m^0.5", "m^1.5", "*"), "m^2");
        case 77: return gleich(fVerkettungTest(k, "m^0.333333", "m^3", "*"), "m^3.333333");
        case 81: return gleich(fRundTest(k, fZahl(fGamma(k, 0.5)), 6), "886*10^-3");
        case 82: return gleich(fRundTest(k, fZahl(fGamma(k, -0.5)), 6), "1.772*10^0");
        case 83: {
            // Evaluated as line 0 on a display of its own: line 0's boxes stay as they are.
            Zeilenanzeige eigene;
            std::swap(eigene, k.anzeigesatz.Zeile);
            qint16 zeile = 0;
            RechneTeilformel(k, zeile, QStringLiteral("17+4"));
            // Swapping back before reading restores the shared display; eigene then holds the
            // display the evaluation filled.
            std::swap(eigene, k.anzeigesatz.Zeile);
            return gleich(eigene.Resultattext, "21 ");
        }
        default: break;
    }
    if (nummer >= 27 && nummer <= 42) return fWunschgrössenTest(k, nummer);
    if (nummer >= 53 && nummer <= 68) return fMassVorschlagTest(k, nummer);
    return fTemperaturenTest(k, nummer);
}

}  // namespace

QString Funktionstests(Rechenkern& k, qint16& n) {
    k.melder.FehlerAnzahl = 0;
    // Worked cases: n = 7 gives erster 7 and leaves n at 7, a single test; n = 0, negative or
    // 32000 gives erster 1 and n 100, so the loop runs from 1 until the end mark at 84 stops it
    // before the limit.
    if (n == 32000) n = 0;
    const int erster = n < 1 ? 1 : n;
    if (n < 1) n = 100;

    int nummer = erster;
    bool gleich = true;
    bool endmarke = false;
    for (;;) {
        const std::optional<Vergleich> vergleich = fTest(k, nummer);
        if (!vergleich) {
            endmarke = true;
        } else {
            gleich = vergleich->first == vergleich->second;
        }
        // The loop stops at the first failing test, at the end mark, or once test n has run; for a
        // single test erster equals n, so it runs exactly once.
        if (endmarke || !gleich || nummer >= n) break;
        ++nummer;
    }

    // nummer is the failing test, and it is the only one reported, since the loop stopped there.
    if (!gleich) {
        MeldeFehler(k, QStringLiteral("Funktionstests"), 1,
                    QStringLiteral("1 Funktionstestfehler, Nummer¸ «") + QString::number(nummer) + QStringLiteral("»"));
        return QStringLiteral("******************** Funktionstest ") + QString::number(nummer) +
               QStringLiteral(": 1 Fehler");
    }
    // The end mark counts as the one test of a single run; after other tests it ends the run.
    const int letzter = endmarke && nummer > erster ? nummer - 1 : nummer;
    // For a full run the end mark comes at 84, so letzter is 83 and the summary reads "83
    // Funktionstest(s): 0 Fehler"; a single number without a test counts as 1.
    return QString::number(letzter - erster + 1) + QStringLiteral(" Funktionstest(s): 0 Fehler");
}

}  // namespace velkor
