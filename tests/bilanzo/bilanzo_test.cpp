// Bilanzo: reading the results log per title, the grid, prefix choices and the extract.
#include "companions/bilanzo/bilanzo.h"
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

#include "testhilfe/textdruck.h"

namespace velkor {
namespace {

TEST(BilanzoZweiStellen, TwoSignificantDigitsRoundedDown) {
    const std::vector<std::pair<const char*, const char*>> fälle = {
        {"9.99", "9.9"},   {"-9.99", "-10"},   {"10000", "10E3"}, {"0.0001", "10E-5"}, {"12345", "12E3"},
        {"123.4", "120"},  {"0.01234", "0.012"}, {"1000", "1000"}, {"1000000", "100E4"}, {"-123.4", "-130"},
        {"0", "0"},        {"", "0"},           {"1.5E-07", "15E-8"}};
    for (const auto& [ein, aus] : fälle) EXPECT_EQ(fZweiStellen(QString::fromUtf8(ein)), QString::fromUtf8(aus)) << ein;
}

TEST(BilanzoAuszugsname, NameFromTitle) {
    const std::vector<std::pair<const char*, const char*>> fälle = {
        {"Kreis-Fläche 2, Test (neu)", "Kreis_F_T_n,2.csv"},
        {"Wärmeverlust Haus 12, Winter 2019", "Wärmeve_H_W,15.csv"},
        {"3 Fälle: Zins und Zinseszins", "Fälle_Z_u_Z,0.csv"},
        {"Kosten 2019/20 (Auto)", "Kosten_A,14.csv"},
        {"Pendel", "Pendel,0.csv"},
        {"12 + 3 = 15", ""},
        {"", ""},
        // Nothing of a title may lead out of the extract folder or be refused as a name.
        {"../../etc/passwd", "etcpass,0.csv"},
        {"Rohr*<Typ>|A\tB", "RohrT,0.csv"},
    };
    for (const auto& [titel, name] : fälle)
        EXPECT_EQ(fAuszugsDateiname(QString::fromUtf8(titel)), QString::fromUtf8(name)) << titel;
    EXPECT_EQ(fQuersumme(QStringLiteral("a1b9 09")), QStringLiteral("19"));
}

// One data line of the log: time, title and per formula line text, value, unit.
QString Logzeile(const QString& zeit, const QString& titel,
                 const std::vector<std::tuple<QString, QString, QString>>& linien) {
    QString z = zeit + QLatin1Char(';') + titel + QLatin1Char(';');
    for (const auto& [f, w, e] : linien) z += f + QLatin1Char(';') + w + QLatin1Char(';') + e + QLatin1Char(';');
    for (std::size_t i = linien.size(); i < 28; ++i) z += QStringLiteral(";;;");
    return z;
}

const QString Kopf = QStringLiteral("Rechenzeitpunkt;Modell-Titel;Formel_0;Masszahl_0;Einheit_0;");

class BilanzoTest : public ::testing::Test {
protected:
    void Log(const QStringList& zeilen) {
        ASSERT_TRUE(SchreibeTextdatei(fPfad(ordner.path(), QStringLiteral("VELKOR_Resultate.csv")), zeilen));
    }
    Bilanzo& Starte() {
        b = std::make_unique<Bilanzo>(dienste, ordner.path());
        b->FindeProgramm = [this](const QString& name) { return programme.contains(name) ? QStringLiteral("/usr/bin/") + name : QString(); };
        b->Form_Load();
        return *b;
    }
    void Wähle(int eintrag) { b->TC.SetListIndex(eintrag); }
    void Vorsatz(int c, QChar v) { b->VC[c]->SetListIndex(static_cast<int>(Bilanzo::VorsatzReihe.indexOf(v))); }
    // The main program calculates the sheet once under that title in the folder, as the
    // headless sheet runner does it, and logs it.
    void Rechne(const QString& titel, const QStringList& zeilen) {
        const QString blatt = QStringLiteral(VELKOR_BIN "/velkor-blatt");
        ASSERT_TRUE(QFileInfo::exists(blatt)) << "velkor-blatt not built";
        QProcess p;
        p.start(blatt, {QStringLiteral("--ordner"), ordner.path(), QStringLiteral("--notiz"), titel,
                        QStringLiteral("--berechnen")});
        p.write(zeilen.join(QLatin1Char('\n')).toUtf8() + "\n");
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0);
    }
    QStringList Auszug(const QString& name) {
        const auto z = LiesTextdatei(fPfad(ordner.path(), QStringLiteral("Auszüge/") + name));
        return z ? *z : QStringList{QStringLiteral("<fehlt>")};
    }

    QTemporaryDir ordner;
    SkriptDienste dienste;
    QStringList programme;
    std::unique_ptr<Bilanzo> b;
};

TEST_F(BilanzoTest, StartListsTitlesAndTimeSpanWithGridHidden) {
    Log({Kopf, QString(),
         Logzeile(QStringLiteral("02.03.2026 10:00:00"), QStringLiteral("Pendel"), {{"§0, L = 2 m", "2", "m"}}),
         Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("Kreis"), {{"§0, r = 1 m", "1", "m"}}),
         QStringLiteral("ohne Paragrafzeichen;x;"),
         Logzeile(QStringLiteral("05.03.2026 08:00:00"), QStringLiteral("Pendel"), {{"§0, L = 3 m", "3", "m"}})});
    Bilanzo& w = Starte();
    // A title comes once, in the order of its first row, also when others lie between.
    EXPECT_EQ(w.TC.Items(), (QStringList{"Pendel", "Kreis"}));
    EXPECT_EQ(w.TC.Text(), QStringLiteral("Modelltitel"));
    EXPECT_EQ(w.VT.Text(), QStringLiteral("01.03.2026 09:00:00"));
    EXPECT_EQ(w.BT.Text(), QStringLiteral("05.03.2026 08:00:00"));
    EXPECT_FALSE(w.Anzeigen.Visible());
    EXPECT_FALSE(w.PT.Visible());
    EXPECT_FALSE(w.TL[0]->Visible());
    EXPECT_FALSE(w.BL[0]->Visible());
    EXPECT_EQ(w.BL[13]->Caption(), QStringLiteral("§3.y"));
    EXPECT_EQ(w.Form1.Caption(), QStringLiteral("VELKOR_Modell_Bilanzo  14.12.2026  10:30:00"));
    EXPECT_TRUE(dienste.Meldungen.isEmpty());

    // The entry of a title that comes back reads all its rows.
    Wähle(0);
    EXPECT_EQ(w.PT.Text(), QStringLiteral("2 Zeilen mit 1 Masszahl"));
    EXPECT_EQ(w.VT.Text(), QStringLiteral("02.03.2026 10:00:00"));
    EXPECT_EQ(w.BT.Text(), QStringLiteral("05.03.2026 08:00:00"));
    EXPECT_EQ(w.KT[0]->Text(), QStringLiteral("2"));
    EXPECT_EQ(w.GT[0]->Text(), QStringLiteral("3"));
    EXPECT_TRUE(w.Anzeigen.Visible());
    EXPECT_TRUE(w.PT.Visible());
}

TEST_F(BilanzoTest, TitlePassFillsCellsVectorsAndReportsChangedFormulas) {
    Log({Kopf,
         Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("Wurf"),
                  {{"§0, v = 12 m/s", "12", "m*s^-1"},
                   {"§1, t = 2 s", "2", "s"},
                   {"§2, p = (3!4)", "3¦4¦5¦0.927295218002", "m"}}),
         // The same formula with other blanks is no change; a changed one is reported with
         // the file's line number and the field's column. Line 1 has no value here.
         Logzeile(QStringLiteral("01.03.2026 09:05:00"), QStringLiteral("Wurf"),
                  {{"§0, v = 12  m/s", "1500", "m*s^-1"}, {"§1, t = 3 s", "", ""}, {"§2, p = (3!4)", "1¦2¦", "m"}}),
         // An empty third formula field is an unused line; the row reads on.
         Logzeile(QStringLiteral("01.03.2026 09:10:00"), QStringLiteral("Wurf"),
                  {{"§0, v = 12 m/s", "0.00012", "m*s^-1"}, {"§1, t = 2 s", "4", ""}, {"", "", ""}, {"§3, x = 1", "7", ""}})});
    Bilanzo& w = Starte();
    Wähle(0);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_EQ(dienste.Meldungen[0], QStringLiteral("Ersetzt: 1 Formeltext in Zeile, Spalte = 3, 6: [§1, t = 2 s durch §1, t = 3 s]\r\n"
                                                   "Verschiedene Einheiten in §1.x (s, ¬): Raster und Auszug nennen die "
                                                   "Einheit der letzten Zeile."));
    EXPECT_EQ(w.PT.Text(), QStringLiteral("3 Zeilen mit 7 Masszahlen"));
    EXPECT_EQ(w.Formeltexte[1], QStringLiteral("§1, t = 2 s"));
    EXPECT_EQ(w.Formeltexte[3], QStringLiteral("§3, x = 1"));
    EXPECT_EQ(w.KT[0]->Text(), QStringLiteral("12E-5"));
    EXPECT_EQ(w.GT[0]->Text(), QStringLiteral("1500"));
    EXPECT_EQ(w.ET[4]->Text(), QStringLiteral("¬"));   // empty unit of the last row
    for (int c : {8, 9, 10, 11}) EXPECT_TRUE(w.BL[c]->Visible()) << c;
    EXPECT_EQ(w.ET[9]->Text(), QStringLiteral("m"));
    EXPECT_EQ(w.ET[11]->Text(), QStringLiteral("rad"));
    EXPECT_EQ(w.GT[11]->Text(), QStringLiteral("0.92"));
    EXPECT_TRUE(w.TL[3]->Visible());
    EXPECT_FALSE(w.BL[1]->Visible());    // line 0 has no y part
    EXPECT_TRUE(w.BL[12]->Visible());    // line 3 lies behind the unused line 2
    EXPECT_EQ(w.ET[8]->Text(), QStringLiteral("m"));   // the unused line's empty unit changes nothing

    // Extract: the cell of line 0 in k; a row without a value for a cell keeps its empty
    // field, so every value stands under its own header.
    Vorsatz(0, u'k');
    EXPECT_EQ(w.ET[0]->Text(), QStringLiteral("km*s^-1"));
    EXPECT_EQ(w.GT[0]->Text(), QStringLiteral("1.5"));
    EXPECT_FALSE(w.VC[0]->Visible());
    programme = {QStringLiteral("localc")};
    w.Anzeigen.LöseClickAus();
    EXPECT_EQ(Auszug(QStringLiteral("Wurf,0.csv")),
              (QStringList{"Wurf", "§0, v = 12 m/s", "§1, t = 2 s", "§2, p = (3!4)", "§3, x = 1", "",
                           "Rechenzeit;§0.x;§1.x;§2.x;§2.y;§2.r;§2.w;§3.x;", ";[km*s^-1];[¬];[m];[m];[m];[rad];[¬];",
                           "01.03.2026 09:00:00;0.012;2;3;4;5;0.927295218002;;", "01.03.2026 09:05:00;1.5;;1;2;;;;",
                           "01.03.2026 09:10:00;1.2E-07;4;;;;;7;"}));
    ASSERT_EQ(dienste.Starts.size(), 1);
    EXPECT_EQ(dienste.Starts[0].programm, QStringLiteral("/usr/bin/localc"));
    EXPECT_EQ(dienste.Starts[0].argumente, QStringList{QStringLiteral("Auszüge/Wurf,0.csv")});
    EXPECT_EQ(dienste.Starts[0].arbeitsordner, ordner.path());

    // Without a spreadsheet the desktop's opener shows the extract.
    programme.clear();
    w.Anzeigen.LöseClickAus();
    ASSERT_EQ(dienste.Starts.size(), 2);
    EXPECT_EQ(dienste.Starts[1].programm, QStringLiteral("xdg-open"));

    // Choosing the title again undoes the prefix choice.
    Wähle(0);
    EXPECT_EQ(w.ET[0]->Text(), QStringLiteral("m*s^-1"));
    EXPECT_EQ(w.GT[0]->Text(), QStringLiteral("1500"));
    EXPECT_TRUE(w.VC[0]->Visible());
    EXPECT_EQ(w.VC[0]->Text(), QStringLiteral("_"));
}

struct Vorsatzfall {
    const char* einheit;
    const char* wert;
    char16_t vorsatz;
    const char* neueEinheit;
    const char* neuerWert;
};

TEST_F(BilanzoTest, PrefixChoiceRescalesAndRewritesTheUnit) {
    // The shown two-digit values are scaled; the factor is held in single precision.
    const std::vector<Vorsatzfall> fälle = {
        {"kg", "1500", u'k', "Mg", "1.5"},     {"kg", "1.5", u'm', "_g", "1500"},  {"kg", "2", u'_', "kg", "2"},
        {"m^2", "1500", u'k', "1E3*m^2", "1.5"}, {"m", "1.23456", u'Y', "_m", "1.2"}, {"m", "1500", u'µ', "µm", "1500000000"},
        {"s^-1", "2", u'M', "1E6*s^-1", "0"},   {"m", "20000", u'.', "1E-23*m", "1.99999995563926E+27"}, {"", "0.00012", u'_', "_¬", "0"},
    };
    QStringList log{Kopf};
    for (std::size_t i = 0; i < fälle.size(); ++i)
        log << Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("T%1").arg(i),
                        {{QStringLiteral("§0, a = 1"), QString::fromUtf8(fälle[i].wert), QString::fromUtf8(fälle[i].einheit)}});
    Log(log);
    Bilanzo& w = Starte();
    for (std::size_t i = 0; i < fälle.size(); ++i) {
        const Vorsatzfall& f = fälle[i];
        Wähle(static_cast<int>(i));
        Vorsatz(0, f.vorsatz);
        EXPECT_EQ(w.ET[0]->Text(), QString::fromUtf8(f.neueEinheit)) << i;
        EXPECT_EQ(w.KT[0]->Text(), QString::fromUtf8(f.neuerWert)) << i;
        EXPECT_EQ(w.GT[0]->Text(), QString::fromUtf8(f.neuerWert)) << i;
    }
}

struct Auszugsfall {
    const char* wert;     // value text in base units, as the log holds it
    const char* einheit;
    char16_t vorsatz;     // the prefix chosen for the cell; 0 for none
    const char* auszug;   // the field in the extract
};

// The extract keeps a value's significant digits, scaled to the prefix of its cell.
TEST_F(BilanzoTest, ExtractKeepsSignificantDigitsScaledToThePrefix) {
    const std::vector<Auszugsfall> fälle = {
        {"4.7E-06", "F", 0, "4.7E-06"},       {"4.7E-06", "F", u'µ', "4.7"},
        {"0.0002", "m^3*s^-1", 0, "0.0002"},   {"0.00045", "A", 0, "0.00045"},
        {"0.00055", "A", u'm', "0.55"},        {"1500", "m", u'k', "1.5"},
        {"1.23456789012345", "m", u'Y', "1.23456789012345"},
        {"-2.5E-10", "s", u'n', "-0.25"},      {"3.7", "kg", u'm', "3700"},
        {"0", "m", u'k', "0"},                 {"20000", "m", u'.', "2E+27"},
        // Beyond the range of numbers after scaling: the digits stay, the exponent moves.
        {"1.5E+300", "m", u'y', "1.5E+324"},  {"1.5E-300", "m", u'Z', "1.5E-321"},
    };
    std::vector<std::tuple<QString, QString, QString>> linien;
    for (std::size_t i = 0; i < fälle.size(); ++i)
        linien.emplace_back(QStringLiteral("§%1, a = 1").arg(i), QString::fromUtf8(fälle[i].wert),
                            QString::fromUtf8(fälle[i].einheit));
    Log({Kopf, Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("Werte"), linien)});
    Bilanzo& w = Starte();
    Wähle(0);
    QString erwartet = QStringLiteral("01.03.2026 09:00:00;");
    for (std::size_t i = 0; i < fälle.size(); ++i) {
        if (fälle[i].vorsatz) Vorsatz(static_cast<int>(4 * i), QChar(fälle[i].vorsatz));
        erwartet += QString::fromUtf8(fälle[i].auszug) + QLatin1Char(';');
    }
    w.Anzeigen.LöseClickAus();
    const QStringList auszug = Auszug(QStringLiteral("Werte,0.csv"));
    ASSERT_EQ(auszug.size(), 1 + static_cast<qsizetype>(fälle.size()) + 4);
    EXPECT_EQ(auszug.last(), erwartet);
}

// Titles whose designed names agree each keep a file of their own, and each title
// finds its file again on a later run, whatever the order of the extracts.
TEST_F(BilanzoTest, TitlesWithTheSameDesignedNameKeepTheirOwnFiles) {
    const QStringList titel = {"Wärmepumpe Haus 12, Heizlast", "Wärmepumpe Haus 21, Heizung",
                               "Wärmepumpe Haus 3, Hauptlast"};
    QStringList log{Kopf};
    for (qsizetype i = 0; i < titel.size(); ++i)
        log << Logzeile(QStringLiteral("01.03.2026 09:00:00"), titel[i], {{"§0, P = 1 W", QString::number(i + 1), "W"}});
    Log(log);
    const auto extrahiere = [&](const QList<int>& einträge) {
        Bilanzo& w = Starte();
        for (int i : einträge) {
            Wähle(i);
            w.Anzeigen.LöseClickAus();
        }
    };
    const QDir auszüge(fPfad(ordner.path(), QStringLiteral("Auszüge")));
    const QStringList namen = {"Wärmepu_H_H,3(2).csv", "Wärmepu_H_H,3(3).csv", "Wärmepu_H_H,3.csv"};
    extrahiere({0, 1, 2});
    ASSERT_EQ(auszüge.entryList(QDir::Files, QDir::Name), namen);
    EXPECT_EQ(Auszug(namen[2]).first(), titel[0]);
    EXPECT_EQ(Auszug(namen[0]).first(), titel[1]);
    EXPECT_EQ(Auszug(namen[1]).first(), titel[2]);

    // A later run, the titles in another order and one more row of the second.
    log << Logzeile(QStringLiteral("02.03.2026 09:00:00"), titel[1], {{"§0, P = 1 W", "7", "W"}});
    Log(log);
    extrahiere({2, 1, 0});
    EXPECT_EQ(auszüge.entryList(QDir::Files, QDir::Name), namen);
    EXPECT_EQ(Auszug(namen[0]).mid(4),
              (QStringList{";[W];", "01.03.2026 09:00:00;2;", "02.03.2026 09:00:00;7;"}));
    EXPECT_EQ(Auszug(namen[1]).last(), QStringLiteral("01.03.2026 09:00:00;3;"));
    EXPECT_EQ(Auszug(namen[2]).last(), QStringLiteral("01.03.2026 09:00:00;1;"));
}

// The log as the main program writes it: the headless sheet runner calculates two sheets
// of one title in the folder, then Bilanzo reads them.
TEST_F(BilanzoTest, ReadsTheLogThatTheMainProgramWrites) {
    const auto rechne = [&](const QStringList& zeilen) { Rechne(QStringLiteral("Wurf; Versuch"), zeilen); };
    QStringList blattzeilen = {"§0, Weg = 1500 m", "§1, Zeit = 2 s", "§2, z = (3 m+!4 m)"};
    for (int n = 3; n <= 9; ++n) blattzeilen << QStringLiteral("§%1, a = %1").arg(n);
    rechne(blattzeilen + QStringList{"§10, Masse = 2 kg"});
    blattzeilen[0] = QStringLiteral("§0, Weg = 3000 m");
    blattzeilen[2] = QStringLiteral("§2, z = (6 m+!8 m)");
    rechne(blattzeilen + QStringList{"§10, Masse = 0.5 kg"});

    Bilanzo& w = Starte();
    EXPECT_EQ(w.TC.Items(), QStringList{QStringLiteral("Wurf¸ Versuch")});
    EXPECT_EQ(w.VT.Text(), QStringLiteral("14.12.2026 10:30:00"));
    Wähle(0);
    // Changed formulas are counted in one message that names the first at the column of its formula field.
    EXPECT_EQ(dienste.Meldungen,
              QStringList{"Ersetzt: 3 Formeltexte, zuerst in Zeile, Spalte = 3, 3: [§0, Weg = 1500 m durch §0, Weg = 3000 m]"});
    EXPECT_EQ(w.PT.Text(), QStringLiteral("2 Zeilen mit 14 Masszahlen"));
    EXPECT_EQ((QStringList{w.ET[0]->Text(), w.KT[0]->Text(), w.GT[0]->Text()}), (QStringList{"m", "1500", "3000"}));
    EXPECT_EQ((QStringList{w.ET[4]->Text(), w.KT[4]->Text(), w.GT[4]->Text()}), (QStringList{"s", "2", "2"}));
    EXPECT_EQ((QStringList{w.ET[9]->Text(), w.KT[9]->Text(), w.GT[9]->Text()}), (QStringList{"m", "4", "8"}));
    EXPECT_EQ((QStringList{w.ET[10]->Text(), w.KT[10]->Text(), w.GT[10]->Text()}), (QStringList{"m", "5", "10"}));
    EXPECT_EQ((QStringList{w.ET[11]->Text(), w.KT[11]->Text()}), (QStringList{"rad", "0.92"}));
    EXPECT_EQ((QStringList{w.ET[12]->Text(), w.KT[12]->Text()}), (QStringList{"¬", "3"}));
    EXPECT_EQ((QStringList{w.ET[40]->Text(), w.KT[40]->Text(), w.GT[40]->Text()}), (QStringList{"kg", "0.5", "2"}));
    EXPECT_FALSE(w.BL[41]->Visible());

    Vorsatz(40, u'm');   // kg in g
    w.Anzeigen.LöseClickAus();
    const QStringList auszug = Auszug(QStringLiteral("Wurf¸_V,0.csv"));
    ASSERT_EQ(auszug.size(), 1 + 11 + 1 + 2 + 2);
    EXPECT_EQ(auszug[0], QStringLiteral("Wurf¸ Versuch"));
    EXPECT_EQ(auszug[11], QStringLiteral("§10, Masse = 2 kg"));
    EXPECT_TRUE(auszug[13].endsWith(QStringLiteral(";§9.x;§10.x;"))) << auszug.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(auszug[14].startsWith(QStringLiteral(";[m];[s];[m];[m];[m];[rad];[¬];"))) << auszug.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(auszug[14].endsWith(QStringLiteral(";[_g];"))) << auszug.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(auszug[16], QStringLiteral("14.12.2026 10:30:00;3000;2;6;8;10;0.927295218;3;4;5;6;7;8;9;500;"));
}

TEST_F(BilanzoTest, PrefixListsDoNothingBeforeATitleIsChosen) {
    Log({Kopf, Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("A"), {{"§0, a = 1", "5", "m"}})});
    Bilanzo& w = Starte();
    Vorsatz(0, u'k');
    EXPECT_EQ(w.KT[0]->Text(), QStringLiteral("9E+99"));
    EXPECT_TRUE(w.ET[0]->Text().isEmpty());
}

TEST_F(BilanzoTest, MoreThan250RowsAreReportedAndStillClassed) {
    QStringList log{Kopf};
    for (int i = 0; i < 252; ++i)
        log << Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("Viel"),
                        {{"§0, a = 1", QString::number(i == 251 ? 999 : 1), "m"}});
    Log(log);
    Bilanzo& w = Starte();
    Wähle(0);
    EXPECT_EQ(dienste.Meldungen,
              QStringList{"Mehr als 250 Zeilen! 2 Zeilen fehlen im Auszug; ihre Werte zählen für Minimum und Maximum."});
    EXPECT_EQ(w.PT.Text(), QStringLiteral("250 Zeilen mit 1 Masszahl"));
    EXPECT_EQ(w.GT[0]->Text(), QStringLiteral("990"));
    w.Anzeigen.LöseClickAus();
    EXPECT_EQ(Auszug(QStringLiteral("Viel,0.csv")).size(), 5 + 250);
}

// A title calculated 10,000 times with a formula that changed now and then: one
// message for the whole pass, and the extract keeps its 250 rows.
TEST_F(BilanzoTest, LongUsedTitleGivesOneMessagePerPass) {
    QStringList log{Kopf};
    for (int i = 0; i < 10000; ++i)
        log << Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("Alt"),
                        {{QStringLiteral("§0, a = %1").arg(i % 3 == 0 ? 1 : 2), QString::number(i), "m"},
                         {"§1, b = a", QString::number(i), "m"}});
    Log(log);
    Bilanzo& w = Starte();
    Wähle(0);
    EXPECT_EQ(dienste.Meldungen,
              QStringList{"Mehr als 250 Zeilen! 9750 Zeilen fehlen im Auszug; ihre Werte zählen für Minimum und Maximum.\r\n"
                          "Ersetzt: 6666 Formeltexte, zuerst in Zeile, Spalte = 3, 3: [§0, a = 1 durch §0, a = 2]"});
    EXPECT_EQ(w.PT.Text(), QStringLiteral("250 Zeilen mit 2 Masszahlen"));
    EXPECT_EQ(w.GT[4]->Text(), QStringLiteral("9900"));
    w.Anzeigen.LöseClickAus();
    EXPECT_EQ(Auszug(QStringLiteral("Alt,0.csv")).size(), 6 + 250);

    // Every pass gives its own message.
    Wähle(0);
    EXPECT_EQ(dienste.Meldungen.size(), 2);
}

// A value beyond the range of numbers is damage: it is skipped (neither stored nor
// taken for the extremes), and the pass says how many it skipped.
TEST_F(BilanzoTest, NonFiniteValuesAreSkippedAsDamaged) {
    Log({Kopf,
         Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("D"),
                  {{"§0, a = 1", "9e999", "m"}, {"§1, v = (3!4)", "3¦-9E999¦5¦0.9", "m"}}),
         Logzeile(QStringLiteral("01.03.2026 09:01:00"), QStringLiteral("D"),
                  {{"§0, a = 1", "2.5", "m"}, {"§1, v = (3!4)", "3¦4¦5¦0.9", "m"}})});
    Bilanzo& w = Starte();
    Wähle(0);
    EXPECT_EQ(dienste.Meldungen,
              QStringList{"Übersprungen: 2 beschädigte Werte, zuerst in Zeile, Spalte = 2, 4: [9e999]"});
    EXPECT_EQ((QStringList{w.KT[0]->Text(), w.GT[0]->Text()}), (QStringList{"2.5", "2.5"}));
    EXPECT_EQ((QStringList{w.KT[5]->Text(), w.GT[5]->Text()}), (QStringList{"4", "4"}));
    w.Anzeigen.LöseClickAus();
    EXPECT_EQ(Auszug(QStringLiteral("D,0.csv")).mid(6),
              (QStringList{"01.03.2026 09:00:00;;3;;5;0.9;", "01.03.2026 09:01:00;2.5;3;4;5;0.9;"}));
    EXPECT_EQ(fZweiStellen(QStringLiteral("9e999")), QString());
    EXPECT_EQ(fZweiStellen(QStringLiteral("-9e999")), QString());
}

// An extract that no viewer shows is reported by name and stays where it was written.
struct Betrachterfall {
    const char* name;
    bool startGelingt;
    bool endetGut;
    const char* meldung;   // "" for none; %1 the folder of the extracts
};

void PrintTo(const Betrachterfall& f, std::ostream* os) { *os << f.name; }

class BilanzoBetrachter : public BilanzoTest, public ::testing::WithParamInterface<Betrachterfall> {};

TEST_P(BilanzoBetrachter, FehlschlagNenntDenAuszug) {
    const Betrachterfall& f = GetParam();
    Log({Kopf, Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("Pendel"), {{"§0, a = 1", "5", "m"}})});
    Bilanzo& w = Starte();
    Wähle(0);
    dienste.StartGelingt = f.startGelingt;
    w.Anzeigen.LöseClickAus();
    ASSERT_EQ(dienste.Starts.size(), 1);
    if (f.startGelingt) {
        EXPECT_TRUE(dienste.Meldungen.isEmpty());   // nothing while the viewer runs
        dienste.BeendeProgramm(0, f.endetGut);
    }
    const QString erwartet = QString::fromUtf8(f.meldung).arg(fPfad(ordner.path(), QStringLiteral("Auszüge")));
    EXPECT_EQ(dienste.Meldungen, erwartet.isEmpty() ? QStringList{} : QStringList{erwartet});
    EXPECT_EQ(Auszug(QStringLiteral("Pendel,0.csv")).size(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, BilanzoBetrachter,
    ::testing::Values(Betrachterfall{"StartetNicht", false, false,
                                     "Der Auszug 'Auszüge/Pendel,0.csv' ist geschrieben, kann aber nicht "
                                     "angezeigt werden: 'xdg-open' startet nicht."},
                      Betrachterfall{"EndetMitFehler", true, false,
                                     "Der Auszug 'Auszüge/Pendel,0.csv' ist geschrieben, kann aber nicht "
                                     "angezeigt werden: 'xdg-open' endet mit einem Fehler. Er bleibt in '%1'."},
                      Betrachterfall{"Zeigt", true, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A row always holds 28 lines: an unused line in between is no end of the row.
TEST_F(BilanzoTest, LinesAfterAnUnusedLineAreRead) {
    std::vector<std::tuple<QString, QString, QString>> linien(28);
    linien[0] = {"§0, P = 4 kW", "4000", "W"};
    linien[10] = {"§10, t = 3 h", "10800", "s"};
    linien[27] = {"§27, n = 2", "2", ""};
    Log({Kopf, Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("Lücke"), linien)});
    Bilanzo& w = Starte();
    Wähle(0);
    EXPECT_EQ(w.PT.Text(), QStringLiteral("1 Zeile mit 3 Masszahlen"));
    EXPECT_EQ((QStringList{w.ET[40]->Text(), w.KT[40]->Text()}), (QStringList{"s", "10E3"}));
    EXPECT_TRUE(w.BL[108]->Visible());
    w.Anzeigen.LöseClickAus();
    EXPECT_EQ(Auszug(QStringLiteral("Lücke,0.csv")),
              (QStringList{"Lücke", "§0, P = 4 kW", "§10, t = 3 h", "§27, n = 2", "", "Rechenzeit;§0.x;§10.x;§27.x;",
                           ";[W];[s];[¬];", "01.03.2026 09:00:00;4000;10800;2;"}));
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

// A cell shows one unit for all its values; when its rows differ (Fr on one machine,
// a bare number where the rates were missing) the pass names the cell.
TEST_F(BilanzoTest, CellsWhoseRowsDifferInUnitAreNamed) {
    Log({Kopf,
         Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("Kosten"),
                  {{"§0, K = 12 Fr", "12", "Fr"}, {"§1, v = (3!4)", "3¦4¦5¦0.9", "m"}, {"§2, n = 1", "1", ""}}),
         Logzeile(QStringLiteral("01.03.2026 09:01:00"), QStringLiteral("Kosten"),
                  {{"§0, K = 12 Fr", "12", ""}, {"§1, v = (3!4)", "3¦4¦5¦0.9", "m"}, {"§2, n = 1", "", "s"}}),
         Logzeile(QStringLiteral("01.03.2026 09:02:00"), QStringLiteral("Kosten"),
                  {{"§0, K = 12 Fr", "15", "Fr"}, {"§1, v = (3!4)", "3¦4¦5¦0.9", "km"}, {"§2, n = 1", "1", ""}})});
    Bilanzo& w = Starte();
    Wähle(0);
    EXPECT_EQ(dienste.Meldungen, QStringList{"Verschiedene Einheiten in §0.x (Fr, ¬), §1.x (m, km), §1.y (m, km), "
                                             "§1.r (m, km): Raster und Auszug nennen die Einheit der letzten Zeile."});
    EXPECT_EQ((QStringList{w.ET[0]->Text(), w.ET[4]->Text(), w.ET[7]->Text(), w.ET[8]->Text()}),
              (QStringList{"Fr", "km", "rad", "¬"}));
}

struct Kopffall {
    const char* feld;        // the formula field at the place of line 5
    const char* formeltext;  // what the pass keeps as the text of line 5
    bool gemeldet;           // the pass names the field in its summary
};

// The place of a formula field in its row names its line; a label that cannot be read
// or names another line changes nothing of that. A field without a label gets the one
// the main program writes today.
TEST_F(BilanzoTest, FormulaFieldsAreReadByTheirPlace) {
    const std::vector<Kopffall> fälle = {
        {"§5, x = 1", "§5, x = 1", false},   {"§05, x = 1", "§05, x = 1", false},
        {"x = 1", "§5, x = 1", true},         {"7 kg", "§5, = 7 kg", true},
        {"§3, x = 1", "§3, x = 1", true},     {"§5 x = 1", "§5 x = 1", true},
        {"§12345, x = 1", "§12345, x = 1", true},
    };
    for (const Kopffall& f : fälle) {
        SCOPED_TRACE(f.feld);
        std::vector<std::tuple<QString, QString, QString>> linien;
        for (int n = 0; n < 5; ++n) linien.emplace_back(QStringLiteral("§%1, a = %1").arg(n), QString::number(n), QString());
        linien.emplace_back(QString::fromUtf8(f.feld), QStringLiteral("6"), QStringLiteral("s"));
        Log({Kopf, Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("K"), linien)});
        dienste.Meldungen.clear();
        Bilanzo& w = Starte();
        Wähle(0);
        EXPECT_EQ(w.Formeltexte[5], QString::fromUtf8(f.formeltext));
        EXPECT_EQ((QStringList{w.Masswerte(0, 3, 0), w.Masswerte(0, 5, 0), w.ET[20]->Text()}),
                  (QStringList{"3", "6", "s"}));
        EXPECT_EQ(w.PT.Text(), QStringLiteral("1 Zeile mit 6 Masszahlen"));
        EXPECT_EQ(dienste.Meldungen,
                  f.gemeldet ? QStringList{QStringLiteral("Nach ihrer Stelle gelesen: 1 Formelfeld ohne passende "
                                                          "Paragraf-Nummer in Zeile, Spalte = 2, 18: [") +
                                           QString::fromUtf8(f.feld) + QLatin1Char(']')}
                             : QStringList{});
    }
}

// The log's formula fields without their labels, as logs were written before labels.
QByteArray OhneKöpfe(const QByteArray& log) {
    static const QRegularExpression kopf(QStringLiteral("^§\\d+, (= )?"));
    QStringList zeilen = fZeilenAus(log);
    for (qsizetype z = 1; z < zeilen.size(); ++z) {
        QStringList felder = zeilen[z].split(QLatin1Char(';'));
        for (qsizetype f = 2; f < felder.size(); f += 3) felder[f].remove(kopf);
        zeilen[z] = felder.join(QLatin1Char(';'));
    }
    return fAlsAnsi(zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// The log as an editor saves it in UTF-8, with or without the byte-order mark.
QByteArray AlsUtf8(const QByteArray& log) { return fAusAnsi(log).toUtf8(); }
QByteArray AlsUtf8MitMarke(const QByteArray& log) { return "\xEF\xBB\xBF" + AlsUtf8(log); }
// Two machines' logs joined as they are: the later rows in UTF-8.
QByteArray TeilsUtf8(const QByteArray& log) {
    const QStringList zeilen = fZeilenAus(log);
    QByteArray b;
    for (qsizetype z = 0; z < zeilen.size(); ++z) b += (z < 2 ? fAlsAnsi(zeilen[z]) : zeilen[z].toUtf8()) + "\r\n";
    return b;
}

struct Protokollform {
    const char* name;
    QByteArray (*aus)(const QByteArray& original);
};

// The same log in the forms it meets in use gives the same extract, byte for byte, with
// one message box per pass.
TEST_F(BilanzoTest, EveryFormOfTheLogGivesTheSameExtract) {
    const QString titel = QStringLiteral("Wärmepumpe Haus 12, Heizlast");
    for (const char* leistung : {"4.7 kW", "5.2 kW", "3.9 kW"})
        Rechne(titel, {QStringLiteral("§0, P = ") + QLatin1String(leistung), QStringLiteral("§1, t = 2 h"),
                       QStringLiteral("§2, = 0.45 mA"), QStringLiteral("§3, z = (3 m+!4 m)")});
    const QString logpfad = fPfad(ordner.path(), QStringLiteral("VELKOR_Resultate.csv"));
    const QByteArray original = LiesDateiBytes(logpfad).value_or(QByteArray());
    ASSERT_EQ(fZeilenAus(original).size(), 4);

    const std::vector<Protokollform> formen = {
        {"original", [](const QByteArray& b) { return b; }},
        {"ohne Paragrafzeichen", OhneKöpfe},
        {"UTF-8", AlsUtf8},
        {"UTF-8 mit Marke", AlsUtf8MitMarke},
        {"teils UTF-8", TeilsUtf8},
    };
    QByteArray erwartet;
    for (const Protokollform& form : formen) {
        SCOPED_TRACE(form.name);
        ASSERT_TRUE(SchreibeDateiBytes(logpfad, form.aus(original)));
        dienste.Meldungen.clear();
        Bilanzo& w = Starte();
        ASSERT_EQ(w.TC.Items(), QStringList{titel});
        Wähle(0);
        // One summary at most; the changed power of line 0 is in it in every form.
        ASSERT_EQ(dienste.Meldungen.size(), 1);
        EXPECT_TRUE(dienste.Meldungen[0].startsWith(QStringLiteral("Ersetzt: 2 Formeltexte"))) << dienste.Meldungen[0].toStdString();
        EXPECT_EQ(w.PT.Text(), QStringLiteral("3 Zeilen mit 7 Masszahlen"));
        w.Anzeigen.LöseClickAus();
        const QByteArray auszug =
            LiesDateiBytes(fPfad(ordner.path(), QStringLiteral("Auszüge/") + fAuszugsDateiname(titel))).value_or("<fehlt>");
        if (erwartet.isEmpty()) {
            erwartet = auszug;
            EXPECT_EQ(fZeilenAus(auszug).mid(5),
                      (QStringList{"", "Rechenzeit;§0.x;§1.x;§2.x;§3.x;§3.y;§3.r;§3.w;", ";[W];[s];[A];[m];[m];[m];[rad];",
                                   "14.12.2026 10:30:00;4700;7200;0.00045;3;4;5;0.927295218;",
                                   "14.12.2026 10:30:00;5200;7200;0.00045;3;4;5;0.927295218;",
                                   "14.12.2026 10:30:00;3900;7200;0.00045;3;4;5;0.927295218;"}));
        }
        EXPECT_EQ(auszug, erwartet);
    }
}

TEST_F(BilanzoTest, MissingLogIsReportedAndLeavesAnEmptyList) {
    Bilanzo& w = Starte();
    EXPECT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_EQ(w.TC.ListCount(), 0);
    EXPECT_EQ(w.PT.Text(), QStringLiteral("0 Zeilen mit 0 Masszahlen"));
    EXPECT_TRUE(w.Bereit);
}

TEST_F(BilanzoTest, TitleWithoutLettersWritesNoExtract) {
    Log({Kopf, Logzeile(QStringLiteral("01.03.2026 09:00:00"), QStringLiteral("2024"), {{"§0, a = 1", "5", "m"}})});
    Bilanzo& w = Starte();
    Wähle(0);
    w.Anzeigen.LöseClickAus();
    EXPECT_TRUE(dienste.Starts.isEmpty());
    EXPECT_TRUE(QDir(fPfad(ordner.path(), QStringLiteral("Auszüge"))).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace velkor
