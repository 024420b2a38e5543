// Initial values of lines and the save area of one line's values.
#include "engine/zeilenwerte.h"
#include "formelkern.h"
#include "testhilfe/text.h"

namespace velkor {
namespace {

using formeltest::Formelkern;

// The cases show that the value between the first pair of tildes (~ or ˜) before "=" is returned
// with blanks removed; a pair after or across "=", an empty pair, and a text with no "§n," head
// all give empty text.
TEST_F(Formelkern, Anfangsmass) {
    struct Fall { const char* text; const char* mass; };
    const Fall fälle[] = {
        {"§2, Summe ~0~ = §2 + §1", "0"}, {"§2, Summe ˜0 m˜ = §2 + 1 m", "0m"}, {"§2, Wert = 5 ~m~", ""},
        {"§2, Wert ~~ = 5", ""}, {"~5~", ""}, {"§2, a ~1~ b ~2~ = 3", "1"}, {"§2, a ~1 = 3~", ""},
    };
    for (const auto& f : fälle) {
        EXPECT_EQ(fAnfangsmass(k, u(f.text)), u(f.mass)) << f.text;
        EXPECT_EQ(ErsteMeldung(), 0) << f.text;
    }
    // A reference inside the tildes gives empty text and message 206, which quotes the tilde part.
    EXPECT_EQ(fAnfangsmass(k, u("§2, x ~§1~ = §2 + 1")), QString());
    ASSERT_FALSE(dienste.Meldungen.isEmpty());
    EXPECT_TRUE(dienste.Meldungen.first().contains(u("«~§1~»")));
    EXPECT_EQ(ErsteMeldung(), 206);
}

TEST_F(Formelkern, ZeilenWerteSichernUndZurück) {
    k.zeilen.ZeilenMasszahl[5] = {u("1"), u("2"), u("3"), u("4")};
    k.zeilen.ZeilenEinheit[5] = {u("m"), u("s"), u("kg"), u("")};
    SichereZeilenWerte(k.zeilen, k.auswertung, -1, 5);
    k.zeilen.ZeilenMasszahl[5] = {};
    k.zeilen.ZeilenEinheit[5] = {};
    SichereZeilenWerte(k.zeilen, k.auswertung, 0, 5);
    EXPECT_EQ(k.zeilen.ZeilenMasszahl[5][3], u("4"));
    EXPECT_EQ(k.zeilen.ZeilenEinheit[5][2], u("kg"));
}

}  // namespace
}  // namespace velkor
