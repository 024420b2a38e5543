// Currency units from the rate file.
#include "catalogue/devisenkurse.h"
#include "catalogue/einheitenalgebra.h"
#include "catalogue/kataloglader.h"

#include "katalogtestkern.h"

#include <QFile>
#include <QFileInfo>
#include <tuple>

namespace velkor {
namespace {

// A currency code of three capital letters for a running number ("CAB" for 1).
QString fCode(int i) {
    return QStringLiteral("C") + QChar(u'A' + i / 26) + QChar(u'A' + i % 26);
}

class Devisenkurse : public KatalogTest {
protected:
    QString Kursdatei() const { return fPfad(ordner.path(), QStringLiteral("Kurse.csv")); }
    void KopiereFixture() {
        ASSERT_TRUE(QFile::copy(QStringLiteral(VELKOR_FIXTURES "/catalogue/Kurse.csv"), Kursdatei()));
    }
    QStringList Einträge() const {
        QStringList e = k.dateien.Währungseinheiten.split(u'|', Qt::SkipEmptyParts);
        return e.mid(2);   // after franc and rappen
    }
};

TEST_F(Devisenkurse, RateFileBecomesCurrencyUnits) {
    KopiereFixture();
    fDevisenkursEinheiten(k);
    EXPECT_TRUE(k.dateien.Währungseinheiten.startsWith(
        QStringLiteral(";Geld: Fr, CHF = ¦Franken [Fr] 1 « » ve|;Geld: Rp = Rappen [Fr] 0.01 « » ov|")));
    const QStringList erwartet = {
        QStringLiteral(";: AED = Vereinigte_Arabische_Emirate_Dirham [Fr] 0.242518310132415 « » ve"),
        QStringLiteral(";: €, EUR = Euro [Fr] 0.932400932400932 « » ve"),   // "Euro" begins like "Euroraum"
        QStringLiteral(";: $, USD = US_Dollar [Fr] 0.889284126278346 « » ve"),
        QStringLiteral(";: £, GBP = Pfund_Sterling [Fr] 1.1887779362815 « » ve"),
        QStringLiteral(";: ¥, JPY = Japan_Yen [Fr] 0.0056657223796034 « » ve"),
        QStringLiteral(";: SEK = Schwedische_Krone [Fr] 0.0836820083682008 « » ve"),
        QStringLiteral(";: NOK = Norwegische_Krone [Fr] 0.0793650793650794 « » ve"),
        QStringLiteral(";: TRY = Türkische_Lira [Fr] 0.026246719160105 « » ve"),
        QStringLiteral(";: KRW = Südkorea_Won [Fr] 0.000611807892321811 « » ve"),
        QStringLiteral(";: XXX = Testland_Gulden_neu [Fr] 2.5 « » ve"),
        // Marks of the list text from the page are dropped.
        QStringLiteral(";: XTS = BadLand_x_Münze_a_bc [Fr] 0.5 « » ve"),
    };
    EXPECT_EQ(Einträge(), erwartet);   // the line after the empty line is not read
    EXPECT_EQ(k.dateien.Kursdatum, QStringLiteral("14.12.2026"));
    // Silver has an empty rate cell: its row would read the date as the rate.
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_EQ(dienste.Meldungen[0], QStringLiteral("9: Devisenkurse ohne gültigen Kurs, nicht geladen¸ «XAG»."));
}

TEST_F(Devisenkurse, CurrencyUnitsLoadIntoTheUnitCatalogue) {
    KopiereFixture();
    LadeKataloge(k);
    ASSERT_EQ(dienste.Meldungen.size(), 1);   // the silver without a rate
    EXPECT_EQ(k.tabellen.AnzahlEinheiten, 140 + 11);
    EXPECT_EQ(k.dateien.Kursdatum, QStringLiteral("14.12.2026"));
    EXPECT_EQ(k.basis.AnzahlBasisDimensionen, 9);
    const Katalogeintrag& euro = k.tabellen.Einheiten[21];
    EXPECT_EQ(euro.Symbole[1], QStringLiteral("€"));
    EXPECT_EQ(euro.Symbole[2], QStringLiteral("EUR"));
    EXPECT_EQ(euro.Bezeichnung, QStringLiteral("Euro"));
    EXPECT_EQ(euro.Basiseinheit, QStringLiteral("Fr"));
    EXPECT_EQ(euro.Wert, QStringLiteral("0.932400932400932"));
    EXPECT_EQ(euro.Art, QStringLiteral("ve"));
    EXPECT_TRUE(Liste(4).contains(QStringLiteral(";: €, EUR = Euro [Fr] 0.932400932400932 « » ve")));
}

TEST_F(Devisenkurse, MissingFileMeansNoRatesAndStaysMissing) {
    LadeKataloge(k);
    EXPECT_FALSE(QFileInfo::exists(Kursdatei()));
    EXPECT_EQ(k.dateien.Kursdatum, QStringLiteral("unbekannt"));
    EXPECT_EQ(k.tabellen.AnzahlEinheiten, 140);
}

TEST_F(Devisenkurse, WhereTheRateLinesBeginAndEnd) {
    struct Fall {
        QStringList zeilen;
        int einträge;
    };
    const QString eur = QStringLiteral("CHFEUR;Euroraum;Euro;1;1.0725;14.12.2026;");
    const QString aed = QStringLiteral("CHFAED;Emirate;Dirham;1;4;14.12.2026;");
    const Fall fälle[] = {
        {{aed, QStringLiteral("Ende.")}, 1},
        {{QStringLiteral("Kopf"), aed}, 0},                                // the last line is never a rate line
        {{eur, aed, eur, QStringLiteral("Ende.")}, 2},                     // before "CHFAED;" nothing counts
        {{aed, QStringLiteral("xyz"), eur, QStringLiteral("Ende.")}, 1},   // a line without "CHF" ends them
        {{aed, QStringLiteral("CHFEUR;kurz;"), QStringLiteral("Ende.")}, 1},
        {{QStringLiteral("CHFAED,,Emirate,Dirham,1,4,14.12.2026,"), QStringLiteral("Ende.")}, 1},
    };
    for (const Fall& f : fälle) {
        Datei(QStringLiteral("Kurse.csv"), f.zeilen);
        fDevisenkursEinheiten(k);
        EXPECT_EQ(Einträge().size(), f.einträge) << f.zeilen.join(u'/').toStdString();
    }
}

// The factor keeps the significant digits of the inverse rate, also for a currency of
// small value; a rate that is no plain positive number gives none.
TEST_F(Devisenkurse, FactorIsTheInverseRate) {
    const std::pair<const char*, const char*> fälle[] = {
        {"1.0725", "0.932400932400932"}, {"1'234.5", "0.000810044552450385"}, {"14'250.5", "7.01729763867934E-05"},
        {"0.5", "2"}, {"4", "0.25"}, {" 2 ", "0.5"}, {"1 234.5", "0.000810044552450385"},
        {"0", ""}, {"-3", ""}, {"abc", ""}, {"", ""},
    };
    for (const auto& [kurs, faktor] : fälle)
        EXPECT_EQ(fKursFaktor(QString::fromLatin1(kurs)).value_or(QString()), QString::fromLatin1(faktor)) << kurs;
}

// A rate that is no plain positive finite number gives no unit for its code, so that no
// currency becomes a silent factor of 99999999 or 0; the codes are named once.
TEST_F(Devisenkurse, RatesThatAreNoPositiveNumberGiveNoUnit) {
    const char* kurse[] = {
        "0", "-1.5", "NaN", "inf", "1e400",
        "4.9e-324",     // its inverse is no finite number
        "",             // the empty cell shifts the row: the date would be the rate
        "1.07 CHF",
    };
    QStringList zeilen{QStringLiteral("CHFAED;Emirate;Dirham;1;4;14.12.2026;")};
    QStringList codes;
    for (int i = 0; i < static_cast<int>(std::size(kurse)); ++i) {
        codes << fCode(i);
        zeilen << QStringLiteral("CHF%1;Land;Geld;1;%2;14.12.2026;").arg(fCode(i), QString::fromLatin1(kurse[i]));
    }
    zeilen << QStringLiteral("Ende.");
    Datei(QStringLiteral("Kurse.csv"), zeilen);
    LadeKataloge(k);
    EXPECT_EQ(Einträge(), QStringList{QStringLiteral(";: AED = Emirate_Dirham [Fr] 0.25 « » ve")});
    for (int i = 0; i < static_cast<int>(std::size(kurse)); ++i) {
        QString code = fCode(i);
        EXPECT_FALSE(fSucheNormEinheit(k, code, QStringLiteral("1"))) << kurse[i];
    }
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_EQ(dienste.Meldungen[0], QStringLiteral("9: Devisenkurse ohne gültigen Kurs, nicht geladen¸ «") +
                                        codes.join(QStringLiteral(", ")) + QStringLiteral("»."));
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);   // an information, no error
}

TEST_F(Devisenkurse, ManyCodesWithoutRateAreNamedShortened) {
    QStringList zeilen{QStringLiteral("CHFAED;Emirate;Dirham;1;4;14.12.2026;")};
    for (int i = 0; i < 14; ++i) zeilen << QStringLiteral("CHF%1;Land;Geld;1;0;14.12.2026;").arg(fCode(i));
    zeilen << QStringLiteral("CHF%1;Land;Geld;1;0;14.12.2026;").arg(fCode(0)) << QStringLiteral("Ende.");
    Datei(QStringLiteral("Kurse.csv"), zeilen);
    fDevisenkursEinheiten(k);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].endsWith(fCode(8) + QStringLiteral(", ") + fCode(9) + QStringLiteral(" und 4 weitere».")))
        << dienste.Meldungen[0].toStdString();
    EXPECT_EQ(dienste.Meldungen[0].count(fCode(0)), 1);
}

// The factors go into the unit table as they are written and come back with all their
// digits, also in the exponent forms of very small and very large factors.
TEST_F(Devisenkurse, FactorsReadBackWithAllDigits) {
    const std::pair<const char*, double> fälle[] = {
        {"14'250.5", 1 / 14250.5}, {"1.0725", 1 / 1.0725}, {"3e-20", 1 / 3e-20},
    };
    QStringList zeilen{QStringLiteral("CHFAED;Emirate;Dirham;1;4;14.12.2026;")};
    for (int i = 0; i < static_cast<int>(std::size(fälle)); ++i)
        zeilen << QStringLiteral("CHF%1;Land;Geld;1;%2;14.12.2026;").arg(fCode(i), QString::fromLatin1(fälle[i].first));
    zeilen << QStringLiteral("Ende.");
    Datei(QStringLiteral("Kurse.csv"), zeilen);
    LadeKataloge(k);
    EXPECT_TRUE(dienste.Meldungen.isEmpty()) << dienste.Meldungen.join(u'\n').toStdString();
    for (int i = 0; i < static_cast<int>(std::size(fälle)); ++i) {
        QString code = fCode(i);
        ASSERT_TRUE(fSucheNormEinheit(k, code, QStringLiteral("1"))) << fälle[i].first;
        EXPECT_EQ(k.auflösung.NormEinheit.NormMass, QStringLiteral("Fr"));
        EXPECT_NEAR(fZahl(k.auflösung.NormEinheit.NormFaktor) / fälle[i].second, 1, 1e-14) << fälle[i].first;
    }
}

TEST_F(Devisenkurse, CodesThatAreNoCurrencyAreSkippedSilently) {
    const char* abgelehnt[] = {
        "m",     // the metre: "1 km" would become 500 Fr
        "km",    // a unit with a prefix
        "EURO",  // not three letters
        "eur",   // not capitals
        "E1R",   // not letters only
        "ÄUR",   // a letter beyond A to Z
        "CHF",   // the franc's own symbol
        "BTU",   // a built-in unit
        "MVA",   // mega volt-ampere: a unit with a prefix
        "KIB",   // the constant <KiB>
    };
    QStringList zeilen{QStringLiteral("CHFAED;Emirate;Dirham;1;4;14.12.2026;")};
    for (const char* code : abgelehnt)
        zeilen << QStringLiteral("CHF%1;Xland;Meterwaehrung;1 m;2;14.12.2026;").arg(QString::fromUtf8(code));
    zeilen << QStringLiteral("CHFXAU;Welt;Gold;1;0.0004;14.12.2026;") << QStringLiteral("Ende.");
    Datei(QStringLiteral("Kurse.csv"), zeilen);
    LadeKataloge(k);
    EXPECT_TRUE(dienste.Meldungen.isEmpty()) << dienste.Meldungen.join(u'\n').toStdString();
    EXPECT_EQ(Einträge(), (QStringList{QStringLiteral(";: AED = Emirate_Dirham [Fr] 0.25 « » ve"),
                                       QStringLiteral(";: XAU = Welt_Gold [Fr] 2500 « » ve")}));
    // The units keep their meaning.
    for (const auto& [name, mass, faktor] :
         {std::tuple{"km", "m", 1000.0}, std::tuple{"m", "m", 1.0}, std::tuple{"CHF", "Fr", 1.0},
          std::tuple{"MVA", "m^2*kg*s^-3", 1e6}}) {
        QString n = QString::fromUtf8(name);
        ASSERT_TRUE(fSucheNormEinheit(k, n, QStringLiteral("1"))) << name;
        EXPECT_EQ(k.auflösung.NormEinheit.NormMass, QString::fromUtf8(mass)) << name;
        EXPECT_EQ(fZahl(k.auflösung.NormEinheit.NormFaktor), faktor) << name;
    }
}

TEST_F(Devisenkurse, MoreRatesThanRoomKeepTheBuiltInUnits) {
    QStringList zeilen;
    for (int i = 0; i < 200; ++i)
        zeilen.append(QStringLiteral("CHF%1;Land;Geld;1;2;14.12.2026;")
                          .arg(i == 0 ? QStringLiteral("AED") : fCode(i)));
    zeilen.append(QStringLiteral("Ende."));
    Datei(QStringLiteral("Kurse.csv"), zeilen);
    LadeKataloge(k);
    EXPECT_EQ(k.tabellen.AnzahlEinheiten, 300);
    EXPECT_EQ(k.tabellen.Einheiten[300].Bezeichnung, QStringLiteral("Standard_Atmosphärendruck"));
    EXPECT_EQ(k.basis.AnzahlBasisDimensionen, 9);
    EXPECT_EQ(k.basis.AnzahlKombiEinheiten, 17);
    // 160 currencies fit; the other 40 are named in one information message.
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(fCode(160) + QStringLiteral(", ") + fCode(161)));
    EXPECT_TRUE(dienste.Meldungen[0].contains(fCode(199)));
    EXPECT_FALSE(dienste.Meldungen[0].contains(fCode(159)));
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);
}

}  // namespace
}  // namespace velkor
