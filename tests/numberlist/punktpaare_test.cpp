#include "zahlenhilfe.h"
#include "platform/zahltext.h"

namespace velkor {
namespace {

const QString CRLF = QStringLiteral("\r\n");
QString Zeile(const QString& links, const QString& rechts) { return CRLF + links.leftJustified(42) + rechts; }

TEST_F(ZahlenTest, ZweiPunkteDirektProportional) {
    Werte({1, 2, 3, 6});
    const QString t = fZweiPunkteBeziehung(Auswertung());
    EXPECT_TRUE(t.startsWith(QStringLiteral("Direkte Proportionalität, konstantes Verhältnis (X1:Y1) = (X2:Y2)") + CRLF +
                             QStringLiteral("•Gerade: Erwarteter Wert y = 2*x") + CRLF +
                             QStringLiteral("•Gerade: Erwarteter Wert x = y/2") + CRLF +
                             QStringLiteral("•Proportionalitätsfaktor Y1/X1  = 2") + CRLF + CRLF));
    EXPECT_FALSE(t.contains(QStringLiteral("Indirekte")));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Parabelgleichung:"), QStringLiteral("y = 0.5*x^2 + 1.5"))));
    EXPECT_FALSE(t.contains(QStringLiteral("Wurzel")));
    EXPECT_FALSE(t.contains(QStringLiteral("Hyperbel")));
}

TEST_F(ZahlenTest, ZweiPunkteIndirektProportional) {
    Werte({1, 6, 2, 3});
    const QString t = fZweiPunkteBeziehung(Auswertung());
    EXPECT_TRUE(t.contains(QStringLiteral("Indirekte Proportionalität, konstantes Produkt (X1*Y1) = (X2*Y2)")));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("•Hyperbel, Erwarteter Wert"), QStringLiteral("y = 6/x"))));
    EXPECT_TRUE(t.contains(QStringLiteral("•Proportionalitätsprodukt X1*Y1  = 6")));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Parabelgleichung:"), QStringLiteral("y = -1*x^2 + 7"))));
    EXPECT_TRUE(t.contains(QStringLiteral("•X-Achsenabschnitt, Wurzel:  ~ 2.6458")));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Gleichung der Hyperbel:"), QStringLiteral("y = 6/x"))));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("•mit den Asymptoten x=0 und y=0"), QStringLiteral("x = 6/y"))));
}

TEST_F(ZahlenTest, ZweiPunkteParabelwurzelAusEinfachenWerten) {
    // a = -0.4 and b = 3.6 as single values: -b/a is 9 in single precision, the root exactly 3.
    Werte({2, 2, 3, 0});
    const QString t = fZweiPunkteBeziehung(Auswertung());
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Parabelgleichung:"), QStringLiteral("y = -0.4*x^2 + 3.6"))));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•X-Achsenabschnitt, Wurzel:  = 3") + CRLF)) << t.toStdString();
}

TEST_F(ZahlenTest, ZweiPunkteSymmetrischOhneParabel) {
    Werte({-2, 1, 2, 5});
    EXPECT_FALSE(fZweiPunkteBeziehung(Auswertung()).contains(QStringLiteral("Parabel")));
}

TEST_F(ZahlenTest, AusgleichsgeradeAufEinerGeraden) {
    Werte({0, 1, 1, 3, 2, 5, 3, 7});   // y = 2x + 1
    const QString t = fAusgleichsgerade(Auswertung());
    EXPECT_TRUE(t.startsWith(CRLF + QStringLiteral("AUSGLEICHSRECHNUNG. 4 Punkte, 8 Koordinaten (X1, Y1),, (X4, Y4)") + CRLF));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Gleichung der Ausgleichsgeraden"), QStringLiteral("y = 2·x + 1"))));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•Steigung = 2") + CRLF)) << t.toStdString();
    // Single precision: the intercept and its root come out within rounding of 1 and -0.5.
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•X-Achsenabschnitt ~ -0.5")));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("•X-Mittelwert = 1.5"), QStringLiteral("•Y-Mittelwert = 4"))));
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("•Kovarianz ~ 3.3333"), QStringLiteral("•Korrelationskoeffizient = 1"))));
    const qsizetype fehler = t.indexOf(QStringLiteral("•Fehlerquadratsumme"));
    ASSERT_GE(fehler, 0);
    EXPECT_LT(fZahl(t.mid(fehler + 22)), 1e-10);
}

TEST_F(ZahlenTest, AusgleichsgeradeSenkrecht) {
    Werte({2, 1, 2, 5, 2, 9});
    const QString t = fAusgleichsgerade(Auswertung());
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Gleichung der Ausgleichsgeraden:"), QStringLiteral("x = 2"))));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•X-Achsenabschnitt = 2") + CRLF));
    EXPECT_TRUE(t.contains(QStringLiteral("•Korrelationskoeffizient = 0")));
    // The points lie on the vertical line: no error.
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•Fehlerquadratsumme = 0") + CRLF));
}

TEST_F(ZahlenTest, AusgleichsparabelAbDreiPunkten) {
    Werte({1, 2, 3, 6});
    EXPECT_EQ(fAusgleichsparabel(Auswertung()), QString());
    Werte({-1, 2, 0, 1, 1, 2, 2, 5});   // y = x^2 + 1
    const QString t = fAusgleichsparabel(Auswertung());
    EXPECT_TRUE(t.contains(Zeile(QStringLiteral("Gleichung der Ausgleichsparabel:"), QStringLiteral("y = 1 + 0·x + 1·x^2 "))))
        << t.toStdString();
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•Y-Achsenabschnitt = 1")));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•Fehlerquadratsumme = 0") + CRLF));
}

}  // namespace
}  // namespace velkor
