// The golden record: every collection of sheets, run in both editions, with and without
// a calculation of the whole sheet, prints exactly what was recorded. A deliberate
// change of behaviour records anew with scripts/golden-regenerate, in a commit of its own.
#include "tools/formelgenerator.h"
#include "tools/goldlauf.h"

#include <QFile>
#include <gtest/gtest.h>
#include <ostream>

namespace velkor {
namespace {

const QString Ordner = QStringLiteral(VELKOR_FIXTURES "/golden/");

QByteArray fDatei(const QString& name) {
    QFile f(Ordner + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first line where the two records part, with the head of its sheet.
std::string fErsterUnterschied(const QByteArray& soll, const QByteArray& ist) {
    const QList<QByteArray> a = soll.split('\n'), b = ist.split('\n');
    QByteArray kopf;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i), y = b.value(i);
        if (x.startsWith("=== ")) kopf = x;
        if (x != y || i >= a.size() || i >= b.size())
            return "Zeile " + std::to_string(i + 1) + " (Blatt " + kopf.toStdString() + ")\n  aufgenommen: " +
                   x.toStdString() + "\n  jetzt:       " + y.toStdString() +
                   "\nAbsichtliche Änderung? scripts/golden-regenerate nimmt neu auf.";
    }
    return "gleich";
}

struct Fall {
    QString sammlung;
    Goldmodus modus;
};

// The case in a test's name: its collection and mode, not the bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.sammlung.toStdString() << ' ' << f.modus.name; }

class Goldaufnahme : public testing::TestWithParam<Fall> {};

TEST_P(Goldaufnahme, GleichWieAufgenommen) {
    const Fall& f = GetParam();
    QList<Goldblatt> blätter;
    QString fehler;
    ASSERT_TRUE(fLiesSammlung(QString::fromUtf8(fDatei(fSammlungsdatei(f.sammlung))), blätter, fehler))
        << fehler.toStdString();
    ASSERT_FALSE(blätter.isEmpty());
    const QByteArray soll = fDatei(fAufnahmedatei(f.sammlung, f.modus.name));
    ASSERT_FALSE(soll.isEmpty()) << "keine Aufnahme " << fAufnahmedatei(f.sammlung, f.modus.name).toStdString();
    const QByteArray ist = fGoldaufnahme(blätter, f.modus.zusatz);
    EXPECT_TRUE(ist == soll) << fErsterUnterschied(soll, ist);
}

std::vector<Fall> fFälle() {
    std::vector<Fall> fälle;
    for (const QString& s : fGoldsammlungen())
        for (const Goldmodus& m : fGoldmodi()) fälle.push_back({s, m});
    return fälle;
}

INSTANTIATE_TEST_SUITE_P(Alle, Goldaufnahme, testing::ValuesIn(fFälle()), [](const auto& info) {
    QString name = info.param.sammlung + QLatin1Char('_') + QString::fromLatin1(info.param.modus.name);
    return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
});

// The generated collection is the generator's output for the fixed seed: the generator
// depends on nothing that could differ between machines or library versions.
TEST(Goldsammlung, ZufallsblätterSindDieAufgenommenen) {
    const QString erzeugt = fSammlungstext(fZufallsblätter(GoldSaat, GoldZeilen), fZufallskommentar());
    EXPECT_TRUE(erzeugt.toUtf8() == fDatei(fSammlungsdatei(QStringLiteral("zufall"))));
    QList<Goldblatt> blätter;
    QString fehler;
    ASSERT_TRUE(fLiesSammlung(erzeugt, blätter, fehler)) << fehler.toStdString();
    qsizetype zeilen = 0;
    for (const Goldblatt& b : blätter) zeilen += b.zeilen.size();
    EXPECT_EQ(zeilen, GoldZeilen);
}

// The collection file format: comments, heads with options (a value with blanks in
// quotes), empty lines as empty boxes, and the faults it refuses.
TEST(Goldsammlung, Dateiform) {
    QList<Goldblatt> b;
    QString fehler;
    ASSERT_TRUE(fLiesSammlung(QString::fromUtf8("# Kopf\n=== --notiz \"A B\" --berechnen\n1 m\n\n§0\n=== \n2\n"), b, fehler));
    ASSERT_EQ(b.size(), 2);
    EXPECT_EQ(b[0].zeile, 2);
    EXPECT_EQ(b[0].optionen, (QStringList{"--notiz", "A B", "--berechnen"}));
    EXPECT_EQ(b[0].zeilen, (QStringList{"1 m", "", QString::fromUtf8("§0")}));
    EXPECT_EQ(b[1].zeilen, QStringList{"2"});
    EXPECT_EQ(fSammlungstext(b, {"Kopf"}), QString::fromUtf8("# Kopf\n=== --notiz \"A B\" --berechnen\n1 m\n\n§0\n=== \n2\n"));

    EXPECT_FALSE(fLiesSammlung(QStringLiteral("1 m\n"), b, fehler));
    EXPECT_FALSE(fLiesSammlung(QStringLiteral("=== --gibtsnicht\n1\n"), b, fehler));
    EXPECT_FALSE(fLiesSammlung(QStringLiteral("=== --notiz \"offen\n1\n"), b, fehler));
    EXPECT_FALSE(fLiesSammlung(QStringLiteral("=== \n") + QStringLiteral("1\n").repeated(29), b, fehler));
}

}  // namespace
}  // namespace velkor
