// A report that no viewer shows is reported by name and kept, whatever the answer to
// the question whether to keep it; a report that is shown is kept or deleted as asked.
#include "zahlenhilfe.h"

namespace velkor {
namespace {

struct Anzeigefall {
    const char* name;
    bool startGelingt;
    std::optional<bool> betrachterEndet;   // how the viewer ends while the question is open
    bool antwort;                         // keep the report?
    bool gemeldet;
    bool bleibt;
};

// The case in a test's name: its name, not the bytes of the struct.
void PrintTo(const Anzeigefall& f, std::ostream* os) { *os << f.name; }

class Berichtanzeige : public ZahlenTest, public ::testing::WithParamInterface<Anzeigefall> {};

TEST_P(Berichtanzeige, FehlschlagMeldetDieDateiUndBehältSie) {
    const Anzeigefall& f = GetParam();
    dienste.StartGelingt = f.startGelingt;
    dienste.Programmausgang = f.betrachterEndet;
    dienste.FrageAntworten = {f.antwort};
    velka->Zahlenanalyse(QStringLiteral("1,2"));
    const QString name = QStringLiteral("Zahlen 1,2.txt");
    ASSERT_EQ(dienste.Starts.size(), 1);
    const QString meldung = QStringLiteral("Datei «") + name + QStringLiteral("» kann nicht angezeigt werden, sie bleibt in «") +
                            ordner.path() + QStringLiteral("»");
    EXPECT_EQ(dienste.Meldungen.contains(meldung), f.gemeldet) << dienste.Meldungen.join(u'|').toStdString();
    EXPECT_EQ(Berichtdateien(), f.bleibt ? QStringList{name} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Berichtanzeige,
    ::testing::Values(Anzeigefall{"StartetNicht", false, std::nullopt, false, true, true},
                      Anzeigefall{"EndetMitFehlerNein", true, false, false, true, true},
                      Anzeigefall{"EndetMitFehlerJa", true, false, true, true, true},
                      Anzeigefall{"ZeigtNein", true, true, false, false, false},
                      Anzeigefall{"ZeigtJa", true, true, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A viewer that fails only after the report was deleted as asked names it all the same,
// without saying it stayed.
TEST_F(ZahlenTest, SpäterFehlschlagNachDemLöschen) {
    dienste.FrageAntworten = {false};
    velka->Zahlenanalyse(QStringLiteral("1,2"));
    ASSERT_EQ(dienste.Starts.size(), 1);
    EXPECT_TRUE(Berichtdateien().isEmpty());
    dienste.BeendeProgramm(0, false);
    EXPECT_EQ(dienste.Meldungen.last(), QStringLiteral("Datei «Zahlen 1,2.txt» kann nicht angezeigt werden"));
}

}  // namespace
}  // namespace velkor
