// The headless sheet runner: options, record format, and the program over stdin.
#include "tools/blattlauf.h"
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velkor {
namespace {

QStringList fLauf(const QStringList& argumente, const QStringList& zeilen, int* rc = nullptr) {
    Blattoptionen o;
    QString fehler;
    EXPECT_TRUE(fLiesBlattoptionen(argumente, o, fehler)) << fehler.toStdString();
    QStringList ausgabe;
    const int code = FühreBlattAus(o, zeilen, [&](const QString& z) { ausgabe << z; });
    if (rc) *rc = code;
    return ausgabe;
}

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

    const QStringList falsch[] = {{"--unbekannt"}, {"--ordner"}, {"--einheit"},
                                  {"--einheit", "28=m"}, {"--einheit", "km"}, {"--einheit", "x=m"}};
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
    for (auto [farbe, wort] : fälle) EXPECT_EQ(fFarbwort(farbe), QString::fromUtf8(wort));
}

TEST(Blatt, ZeilensätzeNurFürBelegteZeilen) {
    int rc = -1;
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
    QStringList resultate;
    for (const QString& z : aus)
        if (z.startsWith(QStringLiteral("§"))) resultate << z.section('\t', 2, 2);
    EXPECT_EQ(resultate, (QStringList{QStringLiteral("21"), QStringLiteral("km ")}));
}

TEST(Blatt, RasterListen) {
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
    // Start-up puts today's booked total into the search line after its "¿".
    EXPECT_EQ(aus.last(), QStringLiteral("Liste\tSuche\t¿|Heute, Total = 0 h"));
    // Grid order: 1A to 6A, then 1B ...
    for (const QString& c : codes.mid(0, codes.size() - 1))
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-6][A-G]$")).match(c).hasMatch());
}

TEST(Blatt, OrdnerWirdAngelegtUndBleibt) {
    QTemporaryDir basis;
    const QString ordner = basis.filePath(QStringLiteral("neu/blatt"));
    fLauf({"--ordner", ordner}, {"1"});
    EXPECT_TRUE(QDir(ordner + QStringLiteral("/Definitionen/Aufmachung")).exists());
}

TEST(Blatt, ProgrammLiestUtf8UndCrLf) {
    QProcess p;
    p.start(QStringLiteral(VELKOR_BIN "/velkor-blatt"), {});
    ASSERT_TRUE(p.waitForStarted());
    p.write(QStringLiteral("§0, Länge = 2\r\n\r\n4\r\n").toUtf8());
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    const QStringList zeilen = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QStringList sätze;
    for (const QString& z : zeilen)
        if (z.startsWith(QStringLiteral("§"))) sätze << z.section('\t', 0, 0);
    EXPECT_EQ(sätze, (QStringList{QStringLiteral("§0"), QStringLiteral("§2")}));
    for (const QString& z : zeilen) EXPECT_FALSE(z.contains('\r'));

    QProcess falsch;
    falsch.start(QStringLiteral(VELKOR_BIN "/velkor-blatt"), {QStringLiteral("--gibtsnicht")});
    falsch.closeWriteChannel();
    ASSERT_TRUE(falsch.waitForFinished(60000));
    EXPECT_EQ(falsch.exitCode(), 2);
}

}  // namespace
}  // namespace velkor
