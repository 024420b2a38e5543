// Table and model files of the definition folder in the catalogue grid.
#include "catalogue/definitionsdateien.h"
#include "catalogue/kataloglader.h"
#include "catalogue/tabellenundmodelle.h"

#include "katalogtestkern.h"

#include <QFile>

namespace velkor {
namespace {

using Definitionsdateien = KatalogTest;

// List numbers in the catalogue grid are 6 times the letter's position (A is 0) plus the column
// minus 1: 1E is 4*6+0 = 24, 6A is 0*6+5 = 5, 6B is 1*6+5 = 11.
constexpr int k1E = 24;
constexpr int k6A = 5;
constexpr int k6B = 11;

// Only a line that begins with "[__" is a numbered head. "12[__C" has text in front of it, so it
// gets no number and the next head, D, is 3. Each "]§: " end line takes the number of the head it
// closes.
TEST_F(Definitionsdateien, ModelHeadsAreNumberedInOrder) {
    Datei(QStringLiteral("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt"),
          {QStringLiteral("[__A"), QStringLiteral("x"), QStringLiteral("]§: [__A"), QStringLiteral("[__B"),
           QStringLiteral("12[__C"), QStringLiteral("[__D"), QStringLiteral("]§: [__D")});
    LadeKataloge(k);
    // The title item gets a leading blank and a full stop. The expected list also holds a "Zeile
    // 5;" item at the place shown, for the file's fifth line.
    EXPECT_EQ(Liste(k6A), QStringList({QStringLiteral(" 6A  Neuere Modelle, chronologisch."), QStringLiteral("1[__A"),
                                       QStringLiteral("x"), QStringLiteral("]§: 1 [__A"), QStringLiteral("2[__B"),
                                       QStringLiteral("[__C"), QStringLiteral("Zeile 5;"), QStringLiteral("3[__D"),
                                       QStringLiteral("]§: 3 [__D")}));
    // Modellnummer keeps the last number handed out, so the next new model can continue from it.
    EXPECT_EQ(k.dateien.Modellnummer, QStringLiteral("3"));
    // The search text joins the title and the items with "|", with three backslashes after the
    // code, and it leaves out the "Zeile 5;" item.
    EXPECT_TRUE(k.listen.Suchtext.endsWith(QStringLiteral("6A\\\\\\ Neuere Modelle, chronologisch.|1[__A|x|]§: 1 [__A|2[__B|"
                                                   "[__C|3[__D|]§: 3 [__D|")));
    EXPECT_EQ(k.dateien.GesammelteModelle, k.listen.FormelnListe);
}

// "chr(58)" is replaced as the expected items show. A run of three backslashes is dropped, while a
// single backslash stays, in heads and end lines alike.
TEST_F(Definitionsdateien, ModelHeadsAndEndsWithBracketsOrBackslashes) {
    Datei(QStringLiteral("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt"),
          {QStringLiteral("[__Zeit chr(58) Uhr"), QStringLiteral("]§: [__Zeit chr(58) Uhr"),
           QStringLiteral("[__Pfad a\\\\\\b\\c"), QStringLiteral("]§: Pfad a\\\\\\b\\c")});
    LadeKataloge(k);
    EXPECT_EQ(Liste(k6A), QStringList({QStringLiteral(" 6A  Neuere Modelle, chronologisch."),
                                       QStringLiteral("1[__Zeit : Uhr"), QStringLiteral("]§: 1 [__Zeit : Uhr"),
                                       QStringLiteral("2[__Pfad ab\\c"), QStringLiteral("]§: 2 Pfad ab\\c")}));
}

// With no file at all, loading creates an empty 6A file, so its list holds only the title.
TEST_F(Definitionsdateien, MissingModelFile6AIsCreatedEmpty) {
    LadeKataloge(k);
    EXPECT_TRUE(QFileInfo::exists(fPfad(ordner.path(), QStringLiteral("Definitionen/Modelle/") + fModelldatei6A())));
    EXPECT_EQ(Liste(k6A), QStringList{QStringLiteral(" 6A  Neuere Modelle, chronologisch.")});
    // Lists 24 to 40 run through rows E, F and G. Numbers with remainder 5 are column 6 (29 is 6E,
    // 35 is 6F) and are left out of the check.
    for (int i = 24; i <= 40; ++i) {
        if (i % 6 == 5) continue;   // 6E and 6F
        EXPECT_TRUE(Liste(i).isEmpty()) << i;
    }
}

// A "|" splits one file line into two items. An empty line stays as an empty item. The end marker
// comes out with two blanks after "]§:".
TEST_F(Definitionsdateien, TableFileItemsAndMarkers) {
    Datei(QStringLiteral("Definitionen/Kennwerte/1E Dichte.txt"),
          {QStringLiteral("Wasser; 1 kg/L"), QString(), QStringLiteral("a|b"), QStringLiteral("x\\\\\\y"),
           QStringLiteral("]§: z"), QStringLiteral("Ende")});
    LadeKataloge(k);
    EXPECT_EQ(Liste(k1E), QStringList({QStringLiteral("1E  Dichte."), QStringLiteral("Wasser; 1 kg/L"), QString(),
                                       QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("xy"),
                                       QStringLiteral("Zeile 5;"), QStringLiteral("]§:  z"), QStringLiteral("Ende")}));
    // The grid cell of the list shows its title item.
    EXPECT_EQ(gitter[k1E]->Text(), QStringLiteral("1E  Dichte."));
}

// The same markers far into a long line.
TEST_F(Definitionsdateien, MarkersFarIntoLongLines) {
    // The same three rewrites apply after a long run of plain text, not only near the start of a
    // line.
    Datei(QStringLiteral("Definitionen/Kennwerte/1E Dichte.txt"),
          {QStringLiteral("Ein Eintrag mit langem Anfang|und sein Rest"),
           QStringLiteral("Ein Eintrag mit langem Anfang x\\\\\\y"),
           QStringLiteral("Ein Eintrag mit langem Anfang chr(58) Ende")});
    LadeKataloge(k);
    EXPECT_EQ(Liste(k1E), QStringList({QStringLiteral("1E  Dichte."), QStringLiteral("Ein Eintrag mit langem Anfang"),
                                       QStringLiteral("und sein Rest"), QStringLiteral("Ein Eintrag mit langem Anfang xy"),
                                       QStringLiteral("Ein Eintrag mit langem Anfang : Ende")}));
}

TEST_F(Definitionsdateien, WhichFileACodeUses) {
    // Tables: the one listed last; models: the longest name, the first of equal length.
    Datei(QStringLiteral("Definitionen/Kennwerte/1E Dichte.txt"), {QStringLiteral("alt")});
    // Both names match "1E" once case is ignored, so only the sort order decides between them.
    Datei(QStringLiteral("Definitionen/Kennwerte/1e Dichte neu.txt"), {QStringLiteral("neu")});
    // A name with no title after the code is never chosen. The same holds for a column 7, which
    // the grid does not have.
    Datei(QStringLiteral("Definitionen/Kennwerte/2F.txt"), {QStringLiteral("zu kurz")});
    Datei(QStringLiteral("Definitionen/Kennwerte/7E Falsch.txt"), {QStringLiteral("keine Spalte 7")});
    Datei(QStringLiteral("Definitionen/Modelle/6B Garten und Haus.txt"), {QStringLiteral("[__lang")});
    Datei(QStringLiteral("Definitionen/Modelle/6b Garten.txt"), {QStringLiteral("[__kurz")});
    Datei(QStringLiteral("Definitionen/Modelle/6C abc.txt"), {QStringLiteral("[__erster")});
    Datei(QStringLiteral("Definitionen/Modelle/6C xyz.txt"), {QStringLiteral("[__zweiter")});
    // Called once with an empty code before the lookups by code; its result is not checked.
    fDefinitionsDatei(k, QString());
    // Sorted without regard to case, "1e Dichte neu.txt" comes before "1E Dichte.txt".
    EXPECT_EQ(fDefinitionsDatei(k, QStringLiteral("1E")), QStringLiteral("1E Dichte.txt"));
    EXPECT_EQ(fDefinitionsDatei(k, QStringLiteral("2F")), QString());
    EXPECT_EQ(fDefinitionsDatei(k, QStringLiteral("6B")), QStringLiteral("6B Garten und Haus.txt"));
    EXPECT_EQ(fDefinitionsDatei(k, QStringLiteral("6C")), QStringLiteral("6C abc.txt"));
    // No 6A file was written here, so the lookup for 6A finds nothing.
    EXPECT_EQ(fDefinitionsDatei(k, QStringLiteral("6A")), QString());

    // The read text is the title, with three backslashes after the code, followed by each item
    // closed with "|". A model head is numbered as it is read.
    EXPECT_EQ(fLiesDefinitionsDatei(k, QStringLiteral("1E")), QStringLiteral("1E\\\\\\ Dichte.|alt|"));
    EXPECT_EQ(fLiesDefinitionsDatei(k, QStringLiteral("6C")), QStringLiteral("6C\\\\\\ abc.|1[__erster|"));
    EXPECT_EQ(fLiesDefinitionsDatei(k, QStringLiteral("2F")), QString());

    // Loading the tables and the formulas uses the same choice: "alt" for 1E and the longer name
    // for 6B.
    LadeTabellen(k);
    LadeFormeln(k);
    EXPECT_EQ(Liste(k1E), QStringList({QStringLiteral("1E  Dichte."), QStringLiteral("alt")}));
    EXPECT_EQ(Liste(k6B), QStringList({QStringLiteral(" 6B  Garten und Haus."), QStringLiteral("1[__lang")}));
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

TEST_F(Definitionsdateien, ModelFilesInUtf8AndWindows1252ReadAlike) {
    // The same models, one file saved by another editor in UTF-8 (with and without
    // its byte-order mark), one in the program's own code page.
    const QStringList modelle{QStringLiteral("[__Kreis-Fläche./2026_12_14."), QStringLiteral("^1) Maße in µm"),
                              QStringLiteral("§00) r = 2 m"), QStringLiteral("§01) A = <pi>*§0^2"),
                              QStringLiteral("]§: Kreis-Fläche./2026_12_14.")};
    // CRLF line ends, including one after the last line. The same bytes go into 6B and, behind the
    // byte-order mark, into 6D.
    const QByteArray utf8 = modelle.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    auto schreibe = [&](const QString& name, const QByteArray& bytes) {
        QFile f(fPfad(ordner.path(), QStringLiteral("Definitionen/Modelle/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    schreibe(QStringLiteral("6B Modelle.txt"), utf8);
    schreibe(QStringLiteral("6C Modelle.txt"), fAlsAnsi(modelle.join(QStringLiteral("\r\n"))) + "\r\n");
    schreibe(QStringLiteral("6D Modelle.txt"), "\xEF\xBB\xBF" + utf8);
    LadeKataloge(k);
    // k6B + 6 and k6B + 12 are the 6C and 6D lists.
    for (int liste : {k6B, k6B + 6, k6B + 12}) {
        const QStringList items = Liste(liste);
        // Seven items: the title, the five lines and the "Zeile 5;" item.
        ASSERT_EQ(items.size(), 7) << liste;
        EXPECT_EQ(items.mid(1), (QStringList{QStringLiteral("1[__Kreis-Fläche./2026_12_14."),
                                             QStringLiteral("^1) Maße in µm"), QStringLiteral("§00) r = 2 m"),
                                             QStringLiteral("§01) A = <pi>*§0^2"),
                                             QStringLiteral("]§: 1 Kreis-Fläche./2026_12_14."), QStringLiteral("Zeile 5;")}))
            << liste;
    }
}

// The heads counted in a model file's bytes are the heads its reading numbers, whatever
// stands in front of them, in either encoding and with any line end.
TEST_F(Definitionsdateien, CountedHeadsAreTheNumberedOnes) {
    // Heads with text in front, backslashes, bars, a lone "[", each kind of line end, a byte-order
    // mark and bytes that are not valid UTF-8 all go through both counts.
    const char* fälle[] = {
        "",
        "[__A\r\n]§: A\r\n[__B\r\n",
        "[__A\n[__B\r[__C",
        " [__eingerückt\r\nx[__davor\r\n12[__C\r\n[_\r\n[\r\n",
        "\\\\\\[__Rückstriche\r\n\\\\\\\\[__vier\r\n\\[__einer\r\n|[__Strich\r\n||[__zwei\r\n",
        "]§: [__Ende\r\n][__Klammer\r\n[__a|[__b\r\n",
        "\xEF\xBB\xBF[__Marke\r\n",
        "[__Maße µ\r\n[__\xC3\xA4\r\n\xFF[__\r\n",
    };
    // Each case overwrites the same 6A file, so only its bytes are read.
    for (const char* f : fälle) {
        const QByteArray bytes(f);
        QFile datei(fPfad(ordner.path(), QStringLiteral("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(bytes);
        datei.close();
        fLiesDefinitionsDatei(k, QStringLiteral("6A"));
        // An empty Modellnummer means no head was numbered, which is a count of 0.
        EXPECT_EQ(QString::number(fAnzahlModellköpfe(bytes)), k.dateien.Modellnummer.isEmpty() ? QStringLiteral("0") : k.dateien.Modellnummer)
            << bytes.toStdString();
    }
}

TEST_F(Definitionsdateien, NextModelNumber) {
    // Blanks around the number are ignored and leading zeros vanish. The 20-digit case carries
    // past the range of a 64-bit integer.
    const std::pair<const char*, const char*> fälle[] = {
        {"", "1"}, {"7", "8"}, {" 9 ", "10"}, {"099", "100"}, {"99999999999999999999", "100000000000000000000"}};
    for (const auto& [n, folge] : fälle) {
        EXPECT_EQ(fFolgeModell(k, QString::fromLatin1(n)), QString::fromLatin1(folge)) << n;
        // The result is also kept as the current model number.
        EXPECT_EQ(k.dateien.Modellnummer, QString::fromLatin1(folge));
    }
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
    // A number with a letter gives an empty result and exactly one message.
    EXPECT_EQ(fFolgeModell(k, QStringLiteral("1a")), QString());
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(QStringLiteral("Modellnummer ungültig")));
}

}  // namespace
}  // namespace velkor
