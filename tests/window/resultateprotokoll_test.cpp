// The results log: which runs are logged and how each field is written.
#include "engine/resultateprotokoll.h"
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"

namespace velkor {
namespace {

class Resultateprotokoll : public FensterTest {
protected:
    QStringList Log() { return LiesTextdatei(ordner.filePath(fProtokollName())).value_or(QStringList()); }
    // Fields of the last log line.
    QStringList LetzteFelder() { return Log().last().split(QLatin1Char(';')); }
    void Titel(const QString& t) {
        velka->TextboxNotiz.SetText(t);
        velka->TextboxNotiz.SetBackColor(FarbeWeiss);
    }
    void Berechne() { velka->Taste[0]->LöseClickAus(); }
};

TEST_F(Resultateprotokoll, TitelEntscheidetObGeschriebenWird) {
    const struct {
        const char* titel;
        bool gelb;
        bool geschrieben;
    } fälle[] = {{"", false, false}, {"   ", false, false}, {"Versuch", true, false},
                 {"§ Versuch", false, false}, {"Versuch", false, true}};
    for (const auto& f : fälle) {
        Starte();
        Tippe(0, QStringLiteral("§0, a = 2"));
        Titel(QString::fromUtf8(f.titel));
        if (f.gelb) velka->TextboxNotiz.SetBackColor(FarbeGelb);
        const int vorher = Log().size();
        Berechne();
        EXPECT_EQ(Log().size(), vorher + (f.geschrieben ? 1 : 0)) << f.titel;
        QFile::remove(ordner.filePath(fProtokollName()));
    }
}

TEST_F(Resultateprotokoll, UnveränderterLaufNurEinmal) {
    Starte();
    Tippe(0, QStringLiteral("§0, a = 2 m"));
    Titel(QStringLiteral("Erster Titel"));
    Berechne();
    Berechne();
    Titel(QStringLiteral("Anderer Titel"));
    Berechne();
    EXPECT_EQ(Log().size(), 2);
    Tippe(0, QStringLiteral("§0, a = 3 m"));
    Berechne();
    EXPECT_EQ(Log().size(), 3);
}

TEST_F(Resultateprotokoll, FelderDerZeilen) {
    Starte();
    Titel(QStringLiteral(" Titel; mit Semikolon "));
    Tippe(0, QStringLiteral("§0,  Weg  =  3   m"));
    Tippe(1, QStringLiteral("§1, F = 2 kg*m/s^2"));
    Tippe(3, QStringLiteral("§3, z = 4"));
    Berechne();
    const QStringList f = LetzteFelder();
    ASSERT_EQ(f.size(), 87);
    EXPECT_EQ(f[0], QStringLiteral("14.12.2026 10:30:00"));
    EXPECT_EQ(f[1], QStringLiteral("Titel¸ mit Semikolon"));
    EXPECT_EQ(f[2], QStringLiteral("§0,Weg= 3 m"));   // the box shows "§0,  Weg  = 3 m"
    EXPECT_EQ(f[3], QStringLiteral("3"));
    EXPECT_EQ(f[4], QStringLiteral("m"));
    EXPECT_EQ(f[7], QStringLiteral("N"));
    EXPECT_EQ((QStringList{f[8], f[9], f[10]}), (QStringList{"", "", ""}));
    EXPECT_EQ(f[12], QStringLiteral("4"));
    EXPECT_EQ(f[13], QString());   // dimensionless
    EXPECT_EQ(f[86], QString());
}

TEST_F(Resultateprotokoll, GeleerteZeileOhneAltenWert) {
    Starte();
    Titel(QStringLiteral("Fläche im Garten"));
    Tippe(0, QStringLiteral("§0, a = 2 m"));
    Tippe(1, QStringLiteral("§1, F = 3 m*§0"));
    Tippe(2, QStringLiteral("§2, v = (1 m+!1 m)"));
    Berechne();
    ASSERT_EQ(LetzteFelder().mid(6, 2), (QStringList{"6", "m^2"}));
    Tippe(1, QStringLiteral("  "));
    Tippe(2, QString());
    Berechne();
    EXPECT_EQ(LetzteFelder().mid(2, 9), (QStringList{"§0, a = 2 m", "2", "m", "", "", "", "", "", ""}));
}

TEST_F(Resultateprotokoll, KomponentenUndImaginärzeichen) {
    Velka& v = Starte();
    const struct {
        std::array<const char*, 4> xyrw;
        const char* feld;
    } fälle[] = {{{"1E-12", "5", "5", "1.5707963267949"}, "0¦5¦5¦1.5707963267949"},
                 {{"3", "0", "3", "0"}, "3¦0¦3¦0"},
                 {{"2", "1E-9", "2", "1E-12"}, "2¦0¦2¦1E-12"},
                 // Significant digits: picofarads are not rounded away.
                 {{"1E-12", "2E-12", "2.23606797749979E-12", "1.107148718"},
                  "1E-12¦2E-12¦2.23606797749979E-12¦1.107148718"}};
    // The components stand for the values of line 5's formula, which the log
    // writes them with.
    Tippe(5, QStringLiteral("§5, v = (1 m+!1 m)"));
    for (const auto& f : fälle) {
        for (int c = 0; c < 4; ++c) v.kern.zeilen.ZeilenMasszahl[5][c] = QString::fromUtf8(f.xyrw[c]);
        v.kern.zeilen.ZeilenEinheit[5][0] = QStringLiteral("m");
        EXPECT_EQ(fProtokollZeilenfelder(v.kern, v.kern.zeilen, v.kern.protokoll, v.AlleFormeltexte()).split(QLatin1Char(';'))[16], QString::fromUtf8(f.feld));
    }
    v.kern.zeilen.ZeilenMasszahl[5] = {};
    Tippe(6, QStringLiteral("§6, z = 1+!-2"));
    v.ÄnderungenSperren = false;
    EXPECT_EQ(fProtokollZeilenfelder(v.kern, v.kern.zeilen, v.kern.protokoll, v.AlleFormeltexte()).split(QLatin1Char(';'))[18], QStringLiteral("§6, z = 1-!2"));
}

// A row cut off by a killed append is removed by the next one, at whatever character
// it was cut, also right after any of its fields; a whole row or header that only lacks
// its line end (an editor dropped it) stays and gets it.
TEST_F(Resultateprotokoll, AbgerisseneZeileEntferntGanzeOhneZeilenendeBleibt) {
    Starte();
    const QString pfad = ordner.filePath(fProtokollName());
    Titel(QStringLiteral("Versuch"));
    Tippe(0, QStringLiteral("§0, a = 2 m"));
    Tippe(1, QStringLiteral("§1, b = 3 s"));
    Berechne();
    const QStringList log = Log();
    ASSERT_EQ(log.size(), 2);
    const QByteArray kopf = fAlsAnsi(log[0]);
    const QByteArray zeile = fAlsAnsi(log[1]);
    ASSERT_EQ(zeile.count(';'), 86);

    const auto schreibe = [&](const QByteArray& bytes) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    const auto inhalt = [&] {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    int wert = 3;
    // Each run logs a row of its own, so that none repeats the last.
    const auto neueZeile = [&] {
        Tippe(0, QStringLiteral("§0, a = %1 m").arg(++wert));
        Berechne();
        return fAlsAnsi(Log().last()) + "\r\n";
    };
    for (qsizetype n = 1; n <= zeile.size(); ++n) {
        const QByteArray rest = zeile.first(n);
        schreibe(kopf + "\r\n" + rest);
        const QByteArray neu = neueZeile();
        const bool ganz = n == zeile.size();
        EXPECT_EQ(inhalt(), kopf + "\r\n" + (ganz ? rest + "\r\n" : QByteArray()) + neu)
            << rest.count(';') << " Felder, " << n << " Zeichen: " << rest.right(20).toStdString();
    }
    schreibe(kopf);
    // The new row first: the arguments of a comparison are evaluated in no fixed order.
    const QByteArray nachKopf = neueZeile();
    EXPECT_EQ(inhalt(), kopf + "\r\n" + nachKopf) << "Kopf ohne Zeilenende";

    // A log whose first write was cut off, at any byte of its header, or a log emptied:
    // the header is written whole before the next row.
    const QByteArray ganzerKopf = kopf + "\r\n";
    ASSERT_EQ(kopf.size(), 923);
    for (qsizetype n = 0; n < ganzerKopf.size(); ++n) {
        schreibe(ganzerKopf.first(n));
        const QByteArray neu = neueZeile();
        EXPECT_EQ(inhalt(), ganzerKopf + neu) << "Kopf nach " << n << " Bytes abgeschnitten";
    }
    // So does start-up, before any row; a few bytes of something else stay before it.
    const struct {
        QByteArray vorher;
        QByteArray nachher;
    } starts[] = {{"", ganzerKopf},
                  {ganzerKopf.first(1), ganzerKopf},
                  {ganzerKopf.first(5), ganzerKopf},
                  {ganzerKopf.first(9), ganzerKopf},
                  {ganzerKopf.first(10), ganzerKopf},
                  {ganzerKopf.first(500), ganzerKopf},
                  {ganzerKopf.first(922), ganzerKopf},
                  {ganzerKopf.first(924), ganzerKopf},
                  {"x;y", "x;y\r\n" + ganzerKopf},
                  {"x;y;z;v;w;", "x;y;z;v;w;"}};
    for (const auto& s : starts) {
        schreibe(s.vorher);
        Starte();
        EXPECT_EQ(inhalt(), s.nachher) << s.vorher.toStdString();
        EXPECT_EQ(velka->kern.protokoll.LetzteProtokollZeile, fAusAnsi(s.nachher).trimmed().section(u'\n', -1).trimmed())
            << s.vorher.toStdString();
    }
}

TEST_F(Resultateprotokoll, UnschreibbaresProtokollBleibtLetzteZeile) {
    Velka& v = Starte();
    const QString kopf = v.kern.protokoll.LetzteProtokollZeile;
    QFile::remove(ordner.filePath(fProtokollName()));
    QDir(ordner.path()).mkdir(fProtokollName());   // a folder in its place cannot be appended to
    Tippe(0, QStringLiteral("§0, a = 2"));
    Titel(QStringLiteral("Versuch"));
    Berechne();
    EXPECT_EQ(v.kern.protokoll.LetzteProtokollZeile, kopf);
    EXPECT_EQ(Formel(0).BackColor(), FarbeWeiss);
}

}  // namespace
}  // namespace velkor
