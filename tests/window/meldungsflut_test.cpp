// A formula with an error in every summand: however long it is, the user gets one
// message box, and the line is red.
#include "testhilfe/fensterhilfe.h"

namespace velkor {
namespace {

class Meldungsflut : public FensterTest {};

// "1 m" followed by n times "+ 1 kg": every summand is an error of its own. Up to the
// largest 16-bit count and beyond it, the first error is shown and the rest counted.
TEST_F(Meldungsflut, EineMeldungWieLangDieFormelAuchIst) {
    for (const int summanden : {32766, 32767, 32768, 40000}) {
        Velka& v = Starte();
        QString formel = QStringLiteral("1 m");
        formel.reserve(formel.size() + 7 * summanden);
        for (int i = 0; i < summanden; ++i) formel += QStringLiteral(" + 1 kg");
        dienste.Meldungen.clear();
        Tippe(0, formel);
        Enter(0);
        EXPECT_EQ(dienste.Meldungen.size(), 1) << summanden << " Summanden";
        EXPECT_TRUE(dienste.Meldungen.value(0).startsWith(QStringLiteral("122:")))
            << summanden << ": " << dienste.Meldungen.value(0).left(200).toStdString();
        EXPECT_EQ(Formel(0).BackColor(), FarbeRot) << summanden;
        EXPECT_GT(v.kern.melder.FehlerAnzahl, 1) << summanden;
    }
}

}  // namespace
}  // namespace velkor
