/*
 * Tests the series recognition on number lists. Each case writes the count into slot 0 of
 * ZahlenlisteWerte and the values from slot 1 on, builds the analysis state through Auswertung,
 * and checks the text from fReihenErkennung for a phrase it must contain and one it must not. A
 * second suite does the same for lists of very small values, and a loop over pseudo-random lists
 * checks that none is named arithmetic.
 */
#include "zahlenhilfe.h"
#include <ostream>

namespace velkor {
namespace {

// One case: the values, a text the result must contain (empty demands an empty result), and a text
// it must not contain (empty skips that check).
struct Reihe {
    std::vector<float> werte;
    const char* enthält;      // "" = no series section
    const char* fehlt;
};
// gtest prints a failing parameter through this overload, so the values appear separated by
// spaces.
void PrintTo(const Reihe& r, std::ostream* os) { for (float w : r.werte) *os << w << " "; }


class ReihenTest : public ZahlenTest, public ::testing::WithParamInterface<Reihe> {};

TEST_P(ReihenTest, Erkennung) {
    const Reihe& r = GetParam();
    // Zeroing the whole array first leaves every slot past the count at 0, whatever the window
    // held before.
    velka->zahlen.ZahlenlisteWerte.fill(0);
    // Slot 0 holds the count and the values follow from slot 1; {2, 6, 18, 54} becomes 4, 2, 6,
    // 18, 54.
    velka->zahlen.ZahlenlisteWerte[0] = static_cast<float>(r.werte.size());
    for (size_t i = 0; i < r.werte.size(); ++i) velka->zahlen.ZahlenlisteWerte[i + 1] = r.werte[i];
    const QString t = fReihenErkennung(Auswertung());
    if (*r.enthält == 0) {
        EXPECT_EQ(t, QString());
    } else {
        EXPECT_TRUE(t.contains(QString::fromUtf8(r.enthält))) << t.toStdString();
    }
    // The check is skipped for an empty text, because contains with an empty string is always
    // true.
    if (*r.fehlt) {
        EXPECT_FALSE(t.contains(QString::fromUtf8(r.fehlt))) << t.toStdString();
    }
}

// {5, 5, 5} must be a geometric series with ratio 1 and not an arithmetic one; {1, 2, 0, 0} and
// {1, 2} must give no text at all.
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

namespace velkor {
namespace {

// Series among small values: the differences are compared at the list's own scale, and
// a series is named only with a difference that shows as more than 0.
struct KleineReihe {
    std::vector<double> werte;
    const char* enthält;      // "" = no arithmetic series
};
void PrintTo(const KleineReihe& r, std::ostream* os) { for (double w : r.werte) *os << w << " "; }

class KleineReihenTest : public ZahlenTest, public ::testing::WithParamInterface<KleineReihe> {};

TEST_P(KleineReihenTest, VergleichImMassstabDerListe) {
    const KleineReihe& r = GetParam();
    velka->zahlen.ZahlenlisteWerte.fill(0);
    velka->zahlen.ZahlenlisteWerte[0] = static_cast<double>(r.werte.size());
    for (size_t i = 0; i < r.werte.size(); ++i) velka->zahlen.ZahlenlisteWerte[i + 1] = r.werte[i];
    const QString t = fReihenErkennung(Auswertung());
    if (*r.enthält == 0) {
        // An empty expectation excludes only the arithmetic naming, so a geometric series among
        // the same values may still be reported.
        EXPECT_FALSE(t.contains(QStringLiteral("ARITHMETISCHEN"))) << t.toStdString();
    } else {
        EXPECT_TRUE(t.contains(QString::fromUtf8(r.enthält))) << t.toStdString();
    }
}

// The negative series prints its difference with its sign, as ·-2E-06. In {1, 1.00001, 1.00002}
// the difference 0.00001 rounds to 0 at 4 decimals, so no arithmetic series may be named.
INSTANTIATE_TEST_SUITE_P(
    Klein, KleineReihenTest,
    ::testing::Values(
        KleineReihe{{3.1e-6, 7.4e-6, 2.2e-6, 9.9e-6}, ""},
        KleineReihe{{-3.1e-6, -7.4e-6, -2.2e-6, -9.9e-6}, ""},
        KleineReihe{{1e-6, 2e-6, 3e-6, 4e-6}, "y(n): = 1E-06 + (n-1)·1E-06\r\n"},
        KleineReihe{{-1e-6, -3e-6, -5e-6, -7e-6}, "y(n): = -1E-06 + (n-1)·-2E-06\r\n"},
        KleineReihe{{1e-7, 4e-7, 9e-7, 16e-7}, "y(n): = 1E-07 + (n-1)/2[6E-07 + (n-2)·2E-07]\r\n"},
        KleineReihe{{1e-9, 8e-9, 27e-9, 64e-9, 125e-9}, "Summe{7E-09 + (n-1)/2[2·1.2E-08 + (n-2)·6E-09]}"},
        KleineReihe{{2.5e-12, 2.75e-12, 3e-12}, "(n-1)·2.5E-13\r\n"},
        // At the scale of 0.1 and above the differences are compared to 4 decimals as
        // ever, but a difference that rounds to 0 names no series.
        KleineReihe{{0.1, 0.20001, 0.3, 0.4}, "(n-1)·0.1\r\n"},
        KleineReihe{{1, 1.00001, 1.00002}, ""},
        KleineReihe{{0.00001, 0.00002, 0.00004}, ""}));

// Lists of random values at the scale of 1e-9: none is a series.
TEST_F(ZahlenTest, ZufallslistenKleinerWerteSindKeineReihe) {
    // The fixed seed makes the 40 lists the same on every run; quint32 arithmetic wraps, so each
    // step is taken modulo 2^32.
    quint32 x = 2024;
    for (int liste = 0; liste < 40; ++liste) {
        std::vector<double> werte;
        // liste % 8 cycles the lengths through 3 to 10 values.
        for (int i = 0; i < 3 + liste % 8; ++i) {
            x = x * 1103515245u + 12345u;
            // (x >> 8) % 2001 lies in 0…2000, and subtracting 1000 centres it, so the values lie
            // within ±1e-9 in steps of 1e-12; 1500 gives 500, that is 5e-10.
            werte.push_back((static_cast<int>((x >> 8) % 2001) - 1000) * 1e-12);
        }
        velka->zahlen.ZahlenlisteWerte.fill(0);
        velka->zahlen.ZahlenlisteWerte[0] = static_cast<double>(werte.size());
        for (size_t i = 0; i < werte.size(); ++i) velka->zahlen.ZahlenlisteWerte[i + 1] = werte[i];
        const QString t = fReihenErkennung(Auswertung());
        EXPECT_FALSE(t.contains(QStringLiteral("ARITHMETISCHEN"))) << liste << ": " << t.toStdString();
    }
}

}  // namespace
}  // namespace velkor
