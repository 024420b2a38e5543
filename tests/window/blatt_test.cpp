// The headless sheet runner: options, record format, and the program over stdin.
#include "tools/blattlauf.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace velkor {
namespace {

// Runs the sheet runner in-process: it parses the arguments, feeds the given input lines to
// FühreBlattAus, collects each output line from its callback in order, and stores the return code
// in rc when one is passed.
QStringList fLauf(const QStringList& argumente, const QStringList& zeilen, int* rc = nullptr) {
    Blattoptionen o;
    QString fehler;
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only return from void functions;
    // a parse failure is reported with its message and the run still goes on with o as
    // fLiesBlattoptionen left it.
    EXPECT_TRUE(fLiesBlattoptionen(argumente, o, fehler)) << fehler.toStdString();
    QStringList ausgabe;
    const int code = FühreBlattAus(o, zeilen, [&](const QString& z) { ausgabe << z; });
    if (rc) *rc = code;
    return ausgabe;
}

// --einheit takes row=text and splits at the first '=' only, so "0=a=b" gives row 0 with text
// "a=b", and "3=km/h" keeps its slash.
TEST(Blatt, Optionen) {
    Blattoptionen o;
    QString fehler;
    ASSERT_TRUE(fLiesBlattoptionen({"--ordner", "/tmp/x", "--basis", "--kompakt", "--raster",
                                    "--einheit", "3=km/h", "--einheit", "0=a=b"},
                                   o, fehler));
    EXPECT_EQ(o.ordner, QStringLiteral("/tmp/x"));
    EXPECT_TRUE(o.basis && o.kompakt && o.raster);
    ASSERT_EQ(o.einheiten.size(), 2);
    EXPECT_EQ(o.einheiten[0], qMakePair(3, QStringLiteral("km/h")));
    EXPECT_EQ(o.einheiten[1], qMakePair(0, QStringLiteral("a=b")));

    // Each of these must fail with a non-empty message: an unknown option, options without a
    // value, row 28 where 3 and 0 pass, no '=', and a row that is not a number.
    const QStringList falsch[] = {{"--unbekannt"}, {"--ordner"}, {"--einheit"},
                                  {"--einheit", "28=m"}, {"--einheit", "km"}, {"--einheit", "x=m"}};
    for (const QStringList& a : falsch) {
        Blattoptionen leer;
        EXPECT_FALSE(fLiesBlattoptionen(a, leer, fehler)) << a.join(' ').toStdString();
        EXPECT_FALSE(fehler.isEmpty());
    }
}

// Actions are kept in the order given, each with its own art; flags without a value carry an empty
// text and 0, --weiter its seconds, and --titel and --laden their text.
TEST(Blatt, OptionenDerReise) {
    using Art = Blattaktion::Art;
    Blattoptionen o;
    QString fehler;
    ASSERT_TRUE(fLiesBlattoptionen({"--uhr", "31.12.2026 23:59:30", "--start", "--weiter", "90", "--stop",
                                    "--buchen", "3", "--summe", "59", "--titel", "Ein Titel", "--bewahren",
                                    "--laden", "Ein"},
                                   o, fehler))
        << fehler.toStdString();
    EXPECT_EQ(o.uhr, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30)));
    const std::vector<std::tuple<Art, QString, int>> erwartet{
        {Art::Start, "", 0},      {Art::Weiter, "", 90},         {Art::Stop, "", 0},
        {Art::Buchen, "", 3},     {Art::Summe, "", 59},          {Art::Titel, "Ein Titel", 0},
        {Art::Bewahren, "", 0},   {Art::Laden, "Ein", 0}};
    ASSERT_EQ(o.aktionen.size(), static_cast<qsizetype>(erwartet.size()));
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const auto& [art, text, zahl] = erwartet[i];
        EXPECT_EQ(o.aktionen[static_cast<qsizetype>(i)].art, art) << i;
        EXPECT_EQ(o.aktionen[static_cast<qsizetype>(i)].text, text) << i;
        EXPECT_EQ(o.aktionen[static_cast<qsizetype>(i)].zahl, zahl) << i;
    }

    // Rejected: a 32nd day, a date without a time, missing values, negative or suffixed seconds,
    // --buchen 10 where 3 passes, --summe 60 where 59 passes, and a blank model name.
    const QStringList falsch[] = {{"--uhr", "32.12.2026 10:00:00"}, {"--uhr", "31.12.2026"}, {"--uhr"},
                                  {"--weiter", "-5"},  {"--weiter", "1h"},   {"--buchen", "10"},
                                  {"--summe", "60"},   {"--laden", " "},     {"--titel"}};
    for (const QStringList& a : falsch) {
        Blattoptionen leer;
        EXPECT_FALSE(fLiesBlattoptionen(a, leer, fehler)) << a.join(' ').toStdString();
        EXPECT_FALSE(fehler.isEmpty());
    }
}

TEST(Blatt, Farbwörter) {
    const std::pair<Farbe, const char*> fälle[] = {
        {FarbeWeiss, "weiss"}, {FarbeGelb, "gelb"}, {FarbeRot, "rot"}, {FarbeGrün, "gruen"},
        {FarbeCyan, "cyan"}, {SystemfarbeMenü, "menue"}, {SystemfarbeAktiverRahmen, "aktiv"},
        {SystemfarbeFenster, "weiss"}};
    // FarbeWeiss and SystemfarbeFenster both map to "weiss", so the word cannot tell them apart.
    for (auto [farbe, wort] : fälle) EXPECT_EQ(fFarbwort(farbe), QString::fromUtf8(wort));
}

TEST(Blatt, ZeilensätzeNurFürBelegteZeilen) {
    int rc = -1;
    // Of the four input lines the blank second and fourth give no record, so only §0 and §2
    // appear, each as seven tab-separated fields with the label first and the typed formula
    // second.
    const QStringList aus = fLauf({}, {"7", "", "4", ""}, &rc);
    EXPECT_EQ(rc, 0);
    QStringList sätze;
    for (const QString& z : aus)
        if (z.startsWith(QStringLiteral("§"))) sätze << z;
    ASSERT_EQ(sätze.size(), 2) << aus.join('\n').toStdString();
    const QStringList null = sätze[0].split('\t');
    ASSERT_EQ(null.size(), 7);
    EXPECT_EQ(null[0], QStringLiteral("§0"));
    EXPECT_EQ(null[1], QStringLiteral("7"));
    EXPECT_EQ(null[6], QString());   // no component list shown
    EXPECT_TRUE(sätze[1].startsWith(QStringLiteral("§2\t")));
}

TEST(Blatt, EinheitWirdInDieResultatboxGetippt) {
    // The unit is the only input: nothing at all is typed into row 1's formula box.
    const QStringList aus = fLauf({"--einheit", "1=km"}, {});
    // Line 1 has only a result box text: it is listed, yellow until the unit is applied.
    ASSERT_EQ(aus.size(), 1);
    const QStringList f = aus[0].split('\t');
    ASSERT_EQ(f.size(), 7);
    EXPECT_EQ(f[0], QStringLiteral("§1"));
    EXPECT_EQ(f[1], QString());
    EXPECT_FALSE(f[2].isEmpty());
}

TEST(Blatt, NurDerPolsterblankFälltWeg) {
    // A display text loses its one padding blank; a text typed into the locked result box
    // of a line with an error stays as typed but for that one blank.
    const QStringList aus = fLauf({"--einheit", "1=km  "}, {"17+4", "5/0"});
    // Field 2 of each record is the result text: "21" for 17+4, and for the failing 5/0 the unit
    // "km  " less one trailing blank.
    QStringList resultate;
    for (const QString& z : aus)
        if (z.startsWith(QStringLiteral("§"))) resultate << z.section('\t', 2, 2);
    EXPECT_EQ(resultate, (QStringList{QStringLiteral("21"), QStringLiteral("km ")}));
}

TEST(Blatt, RasterListen) {
    // With --raster every output line is "Liste", a code and a non-empty text, with the search
    // line last.
    const QStringList aus = fLauf({"--raster"}, {});
    QStringList codes;
    for (const QString& z : aus) {
        const QStringList f = z.split('\t');
        ASSERT_EQ(f.size(), 3) << z.toStdString();
        EXPECT_EQ(f[0], QStringLiteral("Liste"));
        EXPECT_FALSE(f[2].isEmpty());
        codes << f[1];
    }
    ASSERT_FALSE(codes.isEmpty());
    EXPECT_EQ(codes.last(), QStringLiteral("Suche"));
    // Start-up put today's booked total into the search line; the shipped control
    // texts then gave it their own items, the group queries first.
    EXPECT_TRUE(aus.last().startsWith(QStringLiteral("Liste\tSuche\tGruppenabfrage Modelltitel == [__|")))
        << aus.last().toStdString();
    // Grid order: 1A to 6A, then 1B ...
    for (const QString& c : codes.mid(0, codes.size() - 1))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-6][A-G]$")).match(c).hasMatch());
}

// A folder two levels deep that does not exist yet is created by the run, down to
// Definitionen/Aufmachung, and it stays after the run.
TEST(Blatt, OrdnerWirdAngelegtUndBleibt) {
    QTemporaryDir basis;
    const QString ordner = basis.filePath(QStringLiteral("neu/blatt"));
    fLauf({"--ordner", ordner}, {"1"});
    EXPECT_TRUE(QDir(ordner + QStringLiteral("/Definitionen/Aufmachung")).exists());
}

// Records of one kind ("Summe", "Fehler", "§n") from a run's output, without the kind.
QStringList fSätze(const QStringList& ausgabe, const QString& art) {
    QStringList sätze;
    // The tab after the kind keeps "§1" from also taking the records of "§10" to "§19".
    for (const QString& z : ausgabe)
        if (z.startsWith(art + QLatin1Char('\t'))) sätze << z.mid(art.size() + 1);
    return sätze;
}

// The clock set per run and moved on within a run: a booking on New Year's Eve counts
// for that year and no longer on New Year's Day, and §b-§a is the time that passed.
TEST(Blatt, UhrBuchungUndSummenÜberNeujahr) {
    // One folder serves both runs, so the second sees what the first booked: 08:00 plus 5400 s
    // gives the 09:30 stamp, and 5400 s are the 1.5 h in the totals.
    QTemporaryDir ordner;
    const QStringList silvester = fLauf({"--ordner", ordner.path(), "--uhr", "31.12.2026 08:00:00", "--start",
                                         "--weiter", "5400", "--stop", "--buchen", "2", "--summe", "15",
                                         "--berechnen"},
                                        {QStringLiteral("§0, Dauer = §b-§a")});
    EXPECT_EQ(fSätze(silvester, "Summe"), QStringList{QStringLiteral("Dieses Jahr, Total (Projekt P2) = 1.5 h")});
    // Fields 2 and 3 of the §0 record are result and unit: §b-§a gives 5400 s.
    EXPECT_EQ(fSätze(silvester, QStringLiteral("§0")).value(0).section('\t', 2, 3), QStringLiteral("5400\ts"));
    QFile stempel(ordner.filePath(QStringLiteral("VELKOR_Zeitstempel.txt")));
    ASSERT_TRUE(stempel.open(QIODevice::ReadOnly));
    // Booking with 2 writes an A stamp and a B stamp prefixed 2, each ending in CRLF.
    EXPECT_EQ(stempel.readAll(), QByteArray("2A 31.12.2026 08:00:00\r\n2B 31.12.2026 09:30:00\r\n"));

    // At 09:00 on New Year's Day, summary 15 ("Dieses Jahr") finds 0 h and summary 17
    // ("Gesamtzeit") still finds 1.5 h.
    const QStringList neujahr =
        fLauf({"--ordner", ordner.path(), "--uhr", "01.01.2027 09:00:00", "--summe", "15", "--summe", "17"}, {});
    EXPECT_EQ(fSätze(neujahr, "Summe"), (QStringList{QStringLiteral("Dieses Jahr, Total (Projekt P2) = 0 h"),
                                                     QStringLiteral("Gesamtzeit, Total (Projekt P2) = 1.5 h")}));
}

// The title typed last renumbers the labels of the lines typed before it, the model
// saved then loads again in a later run, and a title without a model ends the run.
TEST(Blatt, TitelZuletztBewahrenUndLaden) {
    QTemporaryDir ordner;
    // §7 is typed first and §1 refers to it; after the title the labels become §0 and §1, the
    // reference follows to §0, and the record shows * as ×.
    const QStringList erster = fLauf({"--ordner", ordner.path(), "--titel", "Garten Modell", "--bewahren"},
                                     {QStringLiteral("§7, Breite = 3 m"), QStringLiteral("§1, Fläche = §7*2 m")});
    QStringList formeln;
    for (const QString& satz : fSätze(erster, QStringLiteral("§0")) + fSätze(erster, QStringLiteral("§1")))
        formeln << satz.section('\t', 0, 0);
    EXPECT_EQ(formeln, (QStringList{QStringLiteral("§0, Breite = 3 m"), QStringLiteral("§1, Fläche = §0×2 m")}))
        << formeln.join('|').toStdString();

    int rc = -1;
    // A later run in the same folder loads the model by "Garten" and computes 3 × 2 = 6 with unit
    // m^2.
    const QStringList zweiter =
        fLauf({"--ordner", ordner.path(), "--laden", "Garten", "--berechnen"}, {}, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(fSätze(zweiter, QStringLiteral("§1")).value(0).section('\t', 2, 3), QStringLiteral("6\tm^2"));

    // A name with no model ends with return code 4 and one Fehler record naming list 6A.
    const QStringList ohne = fLauf({"--ordner", ordner.path(), "--laden", "Werkstatt"}, {}, &rc);
    EXPECT_EQ(rc, 4);
    EXPECT_EQ(fSätze(ohne, "Fehler"), QStringList{QStringLiteral("kein Modell 'Werkstatt' in der Liste 6A")});
}

// Runs the built program on UTF-8 text with CRLF line ends: the blank middle line gives no record,
// so the labels are §0 and §2, and no output line keeps a carriage return.
TEST(Blatt, ProgrammLiestUtf8UndCrLf) {
    QProcess p;
    p.start(QStringLiteral(VELKOR_BIN "/velkor-blatt"), {});
    ASSERT_TRUE(p.waitForStarted());
    p.write(QStringLiteral("§0, Länge = 2\r\n\r\n4\r\n").toUtf8());
    p.closeWriteChannel();
    // Waits up to 60 s for the process to end.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList sätze;
    for (const QString& z : zeilen)
        if (z.startsWith(QStringLiteral("§"))) sätze << z.section('\t', 0, 0);
    EXPECT_EQ(sätze, (QStringList{QStringLiteral("§0"), QStringLiteral("§2")}));
    for (const QString& z : zeilen) EXPECT_FALSE(z.contains('\r'));

    QProcess falsch;
    // An unknown option makes the program exit with code 2.
    falsch.start(QStringLiteral(VELKOR_BIN "/velkor-blatt"), {QStringLiteral("--gibtsnicht")});
    falsch.closeWriteChannel();
    ASSERT_TRUE(falsch.waitForFinished(60000));
    EXPECT_EQ(falsch.exitCode(), 2);
}

}  // namespace
}  // namespace velkor
