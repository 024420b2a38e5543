#include "catalogue/melder.h"
#include "testhilfe/skriptdienste.h"
#include "platform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velkor;

namespace {

class Melder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SkriptDienste dienste;
    Katalogkern k{dienste, dir.path()};

    void SetUp() override { QDir(dir.path()).mkpath("Definitionen/Aufmachung"); }

    QByteArray datei() {
        QFile f(fMeldungsdatei(k));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    void schreibe(const QByteArray& inhalt) {
        QFile f(fMeldungsdatei(k));
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
    }
    void auswertung(int zeile, const QString& gelesen, const QString& symbol) {
        k.melder.FehlerAnzahl = 0;
        k.melder.FormelNummer = static_cast<qint16>(zeile);
        k.melder.GelesenerText = gelesen;
        k.melder.Symbol = symbol;
    }
};

const QString info = QString::fromUtf8("™fFolge");

TEST_F(Melder, ErsteMeldungZeigtEingebautenTextUndNotiertIhn) {
    auswertung(3, "5/0", "0");
    MeldeFehler(k, "RechneWert", 116, "Division durch null");
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_EQ(dienste.Meldungen[0], QString::fromUtf8("116: Im Ausdruck «5/0», beim Symbol, «0», Division durch null."));
    EXPECT_EQ(datei(), "098 Im Ausdruck\r\n099 beim Symbol\r\n116 Division durch null\r\n");
    EXPECT_EQ(k.melder.FehlerAnzahl, 1);

    auswertung(3, "5/0", "0");
    MeldeFehler(k, "RechneWert", 116, "Division durch null");
    EXPECT_EQ(dienste.Meldungen[1],
              QString::fromUtf8("116: Im Ausdruck «5/0», beim Symbol, «0», in der Formel §3:Division durch null."));
}

TEST_F(Melder, WortlautAusDerDateiUndVariablerTeilAusDemAufruf) {
    schreibe(QString::fromUtf8("098 Im Term\r\n099 bei\r\n140 Einheit unbekannt:\r\n140 zweite\r\n")
                 .toLatin1());
    auswertung(0, "3xyz", "z");
    MeldeFehler(k, "LiesNamen", 140, QString::fromUtf8("unbekannte Basiseinheit¸ «xyz»"));
    EXPECT_EQ(dienste.Meldungen.value(0),
              QString::fromUtf8("140: Im Term «3xyz», bei, «z», in der Formel §0:Einheit unbekannt: «xyz»."));
}

TEST_F(Melder, ZaehlenUndZeigen) {
    auswertung(1, "", "");
    MeldeFehler(k, info, 301, "Info eins");          // count 0: shown without line mark
    EXPECT_EQ(k.melder.FehlerAnzahl, 0);
    MeldeFehler(k, "x", 110, QString::fromUtf8("überzähliger Punkt"));   // first error: shown
    MeldeFehler(k, info, 301, "Info eins");          // after one error: shown with line mark
    MeldeFehler(k, "x", 111, "zweiter Fehler");      // second error: counted, not shown
    MeldeFehler(k, info, 301, "Info eins");          // after two errors: not shown
    EXPECT_EQ(k.melder.FehlerAnzahl, 2);
    EXPECT_EQ(dienste.Meldungen, (QStringList{"301: Info eins.", QString::fromUtf8("110: überzähliger Punkt."),
                                              QString::fromUtf8("301: in der Formel §1:Info eins.")}));
}

TEST_F(Melder, KopfPunktUndSonderfaelle) {
    auswertung(0, "5", "5");   // one character read: no phrases
    MeldeFehler(k, info, 303, "Modell gespeichert!");
    MeldeFehler(k, info, 304, QString::fromUtf8("Titel «x»"));
    EXPECT_EQ(dienste.Meldungen, (QStringList{"Modell gespeichert!", QString::fromUtf8("304: Titel «x».")}));
}

TEST_F(Melder, ZeilennummerIstDerWertDerErstenDreiZeichen) {
    // " 98" is line 98 (blanks skipped); "1.5" is no line for 1 and "9e9" none for any number.
    schreibe(" 98 Im Satz\r\n099 bei\r\n1.5 falsch\r\n9e9 riesig\r\n");
    auswertung(2, "ab", "b");
    MeldeFehler(k, "LadeVorsätze", 1, "Fehler im Vorsatz");
    EXPECT_EQ(dienste.Meldungen.value(0), QString::fromUtf8("1: Im Satz «ab», bei, «b», Fehler im Vorsatz."));
    EXPECT_TRUE(datei().endsWith("9e9 riesig\r\n001 Fehler im Vorsatz\r\n"));
}

TEST_F(Melder, ZeileOhneWortlautWirdNichtNochmalsAngehaengt) {
    schreibe("098 Im Ausdruck\r\n099 beim Symbol\r\n140 \r\n");
    auswertung(0, "", "");
    MeldeFehler(k, info, 140, "unbekannt");
    EXPECT_EQ(dienste.Meldungen.value(0), "140: unbekannt.");
    EXPECT_EQ(datei(), "098 Im Ausdruck\r\n099 beim Symbol\r\n140 \r\n");
}

TEST_F(Melder, LadermeldungenDreistelligUndErinnerungUeberDerLetztenNummer) {
    auswertung(0, "", "");
    MeldeFehler(k, "LadeVorsätze", 3, "Fehler im Vorsatz");
    EXPECT_TRUE(datei().contains("003 Fehler im Vorsatz\r\n"));
    MeldeFehler(k, "x", LetzteMeldungsNummer + 1, "neu");   // counted, not shown, reminder still comes
    EXPECT_EQ(dienste.Meldungen.last(), QString::fromUtf8("LetzteMeldungsNummer nachführen!"));
    dienste.Meldungen.clear();
    MeldeFehler(k, "x", LetzteMeldungsNummer, "Stapel");
    EXPECT_TRUE(dienste.Meldungen.isEmpty());
}

TEST_F(Melder, UnbeschreibbarerOrdnerZeigtDenEingebautenText) {
    Katalogkern ohne{dienste, dir.path() + "/gibt/es/nicht"};
    MeldeFehler(ohne, "x", 116, "Division durch null");
    EXPECT_EQ(dienste.Meldungen.value(0), "116: Division durch null.");
}

// A long formula or a long variable part is quoted shortened with "…": the beginning
// and the end (where the reading stopped) stay in sight, the box stays readable.
TEST_F(Melder, LangeTexteWerdenGekürztZitiert) {
    const QString formel = QString::fromUtf8("§0, a = ") + QString(1'000'000, QChar('1')) + " m + 3 s";
    QStringList codes;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            for (char c = 'A'; c <= 'Z'; ++c) codes << QString(QLatin1Char(a)) + QLatin1Char(b) + QLatin1Char(c);
    const QString teil = QString::fromUtf8("Zu viele Devisenkurse, nicht geladen¸ «") + codes.join(", ") + QString::fromUtf8("»");
    // The first report shows the built-in text, the second the file's wording.
    for (int mal = 0; mal < 2; ++mal) {
        dienste.Meldungen.clear();
        auswertung(0, formel, "s");
        MeldeFehler(k, "RechneMass", 122, "inkompatible Summanden");
        auswertung(0, "", "");
        MeldeFehler(k, info, 8, teil);
        ASSERT_EQ(dienste.Meldungen.size(), 2);
        const QString& m122 = dienste.Meldungen[0];
        EXPECT_LT(m122.size(), 300) << mal;
        EXPECT_TRUE(m122.startsWith(QString::fromUtf8("122: Im Ausdruck «§0, a = 111"))) << m122.toStdString();
        EXPECT_TRUE(m122.contains(QString::fromUtf8("1…1"))) << m122.toStdString();
        EXPECT_TRUE(m122.contains(QString::fromUtf8("111 m + 3 s», beim Symbol, «s», "))) << m122.toStdString();
        EXPECT_TRUE(m122.endsWith("inkompatible Summanden.")) << m122.toStdString();
        const QString& m8 = dienste.Meldungen[1];
        EXPECT_LT(m8.size(), 300) << mal;
        EXPECT_TRUE(m8.contains(QString::fromUtf8("«AAA, AAB, "))) << m8.toStdString();
        EXPECT_TRUE(m8.endsWith(QString::fromUtf8(", ZZY, ZZZ»."))) << m8.toStdString();
    }
    EXPECT_TRUE(datei().contains(QString::fromUtf8("008 Zu viele Devisenkurse, nicht geladen¸").toLatin1()));
}

// Two windows report the same new message: the one whose reading of the file came before
// the other's append must not add the line a second time.
TEST_F(Melder, ZweiFensterNotierenEineZeileEinmal) {
    auswertung(0, "", "");
    MeldeFehler(k, info, 500, "Erste Meldung");   // reads and keeps the file's lines
    SkriptDienste andereDienste;
    Katalogkern anderes{andereDienste, dir.path()};
    MeldeFehler(anderes, info, 116, "Division durch null");
    ASSERT_TRUE(datei().endsWith("116 Division durch null\r\n"));
    // This window's reading happened just before the other window appended.
    k.melder.MeldungsStempel = fDateistempel(fMeldungsdatei(k));
    MeldeFehler(k, info, 116, "Division durch null");
    EXPECT_EQ(datei().count("116 "), 1) << datei().toStdString();
    // The next report reads the file again and takes the wording from it.
    MeldeFehler(k, info, 116, "anders");
    EXPECT_EQ(dienste.Meldungen.value(2), "116: Division durch null.");
}

// One report reads the messages file once, however many of its lines it looks up.
TEST_F(Melder, EineMeldungLiestDieDateiEinmal) {
    // The bytes this process has read so far, as the system counts them.
    auto gelesen = [] {
        QFile io(QStringLiteral("/proc/self/io"));
        if (!io.open(QIODevice::ReadOnly)) return qint64(-1);
        for (const QByteArray& zeile : io.readAll().split('\n'))
            if (zeile.startsWith("rchar:")) return zeile.mid(6).trimmed().toLongLong();
        return qint64(-1);
    };
    QByteArray inhalt = "098 Im Ausdruck\r\n099 beim Symbol\r\n116 Division durch null\r\n";
    for (int i = 200; i < 900; ++i) inhalt += QByteArray::number(i) + " Eine Meldung, die nur Platz braucht\r\n";
    schreibe(inhalt);
    auswertung(3, "5/0", "0");
    const qint64 vorher = gelesen();
    if (vorher < 0) GTEST_SKIP() << "/proc/self/io fehlt oder nennt kein rchar: die gelesenen Bytes lassen sich nicht zählen";
    MeldeFehler(k, "RechneWert", 116, "Division durch null");
    const qint64 danach = gelesen();
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].endsWith(QString::fromUtf8("in der Formel §3:Division durch null.")));
    EXPECT_GE(danach - vorher, inhalt.size());
    EXPECT_LT(danach - vorher, 2 * inhalt.size());
}

}  // namespace
