// Remembered look-ups: after a catalogue is loaded again with other rows, the unit
// resolution and the named-unit suggestion answer from the new rows, not from before.
#include "catalogue/basisdimensionen.h"
#include "catalogue/definitionslader.h"
#include "catalogue/eingebautelisten.h"
#include "catalogue/einheitenalgebra.h"
#include "catalogue/massvorschlag.h"
#include "catalogue/namensindex.h"

#include "katalogtestkern.h"

namespace velkor {
namespace {

using Nachschlagen = KatalogTest;

TEST_F(Nachschlagen, ReloadedUnitListGivesTheNewAnswers) {
    LadeVorsätzeListe(k);
    LadeEinheitenListe(k);
    const QString einheiten = k.listen.EinheitenListe;
    const auto lade = [&](const QString& liste) {
        k.listen.EinheitenListe = liste;
        ASSERT_TRUE(LadeListe(k, Katalogart::Einheiten));
        LadeBasisDimensionenUndKombiEinheiten(k);
    };
    ASSERT_TRUE(LadeListe(k, Katalogart::Vorsätze));
    lade(einheiten);

    struct Antwort { QString faktor; QString vorschlag; };
    const auto frage = [&] {
        QString name = QStringLiteral("in");
        EXPECT_TRUE(fSucheNormEinheit(k, name, QStringLiteral("1")));
        return Antwort{k.auflösung.NormEinheit.NormFaktor, fMassVorschlag(k, QStringLiteral("m^2*kg*s^-2"))};
    };
    const Antwort vorher = frage();
    EXPECT_EQ(vorher.faktor, QStringLiteral("0.0254"));
    EXPECT_EQ(vorher.vorschlag, QStringLiteral("J"));

    // The same list with another inch and another symbol of the joule.
    QString geändert = einheiten;
    geändert.replace(QStringLiteral("in, inch = Zoll [m] 0.0254"), QStringLiteral("in, inch = Zoll [m] 0.03"));
    geändert.replace(QStringLiteral("J = ¦Joule"), QStringLiteral("Jo = ¦Joule"));
    ASSERT_NE(geändert, einheiten);
    lade(geändert);
    const Antwort nachher = frage();
    EXPECT_EQ(nachher.faktor, QStringLiteral("0.03"));
    EXPECT_EQ(nachher.vorschlag, QStringLiteral("Jo"));
    EXPECT_TRUE(dienste.Meldungen.isEmpty()) << dienste.Meldungen.join(QStringLiteral("\n")).toStdString();
}

// The name index answers as going through the rows in order did: the first row whose
// name (without "¦") or symbol is the name; constants by lower-case long name or symbol.
TEST_F(Nachschlagen, NameIndexGivesTheFirstRowAsTheSearchDid) {
    const auto zeile = [](const char* bezeichnung, std::initializer_list<const char*> symbole) {
        Katalogeintrag e;
        e.Bezeichnung = QString::fromUtf8(bezeichnung);
        int n = 0;
        for (const char* s : symbole) e.Symbole[static_cast<std::size_t>(++n)] = QString::fromUtf8(s);
        e.SymbolAnzahl = QString::number(n);
        return e;
    };
    k.tabellen.Einheiten[1] = zeile("¦Meter", {"m"});
    k.tabellen.Einheiten[2] = zeile("Minute", {"min", "m"});   // "m" stays with row 1
    k.tabellen.Einheiten[3] = zeile("Meter", {"Minute"});      // both taken by earlier rows
    k.tabellen.Einheiten[4] = zeile("Zoll", {"in", "", "x"});  // "x" beyond its symbol count
    k.tabellen.Einheiten[4].SymbolAnzahl = QStringLiteral("2");
    k.tabellen.AnzahlEinheiten = 4;
    k.tabellen.Konstanten[1] = zeile("<Avogadko>", {"<N_A>"});
    k.tabellen.Konstanten[2] = zeile("<pi>", {"<n_a>"});
    k.tabellen.AnzahlKonstanten = 2;
    ++k.auflösung.KatalogStand;

    struct Fall { const char* name; int zeile; };
    for (const Fall& f : {Fall{"Meter", 1}, Fall{"m", 1}, Fall{"min", 2}, Fall{"Minute", 2}, Fall{"in", 4},
                          Fall{"", 4}, Fall{"x", 0}, Fall{"¦Meter", 0}, Fall{"meter", 0}})
        EXPECT_EQ(fEinheitenZeile(k, QString::fromUtf8(f.name)), f.zeile) << f.name;
    for (const Fall& f : {Fall{"<avogadko>", 1}, Fall{"<n_a>", 1}, Fall{"<pi>", 2}, Fall{"<Pi>", 0}})
        EXPECT_EQ(fKonstantenZeile(k, QString::fromUtf8(f.name)), f.zeile) << f.name;

    // A row added to the table is found, and a row renamed in a load is found by its new name.
    k.tabellen.Einheiten[5] = zeile("Sekunde", {"s"});
    k.tabellen.AnzahlEinheiten = 5;
    EXPECT_EQ(fEinheitenZeile(k, QStringLiteral("s")), 5);
    // Each index follows its own table: a constant added after the units were looked up.
    k.tabellen.Konstanten[3] = zeile("<e>", {"<E>"});
    k.tabellen.AnzahlKonstanten = 3;
    EXPECT_EQ(fKonstantenZeile(k, QStringLiteral("<e>")), 3);
    EXPECT_EQ(fEinheitenZeile(k, QStringLiteral("s")), 5);
    k.tabellen.Einheiten[1] = zeile("Fuss", {"ft"});
    ++k.auflösung.KatalogStand;
    EXPECT_EQ(fEinheitenZeile(k, QStringLiteral("ft")), 1);
    EXPECT_EQ(fEinheitenZeile(k, QStringLiteral("m")), 2);
}

}  // namespace
}  // namespace velkor
