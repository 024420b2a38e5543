// Round trips through the results log: what the main window logs, Bilanzo's reader
// reads back field by field, with no formula field it cannot place.
#include "companions/bilanzo/bilanzo.h"
#include "engine/resultateprotokoll.h"
#include "testhilfe/fensterhilfe.h"

#include <QProcess>

namespace velkor {
namespace {

class Protokollrunde : public FensterTest {
protected:
    // Bilanzo over the same folder, with the first listed title chosen.
    Bilanzo& LiesMitBilanzo() {
        bilanzo = std::make_unique<Bilanzo>(bilanzoDienste, ordner.path());
        bilanzo->Form_Load();
        bilanzo->TC.SetListIndex(0);
        return *bilanzo;
    }
    // No message of the reader says that it could not place a formula field.
    void KeinParagrafKomma() const {
        for (const QString& m : bilanzoDienste.Meldungen)
            EXPECT_FALSE(m.contains(QStringLiteral("Paragraf-Komma?"))) << m.toStdString();
    }
    void Titel(const QString& t) {
        velka->TextboxNotiz.SetText(t);
        velka->TextboxNotiz.SetBackColor(FarbeWeiss);
    }
    void Berechne() { velka->Taste[0]->LöseClickAus(); }

    SkriptDienste bilanzoDienste;
    std::unique_ptr<Bilanzo> bilanzo;
};

// The title is confirmed before the lines are typed, so the boxes carry no labels:
// the log still gives every formula field its label, and Bilanzo reads every value.
TEST_F(Protokollrunde, ZeilenOhneKopfWerdenMitKopfProtokolliert) {
    QProcess blatt;
    blatt.start(QStringLiteral(VELKOR_BIN "/velkor-blatt"),
                {QStringLiteral("--ordner"), ordner.path(), QStringLiteral("--notiz"),
                 QStringLiteral("Kreis-Fläche 2, Test (neu)"), QStringLiteral("--berechnen")});
    blatt.write(QStringLiteral("r = 2 m\nA = <pi>*§0^2\n3 s\n").toUtf8());
    blatt.closeWriteChannel();
    ASSERT_TRUE(blatt.waitForFinished(60000));
    ASSERT_EQ(blatt.exitCode(), 0);

    const Bilanzo& b = LiesMitBilanzo();
    EXPECT_EQ(b.TC.Items(), QStringList{QStringLiteral("Kreis-Fläche 2, Test (neu)")});
    KeinParagrafKomma();
    EXPECT_TRUE(bilanzoDienste.Meldungen.isEmpty()) << bilanzoDienste.Meldungen.join('\n').toStdString();
    EXPECT_EQ(b.Formeltexte[0], QStringLiteral("§0, r = 2 m"));
    EXPECT_TRUE(b.Formeltexte[1].startsWith(QStringLiteral("§1, A = "))) << b.Formeltexte[1].toStdString();
    EXPECT_EQ(b.Formeltexte[2], QStringLiteral("§2, = 3 s"));
    EXPECT_EQ(b.PT.Text(), QStringLiteral("1 Zeile mit 3 Masszahlen"));
    const auto& w = *bilanzo;
    EXPECT_EQ((QStringList{w.ET[0]->Text(), w.KT[0]->Text()}), (QStringList{"m", "2"}));
    EXPECT_EQ((QStringList{w.ET[4]->Text(), w.KT[4]->Text()}), (QStringList{"m^2", "12"}));
    EXPECT_EQ((QStringList{w.ET[8]->Text(), w.KT[8]->Text()}), (QStringList{"s", "3"}));
}

// A false plain condition ends the run and empties the later result boxes; a false
// "@¨" condition skips its line. None of these lines logs a value of an earlier run.
TEST_F(Protokollrunde, ÜbersprungeneZeilenOhneAlteWerte) {
    Starte();
    Titel(QStringLiteral("Masse am Radius"));
    Tippe(0, QStringLiteral("§0, r = 5"));
    Tippe(1, QStringLiteral("§1, d = §0*2 @¨ §0 › 1"));
    Tippe(2, QStringLiteral("§2, k = 3 @ §0 › 1"));
    Tippe(3, QStringLiteral("§3, m = §0*750"));
    Tippe(4, QStringLiteral("§4, g = 2 kg"));
    Berechne();
    Tippe(0, QStringLiteral("§0, r = 0.5"));
    Berechne();
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(Resultat(n).Text(), QString()) << n;
    EXPECT_EQ(velka->kern.zeilen.ZeilenMasszahl[3][0], QStringLiteral("3750"));   // kept, not shown

    const QStringList log = LiesTextdatei(ordner.filePath(fProtokollName())).value_or(QStringList());
    ASSERT_EQ(log.size(), 3);
    const QStringList felder = log[2].split(QLatin1Char(';'));
    ASSERT_EQ(felder.size(), 87);
    EXPECT_EQ((QStringList{felder[2], felder[3]}), (QStringList{"§0, r = 0.5", "0.5"}));
    for (int n = 1; n <= 4; ++n) {
        EXPECT_FALSE(felder[2 + 3 * n].isEmpty()) << n;   // the formula stays, so the row reads on
        EXPECT_EQ(felder[3 + 3 * n], QString()) << n;
        EXPECT_EQ(felder[4 + 3 * n], QString()) << n;
    }

    const Bilanzo& b = LiesMitBilanzo();
    KeinParagrafKomma();
    ASSERT_EQ(b.ZeilenIndex, 2);
    EXPECT_EQ(bilanzo->Masswerte(0, 3, 0), QStringLiteral("3750"));
    EXPECT_EQ(bilanzo->Masswerte(0, 4, 0), QStringLiteral("2"));
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(bilanzo->Masswerte(1, n, 0), QString()) << n;
    // Line 3's range is that of the first row alone.
    EXPECT_EQ((QStringList{b.KT[12]->Text(), b.GT[12]->Text()}), (QStringList{"3700", "3700"}));
}

}  // namespace
}  // namespace velkor
