#include "platform/textdatei.h"

#include <QFile>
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
