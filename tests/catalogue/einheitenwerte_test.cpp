// The factors of the built-in unit list against reference values: a factor may be
// rounded to few digits (the pound as 0.4536), but it must be the reference value
// correctly rounded to the digits it is written with. And every base expression of
// the catalogues stands in the order the unit algebra writes.
#include "catalogue/einheitenalgebra.h"
#include "catalogue/kataloglader.h"

#include "katalogtestkern.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

namespace velkor {
namespace {

using Einheitenwerte = KatalogTest;

constexpr long double Pi = 3.14159265358979323846264338327950288L;
// Exact definitions of the international yard and pound (1959) and of the imperial gallon.
constexpr long double Zoll = 0.0254L;
constexpr long double Fuss = 0.3048L;
constexpr long double Pfund = 0.45359237L;
constexpr long double Gallone = 0.00454609L;
constexpr long double Erdbeschleunigung = 9.80665L;   // standard gravity
constexpr long double Astro = 149597870700.0L;          // astronomical unit since 2012
constexpr long double Jahr = 365.25L * 86400;           // the year of 365.25 days, as the light-year counts it

struct Bezug {
    long double faktor;
    long double versatz = 0;
};

// Reference value of every row, by the row's name.
const std::map<QString, Bezug>& fBezüge() {
    static const std::map<QString, Bezug> bezüge = {
        // Counts, shares, levels and angles.
        {QStringLiteral("¦Stück"), {1}}, {QStringLiteral("¦Eins"), {1}}, {QStringLiteral("parts_per_million"), {1e-6L}},
        {QStringLiteral("Promille"), {1e-3L}}, {QStringLiteral("Prozent"), {1e-2L}},
        // A turn is counted as a number of turns, and levels as plain numbers.
        {QStringLiteral("¦Umdrehung"), {1}}, {QStringLiteral("¦Umdrehungen"), {1}}, {QStringLiteral("Neper"), {1}}, {QStringLiteral("Dezibel"), {1}},
        {QStringLiteral("phon"), {1}},
        {QStringLiteral("Bogensekunde"), {Pi / 648000}}, {QStringLiteral("Bogensekunde&"), {Pi / 648000}},
        {QStringLiteral("Bogenminute"), {Pi / 10800}}, {QStringLiteral("deg"), {Pi / 180}}, {QStringLiteral("¦Gon"), {Pi / 200}},
        {QStringLiteral("¦Radiant"), {1}}, {QStringLiteral("¦Steradiant"), {1}},
        {QStringLiteral("¦Franken"), {1}}, {QStringLiteral("Rappen"), {0.01L}},
        // Lengths.
        {QStringLiteral("¦Meter"), {1}}, {QStringLiteral("Angström"), {1e-10L}}, {QStringLiteral("twip"), {Zoll / 1440}},
        {QStringLiteral("thousands_on_a_inch"), {Zoll / 1000}}, {QStringLiteral("pel"), {Zoll / 216}}, {QStringLiteral("point"), {Zoll / 72}},
        {QStringLiteral("Pica"), {Zoll / 6}}, {QStringLiteral("Zoll"), {Zoll}}, {QStringLiteral("link"), {0.66L * Fuss}}, {QStringLiteral("Fuss"), {Fuss}},
        {QStringLiteral("yard"), {3 * Fuss}}, {QStringLiteral("fathom"), {6 * Fuss}}, {QStringLiteral("perch"), {16.5L * Fuss}},
        {QStringLiteral("rod"), {16.5L * Fuss}}, {QStringLiteral("chain"), {66 * Fuss}}, {QStringLiteral("cable_length"), {185.2L}},
        {QStringLiteral("furlong"), {660 * Fuss}}, {QStringLiteral("Meile"), {5280 * Fuss}}, {QStringLiteral("nautical_mile"), {1852}},
        {QStringLiteral("Seemeile"), {1852}}, {QStringLiteral("Astro_Einheit"), {Astro}},
        {QStringLiteral("¦Lichtjahr"), {299792458.0L * Jahr}}, {QStringLiteral("¦Lichtjahre"), {299792458.0L * Jahr}},
        {QStringLiteral("¦Parsec"), {648000 / Pi * Astro}},
        // Areas.
        {QStringLiteral("¦Are"), {100}}, {QStringLiteral("circular_mil"), {Pi / 4 * (Zoll / 1000) * (Zoll / 1000)}},
        {QStringLiteral("rood"), {1210 * 9 * Fuss * Fuss}}, {QStringLiteral("acre"), {4840 * 9 * Fuss * Fuss}},
        {QStringLiteral("Morgen"), {2553.2172L}},   // the Prussian morning
        // Volumes (imperial measures).
        {QStringLiteral("¦Liter"), {0.001L}}, {QStringLiteral("gill"), {Gallone / 32}}, {QStringLiteral("quart"), {Gallone / 4}},
        {QStringLiteral("pint"), {Gallone / 8}}, {QStringLiteral("U_S_gallon"), {231 * Zoll * Zoll * Zoll}}, {QStringLiteral("Br_gallon"), {Gallone}},
        {QStringLiteral("bushel"), {8 * Gallone}}, {QStringLiteral("Festraummeter"), {1}}, {QStringLiteral("Schüttraummeter"), {1}},
        {QStringLiteral("register_ton"), {100 * Fuss * Fuss * Fuss}},
        // Masses (avoirdupois).
        {QStringLiteral("¦Gramm"), {0.001L}}, {QStringLiteral("¦Tonne"), {1000}}, {QStringLiteral("¦Tonnen"), {1000}},
        {QStringLiteral("grain"), {Pfund / 7000}}, {QStringLiteral("drachm"), {Pfund / 256}}, {QStringLiteral("quarter"), {28 * Pfund}},
        {QStringLiteral("Unze"), {Pfund / 16}}, {QStringLiteral("pound"), {Pfund}}, {QStringLiteral("stone"), {14 * Pfund}},
        {QStringLiteral("slug"), {Pfund * Erdbeschleunigung / Fuss}}, {QStringLiteral("hundredweight"), {112 * Pfund}},
        {QStringLiteral("short_ton"), {2000 * Pfund}}, {QStringLiteral("ton"), {2240 * Pfund}}, {QStringLiteral("long_ton"), {2240 * Pfund}},
        // Energies.
        {QStringLiteral("¦Joule"), {1}}, {QStringLiteral("¦Wattsekunde"), {1}}, {QStringLiteral("¦Wattsekunden"), {1}}, {QStringLiteral("¦Wattstunde"), {3600}},
        {QStringLiteral("¦Wattstunden"), {3600}}, {QStringLiteral("¦Newtonmeter"), {1}}, {QStringLiteral("¦Erg"), {1e-7L}},
        {QStringLiteral("¦Kalorie"), {4.1868L}}, {QStringLiteral("¦Kalorien"), {4.1868L}}, {QStringLiteral("British_thermal_unit"), {1055.05585262L}},
        // Light.
        {QStringLiteral("¦Candela"), {1}}, {QStringLiteral("¦Lumen"), {1}}, {QStringLiteral("¦Lux"), {1}}, {QStringLiteral("Stilb"), {1e4L}},
        // Temperatures: factor and offset to kelvin.
        {QStringLiteral("¦Kelvin"), {1}}, {QStringLiteral("Grad_Celsius"), {1, 273.15L}},
        {QStringLiteral("Grad_Fahrenheit"), {5.0L / 9, 273.15L - 32 * 5.0L / 9}}, {QStringLiteral("¦Differenz_Grad_Fahrenheit"), {5.0L / 9}},
        {QStringLiteral("Grad_Reaumur"), {1.25L, 273.15L}}, {QStringLiteral("¦Differenz_Grad_Reaumur"), {1.25L}},
        // Times.
        {QStringLiteral("¦Sekunde"), {1}}, {QStringLiteral("Minute"), {60}}, {QStringLiteral("Stunde"), {3600}}, {QStringLiteral("Tag"), {86400}},
        {QStringLiteral("Woche"), {604800}}, {QStringLiteral("Jahr"), {Jahr}}, {QStringLiteral("Monat"), {Jahr / 12}},
        // Frequencies, activities, speed.
        {QStringLiteral("¦Hertz"), {1}}, {QStringLiteral("¦Baud"), {1}}, {QStringLiteral("¦Katal"), {1}}, {QStringLiteral("¦Becquerel"), {1}},
        {QStringLiteral("¦Curie"), {3.7e10L}}, {QStringLiteral("Knoten"), {1852.0L / 3600}},
        // Forces and powers.
        {QStringLiteral("¦Newton"), {1}}, {QStringLiteral("¦Dyn"), {1e-5L}}, {QStringLiteral("¦Pond"), {Erdbeschleunigung / 1000}},
        {QStringLiteral("¦Watt"), {1}}, {QStringLiteral("Pferdestärke"), {75 * Erdbeschleunigung}},
        // Viscosity and doses.
        {QStringLiteral("¦Poise"), {0.1L}}, {QStringLiteral("¦Mol"), {1}}, {QStringLiteral("¦Gray"), {1}}, {QStringLiteral("¦Sievert"), {1}},
        {QStringLiteral("¦Röntgen"), {2.58e-4L}}, {QStringLiteral("¦Rem"), {0.01L}},
        // Electricity and magnetism.
        {QStringLiteral("¦Ampere"), {1}}, {QStringLiteral("¦Volt"), {1}}, {QStringLiteral("¦Ohm"), {1}}, {QStringLiteral("¦Siemens"), {1}}, {QStringLiteral("¦Coulomb"), {1}},
        {QStringLiteral("¦Farad"), {1}}, {QStringLiteral("¦Henry"), {1}}, {QStringLiteral("¦Tesla"), {1}}, {QStringLiteral("¦Gauss"), {1e-4L}}, {QStringLiteral("¦Weber"), {1}},
        {QStringLiteral("¦Maxwell"), {1e-8L}}, {QStringLiteral("¦Oersted"), {1000 / (4 * Pi)}},
        // Pressures.
        {QStringLiteral("¦Pascal"), {1}}, {QStringLiteral("Torricelli"), {101325.0L / 760}},
        {QStringLiteral("pound_per_square_inch"), {Pfund * Erdbeschleunigung / (Zoll * Zoll)}},
        {QStringLiteral("¦Meter_Wasser_Säule"), {1000 * Erdbeschleunigung}}, {QStringLiteral("¦Technische_Atmosphäre"), {10000 * Erdbeschleunigung}},
        {QStringLiteral("¦Bar"), {1e5L}}, {QStringLiteral("Standard_Atmosphärendruck"), {101325}},
    };
    return bezüge;
}

// Deliberate definitions of the list, which no reference database shares.
const std::map<QString, const char*>& fAusnahmen() {
    static const std::map<QString, const char*> ausnahmen = {
        {QStringLiteral("X_Einheit"), "the X unit rounded to 1e-13 m (measured: 1.0021e-13 m)"},
        {QStringLiteral("barrel"), "the barrel of 35 imperial gallons, not the oil barrel of 42 US gallons"},
        {QStringLiteral("¦Differenz_Grad_Celsius"), "1.000000000000001, so that it is no coherent derived unit"},
    };
    return ausnahmen;
}

// Rows whose reference is a constant of the same program, so that unit and constant agree.
const std::map<QString, QString>& fKonstantenBezüge() {
    static const std::map<QString, QString> bezüge = {
        {QStringLiteral("atomic_mass_unit"), QStringLiteral("<m_nu>")},
        {QStringLiteral("¦Elektronvolt"), QStringLiteral("<q_el>")},   // 1 eV = e × 1 V
    };
    return bezüge;
}

// Place value of the last digit a number text is written with: "0.4536" gives 1e-4,
// "3.7e10" 1e9, "1016" 1.
long double fStellenwert(const QString& text) {
    const QString t = text.trimmed().toLower();
    const qsizetype e = t.indexOf(u'e');
    const QString mantisse = e < 0 ? t : t.left(e);
    const int exponent = e < 0 ? 0 : t.mid(e + 1).toInt();
    const qsizetype punkt = mantisse.indexOf(u'.');
    const int nachkomma = punkt < 0 ? 0 : static_cast<int>(mantisse.size() - punkt - 1);
    return std::pow(10.0L, exponent - nachkomma);
}

long double fLangeZahl(const QString& text) { return std::strtold(text.toLatin1().constData(), nullptr); }

// True when the text is the reference correctly rounded to its own last digit.
bool fRichtigGerundet(const QString& text, long double bezug) {
    const long double abweichung = std::fabs(fLangeZahl(text) - bezug);
    return abweichung <= fStellenwert(text) / 2 * (1 + 1e-9L) + std::fabs(bezug) * 1e-18L;
}

QString fKonstantenWert(const Katalogkern& k, const QString& symbol) {
    for (int i = 1; i <= k.tabellen.AnzahlKonstanten; ++i) {
        const Katalogeintrag& e = k.tabellen.Konstanten[static_cast<std::size_t>(i)];
        if (e.Bezeichnung == symbol) return e.Wert;
        for (const QString& s : e.Symbole)
            if (s == symbol) return e.Wert;
    }
    return QString();
}

TEST_F(Einheitenwerte, DieStellenwerteDerSchreibweisen) {
    EXPECT_EQ(fStellenwert(QStringLiteral("0.4536")), 1e-4L);
    EXPECT_EQ(fStellenwert(QStringLiteral("3.7e10")), 1e9L);
    EXPECT_EQ(fStellenwert(QStringLiteral("1016")), 1.0L);
    EXPECT_TRUE(fRichtigGerundet(QStringLiteral("0.4536"), Pfund));
    EXPECT_FALSE(fRichtigGerundet(QStringLiteral("0.4535"), Pfund));
    EXPECT_FALSE(fRichtigGerundet(QStringLiteral("37e10"), 3.7e10L));
}

TEST_F(Einheitenwerte, JederFaktorIstDerRichtigGerundeteBezugswert) {
    LadeKataloge(k);
    ASSERT_EQ(k.tabellen.AnzahlEinheiten, 140);
    std::set<QString> gesehen;
    for (int i = 1; i <= k.tabellen.AnzahlEinheiten; ++i) {
        const Katalogeintrag& e = k.tabellen.Einheiten[static_cast<std::size_t>(i)];
        gesehen.insert(e.Bezeichnung);
        const std::string name = e.Bezeichnung.toStdString() + " (" + e.Wert.toStdString() + ")";
        if (fAusnahmen().count(e.Bezeichnung)) continue;
        if (const auto konstante = fKonstantenBezüge().find(e.Bezeichnung); konstante != fKonstantenBezüge().end()) {
            EXPECT_EQ(e.Wert, fKonstantenWert(k, konstante->second)) << name;
            continue;
        }
        const auto bezug = fBezüge().find(e.Bezeichnung);
        ASSERT_NE(bezug, fBezüge().end()) << "no reference value for " << name;
        EXPECT_TRUE(fRichtigGerundet(e.Wert, bezug->second.faktor))
            << name << " against " << static_cast<double>(bezug->second.faktor);
        if (bezug->second.versatz != 0 || !e.Summand.isEmpty()) {
            EXPECT_TRUE(fRichtigGerundet(e.Summand, bezug->second.versatz))
                << name << " offset " << e.Summand.toStdString();
        }
    }
    // No reference and no exemption is left over for a row the list no longer has.
    for (const auto& [name, bezug] : fBezüge()) EXPECT_TRUE(gesehen.count(name)) << name.toStdString();
    for (const auto& [name, grund] : fAusnahmen()) EXPECT_TRUE(gesehen.count(name)) << name.toStdString() << ": " << grund;
    for (const auto& [name, symbol] : fKonstantenBezüge()) EXPECT_TRUE(gesehen.count(name)) << name.toStdString();
}

// The constants the unit list leans on, and those that are definitions: the binary
// multiples are exact. The local gravity "Erdschwere" (<g_er>, 9.792) is a deliberate
// local value, not the standard 9.80665, and stays out.
TEST_F(Einheitenwerte, DefinierteKonstanten) {
    LadeKataloge(k);
    const std::pair<const char*, const char*> fälle[] = {
        {"<Kibit>", "1024"}, {"<Eibit>", "1152921504606846976"}, {"<Zibit>", "1180591620717411303424"},
        {"<Yibit>", "1208925819614629174706176"}, {"<EiB>", "1152921504606846976"},
        {"<ZiB>", "1180591620717411303424"}, {"<YiB>", "1208925819614629174706176"},
        {"<c_o>", "299792458"}, {"<g_er>", "9.792"},
    };
    for (const auto& [symbol, wert] : fälle) EXPECT_EQ(fKonstantenWert(k, QString::fromUtf8(symbol)), QString::fromUtf8(wert)) << symbol;
    EXPECT_EQ(fLangeZahl(fKonstantenWert(k, QStringLiteral("<YiB>"))), std::ldexp(1.0L, 80));
}

// The physical constants: the defining constants of the SI exactly, the constants
// derived from them as the value their definition gives (to the digits written), and
// the measured ones with their recommended values of 2018. The eV and the u of the
// unit list follow <q_el> and <m_nu> (checked with the unit factors above).
TEST_F(Einheitenwerte, PhysikalischeKonstanten) {
    constexpr long double e = 1.602176634e-19L, h = 6.62607015e-34L, kB = 1.380649e-23L, NA = 6.02214076e23L;
    constexpr long double c = 299792458.0L, p0 = 101325.0L, T0 = 273.15L;   // standard pressure and temperature
    constexpr long double my0 = 1.25663706212e-6L;
    LadeKataloge(k);
    const std::pair<const char*, long double> fälle[] = {
        {"<q_el>", e},
        {"<h_P>", h},
        {"<k_B>", kB},
        {"<N_A>", NA},
        {"<R_m>", NA * kB},
        {"<q_mo>", NA * e},
        {"<R_Kl>", h / (e * e)},
        {"<P_SB>", 2 * std::pow(Pi, 5) * std::pow(kB, 4) / (15 * h * h * h * c * c)},
        {"<N_L>", p0 / (kB * T0)},
        {"<M_v>", NA * kB * T0 / p0},
        {"<my_o>", my0},
        {"<eps_o>", 1 / (my0 * c * c)},
        {"<G_o>", 6.67430e-11L},
        {"<m_el>", 9.1093837015e-31L},
        {"<m_pr>", 1.67262192369e-27L},
        {"<m_ne>", 1.67492749804e-27L},
        {"<m_nu>", 1.66053906660e-27L},
        {"<f_Ry>", 3.2898419602508e15L},
        {"<M_m>", 0.99999999965e-3L},
    };
    for (const auto& [symbol, bezug] : fälle) {
        const QString wert = fKonstantenWert(k, QString::fromUtf8(symbol));
        ASSERT_FALSE(wert.isEmpty()) << symbol;
        EXPECT_TRUE(fRichtigGerundet(wert, bezug)) << symbol << " " << wert.toStdString() << " against " << bezug;
    }
}

// Base expressions in the order of the base dimensions (1, Fr, m, kg, cd, K, s, mol, A),
// for every unit and every constant, as the unit algebra writes its results.
TEST_F(Einheitenwerte, JederBasisausdruckIstKanonisch) {
    LadeKataloge(k);
    ASSERT_EQ(k.basis.AnzahlBasisDimensionen, 9);
    auto prüfe = [&](const Katalogeintrag& e) {
        int letzter = 0;
        for (const QString& faktor : e.Basiseinheit.split(u'*')) {
            QString basis, potenz;
            TeileAmHoch(faktor, basis, potenz);
            const int platz = fBasisPlatz(k, basis);
            EXPECT_GT(platz, letzter) << e.Bezeichnung.toStdString() << " [" << e.Basiseinheit.toStdString() << "]";
            EXPECT_NE(potenz, QStringLiteral("0")) << e.Bezeichnung.toStdString();
            EXPECT_FALSE(faktor.endsWith(QStringLiteral("^1"))) << e.Bezeichnung.toStdString();
            letzter = platz;
        }
        EXPECT_EQ(e.Basiseinheit, fVerkettung(k, e.Basiseinheit, QStringLiteral("1"), QStringLiteral("*"))) << e.Bezeichnung.toStdString();
    };
    for (int i = 1; i <= k.tabellen.AnzahlEinheiten; ++i) prüfe(k.tabellen.Einheiten[static_cast<std::size_t>(i)]);
    for (int i = 1; i <= k.tabellen.AnzahlKonstanten; ++i) prüfe(k.tabellen.Konstanten[static_cast<std::size_t>(i)]);

    const std::pair<const char*, const char*> fälle[] = {
        {"¦Coulomb", "s*A"}, {"¦Oersted", "m^-1*A"}, {"¦Röntgen", "kg^-1*s*A"},
    };
    for (const auto& [name, basis] : fälle) {
        bool gefunden = false;
        for (int i = 1; i <= k.tabellen.AnzahlEinheiten; ++i) {
            const Katalogeintrag& e = k.tabellen.Einheiten[static_cast<std::size_t>(i)];
            if (e.Bezeichnung != QString::fromUtf8(name)) continue;
            gefunden = true;
            EXPECT_EQ(e.Basiseinheit, QString::fromUtf8(basis)) << name;
        }
        EXPECT_TRUE(gefunden) << name;
    }
    EXPECT_EQ(k.basis.KombiEinheiten[12].Basisausdruck, QStringLiteral("s*A"));   // the coulomb among the derived units
    EXPECT_TRUE(dienste.Meldungen.isEmpty()) << dienste.Meldungen.join(u'\n').toStdString();
}

}  // namespace
}  // namespace velkor
