#include "zahlenhilfe.h"
#include <ostream>

namespace velkor {
namespace {

struct Reihe {
    std::vector<float> werte;
    const char* enthält;      // "" = no series section
    const char* fehlt;
};
void PrintTo(const Reihe& r, std::ostream* os) { for (float w : r.werte) *os << w << " "; }


class ReihenTest : public ZahlenTest, public ::testing::WithParamInterface<Reihe> {};

TEST_P(ReihenTest, Erkennung) {
    const Reihe& r = GetParam();
    velka->zahlen.ZahlenlisteWerte.fill(0);
    velka->zahlen.ZahlenlisteWerte[0] = static_cast<float>(r.werte.size());
    for (size_t i = 0; i < r.werte.size(); ++i) velka->zahlen.ZahlenlisteWerte[i + 1] = r.werte[i];
    const QString t = fReihenErkennung(Auswertung());
    if (*r.enthält == 0) {
        EXPECT_EQ(t, QString());
    } else {
        EXPECT_TRUE(t.contains(QString::fromUtf8(r.enthält))) << t.toStdString();
    }
    if (*r.fehlt) {
        EXPECT_FALSE(t.contains(QString::fromUtf8(r.fehlt))) << t.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Listen, ReihenTest,
    ::testing::Values(
        Reihe{{2, 6, 18, 54}, "Erwarteter Zahlenwert vom Glied mit der Nummer n: y(n) = 2×3^(n-1)\r\n", "ARITHMETISCH"},
        Reihe{{2, 6, 18, 54}, "DIE ZAHLENLISTE ENTHÄLT 4 AUFEINANDERFOLGENDE GLIEDER EINER GEOMETRISCHEN REIHE", ""},
        Reihe{{3, 5, 7, 9}, "Erwarteter Zahlenwert vom Glied Nummer n, y(n): = 3 + (n-1)·2\r\n", "GEOMETRISCH"},
        Reihe{{3, 5, 7, 9}, "DIE ZAHLENLISTE ENTHÄLT 4 GLIEDER EINER ARITHMETISCHEN REIHE DER ORDNUNG 1", ""},
        Reihe{{1, 4, 9, 16}, "Erwarteter Wert vom Glied Nummer n, y(n): = 1 + (n-1)/2[6 + (n-2)·2]\r\n", ""},
        Reihe{{1, 8, 27, 64, 125}, "Glied n, y(0): ~1~ + = Summe{7 + (n-1)/2[2·12 + (n-2)·6]} für n=1…n", ""},
        Reihe{{5, 5, 5}, "GEOMETRISCHEN", "ARITHMETISCH"},
        Reihe{{5, 5, 5}, "y(n) = 5×1^(n-1)", ""},
        Reihe{{1, 2, 0, 0}, "", ""},
        Reihe{{1, 2}, "", ""},
        Reihe{{1, 2, 4}, "GEOMETRISCHEN", "ORDNUNG 2"},            // three values: no second order
        Reihe{{0.1f, 0.20001f, 0.3f, 0.4f}, "ORDNUNG 1", ""}));   // equal after rounding to 4 places

}  // namespace
}  // namespace velkor
