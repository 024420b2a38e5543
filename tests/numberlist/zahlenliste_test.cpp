/*
 * Tests the number-list analysis started from a typed list: malformed input, parsed values,
 * sorting, the 100-number limit, the report file's bytes and name, and the questions asked along
 * the way. Each test works through the ZahlenTest fixture. It calls velka->Zahlenanalyse and then
 * checks what dienste recorded: messages, clipboard text and started programs. It also checks
 * which report files appear in ordner. Yes/no questions take their answers in order from
 * dienste.FrageAntworten, so a test queues one answer per expected question before the analysis
 * runs.
 */
#include "zahlenhilfe.h"
#include <ostream>

namespace velkor {
namespace {

// One malformed list and the single message its analysis must report.
struct Syntaxfehler {
    const char* liste;
    const char* meldung;
};
// Lets gtest name a failing case by its list text.
void PrintTo(const Syntaxfehler& f, std::ostream* os) { *os << f.liste; }


class ListensyntaxTest : public ZahlenTest, public ::testing::WithParamInterface<Syntaxfehler> {};

TEST_P(ListensyntaxTest, MeldetUndSchreibtNichts) {
    const Syntaxfehler& f = GetParam();
    velka->Zahlenanalyse(QString::fromUtf8(f.liste));
    // ASSERT stops the test before Meldungen[0] is read from an empty list.
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_EQ(dienste.Meldungen[0], QString::fromUtf8(f.meldung));
    // A rejected list must leave no report file and start no viewer.
    EXPECT_TRUE(Berichtdateien().isEmpty());
    EXPECT_TRUE(dienste.Starts.isEmpty());
}

// An empty list and a trailing comma both quote an empty rest «». Otherwise the message quotes the
// rest of the input from the first character that is not a digit, so a tab is not a separator.
// "4e38" is rejected as out of range, while "2E3" parses.
INSTANTIATE_TEST_SUITE_P(Fehler, ListensyntaxTest,
                         ::testing::Values(Syntaxfehler{"", "Statt «» Ziffer erwartet"},
                                           Syntaxfehler{"1,2,", "Statt «» Ziffer erwartet"},
                                           Syntaxfehler{".5", "Statt «.5» Ziffer erwartet"},
                                           Syntaxfehler{"-", "Ziffer erwartet"},
                                           Syntaxfehler{"1,+x", "Ziffer erwartet"},
                                           Syntaxfehler{"2e", "Nach e Ziffer erwartet"},
                                           Syntaxfehler{"2e+", "Nach e Ziffer erwartet"},
                                           Syntaxfehler{"1x", "Statt «x» Ziffer erwartet"},
                                           Syntaxfehler{"1\t2", "Statt «\t2» Ziffer erwartet"},
                                           Syntaxfehler{"1,4e38", "Zahl «4e38» ausserhalb des Zahlenbereichs"}));

// A valid list, the values it must parse to, and the report filename built from it.
struct Liste {
    const char* eingabe;
    std::vector<double> werte;
    const char* datei;
};
void PrintTo(const Liste& l, std::ostream* os) { *os << l.eingabe; }


class ListenlesenTest : public ZahlenTest, public ::testing::WithParamInterface<Liste> {};

TEST_P(ListenlesenTest, WerteUndDateiname) {
    const Liste& l = GetParam();
    velka->Zahlenanalyse(QString::fromUtf8(l.eingabe));
    EXPECT_TRUE(dienste.Meldungen.filter(QStringLiteral("erwartet")).isEmpty());
    // Slot 0 holds the count and the values follow from slot 1, so "3 * 4" gives {2, 3, 4}.
    ASSERT_EQ(velka->zahlen.ZahlenlisteWerte[0], static_cast<double>(l.werte.size()));
    for (size_t i = 0; i < l.werte.size(); ++i) EXPECT_EQ(velka->zahlen.ZahlenlisteWerte[i + 1], l.werte[i]) << i;
    EXPECT_EQ(fZahlenberichtName(velka->zahlen.Zahlenliste), QString::fromUtf8(l.datei));
}

// Spaces vanish from both the values and the name ("1 000" becomes 1000), and '/' is written as
// ',' in the name. A trailing dot stays, giving "Zahlen 5..txt".
INSTANTIATE_TEST_SUITE_P(
    Listen, ListenlesenTest,
    ::testing::Values(Liste{"1 000;2/3*4", {1000, 2, 3, 4}, "Zahlen 1000;2,3,4.txt"},
                      Liste{"3 * 4", {3, 4}, "Zahlen 3×4.txt"},
                      Liste{"1 * 2 / 3", {1, 2, 3}, "Zahlen 1×2,3.txt"},
                      Liste{"2E3", {2000}, "Zahlen 2E3.txt"},
                      Liste{"5.", {5}, "Zahlen 5..txt"},
                      Liste{"-1.5e-1, +2", {-0.15, 2}, "Zahlen -1.5e-1,+2.txt"},
                      // Every digit typed counts: the values are not cut to seven digits.
                      Liste{"100.01,10000.1,123456789", {100.01, 10000.1, 123456789}, "Zahlen 100.01,10000.1,123456789.txt"}));

TEST_F(ZahlenTest, SortiertAufsteigendUndMerktNullen) {
    velka->Zahlenanalyse(QStringLiteral("3,-1,2,-1"));
    const auto& S = velka->zahlen.ZahlenlisteSortiert;
    // The sorted list also starts with the count, and duplicates stay: "3,-1,2,-1" gives {4, -1,
    // -1, 2, 3}.
    EXPECT_EQ((std::vector<double>{S[0], S[1], S[2], S[3], S[4]}), (std::vector<double>{4, -1, -1, 2, 3}));
    // KeineNullInListe stays true only while no value is 0.
    EXPECT_TRUE(velka->zahlen.KeineNullInListe);
    velka->Zahlenanalyse(QStringLiteral("3,0"));
    EXPECT_FALSE(velka->zahlen.KeineNullInListe);
    // With a count of 2, slot 3 lies past the new list; it must read 0, not the old 2.
    EXPECT_EQ(velka->zahlen.ZahlenlisteSortiert[3], 0.0);   // the earlier, longer list is gone
}

TEST_F(ZahlenTest, MehrAlsHundertZahlenWerdenAbgelehnt) {
    QStringList zahlen;
    // 101 numbers, one over the limit that the message names.
    for (int i = 1; i <= 101; ++i) zahlen << QString::number(i);
    velka->Zahlenanalyse(zahlen.join(QLatin1Char(',')));
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(QStringLiteral("100")));
    EXPECT_TRUE(Berichtdateien().isEmpty());
}

TEST_F(ZahlenTest, BerichtdateiAnsiMitCrLf) {
    // Combo[42] is the search line, whose text must reach the clipboard.
    velka->Combo[42]->SetText(QStringLiteral("?=3 * 4"));
    // The single queued answer is yes to the save question, so the file stays.
    dienste.FrageAntworten = {true};
    velka->Zahlenanalyse(QStringLiteral("3 * 4"));

    const QString name = QStringLiteral("Zahlen 3×4.txt");
    ASSERT_EQ(Berichtdateien(), QStringList{name});
    const QByteArray bytes = Bytes(name);
    // '×' is written as byte 0xD7, the Windows-1252 code, not as UTF-8.
    EXPECT_TRUE(bytes.startsWith("Zahlenliste\r\n3 \xD7 4\r\n"));
    EXPECT_TRUE(bytes.endsWith("ENDE 14.12.2026 10:30:00\r\n"));
    EXPECT_TRUE(bytes.contains("\xAF\xAF\xAF"));   // underlines in the code page
    EXPECT_FALSE(bytes.contains("\r\n\r\n\r\n"));   // never more than one empty line
    // Every LF must belong to a CR LF.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));

    // The typed line goes to the clipboard; the viewer gets the path as one argument.
    EXPECT_EQ(dienste.Zwischenablage, QStringLiteral("?=3 * 4"));
    ASSERT_EQ(dienste.Starts.size(), 1);
    EXPECT_EQ(dienste.Starts[0].programm, QStringLiteral("betrachter"));
    EXPECT_EQ(dienste.Starts[0].argumente, QStringList{fPfad(ordner.path(), name)});
    // The save question is the last message, asked after the viewer started.
    EXPECT_EQ(dienste.Meldungen.last(), QStringLiteral("Datei «") + name + QStringLiteral("» speichern?"));
}

TEST_F(ZahlenTest, NeinLöschtDenBericht) {
    // No deletes the report, even though the viewer was already started once.
    dienste.FrageAntworten = {false};
    velka->Zahlenanalyse(QStringLiteral("1,2"));
    EXPECT_EQ(dienste.Starts.size(), 1);
    EXPECT_TRUE(Berichtdateien().isEmpty());
}

TEST_F(ZahlenTest, OhneEinstellungStartetEinBetrachter) {
    // With no viewer set, some program is still started, with the report path as its last
    // argument.
    velka->zahlen.Zahlenbetrachter.clear();
    dienste.FrageAntworten = {false};
    velka->Zahlenanalyse(QStringLiteral("1"));
    ASSERT_EQ(dienste.Starts.size(), 1);
    EXPECT_FALSE(dienste.Starts[0].programm.isEmpty());
    EXPECT_EQ(dienste.Starts[0].argumente.last(), fPfad(ordner.path(), QStringLiteral("Zahlen 1.txt")));
}

TEST_F(ZahlenTest, DateinameBleibtImOrdnerUndKurz) {
    // '/', '\' and ':' become '_', so the name cannot reach another folder.
    EXPECT_EQ(fZahlenberichtName(QStringLiteral("../a/b\\c:d")), QStringLiteral("Zahlen .._a_b_c_d.txt"));
    // 120 digits are cut to 93: "Zahlen " (7) + 93 + ".txt" (4) = 104 characters.
    const QString lang = fZahlenberichtName(QString(120, QLatin1Char('1')));
    EXPECT_EQ(lang.size(), 104);
    EXPECT_EQ(lang, QStringLiteral("Zahlen ") + QString(93, QLatin1Char('1')) + QStringLiteral(".txt"));
}

TEST_F(ZahlenTest, EinzelneZahl) {
    const QString b = Bericht(QStringLiteral("7"));
    // A single number counts as a 1×1 matrix; no point pairs, scalar product or roots are
    // reported.
    EXPECT_TRUE(b.contains(QStringLiteral("1×1-DETERMINANTE DER ZAHLENLISTE = 7")));
    EXPECT_FALSE(b.contains(QStringLiteral("KOORDINATENPAAR")));
    EXPECT_FALSE(b.contains(QStringLiteral("SKALARPRODUKT")));
    EXPECT_FALSE(b.contains(QStringLiteral("WURZELN")));
}

TEST_F(ZahlenTest, SechsZahlenAlsPunktpaareUndVektoren) {
    // Six numbers pair into three points; 6 is not a square number, so no determinant is reported.
    const QString b = Bericht(QStringLiteral("1,2,3,4,5,7"));
    EXPECT_TRUE(b.contains(QStringLiteral("\r\n3 Punkte, 6 Koordinaten (X1, Y1),, (X3, Y3)\r\n(1, 2), (3, 4), (5, 7).\r\n")));
    EXPECT_TRUE(b.contains(QStringLiteral("SKALARPRODUKT")));
    EXPECT_FALSE(b.contains(QStringLiteral("DETERMINANTE")));
}

TEST_F(ZahlenTest, GrosseDeterminanteNurNachZustimmung) {
    QStringList zahlen;
    // The 36 values i % 7 + i / 5 fill a 6×6 matrix.
    for (int i = 1; i <= 36; ++i) zahlen << QString::number(i % 7 + i / 5);
    const QString liste = zahlen.join(QLatin1Char(','));
    // The first answer refuses the long computation, and the second is for the save question. The
    // cost shown is (6!)^2 = 720^2 = 518'400.
    dienste.FrageAntworten = {false, true};
    velka->Zahlenanalyse(liste);
    ASSERT_GE(dienste.Meldungen.size(), 1);
    EXPECT_EQ(dienste.Meldungen[0],
              QStringLiteral("Rechenzeit für (6!)^2 = 518'400 Unterdeterminanten abwarten?"));
    const QString ohne = Datei(fZahlenberichtName(velka->zahlen.Zahlenliste));
    EXPECT_FALSE(ohne.contains(QStringLiteral("DETERMINANTE")));
    EXPECT_FALSE(ohne.contains(QStringLiteral("ADJUNGIERTE")));

    // Agreeing this time adds the determinant and the adjugate sections.
    dienste.FrageAntworten = {true, true};
    velka->Zahlenanalyse(liste);
    const QString mit = Datei(fZahlenberichtName(velka->zahlen.Zahlenliste));
    EXPECT_TRUE(mit.contains(QStringLiteral("6×6-DETERMINANTE DER ZAHLENLISTE")));
    EXPECT_TRUE(mit.contains(QStringLiteral("ADJUNGIERTE MATRIX")));
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

TEST_F(ZahlenTest, EnterInDerSuchzeile) {
    Kombifeld& such = *velka->Combo[42];
    such.SetText(QStringLiteral("?=1, 2, 3"));
    dienste.FrageAntworten = {true};
    // Enter on a line starting with "?=" runs the analysis, and the spaces vanish from the
    // filename.
    such.LöseKeyDownAus(TasteEnter, 0);
    EXPECT_EQ(Berichtdateien(), QStringList{QStringLiteral("Zahlen 1,2,3.txt")});
    EXPECT_EQ(dienste.Zwischenablage, QStringLiteral("?=1, 2, 3"));
}

TEST_F(FensterTest, GrundausgabeOhneZahlenanalyse) {
    // The base edition is the only one tested without a number analysis.
    Starte(Ausgabe{Edition::Basis, Layout::Normal});
    RüsteZahlenanalyseAus(*velka);   // even when handed one, the base edition searches instead
    velka->Combo[42]->SetText(QStringLiteral("?=1,2"));
    velka->Combo[42]->LöseKeyDownAus(TasteEnter, 0);
    // The base edition writes no number report.
    EXPECT_TRUE(fDateienIn(ordner.path(), QStringLiteral("Zahlen*.txt")).isEmpty());
}

}  // namespace
}  // namespace velkor
