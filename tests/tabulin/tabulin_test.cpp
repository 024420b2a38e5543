// Tabulin: numbering and unnumbering the models of a model file, and the model table.
#include "companions/tabulin/tabulin.h"
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

#include "testhilfe/textdruck.h"

namespace velkor {
namespace {

// In these cases the number between the sign and the closing mark is padded to one digit more than
// the second argument: "§3," with 1 gives "§03," and ".5)" with 2 gives ".005)". Longer numbers
// such as ".1234)" stay, surrounding blanks are dropped, and a label with no number ("A)") yields
// an empty string.
TEST(TabulinNummerFormat, PadsTheMiddle) {
    EXPECT_EQ(fNummerFormat(QStringLiteral("§3,"), 1), QStringLiteral("§03,"));
    EXPECT_EQ(fNummerFormat(QStringLiteral(" §12) "), 1), QStringLiteral("§12)"));
    EXPECT_EQ(fNummerFormat(QStringLiteral(".5)"), 2), QStringLiteral(".005)"));
    EXPECT_EQ(fNummerFormat(QStringLiteral(".1234)"), 2), QStringLiteral(".1234)"));
    EXPECT_EQ(fNummerFormat(QStringLiteral("A)"), 1), QString());
}

// Each test gets its own temporary folder holding Definitionen/Modelle, with a Tabulin built on
// it, so files written by one test never reach another.
class TabulinTest : public ::testing::Test {
protected:
    TabulinTest() : t(dienste, ordner.path()) {
        QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Modelle"));
    }
    // Every file a test writes or reads lies in the models folder below the temporary folder,
    // where the tests expect Tabulin to find its sources and write its outputs.
    QString Pfad(const QString& name) const { return fPfad(ordner.path(), QStringLiteral("Definitionen/Modelle/") + name); }
    void Datei(const QString& name, const QStringList& zeilen) { ASSERT_TRUE(SchreibeTextdatei(Pfad(name), zeilen)); }
    // A missing or unreadable file reads as the single line "<fehlt>", so a comparison with an
    // expected list fails visibly instead of matching an empty list.
    QStringList Inhalt(const QString& name) const {
        const auto z = LiesTextdatei(Pfad(name));
        return z ? *z : QStringList{QStringLiteral("<fehlt>")};
    }
    // Choosing an entry is what starts a run for the ticked box. A name that is not listed gives
    // indexOf -1, which sets the list index to -1.
    void Wähle(const QString& datei) { t.Combo.SetListIndex(static_cast<int>(t.Combo.Items().indexOf(datei))); }

    const QString Quelle = QStringLiteral("6b Sammlung.txt");
    // The second model carries an old number (2.017) that is replaced, its closing line "]§ : 2
    // 2.017)Kategorie Modell" comes out as "]§: Kategorie Modell", "^12)" already has two digits,
    // and "A) kurz" is no § label and stays unchanged.
    const QStringList Modelle = {
        "Vorspann", "", "[__Pendel/2026_01_05.", "^3, Notiz", "  §0) L = 2 m", "§3, T = 2*<pi>",
        "]§: Pendel/2026_01_05.", "", "[__2.017)Kategorie Modell", "^12) bleibt", "§1) a = 1", "A) kurz",
        "]§ : 2 2.017)Kategorie Modell"};

    // Declared before t, ordner and dienste are built first, which the initializer of t needs
    // because it uses both.
    QTemporaryDir ordner;
    SkriptDienste dienste;
    Tabulin t;
};

// Of these names only 6A, 6b and 6I.TXT are listed: 6J, 7A and the .csv file are not, and the
// extension is matched regardless of case.
TEST_F(TabulinTest, ListsModelFilesAndShowsTheListForExactlyOneBox) {
    for (const char* name : {"6A Neuere Modelle, chronologisch.txt", "6b Sammlung.txt", "6J Fremd.txt", "7A Tabelle.txt",
                             "6C Modelle.csv", "6I Letzte.TXT"})
        Datei(QString::fromUtf8(name), {});
    // Form_Load fills the list from the folder, so the files must exist before it runs.
    t.Form_Load();
    EXPECT_EQ(t.Combo.Items(), (QStringList{"MODELLDATEI", "6A Neuere Modelle, chronologisch.txt", "6b Sammlung.txt",
                                            "6I Letzte.TXT"}));
    EXPECT_FALSE(t.Combo.Visible());
    t.Check[0]->SetValue(1);
    EXPECT_TRUE(t.Combo.Visible());
    t.Check[1]->SetValue(1);
    EXPECT_FALSE(t.Combo.Visible());
    t.Check[0]->SetValue(0);
    EXPECT_TRUE(t.Combo.Visible());
}

// Each table row holds a model's lines, each followed by ";", with the head split into its number
// plus "#" and its title. The blank line after a model belongs to it, which is why the first row
// ends in ";;".
TEST_F(TabulinTest, NumberingRenumbersHeadsAndAppendsTheTable) {
    Datei(Quelle, Modelle);
    t.Form_Load();
    t.Check[0]->SetValue(1);
    Wähle(Quelle);
    const QStringList nummeriert = {
        "Vorspann", "", "[__2.001)Pendel/2026_01_05.", "^03) Notiz", "§00) L = 2 m", "§03) T = 2*<pi>",
        "]§: Pendel/2026_01_05.", "", "[__2.002)Kategorie Modell", "^12) bleibt", "§01) a = 1", "A) kurz",
        "]§: Kategorie Modell"};
    EXPECT_EQ(Inhalt(QStringLiteral("NummerierteModelle.txt")), nummeriert);
    EXPECT_EQ(Inhalt(QStringLiteral("ModellTabelle.csv")),
              (QStringList{"Vorspann;;",
                           "[__2.001)#;Pendel/2026_01_05.;^03) Notiz;§00) L = 2 m;§03) T = 2*<pi>;]§: Pendel/2026_01_05.;;",
                           "[__2.002)#;Kategorie Modell;^12) bleibt;§01) a = 1;A) kurz;]§: Kategorie Modell;"}));
    EXPECT_EQ(t.Label1.Caption(),
              QStringLiteral("Die nummerierten Modelle der Datei '6b Sammlung.txt' sind der Datei im Pfad "
                             "'Definitionen/Modelle/NummerierteModelle.txt' angefügt.\r\n\r\n"
                             "Die Datei 'ModellTabelle.csv' ist um die nummerierten Modelle erweitert."));
    // After a run the box is unticked and the list hidden and cleared, so the next run needs a new
    // tick and a new choice.
    EXPECT_EQ(t.Check[0]->Value(), 0);
    EXPECT_FALSE(t.Combo.Visible());
    EXPECT_EQ(t.Combo.ListIndex(), -1);
    EXPECT_EQ(Inhalt(Quelle), Modelle);   // the source stays as it was

    // A second run appends again, numbers starting at 001 once more.
    t.Check[0]->SetValue(1);
    Wähle(Quelle);
    EXPECT_EQ(Inhalt(QStringLiteral("NummerierteModelle.txt")), nummeriert + nummeriert);
    // Each run appends a preamble row and two model rows, so two runs give 3 + 3 = 6 rows.
    EXPECT_EQ(Inhalt(QStringLiteral("ModellTabelle.csv")).size(), 6);
}

// The result text names the file it appended to by its path within the program's folder,
// written as the desktop writes paths: the path it shows leads to that file.
TEST_F(TabulinTest, ResultTextNamesTheOutputByItsPath) {
    Datei(Quelle, Modelle);
    t.Form_Load();
    for (const auto& [kästchen, ausgabe] : {std::pair{0, "NummerierteModelle.txt"}, std::pair{1, "UnnummerierteModelle.txt"}}) {
        SCOPED_TRACE(ausgabe);
        t.Check[kästchen]->SetValue(1);
        Wähle(Quelle);
        const QString text = t.Label1.Caption();
        const QString vor = QStringLiteral("' sind der Datei im Pfad '"), nach = QStringLiteral("' angefügt.");
        // When the marker is missing, indexOf returns -1 and anfang becomes vor.size() - 1, which
        // the assertion catches before mid is called.
        const qsizetype anfang = text.indexOf(vor) + vor.size();
        ASSERT_GE(anfang, vor.size()) << text.toStdString();
        const QString pfad = text.mid(anfang, text.indexOf(nach) - anfang);
        EXPECT_EQ(pfad, QStringLiteral("Definitionen/Modelle/") + QString::fromUtf8(ausgabe));
        EXPECT_FALSE(text.contains(QLatin1Char('\\'))) << text.toStdString();
        EXPECT_TRUE(QFile::exists(QDir(ordner.path()).filePath(pfad))) << pfad.toStdString();
    }
}

// Unnumbering strips the number from heads and closing lines, keeps the line count, and writes no
// table.
TEST_F(TabulinTest, RemovingNumbersLeavesBareHeads) {
    Datei(Quelle, Modelle);
    t.Form_Load();
    t.Check[1]->SetValue(1);
    Wähle(Quelle);
    const QStringList aus = Inhalt(QStringLiteral("UnnummerierteModelle.txt"));
    ASSERT_EQ(aus.size(), Modelle.size());
    EXPECT_EQ(aus[2], QStringLiteral("[__Pendel/2026_01_05."));
    EXPECT_EQ(aus[8], QStringLiteral("[__Kategorie Modell"));
    EXPECT_EQ(aus[12], QStringLiteral("]§: Kategorie Modell"));
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("ModellTabelle.csv"))));
    EXPECT_TRUE(t.Label1.Caption().startsWith(QStringLiteral("Die entnummerierten Modelle der Datei '6b Sammlung.txt'")));
    EXPECT_EQ(t.Check[1]->Value(), 0);
}

// A ";" in a model (a title saved by an older program, a formula) no longer ends the
// run: every later model is numbered, the table gets every row with "¸" in place of
// the ";", and the result text names the models concerned.
TEST_F(TabulinTest, SemicolonIsReportedAndTheRunGoesOn) {
    // The numbered file keeps every ";". Only the table, where ";" separates the fields, shows "¸"
    // in its place. The result text lists the preamble as "vor dem ersten Modell" and the first
    // model by its number and title, and leaves out "Zwei", which has no ";".
    Datei(Quelle, {"Vorspann; alt", "", "[__Eins; Teil", "§0) a = 1", "§2) c = 3;4", "]§: Eins; Teil", "",
                   "[__Zwei", "§1) b = 2", "]§: Zwei"});
    t.Form_Load();
    t.Check[0]->SetValue(1);
    Wähle(Quelle);
    EXPECT_EQ(Inhalt(QStringLiteral("NummerierteModelle.txt")),
              (QStringList{"Vorspann; alt", "", "[__2.001)Eins; Teil", "§00) a = 1", "§02) c = 3;4",
                           "]§: Eins; Teil", "", "[__2.002)Zwei", "§01) b = 2", "]§: Zwei"}));
    EXPECT_EQ(Inhalt(QStringLiteral("ModellTabelle.csv")),
              (QStringList{"Vorspann¸ alt;;", "[__2.001)#;Eins¸ Teil;§00) a = 1;§02) c = 3¸4;]§: Eins¸ Teil;;",
                           "[__2.002)#;Zwei;§01) b = 2;]§: Zwei;"}));
    EXPECT_TRUE(t.Label1.Caption().endsWith(
        QStringLiteral("um die nummerierten Modelle erweitert. In der Tabelle steht ein Semikolon als '¸' in: "
                       "vor dem ersten Modell, 2.001)Eins¸ Teil.")))
        << t.Label1.Caption().toStdString();

    // Removing numbers writes no table: the lines are copied as they are.
    t.Check[1]->SetValue(1);
    Wähle(Quelle);
    EXPECT_EQ(Inhalt(QStringLiteral("UnnummerierteModelle.txt")).size(), 10);
    EXPECT_FALSE(t.Label1.Caption().contains(QStringLiteral("Semikolon")));
}

// Many models with ";": every model is numbered and gets its row, and the result text
// names the first ten of them, each once, and counts the rest.
TEST_F(TabulinTest, ManyModelsWithSemicolonAreNumberedAndTheTextStaysShort) {
    // Each model here has 5 lines, so the head of model i lies at index 5i - 4 (1 for M1). "Ohne"
    // follows 27 * 5 = 135 lines, which puts its head at index 136, and the file has 139 lines in
    // all.
    QStringList zeilen;
    for (int i = 1; i <= 27; ++i)
        zeilen << "" << QStringLiteral("[__M%1").arg(i) << QStringLiteral("§0) a = %1;2").arg(i) << "§1) b = 3;4"
               << QStringLiteral("]§: M%1").arg(i);
    zeilen << "" << "[__Ohne" << "§0) a = 1" << "]§: Ohne";
    Datei(Quelle, zeilen);
    t.Form_Load();
    t.Check[0]->SetValue(1);
    Wähle(Quelle);

    const QStringList nummeriert = Inhalt(QStringLiteral("NummerierteModelle.txt"));
    ASSERT_EQ(nummeriert.size(), zeilen.size());
    for (int i = 1; i <= 27; ++i)
        EXPECT_EQ(nummeriert[5 * i - 4], QStringLiteral("[__2.%1)M%2").arg(i, 3, 10, QLatin1Char('0')).arg(i));
    EXPECT_EQ(nummeriert[136], QStringLiteral("[__2.028)Ohne"));
    const QStringList tabelle = Inhalt(QStringLiteral("ModellTabelle.csv"));
    // There is one row for the preamble (the first blank line), 27 rows for the models with ";"
    // and one for "Ohne".
    ASSERT_EQ(tabelle.size(), 29);
    EXPECT_EQ(tabelle[27], QStringLiteral("[__2.027)#;M27;§00) a = 27¸2;§01) b = 3¸4;]§: M27;;"));

    QStringList genannt;
    for (int i = 1; i <= 10; ++i) genannt << QStringLiteral("2.%1)M%2").arg(i, 3, 10, QLatin1Char('0')).arg(i);
    // Ten models are named, and the remaining 27 - 10 = 17 are only counted.
    EXPECT_TRUE(t.Label1.Caption().endsWith(QStringLiteral(" In der Tabelle steht ein Semikolon als '¸' in: ") +
                                            genannt.join(QStringLiteral(", ")) +
                                            QStringLiteral(" … und 17 weiteren Modellen.")))
        << t.Label1.Caption().toStdString();
}

// Each model file is read in its own encoding and the results are written in one:
// a file saved in UTF-8 gets its labels renumbered and its umlauts kept, and the
// collected file of an ANSI and a UTF-8 source reads as one text.
TEST_F(TabulinTest, EachSourceInItsOwnEncoding) {
    const QStringList modell{"", "[__Länge messen./2026_12_14.", "§3, Länge = 2 m", "]§: Länge messen./2026_12_14."};
    // The bytes are written as given, not through SchreibeTextdatei, so each source keeps exactly
    // the encoding the test chooses.
    const auto schreibe = [this](const QString& name, const QByteArray& bytes) {
        QFile f(Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QByteArray text = modell.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    schreibe(QStringLiteral("6B Utf8.txt"), text);
    schreibe(QStringLiteral("6C Bom.txt"), "\xEF\xBB\xBF" + text);
    schreibe(QStringLiteral("6D Ansi.txt"), fAlsAnsi(modell.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    t.Form_Load();
    // Every run unticks the box, so it is ticked again before each choice.
    for (const char* name : {"6B Utf8.txt", "6C Bom.txt", "6D Ansi.txt"}) {
        t.Check[0]->SetValue(1);
        Wähle(QString::fromUtf8(name));
    }

    QStringList erwartet;
    // The digit before the model number follows the file's letter, B, C and D giving 2, 3 and 4,
    // and the count starts at 001 again in each file.
    for (const char d : {'2', '3', '4'})
        erwartet << "" << QStringLiteral("[__%1.001)Länge messen./2026_12_14.").arg(d) << "§03) Länge = 2 m"
                 << "]§: Länge messen./2026_12_14.";
    const auto bytes = LiesDateiBytes(Pfad(QStringLiteral("NummerierteModelle.txt")));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(fKodierungVon(*bytes), Kodierung::Ansi);
    EXPECT_EQ(fZeilenAus(*bytes), erwartet);
    EXPECT_EQ(LiesDefinitionstext(Pfad(QStringLiteral("NummerierteModelle.txt"))), erwartet);
    const QStringList tabelle = Inhalt(QStringLiteral("ModellTabelle.csv"));
    // Each of the three runs adds a row for the blank preamble and one for the model, which makes
    // 6 rows.
    ASSERT_EQ(tabelle.size(), 6);
    EXPECT_EQ(tabelle[1], QStringLiteral("[__2.001)#;Länge messen./2026_12_14.;§03) Länge = 2 m;"
                                         "]§: Länge messen./2026_12_14.;"));
}

// The date rows' labels load by their letter: only numbered labels get two digits.
TEST_F(TabulinTest, DateLabelsStayAsTheyAre) {
    // Letter labels (a, b) keep their text and their ",". Only numbered labels are padded to two
    // digits and get ")".
    Datei(Quelle, {"", "[__Termin", "§a) 14.12.2026 08:00", "§b, 14.12.2026 17:00", "§1) x = 1", "§2, y = 2",
                   "]§: Termin"});
    t.Form_Load();
    t.Check[0]->SetValue(1);
    Wähle(Quelle);
    EXPECT_EQ(Inhalt(QStringLiteral("NummerierteModelle.txt")),
              (QStringList{"", "[__2.001)Termin", "§a) 14.12.2026 08:00", "§b, 14.12.2026 17:00", "§01) x = 1",
                           "§02) y = 2", "]§: Termin"}));
}

// A run writes both files or neither: the label names the file that failed, and
// a second run after the fault is mended appends the models once.
TEST_F(TabulinTest, FailedRunNamesTheFileAndAppendsNothing) {
    Datei(Quelle, Modelle);
    Datei(QStringLiteral("NummerierteModelle.txt"), {"alt"});
    t.Form_Load();
    // A folder is put at the path of each output in turn, after any existing file there has been
    // moved aside, so that writing it fails.
    for (const QString& blockiert : {QStringLiteral("ModellTabelle.csv"), QStringLiteral("NummerierteModelle.txt")}) {
        const QString andere = blockiert == QStringLiteral("ModellTabelle.csv") ? QStringLiteral("NummerierteModelle.txt")
                                                                                : QStringLiteral("ModellTabelle.csv");
        const QStringList vorher = Inhalt(andere);
        const QString gesichert = Pfad(blockiert) + QStringLiteral(".sicher");
        if (QFile::exists(Pfad(blockiert))) {
            ASSERT_TRUE(QFile::rename(Pfad(blockiert), gesichert));
        }
        // A folder in place of the file cannot be written, whoever runs the test.
        ASSERT_TRUE(QDir().mkdir(Pfad(blockiert)));
        t.Check[0]->SetValue(1);
        Wähle(Quelle);
        EXPECT_EQ(t.Label1.Caption(), QStringLiteral("Die Datei '") + blockiert +
                                          QStringLiteral("' kann nicht geschrieben werden. Es wurde nichts angefügt."));
        // The other output must not change. For the table in the second pass both sides read
        // "<fehlt>", since the first pass wrote nothing.
        EXPECT_EQ(Inhalt(andere), vorher) << blockiert.toStdString();
        ASSERT_TRUE(QDir().rmdir(Pfad(blockiert)));
        if (QFile::exists(gesichert)) {
            ASSERT_TRUE(QFile::rename(gesichert, Pfad(blockiert)));
        }
    }

    t.Check[0]->SetValue(1);
    Wähle(Quelle);
    // Once both paths are free again, the one leftover line "alt" is followed by exactly one
    // appended copy of the 13 model lines.
    EXPECT_EQ(Inhalt(QStringLiteral("NummerierteModelle.txt")).size(), 1 + Modelle.size());
    EXPECT_EQ(Inhalt(QStringLiteral("ModellTabelle.csv")).size(), 3);
    EXPECT_TRUE(t.Label1.Caption().endsWith(QStringLiteral("um die nummerierten Modelle erweitert.")));
}

}  // namespace
}  // namespace velkor
