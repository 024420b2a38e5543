// Loading the built-in catalogues: counts, rows, base dimensions, derived units,
// the grid and the exact characters of the built-in lists.
#include "catalogue/basisdimensionen.h"
#include "catalogue/definitionslader.h"
#include "catalogue/eingebautelisten.h"
#include "catalogue/einheitenalgebra.h"
#include "catalogue/kataloglader.h"

#include "katalogtestkern.h"

namespace velkor {
namespace {

using Kataloge = KatalogTest;

// The row of a unit with that name, or null.
const Katalogeintrag* fEinheit(const Katalogkern& k, const QString& bezeichnung) {
    // The tables are 1-based: index 0 is never looked at, and the loop runs up to and including
    // AnzahlEinheiten. The first row whose Bezeichnung matches exactly wins, so a later row with
    // the same name is never returned.
    for (int i = 1; i <= k.tabellen.AnzahlEinheiten; ++i)
        if (k.tabellen.Einheiten[static_cast<std::size_t>(i)].Bezeichnung == bezeichnung) return &k.tabellen.Einheiten[static_cast<std::size_t>(i)];
    // Null also comes back when AnzahlEinheiten is zero; callers assert on it before using the
    // row.
    return nullptr;
}

// Test: with no rate file in the fresh temporary folder, loading uses only the built-in lists. The
// counts are exact, so adding or removing an entry in any built-in list means updating the
// matching number here.
TEST_F(Kataloge, WithoutRateFileTheBuiltInListsLoadWithoutMessage) {
    LadeKataloge(k);
    EXPECT_EQ(k.tabellen.AnzahlVorsätze, 20);
    EXPECT_EQ(k.tabellen.AnzahlFunktionen, 43);
    EXPECT_EQ(k.tabellen.AnzahlKonstanten, 42);
    EXPECT_EQ(k.tabellen.AnzahlEinheiten, 140);
    // The streamed join prints every collected message if the expectation fails, so an unexpected
    // loader complaint shows up in the test output.
    EXPECT_TRUE(dienste.Meldungen.isEmpty()) << dienste.Meldungen.join(u'\n').toStdString();
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);
    // With no rate file, the rate date stays at the text "unbekannt".
    EXPECT_EQ(k.dateien.Kursdatum, QStringLiteral("unbekannt"));
    // The consumed list texts are empty; the search text keeps them all.
    EXPECT_TRUE(k.listen.VorsätzeListe.isEmpty());
    EXPECT_TRUE(k.listen.EinheitenListe.isEmpty());
    // Each "\\\\\\" in the C++ literal is three backslashes in the string, so the search text
    // keeps the head lines in their raw list form, marker included.
    EXPECT_TRUE(k.listen.Suchtext.startsWith(QStringLiteral("1A\\\\\\Sonderzeichen|Runde Klammern; ( )|")));
    EXPECT_TRUE(k.listen.Suchtext.contains(QStringLiteral("5D\\\\\\Druck-Einheiten|")));
    // The unit is looked up by its full name, leading "¦" included. CHF is the second symbol of
    // that row and its value is the text "1", matching the "Fr, CHF = ¦Franken [Fr] 1" entry
    // checked byte for byte below.
    const Katalogeintrag* chf = fEinheit(k, QStringLiteral("¦Franken"));
    ASSERT_NE(chf, nullptr);
    EXPECT_EQ(chf->Symbole[2], QStringLiteral("CHF"));
    EXPECT_EQ(chf->Wert, QStringLiteral("1"));
}

// Test: base dimensions and derived units appear in the order the lists define them, not sorted.
// Prüfungen reorders the base dimensions later, so this order holds only right after loading.
TEST_F(Kataloge, BaseDimensionsAndDerivedUnitsInListOrder) {
    LadeKataloge(k);
    // Nine base dimensions are expected, and the "1" in slot 1 counts among them.
    ASSERT_EQ(k.basis.AnzahlBasisDimensionen, 9);
    const QStringList erwartet = {"1", "Fr", "m", "kg", "cd", "K", "s", "mol", "A"};
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(k.basis.BasisDimensionen[static_cast<std::size_t>(i)], erwartet[i - 1]);

    // Each row pairs a derived unit's symbol and name with its expression in base dimensions. The
    // array order must match the KombiEinheiten indexes 1 to 17.
    struct Kombi {
        const char* symbol;
        const char* name;
        const char* basis;
    };
    const Kombi kombi[] = {
        {"J", "¦Joule", "m^2*kg*s^-2"},          {"lm", "¦Lumen", "cd"},
        {"lx", "¦Lux", "m^-2*cd"},               {"Hz", "¦Hertz", "s^-1"},
        {"kat", "¦Katal", "s^-1*mol"},           {"N", "¦Newton", "m*kg*s^-2"},
        {"W", "¦Watt", "m^2*kg*s^-3"},           {"Gy", "¦Gray", "m^2*s^-2"},
        {"V", "¦Volt", "m^2*kg*s^-3*A^-1"},      {"E", "¦Ohm", "m^2*kg*s^-3*A^-2"},
        {"S", "¦Siemens", "m^-2*kg^-1*s^3*A^2"}, {"C", "¦Coulomb", "s*A"},
        {"F", "¦Farad", "m^-2*kg^-1*s^4*A^2"},   {"H", "¦Henry", "m^2*kg*s^-2*A^-2"},
        {"T", "¦Tesla", "kg*s^-2*A^-1"},         {"Wb", "¦Weber", "m^2*kg*s^-2*A^-1"},
        {"Pa", "¦Pascal", "m^-1*kg*s^-2"},
    };
    ASSERT_EQ(k.basis.AnzahlKombiEinheiten, 17);
    // For each derived unit, the loader also fills the inverse and inverse-square tables at the
    // same index. For example, "Hz" at index 4 gives "Hz^-1" and "Hz^-2".
    for (int i = 1; i <= 17; ++i) {
        const KombiEinheit& e = k.basis.KombiEinheiten[static_cast<std::size_t>(i)];
        // Streaming i labels a failure with its 1-based index.
        EXPECT_EQ(e.Symbolausdruck, QString::fromUtf8(kombi[i - 1].symbol)) << i;
        EXPECT_EQ(e.Bezeichnung, QString::fromUtf8(kombi[i - 1].name)) << i;
        EXPECT_EQ(e.Basisausdruck, QString::fromUtf8(kombi[i - 1].basis)) << i;
        const QString basis = QString::fromUtf8(kombi[i - 1].basis);
        EXPECT_EQ(k.basis.KombiEinheitenInvers[static_cast<std::size_t>(i)].Symbolausdruck,
                  QString::fromUtf8(kombi[i - 1].symbol) + QStringLiteral("^-1"));
        // The inverse base expression is compared with fPotenziere of the original with exponent
        // "-1", not with a literal, so the test follows whatever form fPotenziere produces.
        EXPECT_EQ(k.basis.KombiEinheitenInvers[static_cast<std::size_t>(i)].Basisausdruck,
                  fPotenziere(k, basis, QStringLiteral("-1")));
        EXPECT_EQ(k.basis.KombiEinheitenInversQuadrat[static_cast<std::size_t>(i)].Symbolausdruck,
                  QString::fromUtf8(kombi[i - 1].symbol) + QStringLiteral("^-2"));
        // The square table gets no names during loading: every Bezeichnung there stays empty.
        EXPECT_TRUE(k.basis.KombiEinheitenQuadrat[static_cast<std::size_t>(i)].Bezeichnung.isEmpty());
    }
}

// Test: entries with unusual text are split into the right fields. The indexes into Vorsätze,
// Funktionen and Konstanten are fixed positions in the built-in lists, so reordering a list breaks
// them.
TEST_F(Kataloge, RowsOfTrickyEntries) {
    LadeKataloge(k);
    const Katalogeintrag& mikro = k.tabellen.Vorsätze[7];
    EXPECT_EQ(mikro.Bezeichnung, QStringLiteral("Mikro"));
    // SymbolAnzahl is kept as text, so it is compared with "2", not with the number 2.
    EXPECT_EQ(mikro.SymbolAnzahl, QStringLiteral("2"));
    EXPECT_EQ(mikro.Symbole[1], QStringLiteral("µ"));
    EXPECT_EQ(mikro.Symbole[2], QStringLiteral("u"));
    EXPECT_EQ(mikro.Basiseinheit, QStringLiteral("10^-6"));
    EXPECT_EQ(mikro.Wert, QStringLiteral("1e-6"));

    // Function entries keep their angle-bracket frame and backslash separator in Bezeichnung and
    // have an empty base unit.
    EXPECT_EQ(k.tabellen.Funktionen[1].Bezeichnung, QStringLiteral("<khmz()>"));
    EXPECT_EQ(k.tabellen.Funktionen[1].Basiseinheit, QString());
    EXPECT_EQ(k.tabellen.Funktionen[10].Bezeichnung, QStringLiteral("<~(\\)>"));
    EXPECT_EQ(k.tabellen.Funktionen[11].Bezeichnung, QStringLiteral("<rund(\\)>"));

    EXPECT_EQ(k.tabellen.Konstanten[1].Bezeichnung, QStringLiteral("<jetzt>"));
    EXPECT_EQ(k.tabellen.Konstanten[1].Wert, QStringLiteral("j"));
    // In the pi row, the two bracketed names land in Symbole and "¶" lands in Bezeichnung. Wert
    // holds the value as text with 16 significant digits.
    const Katalogeintrag& pi = k.tabellen.Konstanten[19];
    EXPECT_EQ(pi.Symbole[1], QStringLiteral("<ludolfko>"));
    EXPECT_EQ(pi.Symbole[2], QStringLiteral("<pi>"));
    EXPECT_EQ(pi.Bezeichnung, QStringLiteral("¶"));
    EXPECT_EQ(pi.Wert, QStringLiteral("3.141592653589793"));

    const Katalogeintrag* mil = fEinheit(k, QStringLiteral("thousands_on_a_inch"));
    ASSERT_NE(mil, nullptr);
    EXPECT_EQ(mil->SymbolAnzahl, QStringLiteral("2"));   // the empty text before "=" is no symbol
    const Katalogeintrag* umdrehungen = fEinheit(k, QStringLiteral("¦Umdrehungen"));
    ASSERT_NE(umdrehungen, nullptr);
    // ¦Umdrehungen has no symbol at all, so SymbolAnzahl is "0".
    EXPECT_EQ(umdrehungen->SymbolAnzahl, QStringLiteral("0"));
    const Katalogeintrag* bogen = fEinheit(k, QStringLiteral("Bogensekunde&"));
    ASSERT_NE(bogen, nullptr);
    // The first symbol is a double quote and the second is two apostrophes, as in the ";Winkel:
    // \", '' = Bogensekunde&" entry checked below.
    EXPECT_EQ(bogen->Symbole[1], QStringLiteral("\""));
    EXPECT_EQ(bogen->Symbole[2], QStringLiteral("''"));
    // Offset units store a factor in Wert and an addend in Summand. For Fahrenheit the factor is
    // 5/9 and the addend is 273.15 − 32·5/9 = 273.15 − 17.7777… = 255.3722222222222.
    const Katalogeintrag* fahrenheit = fEinheit(k, QStringLiteral("Grad_Fahrenheit"));
    ASSERT_NE(fahrenheit, nullptr);
    EXPECT_EQ(fahrenheit->Wert, QStringLiteral("0.5555555555555556"));
    EXPECT_EQ(fahrenheit->Summand, QStringLiteral("255.3722222222222"));
    // The comparison is textual, so this value must keep all its digits exactly; a reformatted but
    // equal number fails.
    EXPECT_EQ(fEinheit(k, QStringLiteral("¦Differenz_Grad_Celsius"))->Wert, QStringLiteral("1.000000000000001"));
    EXPECT_EQ(fEinheit(k, QStringLiteral("Grad_Celsius"))->Summand, QStringLiteral("273.15"));
    // ¦Ohm has "E" as its first symbol, the same symbol its KombiEinheiten row uses.
    EXPECT_EQ(fEinheit(k, QStringLiteral("¦Ohm"))->Symbole[1], QStringLiteral("E"));
}

// Test: selected conversion values, compared as stored text. For example, "Jahr" is 365.25 · 86400
// = 31557600 and "Monat" is a twelfth of that, 2629800.
TEST_F(Kataloge, PhysicallyCorrectFactors) {
    LadeKataloge(k);
    const std::pair<const char*, const char*> fälle[] = {
        {"link", "0.201168"}, {"quarter", "12.7"}, {"stone", "6.35029318"}, {"¦Rem", "0.01"}, {"grain", "648e-7"},
        {"Jahr", "31557600"}, {"Monat", "2629800"},
    };
    // ASSERT_NE stops the test at the first missing name, so the pairs after it are not checked.
    for (const auto& [name, wert] : fälle) {
        const Katalogeintrag* e = fEinheit(k, QString::fromUtf8(name));
        ASSERT_NE(e, nullptr) << name;
        // fromLatin1 is enough here because every expected value is plain ASCII.
        EXPECT_EQ(e->Wert, QString::fromLatin1(wert)) << name;
    }
}

// Test: loading fills the grid lists. Liste(i) returns the items of grid list i, and the first
// item is the head line with the backslash marker replaced by a blank.
TEST_F(Kataloge, GridListsOfTheBuiltInLists) {
    LadeKataloge(k);
    // The grid index follows the position code: 1A is 0, 2A is 1, 3A is 2, 4A is 3 and 5A is 4.
    EXPECT_EQ(Liste(0).first(), QStringLiteral("1A Sonderzeichen"));
    // The item shows ":" where the list text has chr(58).
    EXPECT_TRUE(Liste(0).contains(QStringLiteral("Durch Operator; : / ÷")));
    EXPECT_EQ(Liste(1).first(), QStringLiteral("2A Vorsatz, Stellenwert"));
    EXPECT_EQ(Liste(3).first(), QStringLiteral("4A Funktionsrahmen"));
    EXPECT_EQ(Liste(2).first(), QStringLiteral("3A Konstante"));
    EXPECT_EQ(Liste(4).first(), QStringLiteral("5A Teil-, Winkel-, Geld-Einheiten,"));
    // 37 help lines, a marker after every fifth.
    EXPECT_EQ(Liste(0).size(), 1 + 37 + 7);
    // The head is at index 0 and the first five entries are at 1 to 5, so the first marker sits at
    // index 6.
    EXPECT_EQ(Liste(0).at(6), QStringLiteral("Zeile 5;"));
    // The help lines on the condition marks say what a false condition does (the
    // condition tests show it): "@" ends the model's calculation, "@¨" passes its line over.
    EXPECT_TRUE(Liste(0).contains(QStringLiteral("Wenn dann ... sonst abbrechen der Berechnung des Modells; @")));
    EXPECT_TRUE(Liste(0).contains(QStringLiteral("Wenn dann ... sonst ignorieren der Formel; @¨ ")));
    EXPECT_EQ(gitter[0]->Text(), QStringLiteral("1A Sonderzeichen"));
    // Index = (letter − A)·6 + (digit − 1). For example, 4C is 2·6 + 3 = 15 and 5D is 3·6 + 4 =
    // 22.
    const std::pair<int, const char*> köpfe[] = {
        {6, "1B Längen-Einheiten"}, {15, "4C Frequenz-Einheiten"}, {19, "2D Viskositäts-Einheit"}, {22, "5D Druck-Einheiten"}};
    for (const auto& [index, kopf] : köpfe) EXPECT_EQ(Liste(index).first(), QString::fromUtf8(kopf));
    // The expected text is written with its trailing bar and then chopped(1), because items lose
    // the bar; the « » marks and the kind "ve" stay in the item.
    EXPECT_EQ(Liste(22).at(1), QStringLiteral(";Druck(p): Pa = ¦Pascal [m^-1*kg*s^-2] 1 « » ve|").chopped(1));
}

// Test: fAlsAnsi converts the list texts to Windows-1252, and these checks compare them byte for
// byte. Each \x escape is one byte in that code page, so the checks catch any change in how these
// characters are written in the source.
TEST_F(Kataloge, TrickyEntriesAreByteExactInWindows1252) {
    const QByteArray vorsätze = fAlsAnsi(fVorsätzeListenText());
    EXPECT_TRUE(vorsätze.startsWith("1A\\\\\\Sonderzeichen|Runde Klammern; ( )|"));
    // Each piece is framed by bars, so it can only match one whole entry.
    for (const QByteArray& stück : {
             QByteArray("|Tausendertrennzeichen;  |"),
             QByteArray("|Mal Operator; * \xD7 \xB7 \x95|"),
             QByteArray("|Sekunde Winkelmass; \xB4\xB4, '', \"|"),
             QByteArray("|my, Alt_0181;  \xB5|"),
             QByteArray("|Vergleichsoperatoren; .LT., .LE., .EQ., .GE., .GT., .NE., \x8B, \x8B=, =, \x9B=, \x9B, \x8B\x9B|"),
             QByteArray("|Euro; \x80|"),
         })
        EXPECT_TRUE(vorsätze.contains(stück)) << stück.toStdString();
    EXPECT_TRUE(vorsätze.contains("v_Millionstel: \xB5,u = Mikro [10^-6] 1e-6\xAB\xBB|v_Tausendstel"));
    EXPECT_TRUE(vorsätze.endsWith("Grad = \xB0; Gigaradiant ausschreiben!|"));
    // Bar counts fix the number of entries, head lines included: 94 for prefixes, 44 for
    // functions, 43 for constants and 156 for units.
    EXPECT_EQ(vorsätze.count('|'), 94);

    const QByteArray funktionen = fAlsAnsi(fFunktionenListenText());
    EXPECT_EQ(funktionen.count('|'), 44);
    EXPECT_TRUE(funktionen.contains("Komplexe Normalform <X-Komponente\xA6Y-Komponente>: = <() \xA6 ()> []|"));
    EXPECT_TRUE(funktionen.contains("Rundes Basismass(Wert\\Nachkommastellen ab 0.5) : = <~(\\)> [] |"));

    const QByteArray konstanten = fAlsAnsi(fKonstantenListenText());
    EXPECT_EQ(konstanten.count('|'), 43);
    EXPECT_TRUE(konstanten.contains(
        "\xA8nW/m^2/K^4\xA8: <P_ts>, <P_SB>= <stebolko> [kg*s^-3*K^-4] 5.670374419184429e-8 \xAB \xBB|"));
    EXPECT_TRUE(konstanten.contains("<m_feldko>[m*kg*s^-2*A^-2] 1.25663706212e-6"));

    // The unit text is built from three pieces in this order, with the built-in money units in the
    // middle; the endsWith check depends on the last piece.
    const QByteArray einheiten = fAlsAnsi(fEinheitenVorGeld() + fEingebauteGeldeinheiten() + fEinheitenNachGeld());
    EXPECT_EQ(einheiten.count('|'), 156);
    EXPECT_TRUE(einheiten.contains(";Winkel: \", '' = Bogensekunde& [1] 4.84813681109536e-06 \xAB \xBB ov|"));
    EXPECT_TRUE(einheiten.contains(";{Kernstrahlungswellen)L\xE4nge \x86: XE, X_Einheiten = X_Einheit [m] 1e-13 \xAB \xBB ov|"));
    EXPECT_TRUE(einheiten.contains(
        ";Winkel: gon = \xA6Gon [1] 0.015707963267949 \xAB \xBB ve|;Winkel: rad = \xA6Radiant [1] 1 \xAB \xBB ve|"));
    // The literal is split after "\xA6" because a hex escape would otherwise swallow the "F" of
    // "Franken" as another hex digit.
    EXPECT_TRUE(einheiten.contains(
        ";Raumwinkel(w): sr = \xA6Steradiant [1] 1 \xAB \xBB ve|;Geld: Fr, CHF = \xA6" "Franken [Fr] 1 \xAB \xBB ve|"
        ";Geld: Rp = Rappen [Fr] 0.01 \xAB \xBB ov|1B\\\\\\L\xE4ngen-Einheiten|"));
    EXPECT_TRUE(einheiten.endsWith(
        ";{Luft}Druck \x86: atm = Standard_Atmosph\xE4rendruck [m^-1*kg*s^-2] 101325 \xAB \xBB ov|"));
    // The number of built-in units is pinned at 138, separately from the row count of the loaded
    // table.
    EXPECT_EQ(fAnzahlEingebauteEinheiten(), 138);
}

// Test: loader messages. LadeListe returns whether the list loaded completely.
TEST_F(Kataloge, LoaderMessages) {
    // A prefix with text between the offset marks is reported and still loaded.
    k.listen.VorsätzeListe = QStringLiteral("v_x: k = Kilo [10^3] 1e3«x»|v_y: M = Mega [10^6] 1e6«»|");
    EXPECT_TRUE(LadeListe(k, Katalogart::Vorsätze));
    // Both prefixes load despite the extra text, and exactly one message quotes the faulty entry
    // with 'Zusatztext'.
    EXPECT_EQ(k.tabellen.AnzahlVorsätze, 2);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(QStringLiteral("v_x: k = Kilo [10^3] 1e3«x»| 'Zusatztext'")));

    // A unit with a wrong kind ends the unit loading; the faulty row stays counted.
    for (const char* art : {"vo", "v,"}) {
        // Both "vo" and "v," are kinds the loader rejects; "ve" and "ov" are the kinds it accepts
        // in these rows.
        k.listen.EinheitenListe = QStringLiteral(";L: m = ¦Meter [m] 1 « » ve|;L: x = X [m] 2 « » ") + QString::fromLatin1(art) +
                           QStringLiteral("|;L: y = Y [m] 3 « » ve|");
        // Loading stops with false: the first row and the faulty second row are counted (2), and
        // the third row is left in EinheitenListe.
        EXPECT_FALSE(LadeListe(k, Katalogart::Einheiten));
        EXPECT_EQ(k.tabellen.AnzahlEinheiten, 2) << art;
        EXPECT_EQ(k.listen.EinheitenListe, QStringLiteral(";L: y = Y [m] 3 « » ve|"));   // neither parsed nor shown
    }

    // Each case gives one faulty entry, the message number expected at the start of its message (0
    // for none), and the expected return of LadeListe.
    struct Fall {
        Katalogart art;
        QString eintrag;
        int nummer;
        bool vollständig;
    };
    // Going by the cases: 5 is extra text after a function, 2 is a constant without "=", 1 is five
    // names before "=", 4 is a missing "]", and 6 is a missing closing mark. The last unit row is
    // well formed and raises nothing.
    const Fall fälle[] = {
        {Katalogart::Funktionen, QStringLiteral("F: = <f()> [1] zu viel|"), 5, true},
        {Katalogart::Konstanten, QStringLiteral("K: <a> <b> [1] 1 « »|"), 2, false},
        {Katalogart::Konstanten, QStringLiteral("K: a, b, c, d, e = <b> [1] 1 « »|"), 1, false},
        {Katalogart::Einheiten, QStringLiteral(";L: z = Z [m 1 « » ve|"), 4, false},
        {Katalogart::Einheiten, QStringLiteral(";L: z = Z [m] 1 « ve|"), 6, false},
        {Katalogart::Einheiten, QStringLiteral(";L: z = Z [m] 1 « » ov|"), 0, true},
    };
    for (const Fall& f : fälle) {
        // The reference binds to the kern's list for the case's kind, so the assignment below
        // writes into the text that LadeListe reads.
        QString& liste = f.art == Katalogart::Funktionen   ? k.listen.FunktionenListe
                         : f.art == Katalogart::Konstanten ? k.listen.KonstantenListe
                                                           : k.listen.EinheitenListe;
        liste = f.eintrag;
        // The reset is needed because the Melder shows an error only while no earlier error is
        // counted; without it, every case after the first would count its error but show no
        // message.
        k.melder.FehlerAnzahl = 0;
        dienste.Meldungen.clear();
        EXPECT_EQ(LadeListe(k, f.art), f.vollständig) << f.eintrag.toStdString();
        if (f.nummer == 0) {
            EXPECT_TRUE(dienste.Meldungen.isEmpty());
        } else {
            ASSERT_EQ(dienste.Meldungen.size(), 1) << f.eintrag.toStdString();
            // Messages begin with their number and ": ", for example "5: ".
            EXPECT_TRUE(dienste.Meldungen[0].startsWith(QString::number(f.nummer) + QStringLiteral(": ")))
                << dienste.Meldungen[0].toStdString();
        }
    }
}

// Test: removing the gram row, whose base is [kg], leaves 8 base dimensions instead of 9, and this
// is reported with "Anzahl BD <> 9".
TEST_F(Kataloge, MissingGramLeavesEightBaseDimensions) {
    // This puts the unit text into EinheitenListe without parsing it, so the row can be removed
    // before LadeListe runs.
    LadeEinheitenListe(k);
    k.listen.EinheitenListe.remove(QStringLiteral(";Masse(m): g = ¦Gramm [kg] 0.001 « » ve|"));
    ASSERT_TRUE(LadeListe(k, Katalogart::Einheiten));
    // Base dimensions are derived from the loaded unit rows, so this call must come after
    // LadeListe.
    LadeBasisDimensionenUndKombiEinheiten(k);
    EXPECT_EQ(k.basis.AnzahlBasisDimensionen, 8);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(QStringLiteral("Anzahl BD <> 9")));
}

}  // namespace
}  // namespace velkor
