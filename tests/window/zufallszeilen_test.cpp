// Random texts typed into formula lines and confirmed with Enter: the line evaluation
// neither crashes nor hangs, keeps the evaluation stacks within bounds and never stores
// a value that is not a finite number.
#include "platform/zahltext.h"
#include "testhilfe/fensterhilfe.h"

#include <QRandomGenerator>
#include <cmath>

namespace velkor {
namespace {

class Zufallszeilen : public FensterTest {};

TEST_F(Zufallszeilen, HaltenDieGrenzen) {
    Velka& v = Starte();
    const QString zeichen = QString::fromUtf8("0123456789..+-*/^^()[]<>§§¨!=@#,kmsgNhJ°Cxya ");
    QRandomGenerator zufall(1214);
    int mitResultat = 0;
    for (int runde = 0; runde < 600; ++runde) {
        QString formel;
        const int länge = static_cast<int>(zufall.bounded(1, 30));
        for (int i = 0; i < länge; ++i) formel += zeichen[static_cast<int>(zufall.bounded(zeichen.size()))];
        const int zeile = static_cast<int>(zufall.bounded(28));
        Tippe(zeile, formel);
        Enter(zeile);
        const Rechenkern& k = v.kern;
        ASSERT_TRUE(k.stapel.nWerte >= 0 && k.stapel.nWerte <= 20) << formel.toStdString();
        ASSERT_TRUE(k.stapel.nMasse >= 0 && k.stapel.nMasse <= 20) << formel.toStdString();
        ASSERT_TRUE(k.stapel.nImaginärwerte >= 0 && k.stapel.nImaginärwerte <= 20) << formel.toStdString();
        for (const auto& z : k.zeilen.ZeilenMasszahl)
            for (const QString& w : z) ASSERT_TRUE(std::isfinite(fZahl(w))) << formel.toStdString();
        if (!Resultat(zeile).Text().isEmpty()) ++mitResultat;
    }
    // The texts reach the evaluator: some lines get a result, others a message.
    EXPECT_GT(mitResultat, 0);
    EXPECT_FALSE(dienste.Meldungen.isEmpty());
}

}  // namespace
}  // namespace velkor
