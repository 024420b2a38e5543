// A report that no viewer shows is reported by name and kept, and the question whether
// to keep it is asked only when a program shows it; a report that is shown is kept or
// deleted as asked. No box is laid on top of another.
#include "zahlenhilfe.h"
#include <string_view>

namespace velkor {
namespace {

// How the report's viewer fares, and the boxes shown, in order, with the abbreviations
// F for the question "speichern?" and M for the box that names the kept file.
struct Anzeigefall {
    const char* name;
    bool öffner;                          // the desktop's opener, which only hands the file on
    bool startGelingt;
    std::optional<bool> betrachterEndet;  // how the viewer ends (with the next box or the event loop)
    bool antwort;                         // keep the report?
    const char* boxen;                    // the boxes shown, in order
    bool bleibt;
};

// The case in a test's name: its name, not the bytes of the struct.
void PrintTo(const Anzeigefall& f, std::ostream* os) { *os << f.name; }

class Berichtanzeige : public ZahlenTest, public ::testing::WithParamInterface<Anzeigefall> {};

TEST_P(Berichtanzeige, EineBoxNachDerAnderen) {
    const Anzeigefall& f = GetParam();
    if (f.öffner) velka->zahlen.Zahlenbetrachter = QStringLiteral("/usr/bin/xdg-open");
    dienste.StartGelingt = f.startGelingt;
    dienste.Programmausgang = f.betrachterEndet;
    dienste.FrageAntworten = {f.antwort};
    velka->Zahlenanalyse(QStringLiteral("1,2"));
    // The event loop after the key handler: a viewer's end arrives now at the latest.
    dienste.LiefereProgrammenden();

    const QString name = QStringLiteral("Zahlen 1,2.txt");
    ASSERT_EQ(dienste.Starts.size(), 1);
    const QString frage = QStringLiteral("Datei «") + name + QStringLiteral("» speichern?");
    const QString meldung = QStringLiteral("Datei «") + name + QStringLiteral("» kann nicht angezeigt werden, sie bleibt in «") +
                            ordner.path() + QStringLiteral("»");
    QStringList erwartet;
    for (const char b : std::string_view(f.boxen)) erwartet << (b == 'F' ? frage : meldung);
    EXPECT_EQ(dienste.Meldungen.join(QStringLiteral(" | ")).toStdString(), erwartet.join(QStringLiteral(" | ")).toStdString());
    EXPECT_EQ(dienste.Übereinander.join(QStringLiteral(" | ")).toStdString(), "") << "Box über einer anderen";
    EXPECT_EQ(Berichtdateien(), f.bleibt ? QStringList{name} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Berichtanzeige,
    ::testing::Values(Anzeigefall{"StartetNicht", false, false, std::nullopt, false, "M", true},
                      Anzeigefall{"EndetMitFehlerNein", false, true, false, false, "FM", true},
                      Anzeigefall{"EndetMitFehlerJa", false, true, false, true, "FM", true},
                      Anzeigefall{"ZeigtNein", false, true, true, false, "F", false},
                      Anzeigefall{"ZeigtJa", false, true, true, true, "F", true},
                      Anzeigefall{"ZeigtUndBleibtOffen", false, true, std::nullopt, false, "F", false},
                      Anzeigefall{"WeitergabeStartetNicht", true, false, std::nullopt, false, "M", true},
                      Anzeigefall{"WeitergabeOhneProgrammNein", true, true, false, false, "M", true},
                      Anzeigefall{"WeitergabeOhneProgrammJa", true, true, false, true, "M", true},
                      Anzeigefall{"WeitergabeGelingtNein", true, true, true, false, "F", false},
                      Anzeigefall{"WeitergabeGelingtJa", true, true, true, true, "F", true}),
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
