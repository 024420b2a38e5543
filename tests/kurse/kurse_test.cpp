// Kurse: the rate table cut out of the page, the written rate file as the main
// program reads it, and the fetch against a local server.
#include "catalogue/devisenkurse.h"
#include "catalogue/einheitenalgebra.h"
#include "catalogue/katalogkern.h"
#include "catalogue/kataloglader.h"
#include "companions/kurse/kurse.h"
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <tuple>

#include "testhilfe/textdruck.h"

namespace velkor {
namespace {

// fOhneTags drops each span from a '<' to the next '>'. A '>' with no open tag stays ("a > b"),
// and so does a '<' that no '>' follows ("x < y", the trailing "<i"), so the removal never runs to
// the end of the text. In "<<b>x>y<i" the cut runs from the first '<' to the first '>', which
// leaves "x>y<i".
TEST(KurseTags, TagsAreRemovedAndTheRemovalEnds) {
    EXPECT_EQ(fOhneTags(QStringLiteral("<td class=\"x\">Schweden</td>")), QStringLiteral("Schweden"));
    EXPECT_EQ(fOhneTags(QStringLiteral("<td><b>1.5</b></td><td>")), QStringLiteral("1.5"));
    EXPECT_EQ(fOhneTags(QStringLiteral("a > b <c> d")), QStringLiteral("a > b  d"));
    EXPECT_EQ(fOhneTags(QStringLiteral("x < y")), QStringLiteral("x < y"));
    EXPECT_EQ(fOhneTags(QStringLiteral("<<b>x>y<i")), QStringLiteral("x>y<i"));
    EXPECT_EQ(fOhneTags(QStringLiteral("<td id=\"1\">a</td><td id=\"2\">b</td><td id=\"3\">")), QStringLiteral("ab"));
    // The expected text shows what fZeichenKorrektur must do: UTF-8 letters read as single bytes
    // become the intended letters, "ÃŸ" becomes "ss", the apostrophe in "So'm" is dropped, and
    // numeric character references become their letters.
    EXPECT_EQ(fZeichenKorrektur(QStringLiteral("Ã„gypten Ã¶ Ã¼ GrÃŸ So'm &#228;&#246;&#252;")),
              QStringLiteral("Ägypten ö ü Grss Som äöü"));
}

// One currency as the page lists it: five lines from the franc link on.
QByteArray Zeile(const QByteArray& code, const QByteArray& land, const QByteArray& name, const QByteArray& kurs) {
    // Each row spans several CRLF-separated lines: the link line, land, name, the unit "1", and
    // rate plus date. In the expected rows every line adds its tag-free text and a ';', so the
    // literal ';' between the rate and date cells is what separates those two fields. The code
    // appears lowercased in the link and after "CHF" in the link text.
    return "<tr>\r\n<td  ><a href=\"/devisen/schweizer_franken-" + code.toLower() + "\">CHF" + code + "</a></td>\r\n"
           "   <td>" + land + "</td>\r\n<td>" + name + "</td>\r\n<td>1</td>\r\n<td>" + kurs +
           "</td>;<td>14.12.2026 17:30:00</td>\r\n</tr>\r\n";
}

// A rate page with the given number of further currencies, padded to a realistic size.
QByteArray Seite(int weitere, int füllung = 25000) {
    // A page cut to 19999 bytes counts as a failed fetch (see NoPageKeepsTheOldRates). The default
    // padding of 25000 'x' inside an HTML comment keeps even a page with few rows above that size.
    // The padding yields no row.
    QByteArray s = "<html><head><title>Devisen</title></head><body>\r\n<!-- " + QByteArray(füllung, 'x') + " -->\r\n";
    s += "<p>Stand 14.12.2026</p>\r\n<table>\r\n";
    // The four fixed rows come first, and the AED row is the one the rate reader starts at. The
    // TRY row carries UTF-8 umlauts, and the UZS row carries an apostrophe in the name and a
    // thousands mark in the rate.
    s += Zeile("AED", "Vereinigte Arabische Emirate", "Dirham", "4.1234");
    s += Zeile("EUR", "Euroraum", "Euro", "1.0725");
    s += Zeile("TRY", "T\xc3\xbcrkei", "T\xc3\xbcrkische Lira", "38.1");
    s += Zeile("UZS", "Usbekistan", "So'm", "14'100.5");
    for (int i = 0; i < weitere; ++i) {
        // Each generated code is "Q" plus two capitals, so it passes as a three-capital code. For
        // example, i = 0 gives "QAA" and i = 27 gives "QBB". Its rate is 1 + i, which is always
        // positive.
        const QByteArray code = QByteArray("Q") + char('A' + i / 26) + char('A' + i % 26);
        s += Zeile(code, "Gro\xc3\x9f" "land " + QByteArray::number(i), "Taler", QByteArray::number(1 + i));
    }
    s += "</table></body></html>\r\n";
    return s;
}

// fKursZeilen does not check the page size, so a padding of 10 is enough here. Four fixed rows
// plus one generated row give five rows, and "Großland" comes out as "Grossland".
TEST(KurseSeite, OneRowPerCurrency) {
    const QStringList zeilen = fKursZeilen(Seite(1, 10));
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[0], QStringLiteral("CHFAED;Vereinigte Arabische Emirate;Dirham;1;4.1234;14.12.2026 17:30:00;"));
    EXPECT_EQ(zeilen[2], QStringLiteral("CHFTRY;Türkei;Türkische Lira;1;38.1;14.12.2026 17:30:00;"));
    EXPECT_EQ(zeilen[3], QStringLiteral("CHFUZS;Usbekistan;Som;1;14'100.5;14.12.2026 17:30:00;"));
    EXPECT_EQ(zeilen[4], QStringLiteral("CHFQAA;Grossland 0;Taler;1;1;14.12.2026 17:30:00;"));
}

// The expected rows fit a window made of the link line and the four lines after it. Text before a
// cell ("vorher") is dropped, and lines with no cell add nothing. "draussen" is the sixth line and
// falls outside the window, and the last link has its window cut off by the page end.
TEST(KurseSeite, WindowEndsItsRowEvenWithoutCellInItsLastLine) {
    const QByteArray seite = "<td  ><a href=\"/devisen/schweizer_franken-x\">CHFXXX</a></td>\r\n"
                             "vorher<td>Land</td>\r\n</tr>\r\n\r\n<tr>\r\n<td>draussen</td>\r\n"
                             "<td  ><a href=\"/devisen/schweizer_franken-y\">CHFYYY</a></td>\r\n<td>Y</td>\r\n\r\n\r\n\r\n"
                             "<td  ><a href=\"/devisen/schweizer_franken-z\">CHFZZZ</a></td>\r\n";
    // A window cut off by the end of the page gives no row.
    EXPECT_EQ(fKursZeilen(seite), (QStringList{"CHFXXX;Land;", "CHFYYY;Y;"}));
}

// The fixture swaps the fetch for a stub that records each requested address and returns
// `antwort`. It swaps the closer for a flag, and it writes the configured address into the
// page-address file before each test.
class KurseTest : public ::testing::Test {
protected:
    KurseTest() : kurse(dienste, ordner.path()) {
        kurse.HoleSeite = [this](const QUrl& adresse) {
            adressen.append(adresse.toString());
            return antwort;
        };
        kurse.Devisenkurse.Schliesser = [this] { geschlossen = true; };
        SchreibeTextdatei(Pfad(Seitendatei), {Adresse});
    }
    // fPfad joins the temporary folder and a relative name, such as "AlteKurse/Kurse2612.csv".
    QString Pfad(const QString& name) const { return fPfad(ordner.path(), name); }
    // A file that cannot be read yields the marker "<fehlt>", so a comparison fails with a visible
    // value.
    QStringList Inhalt(const QString& name) const {
        const auto z = LiesTextdatei(Pfad(name));
        return z ? *z : QStringList{QStringLiteral("<fehlt>")};
    }

    // Adresse, ordner and dienste are declared before kurse, so they already exist when kurse is
    // built from them in the constructor. Reordering these members would hand kurse unbuilt
    // objects.
    const QString Adresse = QStringLiteral("https://kurse.test/devisen/");
    QTemporaryDir ordner;
    SkriptDienste dienste;
    Kurse kurse;
    // Each test sets this before Form_Load, and the stub returns it unchanged.
    Seitenabruf antwort;
    QStringList adressen;
    bool geschlossen = false;
};

// Seite(60) gives 4 + 60 rows, plus the closing "Ende." line, which makes 65 lines. The monthly
// copy matches the rate file, and kurse.html holds exactly the fetched bytes.
TEST_F(KurseTest, WritesTheRateFileThatTheMainProgramReads) {
    antwort = {true, Seite(60), {}};
    kurse.Form_Load();
    EXPECT_EQ(adressen, QStringList{Adresse});
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
    EXPECT_FALSE(geschlossen);
    const QStringList datei = Inhalt(QStringLiteral("Kurse.csv"));
    ASSERT_EQ(datei.size(), 65);
    EXPECT_EQ(datei.last(), QStringLiteral("Ende."));
    EXPECT_EQ(Inhalt(QStringLiteral("AlteKurse/Kurse2612.csv")), datei);
    EXPECT_TRUE(kurse.Text1.Text().startsWith(QStringLiteral("\r\nCHFAED;")));
    EXPECT_TRUE(kurse.Text1.Text().endsWith(QStringLiteral("\r\nEnde.")));
    EXPECT_EQ(kurse.Label1.Caption(), QStringLiteral("Devisenkurse in '") + Adresse + QStringLiteral("'\r\n"));
    QFile seite(Pfad(QStringLiteral("kurse.html")));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    EXPECT_EQ(seite.readAll(), antwort.Daten);

    // The main program's reader takes the rows as currency units.
    Katalogkern k(dienste, ordner.path());
    // The reader turns each rate into a factor in francs, one divided by the rate. For example,
    // 4.1234 gives 0.2425…, 1.0725 gives 0.9324…, and 14'100.5 (with its thousands mark removed)
    // gives 7.09…E-05. Spaces in land and name become '_', and the euro also gets the "€" symbol.
    fDevisenkursEinheiten(k);
    EXPECT_EQ(k.dateien.Kursdatum, QStringLiteral("14.12.2026"));
    EXPECT_TRUE(k.dateien.Währungseinheiten.contains(QStringLiteral(";: AED = Vereinigte_Arabische_Emirate_Dirham [Fr] 0.242518310132415 « » ve")));
    EXPECT_TRUE(k.dateien.Währungseinheiten.contains(QStringLiteral(";: €, EUR = Euro [Fr] 0.932400932400932 « » ve")));
    EXPECT_TRUE(k.dateien.Währungseinheiten.contains(QStringLiteral(";: UZS = Usbekistan_Som [Fr] 7.09194709407468E-05 « » ve")));
}

// There are two failures: a fetch that reports no network, and a successful fetch of a 19999-byte
// page. Each must close the program, report no internet access, leave the old rate file as it was
// and write no monthly copy. geschlossen is reset so each case is checked on its own.
TEST_F(KurseTest, NoPageKeepsTheOldRates) {
    ASSERT_TRUE(SchreibeTextdatei(Pfad(QStringLiteral("Kurse.csv")), {"CHFAED;alt;", "Ende."}));
    for (const Seitenabruf& a : {Seitenabruf{false, {}, QStringLiteral("kein Netz")}, Seitenabruf{true, Seite(50, 10).left(19999), {}}}) {
        antwort = a;
        geschlossen = false;
        kurse.Form_Load();
        EXPECT_TRUE(geschlossen);
        EXPECT_EQ(dienste.Meldungen.last(), QStringLiteral("Kurse.exe: Kein Zugriff aufs Internet!"));
        EXPECT_EQ(Inhalt(QStringLiteral("Kurse.csv")), (QStringList{"CHFAED;alt;", "Ende."}));
        EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("AlteKurse/Kurse2612.csv"))));
    }
}

// Seite(0) clears the page-size check but holds only four rows, 246 bytes against the required
// 3000. The window shows the rows and the reason, no message box appears, and the old file stays.
TEST_F(KurseTest, ChangedLayoutKeepsTheOldRatesAndShowsWhatWasFound) {
    ASSERT_TRUE(SchreibeTextdatei(Pfad(QStringLiteral("Kurse.csv")), {"CHFAED;alt;", "Ende."}));
    antwort = {true, Seite(0), {}};
    kurse.Form_Load();
    EXPECT_FALSE(geschlossen);
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
    EXPECT_EQ(Inhalt(QStringLiteral("Kurse.csv")), (QStringList{"CHFAED;alt;", "Ende."}));
    EXPECT_TRUE(kurse.Text1.Text().contains(QStringLiteral("CHFEUR;Euroraum;")));
    EXPECT_TRUE(kurse.Text1.Text().endsWith(
        QStringLiteral("\r\nEnde.\r\nZu wenig Kurse gefunden (246 Bytes, nötig sind mehr als 3000); 'Kurse.csv' bleibt, wie sie war.")))
        << kurse.Text1.Text().right(200).toStdString();
}

// The second run three days later must replace the monthly copy rather than add one: Seite(70)
// gives 74 rows plus "Ende.", which makes 75 lines, in both files.
TEST_F(KurseTest, LaterRunOfTheMonthReplacesTheMonthlyCopy) {
    antwort = {true, Seite(60), {}};
    kurse.Form_Load();
    dienste.Uhr = dienste.Uhr.addDays(3);
    antwort = {true, Seite(70), {}};
    kurse.Form_Load();
    EXPECT_EQ(QDir(Pfad(QStringLiteral("AlteKurse"))).entryList(QDir::Files), QStringList{QStringLiteral("Kurse2612.csv")});
    EXPECT_EQ(Inhalt(QStringLiteral("AlteKurse/Kurse2612.csv")).size(), 75);
    EXPECT_EQ(Inhalt(QStringLiteral("Kurse.csv")).size(), 75);
}

// Without a page address nothing is fetched: the window names the missing file and
// the old rates stay.
TEST_F(KurseTest, NoPageAddressIsShownInTheWindow) {
    // This old file must survive both cases below.
    ASSERT_TRUE(SchreibeTextdatei(Pfad(QStringLiteral("Kurse.csv")), {"CHFAED;alt;", "Ende."}));
    // There are two cases: a page-address file holding only blank lines, and no file at all. The
    // file is removed first because the fixture constructor wrote a valid address into it.
    for (const QStringList& seitendatei : {QStringList{"", "  "}, QStringList{}}) {
        QFile::remove(Pfad(Seitendatei));
        if (!seitendatei.isEmpty()) {
            ASSERT_TRUE(SchreibeTextdatei(Pfad(Seitendatei), seitendatei));
        }
        antwort = {true, Seite(60), {}};
        kurse.Form_Load();
        // adressen collects across both iterations, so it staying empty shows the fetch stub was
        // never called in either case.
        EXPECT_TRUE(adressen.isEmpty());
        EXPECT_TRUE(dienste.Meldungen.isEmpty());
        EXPECT_FALSE(geschlossen);
        EXPECT_TRUE(kurse.Text1.Text().startsWith(QStringLiteral("Keine Seitenadresse: Die Datei 'Kursseite.txt' im Ordner '") +
                                                  QDir(ordner.path()).absolutePath() + QStringLiteral("' fehlt")))
            << kurse.Text1.Text().toStdString();
        EXPECT_EQ(Inhalt(QStringLiteral("Kurse.csv")), (QStringList{"CHFAED;alt;", "Ende."}));
        EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("kurse.html"))));
    }
}

// A rate file that cannot be written is reported by name, in a message and in the window.
TEST_F(KurseTest, FailedWriteOfTheRateFileIsReported) {
    // A folder with the rate file's name makes the write fail without touching permissions.
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Kurse.csv")));   // a folder cannot be replaced by the file
    antwort = {true, Seite(60), {}};
    kurse.Form_Load();
    const QString meldung =
        QStringLiteral("Kurse.exe: Die Datei 'Kurse.csv' kann nicht geschrieben werden; sie bleibt, wie sie war.");
    EXPECT_EQ(dienste.Meldungen, QStringList{meldung});
    EXPECT_TRUE(kurse.Text1.Text().endsWith(QStringLiteral("\r\nEnde.\r\n") + meldung));
    // The monthly copy is written even though the main rate file is not.
    EXPECT_EQ(Inhalt(QStringLiteral("AlteKurse/Kurse2612.csv")).size(), 65);   // the monthly copy is written
}

// Links planted in place of the files that take fetched content, leading out of the
// folder: the page never reaches their targets; the files take the links' places.
TEST_F(KurseTest, LinksInPlaceOfTheFetchedFilesAreReplacedNotFollowed) {
    // Each link target lives in a separate temporary folder and holds "fremd". After the run the
    // targets must still hold only that, and each name must be a regular file with the fetched
    // content.
    QTemporaryDir draussen;
    // The subfolder must exist before a link can be placed inside it.
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("AlteKurse")));
    const QStringList namen{QStringLiteral("kurse.html"), QStringLiteral("Kurse.csv"), QStringLiteral("AlteKurse/Kurse2612.csv")};
    QStringList ziele;
    for (const QString& name : namen) {
        // The targets are named "0", "1", "2" by their position.
        ziele << fPfad(draussen.path(), QString::number(ziele.size()));
        ASSERT_TRUE(SchreibeTextdatei(ziele.last(), {"fremd"}));
        ASSERT_TRUE(QFile::link(ziele.last(), Pfad(name)));
    }
    antwort = {true, Seite(60), {}};
    kurse.Form_Load();
    EXPECT_TRUE(dienste.Meldungen.isEmpty()) << dienste.Meldungen.join('|').toStdString();
    for (const QString& ziel : ziele) EXPECT_EQ(LiesTextdatei(ziel), QStringList{"fremd"}) << ziel.toStdString();
    for (const QString& name : namen) EXPECT_FALSE(QFileInfo(Pfad(name)).isSymLink()) << name.toStdString();
    EXPECT_EQ(Inhalt(QStringLiteral("Kurse.csv")).size(), 65);
    EXPECT_EQ(Inhalt(QStringLiteral("AlteKurse/Kurse2612.csv")).size(), 65);
    QFile seite(Pfad(QStringLiteral("kurse.html")));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    EXPECT_EQ(seite.readAll(), antwort.Daten);
}

// Rows the main program passes over are named once per fetch in the window, in the
// order of the rows: a code that would take the name of a unit or constant, a code
// already given (the first rate wins), a code that is not three capitals, and a rate
// that is no positive number. The file is written all the same: the other rows hold.
TEST_F(KurseTest, RowsTheMainProgramDoesNotTakeAreNamedOnce) {
    // Each case adds rows to a 60-row page. genannt is the expected "Nicht übernommen" list in row
    // order. "S", "M", "KIB" and "km" clash with unit names, and the later "EUR" rows repeat the
    // page's EUR. The second "KM" is named only once. "1'000" passes as a rate, while "abc", -1
    // and 0 do not. "XAU" is taken.
    const struct {
        const char* fall;
        QByteArray zeilen;
        QString genannt;
    } seiten[] = {
        {"Einheitennamen und doppelte",
         Zeile("S", "Siemensland", "Taler", "2") + Zeile("EUR", "Euroraum", "Euro", "2") +
             Zeile("M", "Maxwellland", "Taler", "3") + Zeile("EUR", "Euroraum", "Euro", "3") +
             Zeile("KIB", "Byteland", "Taler", "4") + Zeile("km", "Meterland", "Taler", "5") +
             Zeile("XAU", "Welt", "Gold", "0.0004"),
         "CHFS (Einheitenname), CHFEUR (doppelt), CHFM (Einheitenname), CHFKIB (Einheitenname), CHFkm (Einheitenname)"},
        {"keine Codes",
         Zeile("KM", "Kmland", "Taler", "2") + Zeile("EURO", "Euroraum", "Euro", "6") +
             Zeile("eur", "Euroraum", "Euro", "2") + Zeile("AB", "Abland", "Taler", "2") + Zeile("KM", "Kmland", "Taler", "3"),
         "CHFKM (kein Code aus drei Grossbuchstaben), CHFEURO (kein Code aus drei Grossbuchstaben), "
         "CHFeur (kein Code aus drei Grossbuchstaben), CHFAB (kein Code aus drei Grossbuchstaben)"},
        {"keine Kurse",
         Zeile("QQA", "A", "Taler", "abc") + Zeile("QQB", "B", "Taler", "-1") + Zeile("QQC", "C", "Taler", "0") +
             Zeile("QQD", "D", "Taler", "1'000"),
         "CHFQQA (kein gültiger Kurs), CHFQQB (kein gültiger Kurs), CHFQQC (kein gültiger Kurs)"},
        {"alles übernommen", Zeile("XAU", "Welt", "Gold", "0.0004"), ""},
    };
    // Wired as the program wires it.
    kurse.NichtÜbernommen = [this](const QStringList& zeilen) {
        // fNichtÜbernommeneKurse checks the rows against the units and constants loaded from the
        // temporary folder.
        return fNichtÜbernommeneKurse(zeilen, dienste, ordner.path());
    };
    for (const auto& s : seiten) {
        QByteArray seite = Seite(60);
        seite.replace("</table>", s.zeilen + "</table>");
        antwort = {true, seite, {}};
        kurse.Form_Load();
        const QString ende = s.genannt.isEmpty() ? QStringLiteral("\r\nEnde.")
                                                 : QStringLiteral("\r\nEnde.\r\nNicht übernommen: ") + s.genannt;
        EXPECT_TRUE(kurse.Text1.Text().endsWith(ende)) << s.fall << ": " << kurse.Text1.Text().right(300).toStdString();
        EXPECT_TRUE(dienste.Meldungen.isEmpty()) << s.fall << ": " << dienste.Meldungen.join('|').toStdString();
        // Every added row is still written: the line count grows by one per "<tr>" in the added
        // rows.
        EXPECT_EQ(Inhalt(QStringLiteral("Kurse.csv")).size(), 65 + s.zeilen.count("<tr>")) << s.fall;
    }
}

// The main program reads the file as the window said: S stays siemens, M maxwell,
// the euro keeps its first rate, and gold is a currency.
TEST_F(KurseTest, MainProgramTakesTheRowsTheWindowDidNotName) {
    // These are the same rejected rows as in the test above, now read back through the full
    // catalogue load.
    QByteArray seite = Seite(60);
    seite.replace("</table>", Zeile("S", "Siemensland", "Taler", "2") + Zeile("EUR", "Euroraum", "Euro", "2") +
                                  Zeile("M", "Maxwellland", "Taler", "3") + Zeile("XAU", "Welt", "Gold", "0.0004") +
                                  "</table>");
    antwort = {true, seite, {}};
    kurse.Form_Load();
    Katalogkern k(dienste, ordner.path());
    LadeKataloge(k);
    // S keeps the siemens dimension with factor 1, and EUR keeps the page's first rate, 1/1.0725,
    // not the later 2. XAU with rate 0.0004 becomes 1/0.0004 = 2500 francs. The factors are
    // compared with a relative tolerance of 1e-14.
    for (const auto& [name, mass, faktor] :
         {std::tuple{"S", "m^-2*kg^-1*s^3*A^2", 1.0}, std::tuple{"EUR", "Fr", 1 / 1.0725}, std::tuple{"XAU", "Fr", 2500.0}}) {
        QString n = QString::fromUtf8(name);
        ASSERT_TRUE(fSucheNormEinheit(k, n, QStringLiteral("1"))) << name;
        EXPECT_EQ(k.auflösung.NormEinheit.NormMass, QString::fromUtf8(mass)) << name;
        EXPECT_NEAR(fZahl(k.auflösung.NormEinheit.NormFaktor) / faktor, 1, 1e-14) << name;
    }
}

// The reader starts at the row beginning "CHFAED;". A table is usable only if a positive rate is
// found from that row on, before the rate rows end. A later rate row can supply the rate ("-" then
// EUR), but "0", a footer row before the EUR row, a missing "Ende." line or an empty list make the
// table unusable. An extra empty cell and a thousands mark still pass.
TEST(KurseTabelle, UsableOnlyWithARateFromTheRowTheReaderStartsAt) {
    const QString aed = QStringLiteral("CHFAED;Emirate;Dirham;1;4.1234;14.12.2026;");
    const QString eur = QStringLiteral("CHFEUR;Euroraum;Euro;1;1.0725;14.12.2026;");
    const struct {
        const char* fall;
        QStringList zeilen;
        bool brauchbar;
    } fälle[] = {
        {"Kurse", {aed, eur, "Ende."}, true},
        {"ohne AED-Zeile", {eur, eur, "Ende."}, false},
        {"AED ohne Kurs", {"CHFAED;Emirate;Dirham;1;n. v.;14.12.2026;", "Ende."}, false},
        {"Kurs erst in der zweiten Zeile", {"CHFAED;Emirate;Dirham;1;-;14.12.2026;", eur, "Ende."}, true},
        {"Kurs nach dem Ende der Kurszeilen", {"CHFAED;Emirate;Dirham;1;0;x;", "Fusszeile;", eur, "Ende."}, false},
        {"Kurs mit Tausendermarke, leere Zelle", {"CHFAED;;Emirate;Dirham;1;1'234.5;14.12.2026;", "Ende."}, true},
        {"AED-Zeile ist die letzte", {aed}, false},
        {"leer", {}, false},
    };
    for (const auto& f : fälle) EXPECT_EQ(fBrauchbareKurstabelle(f.zeilen), f.brauchbar) << f.fall;
}

// A page whose table is large enough but holds no rate the main program can read
// leaves the valid rates and the monthly copy as they were.
TEST_F(KurseTest, TableWithoutUsableRateKeepsTheOldRates) {
    ASSERT_TRUE(SchreibeTextdatei(Pfad(QStringLiteral("Kurse.csv")), {"CHFAED;alt;", "Ende."}));
    QByteArray seite = Seite(60);
    // Every "AED" is replaced, so no row starts with "CHFAED;". The lowercase "aed" in the link
    // stays as it is.
    seite.replace("AED", "AEX");   // the row the reader starts at is gone
    antwort = {true, seite, {}};
    kurse.Form_Load();
    EXPECT_TRUE(kurse.Text1.Text().contains(QStringLiteral("CHFEUR;Euroraum;")));
    EXPECT_TRUE(kurse.Text1.Text().endsWith(
        QStringLiteral("\r\nEnde.\r\nKein brauchbarer Kurs ab der Zeile 'CHFAED;'; 'Kurse.csv' bleibt, wie sie war.")));
    EXPECT_EQ(Inhalt(QStringLiteral("Kurse.csv")), (QStringList{"CHFAED;alt;", "Ende."}));
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("AlteKurse/Kurse2612.csv"))));
}

// A server on 127.0.0.1 that answers every request with one fixed answer, or not at all.
class Prüfserver {
public:
    // Port 0 lets the system pick a free port, which Adresse reads back. The server runs in the
    // test's own thread, so it can only answer while the caller runs the event loop. Each read
    // adds to anfrage_, and the answer goes out once the header end "\r\n\r\n" has arrived. An
    // empty answer never goes out, which exercises the timeout.
    explicit Prüfserver(QByteArray antwort) : antwort_(std::move(antwort)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    anfrage_ += s->readAll();
                    if (!anfrage_.contains("\r\n\r\n") || antwort_.isEmpty()) return;
                    s->write(antwort_);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString Adresse(const QString& pfad = QStringLiteral("/devisen/")) const {
        return QStringLiteral("http://127.0.0.1:") + QString::number(server_.serverPort()) + pfad;
    }
    const QByteArray& Anfrage() const { return anfrage_; }

private:
    QTcpServer server_;
    QByteArray antwort_;
    QByteArray anfrage_;
};

// Content-Length is taken from the body size, and "Connection: close" matches the server closing
// after it writes.
QByteArray HttpAntwort(const QByteArray& status, const QByteArray& körper) {
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " + QByteArray::number(körper.size()) +
           "\r\nConnection: close\r\n\r\n" + körper;
}

// QCoreApplication keeps references to argc and argv, so they are declared before app and live as
// long as it does. name[6] holds "kurse" and its terminating zero.
class KurseAbruf : public ::testing::Test {
protected:
    int argc = 1;
    char name[6] = "kurse";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
};

// fHoleSeite must fail on a non-200 status, leaving Daten empty. It must also fail on a body
// larger than the third argument: Seite(3, 100) exceeds 1000 bytes. A silent server must fail
// within 300 ms, and so must a file URL.
TEST_F(KurseAbruf, FetchChecksStatusSizeAndTime) {
    const QByteArray körper = Seite(3, 100);
    {
        Prüfserver server(HttpAntwort("200 OK", körper));
        const Seitenabruf a = fHoleSeite(QUrl(server.Adresse()), 5000);
        EXPECT_TRUE(a.Gelungen) << a.Fehler.toStdString();
        EXPECT_EQ(a.Daten, körper);
        EXPECT_TRUE(server.Anfrage().startsWith("GET /devisen/ HTTP/1.1\r\n"));
    }
    {
        Prüfserver server(HttpAntwort("404 Not Found", körper));
        const Seitenabruf a = fHoleSeite(QUrl(server.Adresse()), 5000);
        EXPECT_FALSE(a.Gelungen);
        EXPECT_TRUE(a.Daten.isEmpty());
    }
    {
        Prüfserver server(HttpAntwort("200 OK", körper));
        EXPECT_FALSE(fHoleSeite(QUrl(server.Adresse()), 5000, 1000).Gelungen);
    }
    {
        Prüfserver server{QByteArray()};   // never answers
        const Seitenabruf a = fHoleSeite(QUrl(server.Adresse()), 300);
        EXPECT_FALSE(a.Gelungen);
    }
    EXPECT_FALSE(fHoleSeite(QUrl(QStringLiteral("file:///etc/passwd")), 300).Gelungen);
}

// This run uses the real fetch. The page-address file has a blank first line and leading spaces,
// and fKursseite must still return the bare address.
TEST_F(KurseAbruf, WholeRunAgainstTheConfiguredPage) {
    QTemporaryDir ordner;
    SkriptDienste dienste;
    Prüfserver server(HttpAntwort("200 OK", Seite(60)));
    ASSERT_TRUE(SchreibeTextdatei(fPfad(ordner.path(), QStringLiteral("Kursseite.txt")), {"", "  " + server.Adresse()}));
    Kurse kurse(dienste, ordner.path());
    EXPECT_EQ(kurse.fKursseite(), server.Adresse());
    kurse.Form_Load();
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
    const auto datei = LiesTextdatei(fPfad(ordner.path(), QStringLiteral("Kurse.csv")));
    ASSERT_TRUE(datei);
    EXPECT_EQ(datei->size(), 65);
}

}  // namespace
}  // namespace velkor
