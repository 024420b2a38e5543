/*
 * Checks IstGebucht on pairs of semicolon-separated lines, a last one and a new one, against
 * whether each pair should count as booked.
 */
#include "engine/istgebucht.h"

#include <gtest/gtest.h>

using namespace velkor;

TEST(IstGebucht, VergleichtDieFelderNachZeitUndTitel) {
    const struct {
        const char* letzte;
        const char* neue;
        bool gebucht;
    } fälle[] = {
        {"10:00;Titel;3+4;7;m", "11:00;Anderer;3+4;7;m", true},
        {"10:00;Titel;3+4;7;m", "10:00;Titel;3+4;8;m", false},
        {"10:00;Titel;3+4;7;m", "11:00;Titel;   ", true},
        {"10:00;Titel;3+4;7;m", "11:00;Titel;", true},
        {"10:00;Titel", "10:00;Titel", false},
        {"Kopf", "11:00;Titel;3", false},
    };
    // Streaming the new text after the check names the failing case in the report.
    for (const auto& f : fälle)
        EXPECT_EQ(IstGebucht(QString::fromUtf8(f.letzte), QString::fromUtf8(f.neue)), f.gebucht) << f.neue;
}
