#include "platform/textdatei.h"
#include "testhilfe/rohrhilfe.h"
#include "testhilfe/dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velkor;

namespace {
QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
}  // namespace

TEST(Textdatei, ZeilenendenCrLfCrUndLf) {
    EXPECT_EQ(fZeilenAus("a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(fZeilenAus("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_EQ(fZeilenAus(""), QStringList{});
}

TEST(Textdatei, Windows1252HinUndZurueck) {
    QString text = QString::fromUtf8("§¨¡•¦¶¬†¸™«»…€äµß");
    QByteArray ansi = fAlsAnsi(text);
    EXPECT_EQ(ansi.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(ansi[0]), 0xA7);
    EXPECT_EQ(static_cast<unsigned char>(ansi[9]), 0x99);   // ™
    EXPECT_EQ(fAusAnsi(ansi), text);
    // Every byte survives a round trip, also the unassigned ones.
    QByteArray alle;
    for (int i = 0; i < 256; ++i) alle.append(static_cast<char>(i));
    EXPECT_EQ(fAlsAnsi(fAusAnsi(alle)), alle);
    EXPECT_EQ(fAlsAnsi(QString::fromUtf8("ж")), "?");
}

// Appended to a text, every byte reads as fAusAnsi reads it, wherever it stands in the
// bytes: in a block of sixteen (the first or a later one), in a word of eight behind the
// blocks, or in the tail behind the last word.
TEST(Textdatei, AnsiAngehaengtWieGelesen) {
    const QByteArray abc("abcdefghijklmnopqrstuvwxyz0123456");
    for (int b = 0; b < 256; ++b) {
        for (const auto& [länge, stelle] : {std::pair{17, 0}, {17, 7}, {17, 12}, {17, 16}, {25, 15}, {25, 16},
                                           {25, 23}, {25, 24}, {33, 16}, {33, 31}, {33, 32}}) {
            QByteArray bytes = abc.left(länge);
            bytes[stelle] = static_cast<char>(b);
            QString text = QStringLiteral("x");
            HängeAnsiAn(text, bytes, u"|");
            ASSERT_EQ(text, QStringLiteral("x") + fAusAnsi(bytes) + QStringLiteral("|")) << b << " an " << stelle << " von " << länge;
        }
    }
}

// The first CR or LF, wherever it stands: in the first sixteen bytes or a later block of
// them, in a word of eight, or in the tail.
TEST(Textdatei, ZeilenendeAnJederStelle) {
    for (const char ende : {'\r', '\n'}) {
        for (qsizetype stelle = 0; stelle < 40; ++stelle) {
            QByteArray bytes(40, 'a');
            bytes[stelle] = ende;
            bytes[39] = '\n';
            EXPECT_EQ(fZeilenende(bytes, 0), stelle) << stelle;
            EXPECT_EQ(fZeilenende(bytes, stelle + 1), stelle == 39 ? 40 : 39) << stelle;
        }
    }
    EXPECT_EQ(fZeilenende(QByteArray(37, 'a'), 3), 37);
}

TEST(Textdatei, AnhaengenUndErsetzen) {
    QTemporaryDir dir;
    QString pfad = fPfad(dir.path(), QString::fromUtf8("Grüße.txt"));
    EXPECT_FALSE(LiesTextdatei(pfad).has_value());
    EXPECT_TRUE(ErzeugeWennFehlt(pfad));
    EXPECT_EQ(inhalt(pfad), "");
    EXPECT_TRUE(HängeZeileAn(pfad, QString::fromUtf8("098 Im Ausdruck")));
    EXPECT_TRUE(HängeZeilenAn(pfad, {QString::fromUtf8("µ"), ""}));
    EXPECT_EQ(inhalt(pfad), QByteArray("098 Im Ausdruck\r\n\xB5\r\n\r\n"));
    EXPECT_TRUE(SchreibeTextdatei(pfad, {"neu"}));
    EXPECT_EQ(inhalt(pfad), "neu\r\n");
    EXPECT_EQ(*LiesTextdatei(pfad), QStringList{"neu"});
    EXPECT_FALSE(SchreibeTextdatei(fPfad(dir.path(), "fehlt/x.txt"), {"a"}));
}

TEST(Textdatei, DateilisteSortiertOhneGrossKlein) {
    QTemporaryDir dir;
    for (auto n : {"b.TXT", "A.txt", "c.txt", "d.csv"}) ErzeugeWennFehlt(fPfad(dir.path(), n));
    EXPECT_EQ(fDateienIn(dir.path(), "*.txt"), (QStringList{"A.txt", "b.TXT", "c.txt"}));
    EXPECT_TRUE(fDateienIn(fPfad(dir.path(), "nichts"), "*.txt").isEmpty());
}

// A file the user edits keeps a last line without line end as his own line; in the
// program's own record files it is the rest of an append that was killed.
TEST(Textdatei, AnhaengenKlebtNieAnEineZeileUndLässtKeinenAbgerissenenRest) {
    const QByteArray lang(70000, 'x');   // beyond a block of the search from the end
    const struct {
        const char* fall;
        QByteArray vorher;
        QByteArray nutzerdatei;
        QByteArray satzdatei;
    } fälle[] = {{"leer", "", "neu\r\n", "neu\r\n"},
                 {"ohne Zeilenende", "116 ohne Zeilenende", "116 ohne Zeilenende\r\nneu\r\n", "neu\r\n"},
                 {"Rest nach Zeilen", "a\r\nb\r\n14.12.2026 10:30:00;Ins", "a\r\nb\r\n14.12.2026 10:30:00;Ins\r\nneu\r\n",
                  "a\r\nb\r\nneu\r\n"},
                 {"langer Rest", lang + "\r\n" + lang, lang + "\r\n" + lang + "\r\nneu\r\n", lang + "\r\nneu\r\n"},
                 {"CR LF", "a\r\n", "a\r\nneu\r\n", "a\r\nneu\r\n"},
                 // A lone CR ends its line; it gets its LF.
                 {"CR", "a\r", "a\r\nneu\r\n", "a\r\nneu\r\n"},
                 {"LF", "a\n", "a\nneu\r\n", "a\nneu\r\n"}};
    QTemporaryDir dir;
    const QString pfad = fPfad(dir.path(), "Meldungen.txt");
    for (const auto& f : fälle) {
        Schreibe(pfad, f.vorher);
        EXPECT_TRUE(HängeDefinitionszeilenAn(pfad, {"neu"}).Angehängt()) << f.fall;
        EXPECT_EQ(inhalt(pfad), f.nutzerdatei) << f.fall;
        Schreibe(pfad, f.vorher);
        EXPECT_TRUE(HängeZeileAn(pfad, "neu")) << f.fall;
        EXPECT_EQ(inhalt(pfad), f.satzdatei) << f.fall;
    }
}

// A record begun but not ended is removed by the file's rule, also in a UTF-8 file
// with its mark; a check sees the whole lines and may refuse the append.
TEST(Textdatei, OffenerSatzUndPrüfungVorDemAnhängen) {
    const auto offeneZeilen = [](const QStringList& zeilen, bool) {
        qsizetype n = 0;
        while (n < zeilen.size() && zeilen[zeilen.size() - 1 - n].startsWith("offen")) ++n;
        return n;
    };
    const QByteArray marke = "\xEF\xBB\xBF";
    const struct {
        const char* fall;
        QByteArray vorher;
        QByteArray nachher;
    } fälle[] = {{"nichts offen", "zu\r\n", "zu\r\nneu \xE4\r\n"},
                 {"zwei offen", "zu\r\noffen 1\r\noffen 2\r\n", "zu\r\nneu \xE4\r\n"},
                 {"offen ohne Zeilenende", "zu\r\noffen 1\r\noffen", "zu\r\nneu \xE4\r\n"},
                 {"alles offen, UTF-8", marke + "offen \xC3\xA4\r\n", marke + "neu \xC3\xA4\r\n"},
                 {"nur die Marke", marke, marke + "neu \xC3\xA4\r\n"},
                 {"UTF-8", marke + "zu \xC3\xA4\r\noffen\r\n", marke + "zu \xC3\xA4\r\nneu \xC3\xA4\r\n"}};
    QTemporaryDir dir;
    const QString pfad = fPfad(dir.path(), "Saetze.txt");
    for (const auto& f : fälle) {
        Schreibe(pfad, f.vorher);
        Anhangsregel regel;
        regel.offenerSatz = offeneZeilen;
        regel.kodierungDerDatei = true;
        EXPECT_TRUE(HängeZeilenAn(pfad, {QString::fromUtf8("neu ä")}, regel).Angehängt()) << f.fall;
        EXPECT_EQ(inhalt(pfad), f.nachher) << f.fall;
    }

    Schreibe(pfad, "a\r\nb\r\noffen");
    Anhangsregel regel;
    regel.offenerSatz = offeneZeilen;
    QStringList gesehen;
    regel.prüfung = [&](const QStringList& zeilen) {
        gesehen = zeilen;
        return 306;
    };
    const Anhangsantwort antwort = HängeZeilenAn(pfad, {"neu"}, regel);
    EXPECT_EQ(antwort.art, Anhangsantwort::Art::Abgelehnt);
    EXPECT_EQ(antwort.grund, 306);
    EXPECT_EQ(gesehen, (QStringList{"a", "b"}));
    EXPECT_EQ(inhalt(pfad), "a\r\nb\r\n");
}

TEST(Textdatei, LetzteZeileVomEndeWieBeimLesenVonVorn) {
    QTemporaryDir dir;
    const QString pfad = fPfad(dir.path(), "Log.csv");
    EXPECT_FALSE(fLetzteZeile(pfad).has_value());
    Schreibe(pfad, "");
    EXPECT_FALSE(fLetzteZeile(pfad).has_value());

    QList<QByteArray> fälle{"a", "a\r\n", "a\r\nb", "a\r\n\r\n", "a\rb\r", "a\nb\n", "\r\n", "\n\r", "\xA7x\r\n"};
    // Line ends on both sides of the blocks the file is read in.
    constexpr int Block = 64 * 1024;
    for (int vor : {Block - 2, Block - 1, Block, Block + 1}) {
        fälle << QByteArray(vor, 'x') + "\r\n" + QByteArray(10, 'y') + "\r\n";
        fälle << QByteArray(vor, 'x') + "\r\n";
        fälle << "kurz\r\n" + QByteArray(vor, 'z');
        fälle << "kurz\r\n" + QByteArray(vor, 'z') + "\r";
        fälle << QByteArray(3 * Block, 'l') + "\n";
    }
    for (const QByteArray& bytes : fälle) {
        Schreibe(pfad, bytes);
        const auto letzte = fLetzteZeile(pfad);
        ASSERT_TRUE(letzte.has_value()) << bytes.size();
        EXPECT_EQ(*letzte, fZeilenAus(bytes).last()) << bytes.left(20).toStdString() << " … " << bytes.size();
    }
}

TEST(Textdatei, SonderdateienGeltenAlsUnlesbarUndUnschreibbar) {
    QTemporaryDir dir;
    const QString rohr = fPfad(dir.path(), "Rohr.txt");
    ASSERT_TRUE(LegeRohrAn(rohr));
    const QString ordner = fPfad(dir.path(), "Ordner.txt");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Ordner.txt"));
    for (const QString& pfad : {rohr, ordner}) {
        EXPECT_TRUE(EndetOhneWarten(
            [&] {
                EXPECT_FALSE(LiesTextdatei(pfad).has_value());
                EXPECT_FALSE(LiesDefinitionstext(pfad).has_value());
                EXPECT_FALSE(fLetzteZeile(pfad).has_value());
                EXPECT_FALSE(ErzeugeWennFehlt(pfad));
                EXPECT_FALSE(HängeZeileAn(pfad, "x"));
                EXPECT_FALSE(HängeDefinitionszeilenAn(pfad, {"x"}).Angehängt());
                EXPECT_FALSE(SchreibeTextdatei(pfad, {"x"}));
            },
            {rohr}))
            << pfad.toStdString();
    }
    // The pipe is left in its place.
    EXPECT_FALSE(QFileInfo(rohr).isFile());
    EXPECT_TRUE(QFileInfo(rohr).exists());
}

TEST(Textdatei, DefinitionstextInUtf8OderWindows1252) {
    const QString text = QString::fromUtf8("§01) Fläche = 3 m^2 · ¨m^2¨");
    const QString ansiText = QString::fromUtf8("§01) Fläche = 3 m^2 ¨m^2¨");   // without the dot beyond the code page
    const struct {
        const char* fall;
        QByteArray bytes;
        Kodierung kodierung;
        QString zeile;
    } fälle[] = {{"UTF-8", text.toUtf8() + "\r\n", Kodierung::Utf8, text},
                 {"UTF-8 mit Marke", "\xEF\xBB\xBF" + text.toUtf8() + "\n", Kodierung::Utf8, text},
                 {"Marke, sonst ASCII", "\xEF\xBB\xBF" "abc\r\n", Kodierung::Utf8, "abc"},
                 {"Windows-1252", fAlsAnsi(ansiText) + "\r\n", Kodierung::Ansi, ansiText},
                 {"ASCII", "abc\r\n", Kodierung::Ansi, "abc"},
                 // Bytes that would be UTF-8 only in part stay Windows-1252.
                 {"gemischt", "\xC3\xA4 \xA7\r\n", Kodierung::Ansi, QString::fromUtf8("Ã¤ §")}};
    QTemporaryDir dir;
    const QString pfad = fPfad(dir.path(), "6B Modelle.txt");
    for (const auto& f : fälle) {
        Schreibe(pfad, f.bytes);
        EXPECT_EQ(fKodierungVon(f.bytes), f.kodierung) << f.fall;
        EXPECT_EQ(*LiesDefinitionstext(pfad), QStringList{f.zeile}) << f.fall;
        // Appended in the encoding the file has, so it reads back whole.
        EXPECT_TRUE(HängeDefinitionszeilenAn(pfad, {QString::fromUtf8("]§: Maß")}).Angehängt()) << f.fall;
        EXPECT_EQ(*LiesDefinitionstext(pfad), (QStringList{f.zeile, QString::fromUtf8("]§: Maß")})) << f.fall;
        EXPECT_EQ(fKodierungVon(inhalt(pfad)), f.kodierung) << f.fall;
    }
    // A file the program creates is Windows-1252.
    QFile::remove(pfad);
    EXPECT_TRUE(HängeDefinitionszeilenAn(pfad, {QString::fromUtf8("§ Maß")}).Angehängt());
    EXPECT_EQ(inhalt(pfad), QByteArray("\xA7 Ma\xDF\r\n"));
}

// Definition files are read in blocks: lines, CR LF and UTF-8 sequences that reach from
// one block into the next read as if the file were read whole. A file read whole at once
// and split into lines later (as start-up does with the models) gives the same lines and
// findings.
TEST(Textdatei, DefinitionstextInBloeckenWieAmStueck) {
    constexpr int Block = 64 * 1024;
    const QByteArray ä = QString::fromUtf8("ä").toUtf8();
    const QByteArray g = QString::fromUtf8("\U0001D11E").toUtf8();   // four bytes
    const struct {
        const char* fall;
        QByteArray bytes;
    } fälle[] = {
        {"CR LF über die Grenze", QByteArray(Block - 1, 'x') + "\r\ny\r\n"},
        {"CR am Blockende, dann Zeile", QByteArray(Block - 1, 'x') + "\rz\n"},
        {"Zeile über zwei Grenzen", "a\r\n" + QByteArray(2 * Block + 5, 'l') + "\r\nb"},
        {"UTF-8 über die Grenze", QByteArray(Block - 1, 'a') + ä + "\r\n"},
        {"vier Bytes über die Grenze", QByteArray(Block - 2, 'a') + g + "\n" + ä},
        {"UTF-8 erst im zweiten Block", QByteArray(Block + 10, 'a') + "\n" + ä + "\n"},
        {"ungültig erst im zweiten Block", QByteArray(Block + 10, 'a') + ä + "\n\xA7\n"},
        {"endet mitten in einer Folge", QByteArray(Block - 1, 'a') + ä + "\n" + ä.left(1)},
        {"Marke und langer Text", "\xEF\xBB\xBF" + QByteArray(Block, 'm') + ä + "\r"},
        {"nur die Marke", "\xEF\xBB\xBF"},
        {"LF vor CR, CR am Schluss", "a\n\rb\r"},
        {"leer", ""},
    };
    QTemporaryDir dir;
    const QString pfad = fPfad(dir.path(), "6B Modelle.txt");
    for (const auto& f : fälle) {
        Schreibe(pfad, f.bytes);
        const QStringList amStück = fZeilenVon(fDefinitionstextVon(f.bytes, fKodierungVon(f.bytes)));
        const auto inBlöcken = LiesDefinitionstext(pfad);
        ASSERT_TRUE(inBlöcken.has_value()) << f.fall;
        EXPECT_TRUE(*inBlöcken == amStück) << f.fall;
        const auto lesung = LiesDefinitionszeilen(pfad, [](QByteArrayView) {});
        ASSERT_TRUE(lesung.has_value()) << f.fall;
        EXPECT_EQ(lesung->kodierung, fKodierungVon(f.bytes)) << f.fall;
        EXPECT_EQ(lesung->nurAscii, fNurAscii(f.bytes)) << f.fall;
        EXPECT_EQ(lesung->letztesByte, f.bytes.isEmpty() ? '\0' : f.bytes.back()) << f.fall;
        EXPECT_TRUE(lesung->stempel.has_value()) << f.fall;

        QList<QByteArray> gelesen, später;
        bool utf8Gelesen = false, utf8Später = false;
        LiesDefinitionszeilen(pfad, [&](QByteArrayView z) { gelesen.append(z.toByteArray()); }, &utf8Gelesen);
        const auto ganz = LiesDefinitionsbytes(pfad);
        ASSERT_TRUE(ganz.has_value()) << f.fall;
        EXPECT_EQ(ganz->bytes, f.bytes) << f.fall;
        EXPECT_EQ(ganz->stempel, lesung->stempel) << f.fall;
        const Definitionslesung l = DefinitionszeilenVon(
            ganz->bytes, [&](QByteArrayView z) { später.append(z.toByteArray()); }, &utf8Später);
        EXPECT_EQ(später, gelesen) << f.fall;
        EXPECT_EQ(utf8Später, utf8Gelesen) << f.fall;
        EXPECT_EQ(l.kodierung, lesung->kodierung) << f.fall;
        EXPECT_EQ(l.mitMarke, lesung->mitMarke) << f.fall;
        EXPECT_EQ(l.nurAscii, lesung->nurAscii) << f.fall;
        EXPECT_EQ(l.letztesByte, lesung->letztesByte) << f.fall;
    }
}

TEST(Textdatei, MitInhaltNurWoNochNichtsIst) {
    QTemporaryDir dir;
    const QString neu = dir.filePath("neu.txt");
    EXPECT_TRUE(ErzeugeMitInhaltWennFehlt(neu, "a\xe4\r\nb\r\n"));
    EXPECT_EQ(inhalt(neu), QByteArray("a\xe4\r\nb\r\n"));

    // A file that is there, even an empty one, keeps its content.
    const QString eigene = dir.filePath("eigene.txt");
    ASSERT_TRUE(ErzeugeWennFehlt(eigene));
    EXPECT_TRUE(ErzeugeMitInhaltWennFehlt(eigene, "x\r\n"));
    EXPECT_EQ(inhalt(eigene), QByteArray());

    // A link that leads nowhere is not followed to create its target.
    QTemporaryDir draussen;
    const QString ziel = draussen.filePath("ziel.txt");
    const QString verweis = dir.filePath("verweis.txt");
    ASSERT_TRUE(QFile::link(ziel, verweis));
    EXPECT_FALSE(ErzeugeMitInhaltWennFehlt(verweis, "x\r\n"));
    EXPECT_FALSE(QFileInfo::exists(ziel));
    EXPECT_TRUE(QFileInfo(verweis).isSymLink());

    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 3);
}

TEST(Textdatei, EinsetzenWennFreiErsetztNichtsWasInzwischenKam) {
    QTemporaryDir dir;
    const QString pfad = dir.filePath("datei.txt");
    Ersatzdatei neu(pfad);
    ASSERT_TRUE(neu.Schreibe("mitgeliefert\r\n"));
    // The user's file appears between the look and the install.
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eigene\r\n");
    }
    EXPECT_FALSE(neu.SetzeEinWennFrei());
    EXPECT_EQ(inhalt(pfad), QByteArray("eigene\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}
