// Start-up: the exchange-rate fetcher, the results log and the rate label.
#include "engine/resultateprotokoll.h"
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"
#include <QFile>
#include <QFileInfo>

namespace velkor {
namespace {

// Tests start-up: whether the rate program is launched, depending on the day the rate file was
// last modified, how the results log gets its header or keeps what it holds, the colour of the
// rate label, and the fields set by the first load. The fixture gives paths in the test folder and
// writes a rate file with a chosen modification time. Each case removes or rewrites its files
// before calling Starte, so it sees only what it prepared. Launches are read back from
// dienste.Starts, which cases clear and count.
class Start : public FensterTest {
protected:
    QString Kurse() { return ordner.filePath(QStringLiteral("Kurse.csv")); }
    // The rate file, modified on the given day.
    void KurseVom(const QDate& tag, const QByteArray& inhalt) {
        QFile f(Kurse());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.close();
        // The file is reopened after closing so that all bytes are written before the time is set;
        // a later write would move the modification time again.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(tag, QTime(7, 0)), QFileDevice::FileModificationTime));
    }
    QString Log() { return ordner.filePath(fProtokollName()); }
};

TEST_F(Start, KurseWirdGestartetWennDieKurseNichtVonHeuteSind) {
    const QDate heute = dienste.Uhr.date();
    const struct {
        const char* fall;
        bool datei;
        QDate tag;
        QByteArray inhalt;
        bool gestartet;
    } fälle[] = {{"fehlt", false, {}, {}, true},
                 {"heute leer", true, heute, {}, false},
                 {"heute", true, heute, "Kurse\r\n", false},
                 {"gestern", true, heute.addDays(-1), "Kurse\r\n", true},
                 {"gestern leer", true, heute.addDays(-1), {}, true}};
    // Removing the file and clearing Starts first keeps each case from seeing the previous case's
    // file or launch.
    for (const auto& f : fälle) {
        QFile::remove(Kurse());
        if (f.datei) KurseVom(f.tag, f.inhalt);
        dienste.Starts.clear();
        Starte();
        // ASSERT stops the case here, so the Starts[0] checks below only run when a launch was
        // recorded.
        ASSERT_EQ(dienste.Starts.size(), f.gestartet ? 1 : 0) << f.fall;
        if (!f.gestartet) continue;
        // The table shows that only the day decides: an empty file from today prevents the launch,
        // while yesterday's file, empty or not, leads to one.
        EXPECT_TRUE(dienste.Starts[0].programm.endsWith(QStringLiteral("/Kurse"))) << f.fall;
        EXPECT_TRUE(dienste.Starts[0].argumente.isEmpty());
        EXPECT_EQ(dienste.Starts[0].arbeitsordner, ordner.path());
    }
}

TEST_F(Start, KurseStartetEinmalAmTagOhneKurse) {
    // The day of the clock is the day of the file system, so that the empty rate file
    // created at the first start counts as today's.
    dienste.Uhr = QDateTime::currentDateTime();
    Starte();
    ASSERT_EQ(dienste.Starts.size(), 1);
    EXPECT_EQ(dienste.Starts[0].art, Fensterart::Minimiert);
    ASSERT_TRUE(QFile::exists(Kurse()));
    EXPECT_EQ(QFileInfo(Kurse()).size(), 0);
    // The second start on the same day finds the empty file made by the first, so the count stays
    // at 1.
    Starte();
    EXPECT_EQ(dienste.Starts.size(), 1);
}

TEST_F(Start, KurseLiegtImBegleiterordner) {
    // Built by hand instead of with Starte, so that Begleiterordner is set before Form_Load, which
    // joins it with "/Kurse".
    auto v = std::make_unique<Velka>(dienste, ordner.path(), Ausgabe{});
    v->Begleiterordner = QStringLiteral("/opt/velkor/bin");
    v->Form_Load();
    ASSERT_EQ(dienste.Starts.size(), 1);
    EXPECT_EQ(dienste.Starts[0].programm, QStringLiteral("/opt/velkor/bin/Kurse"));
}

TEST_F(Start, NeuesProtokollBekommtDenKopf) {
    Velka& v = Starte();
    const QStringList zeilen = LiesTextdatei(Log()).value_or(QStringList());
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen[0], fProtokollKopf());
    EXPECT_EQ(v.kern.protokoll.LetzteProtokollZeile, fProtokollKopf());
    const QStringList felder = fProtokollKopf().split(QLatin1Char(';'));
    EXPECT_EQ(felder.size(), 87);   // 86 fields, each ended by ";"
    EXPECT_EQ(felder[2], QStringLiteral("Formel_0"));
    EXPECT_EQ(felder[85], QStringLiteral("Einheit_27"));
}

TEST_F(Start, VorhandenesProtokollBleibt) {
    const struct {
        QByteArray inhalt;
        QByteArray danach;
        QString letzte;
    } fälle[] = {
        {"Kopf;\r\n01.01.2026 10:00:00;T;;;\r\n", "Kopf;\r\n01.01.2026 10:00:00;T;;;\r\n", "01.01.2026 10:00:00;T;;;"},
        // A short log without a final line end: the header starts a line of its own.
        {"123456789", "123456789\r\n" + fAlsAnsi(fProtokollKopf()) + "\r\n", fProtokollKopf()},
    };
    // The first case keeps a log with a header and a row unchanged and takes that row as the last
    // line. The second case has no line end, so CRLF is added before the header.
    for (const auto& f : fälle) {
        QFile d(Log());
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(f.inhalt);
        d.close();
        Velka& v = Starte();
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        EXPECT_EQ(d.readAll(), f.danach);
        d.close();
        EXPECT_EQ(v.kern.protokoll.LetzteProtokollZeile, f.letzte);
    }
}

TEST_F(Start, KursbeschriftungRotWennKurseAlt) {
    const struct {
        const char* fall;
        QString datum;   // "" = no rate file
        bool rot;
    } fälle[] = {{"ohne Datei", "", true}, {"heute", "14.12.2026", false}, {"gestern", "13.12.2026", true}};
    // The dated cases differ only in the date written inside the rows of the rate file.
    for (const auto& f : fälle) {
        QFile::remove(Kurse());
        if (!f.datum.isEmpty()) {
            ASSERT_TRUE(SchreibeTextdatei(
                Kurse(), {QStringLiteral("Devisenkurse in Franken;Stand;"),
                          QStringLiteral("CHFAED;Emirate;Dirham;1 AED;4.1234;") + f.datum + QStringLiteral(" 17:30:00;"),
                          QStringLiteral("CHFEUR;Euroraum;Euro;1 EUR;1.0725;") + f.datum + QStringLiteral(" 17:30:00;"),
                          QStringLiteral("Ende.")}));
        }
        Velka& v = Starte();
        // Only redness is compared; the caption prefix must be there in every case, including when
        // there is no file.
        EXPECT_EQ(v.LabelKurs.ForeColor() == FarbeRot, f.rot) << f.fall;
        EXPECT_TRUE(v.LabelKurs.Caption().startsWith(QStringLiteral("Devisenkurse: "))) << f.fall;
    }
}

TEST_F(Start, StartzeitUndWeiterzeile) {
    Velka& v = Starte({}, 5);
    EXPECT_EQ(v.Startzeit, QStringLiteral("14.12.2026 10:30:00"));
    EXPECT_EQ(v.WeiterZeile, 9);
    EXPECT_TRUE(v.FormGeladen);
    EXPECT_FALSE(v.ÄnderungenSperren);
    EXPECT_EQ(v.ComboGrundText, v.Combo[0]->Text());
}

}  // namespace
}  // namespace velkor
