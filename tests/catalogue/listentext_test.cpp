// Splitting of list texts and the position codes of the grid.
#include "catalogue/listentext.h"
#include "catalogue/positionscode.h"
#include "catalogue/comboeintrag.h"

#include "katalogtestkern.h"

namespace velkor {
namespace {

using Listentext = KatalogTest;

// Test: NimmKopfZeileAus moves the first entry, up to and including its "|", from the list into
// Listenzeile and strips leading blanks. A last entry without a bar is taken whole, and blanks
// before a bar stay, as in "x |".
TEST_F(Listentext, EntriesEndAtBarAndLeadingBlanksGo) {
    struct Fall {
        QString liste;
        QStringList einträge;
    };
    const Fall fälle[] = {
        {QStringLiteral("a|b|"), {QStringLiteral("a|"), QStringLiteral("b|")}},
        {QStringLiteral("a|b"), {QStringLiteral("a|"), QStringLiteral("b")}},
        {QStringLiteral("  x |  y|"), {QStringLiteral("x |"), QStringLiteral("y|")}},
    };
    for (const Fall& f : fälle) {
        k.listen.TabellenListe = f.liste;
        QStringList gesehen;
        // Each call shortens TabellenListe, so the loop ends.
        while (!k.listen.TabellenListe.isEmpty()) {
            NimmKopfZeileAus(k, k.listen.TabellenListe);
            gesehen.append(k.listen.Listenzeile);
        }
        EXPECT_EQ(gesehen, f.einträge) << f.liste.toStdString();
    }
}

// Test: a head entry like "3A\\\Konstante|" opens the grid list for its code. The code is
// upper-cased into ComboposAktuell ("6b" becomes "6B"), but the head item keeps the case as
// written ("6b y"). Later entries go into that list: 3A is index 2, and 6B is 1·6 + 5 = 11.
TEST_F(Listentext, HeadOpensItsGridListInUpperCase) {
    k.listen.TabellenListe = QStringLiteral("3A\\\\\\Konstante|x|6b\\\\\\y|z|");
    NimmKopfZeileAus(k, k.listen.TabellenListe);
    EXPECT_EQ(k.listen.Listenzeile, QStringLiteral("|"));   // no ":", so the loaders skip it
    EXPECT_EQ(k.listen.ComboposAktuell, QStringLiteral("3A"));
    NimmKopfZeileAus(k, k.listen.TabellenListe);
    // The first call takes the entry "x|" into list 3A, and the second opens the head for 6b.
    NimmKopfZeileAus(k, k.listen.TabellenListe);
    EXPECT_EQ(k.listen.ComboposAktuell, QStringLiteral("6B"));
    NimmKopfZeileAus(k, k.listen.TabellenListe);
    EXPECT_EQ(Liste(2), QStringList({QStringLiteral("3A Konstante"), QStringLiteral("x")}));
    EXPECT_EQ(Liste(11), QStringList({QStringLiteral("6b y"), QStringLiteral("z")}));
}

// Test: only the kern's own list texts are accepted. Any other string is reported as "Unbekannte
// Liste", counted as one error and left unchanged.
TEST_F(Listentext, AListOutsideTheKernIsRefusedUnchanged) {
    QString fremd = QStringLiteral("a|b|");
    NimmKopfZeileAus(k, fremd);
    EXPECT_EQ(fremd, QStringLiteral("a|b|"));
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(QStringLiteral("Unbekannte Liste")));
    EXPECT_EQ(k.melder.FehlerAnzahl, 1);
}

// Test: fNimmKopfAusZeilenRest returns the trimmed text before the delimiter and removes both from
// ZeilenRest. Successive delimiters walk the fields: "k", "Kilo", "10^3", "1e3", and then "»"
// before the final bar.
TEST_F(Listentext, FieldsOfADefinitionEntry) {
    k.listen.ZeilenRest = QStringLiteral("k = Kilo [10^3] 1e3«»|");
    QStringList felder;
    for (const char* t : {"=", "[", "]", "«", "|"}) {
        felder.append(fNimmKopfAusZeilenRest(k, QString::fromUtf8(t)));
        EXPECT_TRUE(k.listen.TrennerGefunden) << t;
    }
    EXPECT_EQ(felder, QStringList({QStringLiteral("k"), QStringLiteral("Kilo"), QStringLiteral("10^3"),
                                   QStringLiteral("1e3"), QStringLiteral("»")}));
    EXPECT_EQ(k.listen.ZeilenRest, QString());
}

// Test: if the delimiter is missing, the call returns empty, sets TrennerGefunden to false and
// leaves ZeilenRest as it was, without a message. An empty delimiter is reported instead and
// leaves TrennerGefunden true.
TEST_F(Listentext, MissingOrEmptyDelimiter) {
    k.listen.ZeilenRest = QStringLiteral("ab");
    EXPECT_EQ(fNimmKopfAusZeilenRest(k, QStringLiteral(",")), QString());
    EXPECT_FALSE(k.listen.TrennerGefunden);
    EXPECT_EQ(k.listen.ZeilenRest, QStringLiteral("ab"));
    EXPECT_TRUE(dienste.Meldungen.isEmpty());

    EXPECT_EQ(fNimmKopfAusZeilenRest(k, QString()), QString());
    EXPECT_TRUE(k.listen.TrennerGefunden);
    EXPECT_EQ(k.listen.ZeilenRest, QStringLiteral("ab"));
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(QStringLiteral("Es fehlt ein MitDelimiter")));
}

// Test: a code's digit 1–6 and letter A–G give index (letter − A)·6 + (digit − 1); for example, 5G
// is 6·6 + 4 = 40. fnCombopos is the inverse over 0 to 41, and an empty code gives 0 without a
// message.
TEST_F(Listentext, PositionCodesRoundTrip) {
    const std::pair<const char*, int> fälle[] = {{"1A", 0}, {"6A", 5}, {"1B", 6}, {"1E", 24}, {"5G", 40}, {"6G", 41}};
    for (const auto& [code, index] : fälle) {
        EXPECT_EQ(fnCombo(k, QString::fromLatin1(code)), index) << code;
        EXPECT_EQ(fnCombopos(k, index), QString::fromLatin1(code));
    }
    for (int i = 0; i <= 41; ++i) EXPECT_EQ(fnCombo(k, fnCombopos(k, i)), i);
    EXPECT_EQ(fnCombo(k, QString()), 0);
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

TEST_F(Listentext, InvalidCodesAndIndexesAreAnnouncedAndNeverUsed) {
    // These are digit 7, letter H, a lower-case letter and a malformed code; each returns −1 and
    // leaves one message.
    for (const char* code : {"7A", "1H", "1a", "x"}) EXPECT_EQ(fnCombo(k, QString::fromLatin1(code)), -1) << code;
    // The four fnCombo calls leave messages 0 to 3, so these two out-of-range indexes give
    // messages 4 and 5, each with an empty code.
    EXPECT_EQ(fnCombopos(k, -1), QString());
    EXPECT_EQ(fnCombopos(k, 42), QString());
    ASSERT_EQ(dienste.Meldungen.size(), 6);
    EXPECT_EQ(dienste.Meldungen[0], QStringLiteral("fnCombo: ComboPos < 1A oder > 6G"));
    EXPECT_EQ(dienste.Meldungen[4], QStringLiteral("fnCombopos: Index negativ oder grösser 41"));

    // An item for an invalid code goes nowhere and counts nothing.
    ComboEintrag(k, QStringLiteral("x"), QStringLiteral("9Z"));
    // All 43 grid lists, indexes 0 to 42, must still be empty.
    for (int i = 0; i < 43; ++i) EXPECT_TRUE(Liste(i).isEmpty());
    EXPECT_EQ(k.listen.EintragZähler, 0);
}

// Test: a "Zeile n;" marker follows every fifth entry. 4 entries give 5 items, 5 give 7, 6 give 8,
// and 10 give 13 (head, 10 entries and 2 markers).
TEST_F(Listentext, MarkerAfterEveryFifthEntry) {
    struct Fall {
        int einträge;
        int items;
    };
    for (const Fall f : {Fall{4, 5}, Fall{5, 7}, Fall{6, 8}, Fall{10, 13}}) {
        // Each case clears list 24 first; ComboKopf then sets both the head item and the shown
        // text.
        gitter[24]->Clear();
        ComboKopf(k, QStringLiteral("1E"), QStringLiteral("1E Kopf"));
        for (int i = 1; i <= f.einträge; ++i) ComboEintrag(k, QStringLiteral("e") + QString::number(i), QStringLiteral("1E"));
        EXPECT_EQ(Liste(24).size(), f.items) << f.einträge;
        if (f.einträge >= 5) {
            EXPECT_EQ(Liste(24).at(6), QStringLiteral("Zeile 5;"));
        }
        EXPECT_EQ(gitter[24]->Text(), QStringLiteral("1E Kopf"));
    }
    // After the last case, with 10 entries, the final item is the second marker.
    EXPECT_EQ(Liste(24).last(), QStringLiteral("Zeile 10;"));
}

// Test: chr(58) in the entry is shown as ":" and the trailing bar is dropped. fKommasZuLeerzeichen
// turns each run of commas and blanks into one blank.
TEST_F(Listentext, ItemTextShowsColonAndLosesBars) {
    ComboEintrag(k, QStringLiteral("Durch Operator; chr(58) / ÷|"), QStringLiteral("1A"));
    EXPECT_EQ(Liste(0), QStringList{QStringLiteral("Durch Operator; : / ÷")});
    EXPECT_EQ(fKommasZuLeerzeichen(QStringLiteral("a,b,  c ,,d")), QStringLiteral("a b c d"));
}

}  // namespace
}  // namespace velkor
