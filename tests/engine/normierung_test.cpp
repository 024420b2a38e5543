/*
 * Checks how a formula text is made ready for the evaluator. Each rewriting step is tested alone
 * as a text function, and the bracket check is judged by the first report it leaves. The whole
 * preparation runs through Vorbereitet, which prepares one line and reads back what the evaluator
 * will get, including the reset reader and stack state.
 */
#include "engine/normierung.h"
#include "formelkern.h"

using namespace velkor;
using velkor::formeltest::Formelkern;

namespace {

// One rewrite case; both texts are UTF-8 and go through QString::fromUtf8, so degree, section and
// other non-ASCII marks compare as characters.
struct Fall {
    const char* eingabe;
    const char* erwartet;
};

class Normierung : public Formelkern {
protected:
    // The text the evaluator gets: first symbol and unread rest.
    QString Vorbereitet(const QString& formel, int zeile = 0) {
        k.melder.FormelNummer = static_cast<qint16>(zeile);
        fenster.Formeln[zeile] = formel;
        NormiereFormeltext(k, formel);
        // The first symbol is already taken off the text, so it goes back in front of the unread
        // rest: "m/s" leaves Symbol "1" and rest "m/1s", together "1m/1s".
        return k.melder.Symbol + k.leser.Formelrest().toString();
    }
};

TEST(Sexagesimal, SetztPlusZwischenDieTeileEinerKette) {
    // A minus between parts stays as the sign of the next part ("90°-45°" gives "90°+-45°"); an
    // empty text stays empty.
    const Fall fälle[] = {
        {"12°30'15''", "12°+30'+15''"},
        {"90°-45°", "90°+-45°"},
        {"30'12*2", "30'12*2"},
        {"1° 2´ 3\"", "1°+2´+3\""},
        {"", ""},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(fSexagesimalPlus(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.erwartet)) << f.eingabe;
}

TEST(MalZeichen, SetztImpliziteMultiplikationen) {
    // A "*" goes in where an operand meets a bracket, a § reference or a <...> term; a function
    // name before its bracket and a plain number stay unchanged.
    const Fall fälle[] = {
        {"2(3)", "2*(3)"},     {"(2)(3)", "(2)*(3)"}, {"(2)3", "(2)*3"},   {"2§3", "2*§3"},
        {"§3.x2", "§3.x*2"},   {"2^3¨4", "2^3¨*4"},   {"m§3", "m*§3"},     {"2<pi>", "2*<pi>"},
        {"sin(3)", "sin(3)"},  {"23", "23"},          {"2.5", "2.5"},      {"(1)(2)(3)", "(1)*(2)*(3)"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(fSetzeMalZeichen(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.erwartet)) << f.eingabe;
}

TEST(EinerEinheiten, SetztEineEinsVorEinheitenOhneZahl) {
    // A bracket before a bare unit gets "*1" ("(2+3)m"), a unit alone in brackets stays, and the
    // blank between number and unit goes.
    const Fall fälle[] = {
        {"m/s", "1m/1s"},         {"7m/s*A", "7m/1s*1A"}, {"(2+3)m", "(2+3)*1m"},
        {"<pi>m", "<pi>*1m"},     {"(m)", "(m)"},         {"3 m", "3m"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(fEinerEinheiten(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.erwartet)) << f.eingabe;
}

TEST_F(Normierung, KlammerungMeldetDenErstenFehler) {
    const struct {
        const char* text;
        int meldung;
    } fälle[] = {
        {"[ ( < ( ) > ) ( ) ]", 0}, {"((3)", 145}, {")(", 141},  {"(3+4]", 142}, {"[3}", 143},
        {"<pi", 148},               {"3>", 144},   {"{3", 147}, {"[(3)", 146},
    };
    for (const auto& f : fälle) {
        PrüfeKlammerung(k, QString::fromUtf8(f.text));
        EXPECT_EQ(ErsteMeldung(), f.meldung) << f.text;
    }
}

TEST_F(Normierung, NachVorzeitigerKlammerWirdAuchDieOffeneGezählt) {
    // Both the premature ] and the ( it leaves open are counted, giving two errors.
    PrüfeKlammerung(k, QStringLiteral("(3+4]"));
    EXPECT_EQ(k.melder.FehlerAnzahl, 2);
}

TEST_F(Normierung, KlammerfehlerZitiertNichtDieVorigeFormel) {
    k.melder.GelesenerText = QStringLiteral("1m+1s+1kg");   // left by an earlier formula with an error
    k.melder.Symbol = QStringLiteral("g");
    Vorbereitet(QStringLiteral("(3+4]"));
    // The report carries only its number and text; nothing of the earlier read text or symbol is
    // quoted.
    EXPECT_EQ(dienste.Meldungen.value(0), QString::fromUtf8("142: verfrühte rechte eckige Klammer."));
}

TEST_F(Normierung, BereitetDieFormelDerZeileVor) {
    // The whole chain at once: "-(3)" and "-<pi>" get a factor -1, "(-!4)" and "(3¡)" get their
    // empty part as 0, thousands marks and blanks go, and "-45^2" keeps its form.
    const Fall fälle[] = {
        {"12°30'15''", "12°+30'+15''"},
        {"7m/s*A", "7m/1s*1A"},
        {"2(3)", "2*(3)"},
        {"-(3)", "-1*(3)"},
        {"-<pi>", "-1*<pi>"},
        {"3-§2", "3-1*§2"},
        {"¶", "<pi>"},
        {"2×3·4", "2*3*4"},
        {"6:3÷2", "6/3/2"},
        {"1\u201A5\u02C62", "1.5^2"},
        {"1`000 + 2", "1000+2"},
        {"<maxi(3¸5)>", "<maxi(3,5)>"},
        {"(-!4)", "(0-!4)"},
        {"(3¡)", "(3¡0)"},
        {"-45^2", "-45^2"},
        {"-46^2", "-46^2"},
        {"-.5", "-.5"},
    };
    for (const Fall& f : fälle) {
        EXPECT_EQ(Vorbereitet(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.erwartet)) << f.eingabe;
        EXPECT_EQ(ErsteMeldung(), 0) << f.eingabe;
    }
}

TEST_F(Normierung, LiestAusDerFormelboxDerRechnendenZeile) {
    fenster.Formeln[0] = QStringLiteral("1");
    EXPECT_EQ(Vorbereitet(QStringLiteral("2(4)"), 5), QStringLiteral("2*(4)"));
    EXPECT_EQ(fenster.Formeln[5], QStringLiteral("2(4)"));   // the box keeps what was written
}

TEST_F(Normierung, SteuerzeichenWerdenGemeldetUndEntfernt) {
    // The tab is reported with its code in the text and number 207, and dropped from what follows.
    EXPECT_EQ(Vorbereitet(QStringLiteral("3\t+4")), QStringLiteral("3+4"));
    ASSERT_FALSE(dienste.Meldungen.isEmpty());
    EXPECT_TRUE(dienste.Meldungen.first().contains(QStringLiteral("ASC(9)"))) << dienste.Meldungen.first().toStdString();
    EXPECT_EQ(ErsteMeldung(), 207);
}

TEST_F(Normierung, SetztLeserUndStapelZurück) {
    // State left by an earlier run: filled stacks, imaginary and exponent flags, a hex digit set
    // and a read text.
    k.stapel.nWerte = 3;
    k.stapel.nMasse = 2;
    k.stapel.nImaginärwerte = 1;
    k.stapel.Wertstapel[0] = QStringLiteral("5");
    k.stapel.Massstapel[1] = QStringLiteral("m");
    k.stapel.Imaginärstapel[0] = QStringLiteral("2");
    k.leser.ImImaginärteil = true;
    k.leser.ImExponent = true;
    k.leser.Ziffernvorrat = QStringLiteral("0123456789ABCDEFabcdef");
    k.melder.GelesenerText = QStringLiteral("alt");

    Vorbereitet(QStringLiteral("m/s"));
    EXPECT_EQ(k.melder.Symbol, QStringLiteral("1"));
    EXPECT_EQ(k.leser.Folgezeichen(), QChar(u'm'));
    EXPECT_EQ(k.leser.Formelrest(), QStringLiteral("m/1s"));
    EXPECT_EQ(k.melder.GelesenerText, QStringLiteral("1"));
    EXPECT_TRUE(k.leser.SymbolIstZiffer);
    EXPECT_FALSE(k.leser.SymbolIstBuchstabe);
    EXPECT_EQ(k.leser.Ziffernvorrat, QStringLiteral("0123456789"));
    EXPECT_EQ(k.stapel.nWerte + k.stapel.nMasse + k.stapel.nImaginärwerte, 0);
    EXPECT_TRUE(k.stapel.Wertstapel[0].isEmpty());
    EXPECT_TRUE(k.stapel.Massstapel[1].isEmpty());
    EXPECT_TRUE(k.stapel.Imaginärstapel[0].isEmpty());
    EXPECT_FALSE(k.leser.ImImaginärteil);
    EXPECT_FALSE(k.leser.ImExponent);
}

TEST_F(Normierung, LeereFormelGibtKeinSymbol) {
    EXPECT_EQ(Vorbereitet(QString()), QString());
    EXPECT_TRUE(k.melder.Symbol.isEmpty());
    EXPECT_EQ(ErsteMeldung(), 0);
}

}  // namespace
