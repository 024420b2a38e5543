// Lines whose closing text differs from the evaluated one, a complex line and a line with
// an initial value: what their boxes show after Enter and after the whole-sheet run, and
// that the formula box afterwards takes the user's next edit as an edit again.
#include "testhilfe/fensterhilfe.h"

#include <gtest/gtest.h>

#include <vector>

namespace velkor {
namespace {

struct Enterpin {
    const char* name;
    std::vector<const char*> vorher;   // lines 0, 1, … typed and entered first
    int zeile;                         // the line under test
    const char* formel;
    // What the formula box and the result box show after Enter and after the run.
    const char* formelEnter;
    const char* resultatEnter;
    const char* formelBlatt;
    const char* resultatBlatt;
    bool komplex;                      // the component list shows instead of the result box
};

const Enterpin EnterpinFälle[] = {
    {"Kreuz vor Einheit", {}, 0, "7m/s*A", "7m/s•A", "7 m•A/s ", "7m/s•A", "7 m•A/s ", false},
    {"Kreuz zwischen Einheiten", {}, 0, "5 mol*m", "5 mol•m", "5 m•mol ", "5 mol•m", "5 m•mol ", false},
    // Enter turns "...," into "…," and "×" only before a unit into "•"; the run's closing
    // pass turns every "×" behind the "=".
    {"Auslassung vor Komma", {}, 3, "§3, Kanten a..., b = 3 m*2", "§3, Kanten a…, b = 3 m×2", "6 m ",
     "§3, Kanten a…, b = 3 m•2", "6 m ", false},
    {"komplex", {}, 0, "(3m+!4m)", "(3m+!4m)", "", "(3m+!4m)", "", true},
    // The initial value counts on Enter; the run adds line 1 once more.
    {"Anfangswert", {"", "§1, a = 5"}, 2, "§2, Summe ~0~ = §2 + §1", "§2, Summe ~0~ = §2 + §1", "5 ",
     "§2, Summe ~0~ = §2 + §1", "10 ", false},
};

class Enterzeilen : public FensterTest {
protected:
    bool ÄnderungenGesperrt() const { return velka->ÄnderungenSperren; }

    void Prüfe(const Enterpin& f, const char* wann, const char* formel, const char* resultat) {
        SCOPED_TRACE(std::string(f.name) + ", " + wann);
        const int n = f.zeile;
        EXPECT_EQ(Formel(n).Text(), QString::fromUtf8(formel));
        EXPECT_EQ(Formel(n).BackColor(), FarbeWeiss);
        EXPECT_EQ(Resultat(n).Text(), QString::fromUtf8(resultat));
        EXPECT_EQ(Resultat(n).BackColor(), FarbeWeiss);
        EXPECT_FALSE(Resultat(n).Locked());
        EXPECT_EQ(Resultat(n).Visible(), !f.komplex);
        EXPECT_EQ(velka->ComboResultat[n]->Visible(), f.komplex);
        if (f.komplex) {
            EXPECT_EQ(velka->ComboResultat[n]->List(0), QStringLiteral(" r = 5 m "));
        }
        EXPECT_FALSE(ÄnderungenGesperrt());
    }
};

TEST_F(Enterzeilen, ZeigenUndSperreNachEnterUndBlattlauf) {
    for (const Enterpin& f : EnterpinFälle) {
        Starte();
        for (std::size_t i = 0; i < f.vorher.size(); ++i) {
            Tippe(static_cast<int>(i), QString::fromUtf8(f.vorher[i]));
            Enter(static_cast<int>(i));
        }
        Tippe(f.zeile, QString::fromUtf8(f.formel));
        Enter(f.zeile);
        Prüfe(f, "Enter", f.formelEnter, f.resultatEnter);
        velka->Taste_Click(0);
        Prüfe(f, "Blattlauf", f.formelBlatt, f.resultatBlatt);
        EXPECT_TRUE(dienste.Meldungen.isEmpty()) << f.name;

        // The next edit is the user's: the box turns yellow and the result goes.
        Tippe(f.zeile, QStringLiteral("1"));
        EXPECT_EQ(Formel(f.zeile).BackColor(), FarbeGelb) << f.name;
        EXPECT_EQ(Resultat(f.zeile).Text(), QString()) << f.name;
        EXPECT_TRUE(Resultat(f.zeile).Locked()) << f.name;
    }
}

}  // namespace
}  // namespace velkor
