/*
 * Checks the matrix parts of the number-list report against hand-worked results: determinant,
 * adjugate and inverse of a square list, column layout, vector figures in two and three
 * dimensions, matrix products and a linear system. A list is passed either as text that leads with
 * its element count ("4,1,2,3,4," is the row-wise 2×2 matrix 1 2; 3 4) or set through Werte before
 * Auswertung() is handed to the function under test. Some results are read back from state kept in
 * velka->zahlen. The last test depends on the order of calls that share the first combo box.
 */
#include "zahlenhilfe.h"
#include <QRegularExpression>
#include "platform/zahltext.h"

namespace velkor {
namespace {

// A single macron character, repeated to a heading's length as its underline: 34 under the
// 34-character adjugate heading, 30 under the inverse heading and 77 under the solutions heading.
const QString Strich = QString(1, QChar(0x00AF));

TEST_F(ZahlenTest, DeterminanteAdjunkteUndInverse) {
    // Row-wise [1 2; 3 4] gives 1·4 − 2·3 = −2. The next list is [2 0 1; 1 3 2; 1 1 2], giving
    // 2·(6 − 2) − 0 + 1·(1 − 3) = 6. A single value is its own determinant.
    EXPECT_EQ(fDeterminante(Auswertung(), QStringLiteral("4,1,2,3,4,")), QStringLiteral("-2"));
    EXPECT_EQ(fDeterminante(Auswertung(), QStringLiteral("9,2,0,1,1,3,2,1,1,2,")), QStringLiteral("6"));
    EXPECT_EQ(fDeterminante(Auswertung(), QStringLiteral("1,5,")), QStringLiteral("5"));
    EXPECT_EQ(fDeterminante(Auswertung(), QStringLiteral("3,1,2,3,")), QString());   // not a square
    // A count of zero also yields an empty string rather than a number.
    EXPECT_EQ(fDeterminante(Auswertung(), QStringLiteral("0,")), QString());

    // Besides returning its text, the call leaves the determinant in velka->zahlen, and the next
    // line reads it from there.
    const QString t = fInverseMatrix(Auswertung(), QStringLiteral("4,1,2,3,4,"));
    EXPECT_EQ(velka->zahlen.Determinante, QStringLiteral("-2"));
    // The adjugate of [1 2; 3 4] is [4 −2; −3 1]. The inverse is that divided by −2, which is [−2
    // 1; 1.5 −0.5].
    EXPECT_TRUE(t.contains(QStringLiteral("ADJUNGIERTE MATRIX DER ZAHLENLISTE") + CRLF + Strich.repeated(34) + CRLF +
                           QStringLiteral("4,  -2, ") + CRLF + QStringLiteral("-3, 1, ") + CRLF));
    EXPECT_TRUE(t.contains(QStringLiteral("INVERSE MATRIX DER ZAHLENLISTE") + CRLF + Strich.repeated(30) + CRLF +
                           QStringLiteral("-2,   1,    ") + CRLF + QStringLiteral("1.5,  -0.5,") + CRLF));
    // Field 3 of the stored text is 1.5, the element in row 2, column 1. So one field comes before
    // the four elements, as the count does in the input lists.
    EXPECT_EQ(fZahl(velka->zahlen.InverseMatrixText.section(QLatin1Char(','), 3, 3)), 1.5);
}

TEST_F(ZahlenTest, SinguläreMatrixOhneInverse) {
    // The values 1 to 9, row-wise, have determinant 0. The adjugate is still shown, built from
    // cofactors such as 5·9 − 6·8 = −3, but no inverse is shown.
    const QString t = fInverseMatrix(Auswertung(), QStringLiteral("9,1,2,3,4,5,6,7,8,9,"));
    EXPECT_EQ(velka->zahlen.Determinante, QStringLiteral("0"));
    EXPECT_TRUE(t.contains(QStringLiteral("ADJUNGIERTE")));
    EXPECT_FALSE(t.contains(QStringLiteral("INVERSE")));
    EXPECT_TRUE(t.contains(QStringLiteral("-3,  6,   -3,  ") + CRLF + QStringLiteral("6,   -12, 6,   ") + CRLF));
    // A 1×1 list gets no report at all, even though its determinant 5 is computed above.
    EXPECT_EQ(fInverseMatrix(Auswertung(), QStringLiteral("1,5,")), QString());
}

TEST_F(ZahlenTest, SpaltenlayoutPolstertAufBreitestes) {
    // Each cell is its value and a comma, padded to the widest value plus two. The list's last
    // cell is not padded, as "333," and "2," show.
    EXPECT_EQ(fZahlenlisteInSpalten(Auswertung(), QStringLiteral("3,1,22,333,"), 3), QStringLiteral("1,   22,  333,") + CRLF);
    EXPECT_EQ(fZahlenlisteInSpalten(Auswertung(), QStringLiteral("2,1,2,"), 1), QStringLiteral("1, ") + CRLF + QStringLiteral("2,") + CRLF);
}

TEST_F(ZahlenTest, Vektoren) {
    // For (1, 2) and (3, 4): 1·3 + 2·4 = 11, and √5·√25 = √125 ≈ 11.18.
    Werte({1, 2, 3, 4});
    EXPECT_TRUE(fVektoren(Auswertung()).contains(QStringLiteral("•Skalarprodukt = 11").leftJustified(42) +
                                           QStringLiteral("•Längenprodukt ~ 11.18")));
    Werte({1, 0, 0, 1});
    // Orthogonal vectors are at exactly 90°.
    EXPECT_TRUE(fVektoren(Auswertung()).contains(QStringLiteral("•Zwischenwinkel = 90°").leftJustified(42) +
                                           QStringLiteral("•cos(Winkel) = 0")));
    Werte({1, 2, -2, -4});
    // (−2, −4) is −2 times (1, 2), so the angle is 180°, and either marker is accepted.
    EXPECT_TRUE(fVektoren(Auswertung()).contains(QRegularExpression(QStringLiteral("•Zwischenwinkel [=~] 180°"))));
    Werte({0, 0, 1, 2});
    // A zero vector has no angle, and the whole section is left out.
    EXPECT_EQ(fVektoren(Auswertung()), QString());

    // Six values make two vectors in three dimensions. (1,2,3)×(4,5,6) = (2·6−3·5, 3·4−1·6,
    // 1·5−2·4) = (−3, 6, −3), with length √54 ≈ 7.3485.
    Werte({1, 2, 3, 4, 5, 6});
    const QString t = fVektoren(Auswertung());
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("•Kreuzprodukt = -3, 6 , -3 ") + CRLF));
    EXPECT_TRUE(t.contains(QStringLiteral("•Kreuzproduktbetrag ~ 7.3485")));
}

TEST_F(ZahlenTest, ProduktZweierQuadratischerMatrizen) {
    // Eight values make A = [1 2; 3 4] and B = [5 6; 7 8]. Then AB = [1·5+2·7, 1·6+2·8; 3·5+4·7,
    // 3·6+4·8] = [19 22; 43 50].
    Werte({1, 2, 3, 4, 5, 6, 7, 8});
    const QString t = fMatrixProdukte(Auswertung());
    EXPECT_TRUE(t.contains(QStringLiteral("PRODUKT DER ZWEI MATRIZEN DER ORDNUNG A[2×2] · B[2×2] DER ZAHLENLISTE")));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("19, 22, ") + CRLF + QStringLiteral("43, 50,") + CRLF));
    // A·B·A†: (19 22; 43 50) times (1 3; 2 4)
    EXPECT_TRUE(t.contains(QStringLiteral("(HAUPTACHSENTRANSFORMATION)")));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("63,  145, ") + CRLF + QStringLiteral("143, 329,") + CRLF));
}

TEST_F(ZahlenTest, LineareGleichung) {
    // The first four values are the coefficients [2 1; 1 3] and the last two are the constants 3
    // and 5. The equations 2x + y = 3 and x + 3y = 5 give x = 0.8 and y = 1.4.
    Werte({2, 1, 1, 3, 3, 5});
    const QString t = fMatrixProdukte(Auswertung());
    EXPECT_TRUE(t.contains(QStringLiteral("INVERSE KOEFFIZIENTENMATRIX[2×2] VOR DER KONSTANTENSPALTE[2×1] DER ZAHLENLISTE")));
    EXPECT_TRUE(t.contains(QStringLiteral("LÖSUNGEN DER LINEAREN GLEICHUNG, MATRIXPRODUKT INV[2×2]·[2×1] DER ZAHLENLISTE") +
                           CRLF + Strich.repeated(77) + CRLF + QStringLiteral("0.8, ") + CRLF + QStringLiteral("1.4,") + CRLF));
    Werte({1, 2, 2, 4, 3, 5});   // singular coefficients
    EXPECT_EQ(fMatrixProdukte(Auswertung()), QString());
    // Three values give neither a system nor a product, so the result is empty.
    Werte({1, 2, 3});
    EXPECT_EQ(fMatrixProdukte(Auswertung()), QString());
}

TEST_F(ZahlenTest, DimensionseintragImErstenKombifeld) {
    velka->ComboGrundText = QStringLiteral("Grundtext");
    // The entry splits twelve values into A with 2 rows and 3 columns and B with 3 rows and 2
    // columns. A·B = [1+3, 2+3; 4+6, 5+6] = [4 5; 10 11], and no principal-axis part appears for
    // these non-square factors.
    velka->Combo[0]->SetText(QStringLiteral("2 * 3"));
    Werte({1, 2, 3, 4, 5, 6, 1, 0, 0, 1, 1, 1});
    const QString t = fMatrixProdukte(Auswertung());
    EXPECT_EQ(velka->Combo[0]->Text(), QStringLiteral("A[2×3] · B[3×2]"));
    EXPECT_TRUE(t.contains(QStringLiteral("ORDNUNG A[2×3] · B[3×2]")));
    EXPECT_TRUE(t.contains(CRLF + QStringLiteral("4,  5,  ") + CRLF + QStringLiteral("10, 11,") + CRLF));
    EXPECT_FALSE(t.contains(QStringLiteral("HAUPTACHSEN")));

    // The order text is no entry: the next list falls back and the box shows its own text.
    const QString wieder = fMatrixProdukte(Auswertung());
    EXPECT_EQ(velka->Combo[0]->Text(), QStringLiteral("Grundtext"));
    EXPECT_FALSE(wieder.contains(QStringLiteral("A[2×3]")));

    // An order of 12 by 3 would need 12·3 + 3·12 = 72 values, but only 12 are held, so the box
    // again falls back to its base text.
    velka->Combo[0]->SetText(QStringLiteral("12*3"));
    fMatrixProdukte(Auswertung());
    EXPECT_EQ(velka->Combo[0]->Text(), QStringLiteral("Grundtext"));
}

}  // namespace
}  // namespace velkor
