// The line-by-line reader gives the same lines as reading the whole file, also where
// a line or a CR LF is cut by the reader's blocks.
#include "platform/gemeinsameanhaenge.h"
#include "platform/textdatei.h"
#include "platform/zeilenleser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

#include "testhilfe/textdruck.h"

namespace velkor {
namespace {

QStringList Gelesen(const QString& pfad) {
    Zeilenleser leser(pfad);
    QStringList zeilen;
    QString z;
    while (leser.NächsteZeile(z)) zeilen << z;
    return zeilen;
}

class DateiTest : public ::testing::Test {
protected:
    QString Pfad(const QString& name) const { return fPfad(ordner.path(), name); }
    void Schreibe(const QString& name, const QByteArray& bytes) {
        QFile f(Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray Bytes(const QString& name) const {
        QFile f(Pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    QTemporaryDir ordner;
};

TEST_F(DateiTest, LinesAsTheWholeFileGivesThem) {
    const qsizetype block = 64 * 1024;
    const std::vector<QByteArray> fälle = {
        "", "a", "a\r\n", "a\rb\nc\r\n\r\nd", "\r\n\n\r", "\xA7" "0, x\r\n\xB5",
        // A CR LF cut by the block end, a lone CR at the block end, a line longer than a block.
        QByteArray(block - 1, 'x') + "\r\nb", QByteArray(block - 1, 'x') + "\r\r\nb", QByteArray(block - 1, 'x') + "\r",
        QByteArray(3 * block + 5, 'y') + "\nz\r\n"};
    for (std::size_t i = 0; i < fälle.size(); ++i) {
        Schreibe(QStringLiteral("f.txt"), fälle[i]);
        EXPECT_EQ(Gelesen(Pfad(QStringLiteral("f.txt"))), fZeilenAus(fälle[i])) << i;
    }
    EXPECT_FALSE(Zeilenleser(Pfad(QStringLiteral("fehlt.txt"))).Offen());
    EXPECT_FALSE(Zeilenleser(ordner.path()).Offen());
}

// Several files get their lines together or not at all; a line end is added where
// the old content lacks one.
TEST_F(DateiTest, AppendsTogetherOrNotAtAll) {
    Schreibe(QStringLiteral("a.txt"), "alt ohne Zeilenende");
    const std::optional<QString> gut =
        HängeGemeinsamAn({{Pfad(QStringLiteral("a.txt")), {"eins", "§2"}}, {Pfad(QStringLiteral("b.csv")), {"x;"}}});
    EXPECT_FALSE(gut.has_value());
    EXPECT_EQ(Bytes(QStringLiteral("a.txt")), QByteArray("alt ohne Zeilenende\r\neins\r\n\xA7" "2\r\n"));
    EXPECT_EQ(Bytes(QStringLiteral("b.csv")), QByteArray("x;\r\n"));

    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("c.csv")));
    const std::optional<QString> schlecht = HängeGemeinsamAn(
        {{Pfad(QStringLiteral("a.txt")), {"zwei"}}, {Pfad(QStringLiteral("neu.txt")), {"n"}}, {Pfad(QStringLiteral("c.csv")), {"y"}}});
    EXPECT_EQ(schlecht, Pfad(QStringLiteral("c.csv")));
    EXPECT_EQ(Bytes(QStringLiteral("a.txt")), QByteArray("alt ohne Zeilenende\r\neins\r\n\xA7" "2\r\n"));
    EXPECT_FALSE(QFile::exists(Pfad(QStringLiteral("neu.txt"))));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), 2);   // no temporary file is left
}

}  // namespace
}  // namespace velkor
