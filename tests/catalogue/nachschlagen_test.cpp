// Remembered look-ups: after a catalogue is loaded again with other rows, the unit
// resolution and the named-unit suggestion answer from the new rows, not from before.
#include "catalogue/basisdimensionen.h"
#include "catalogue/definitionslader.h"
#include "catalogue/eingebautelisten.h"
#include "catalogue/einheitenalgebra.h"
#include "catalogue/massvorschlag.h"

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

}  // namespace
}  // namespace velkor
