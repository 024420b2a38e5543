// Every seed input of the fuzz targets, and every input that once made one fail (kept
// in the crashes/ folder of its target), runs through the target's entry as an
// ordinary test, with the properties the target checks; the build with the
// sanitizers turns a memory fault into a failure.
#include "fuzz/ziele.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <ostream>

namespace velkor::fuzz {

// The name of a target in the test's output.
void PrintTo(const Ziel& ziel, std::ostream* os) { *os << ziel.name; }

namespace {

QString fEingabeordner(const char* ziel) {
    return QStringLiteral(VELKOR_FIXTURES "/fuzz/") + QLatin1String(ziel);
}

class Wiederholung : public ::testing::TestWithParam<Ziel> {};

// Each input runs through the target with the target's checks: a property that does
// not hold fails the test with the target's finding.
TEST_P(Wiederholung, JedeGespeicherteEingabe) {
    const Ziel& ziel = GetParam();
    Fuzzlauf lauf([](const std::string& befund) { ADD_FAILURE() << befund; });
    QDirIterator it(fEingabeordner(ziel.name), QDir::Files, QDirIterator::Subdirectories);
    QStringList dateien;
    while (it.hasNext()) dateien << it.next();
    dateien.sort();   // a fixed order, so that a run replays the same way
    for (const QString& datei : dateien) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
        SCOPED_TRACE(datei.toStdString());
        ziel.lauf(lauf, f.readAll());
    }
    EXPECT_FALSE(dateien.isEmpty()) << "no seed inputs in " << fEingabeordner(ziel.name).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fuzzziele, Wiederholung, ::testing::ValuesIn(Ziele()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkor::fuzz
