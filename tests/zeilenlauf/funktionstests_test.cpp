// The engine's self-test, run in a freshly started main window.
#include "engine/funktionstests.h"
#include "testhilfe/skriptdienste.h"
#include "window/velka.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velkor;

namespace {

// Each test builds a new Velka with script services and a temporary folder; SetUp loads the form
// and clears its messages.
class Selbsttest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    SkriptDienste dienste;
    Velka fenster{dienste, ordner.path(), Ausgabe{}};

    void SetUp() override {
        fenster.Form_Load();
        dienste.Meldungen.clear();
    }
};

// 32000 asks for every test: the text counts 83, and n comes back through its reference as 100.
TEST_F(Selbsttest, AlleVektorenStimmen) {
    qint16 n = 32000;
    EXPECT_EQ(Funktionstests(fenster.kern, n), QStringLiteral("83 Funktionstest(s): 0 Fehler"));
    EXPECT_EQ(n, 100);
    EXPECT_EQ(fenster.kern.melder.FehlerAnzahl, 0);
    EXPECT_TRUE(dienste.Meldungen.isEmpty()) << dienste.Meldungen.join(u'\n').toStdString();
}

TEST_F(Selbsttest, EinzelnerTest) {
    // A number from 1 to 83 runs that test alone.
    for (qint16 nummer : {1, 18, 69, 83}) {
        qint16 n = nummer;
        EXPECT_EQ(Funktionstests(fenster.kern, n), QStringLiteral("1 Funktionstest(s): 0 Fehler")) << nummer;
    }
}

// A number past the last test, here 90, is still reported as one passed test.
TEST_F(Selbsttest, NummerNachDemLetztenTestGiltAlsBestanden) {
    qint16 n = 90;
    EXPECT_EQ(Funktionstests(fenster.kern, n), QStringLiteral("1 Funktionstest(s): 0 Fehler"));
}

TEST_F(Selbsttest, AbweichungWirdGemeldet) {
    // sgn of 1.1 in row 7: with abs there the test must fail
    std::swap(fenster.kern.tabellen.Funktionen[6], fenster.kern.tabellen.Funktionen[7]);
    // Test 74 then fails once, which shows in the returned text, in the error count and in a
    // single message.
    qint16 n = 74;
    EXPECT_EQ(Funktionstests(fenster.kern, n), QStringLiteral("******************** Funktionstest 74: 1 Fehler"));
    EXPECT_EQ(fenster.kern.melder.FehlerAnzahl, 1);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(QString::fromUtf8("1 Funktionstestfehler, Nummer"))) << dienste.Meldungen[0].toStdString();
}

}  // namespace
