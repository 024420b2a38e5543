// Every seed input of the fuzz targets, and every input that once made one fail (kept
// in the crashes/ folder of its target), runs through the target's entry as an
// ordinary test; the build with the sanitizers turns a memory fault into a failure.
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

TEST_P(Wiederholung, JedeGespeicherteEingabe) {
    const Ziel& ziel = GetParam();
    QDirIterator it(fEingabeordner(ziel.name), QDir::Files, QDirIterator::Subdirectories);
    int eingaben = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        SCOPED_TRACE(f.fileName().toStdString());
        ziel.lauf(f.readAll());
        ++eingaben;
    }
    EXPECT_GT(eingaben, 0) << "no seed inputs in " << fEingabeordner(ziel.name).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fuzzziele, Wiederholung, ::testing::ValuesIn(Ziele()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkor::fuzz
