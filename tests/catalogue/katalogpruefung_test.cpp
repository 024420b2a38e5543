// The developer's consistency checks, called directly (the start-up runs them
// only in a build with the check switch).
#include "catalogue/kataloglader.h"
#include "catalogue/katalogpruefung.h"

#include "katalogtestkern.h"

namespace velkor {
namespace {

using Katalogpruefung = KatalogTest;

TEST_F(Katalogpruefung, ChecksFindPrefixCollisionsAndReorderBaseDimensions) {
    LadeKataloge(k);
    Prüfungen(k);
    const QStringList reihenfolge = {"1", "m", "kg", "s", "A", "K", "mol", "cd", "Fr"};
    EXPECT_EQ(k.basis.AnzahlBasisDimensionen, 9);
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(k.basis.BasisDimensionen[static_cast<std::size_t>(i)], reihenfolge[i - 1]);

    const QString befunde = k.dateien.Prüfbefunde.join(u'\n');
    EXPECT_TRUE(befunde.contains(QStringLiteral("«P» mit «a» gibt «Pa»"))) << befunde.toStdString();
    EXPECT_TRUE(befunde.contains(QStringLiteral("«G» mit «rad» gibt «Grad»")));
    EXPECT_TRUE(befunde.contains(QStringLiteral("Symbolinzidenzen:")));
    EXPECT_TRUE(befunde.contains(QStringLiteral("Undefinierte Symbole:\n")));
    // The checks show nothing and change no catalogue.
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
    EXPECT_EQ(k.tabellen.AnzahlEinheiten, 140);
}

}  // namespace
}  // namespace velkor
