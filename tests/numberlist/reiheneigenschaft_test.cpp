// Series are named where they are series, with parameters that give the values back:
// the cases of differences ending in 5 and of near-constant lists in a table, random real
// series of every order and geometric ones at scales from 1e-12 to 1e12 (with and without
// offsets) all found, and random lists whose noise the comparison resolves never named.
#include "zahlenhilfe.h"
#include "numberlist/genau.h"
#include <random>

namespace velkor {
namespace {

class Reihenpruefung : public ZahlenTest {
protected:
    // The series section of a list typed as these texts.
    QString Reihen(const QStringList& texte) {
        velka->zahlen.Zahlenliste = texte.join(QStringLiteral(", "));
        velka->zahlen.ZahlenlisteWerte.fill(0);
        velka->zahlen.ZahlenlisteSortiert.fill(0);
        velka->zahlen.ZahlenlisteWerte[0] = velka->zahlen.ZahlenlisteSortiert[0] = static_cast<double>(texte.size());
        for (int i = 0; i < texte.size(); ++i)
            velka->zahlen.ZahlenlisteWerte[i + 1] = velka->zahlen.ZahlenlisteSortiert[i + 1] = fZahl(texte[i]);
        return fReihenErkennung(Auswertung());
    }
};

struct Reihenfall {
    const char* liste;
    const char* enthält;   // "" = no series at all
    const char* fehlt;
};

TEST_F(Reihenpruefung, FälleMitFünfUndFastGleichenWerten) {
    const Reihenfall fälle[] = {
        // A difference ending in 5 at the compared decimal, which a double difference
        // puts on either side of the rounding boundary.
        {"0.5, 0.50015, 0.5003, 0.50045, 0.5006, 0.50075", "y(n): = 0.5 + (n-1)·0.00015\r\n", "GEOMETRISCH"},
        {"3, 3.00075, 3.0015, 3.00225, 3.003", "y(n): = 3 + (n-1)·0.00075\r\n", ""},
        // A difference that rounds to 0 at the compared decimal names no arithmetic series.
        {"10.00005, 10.0001, 10.00015", "y(n) = 10.00005×1.000005^(n-1)", "ARITHMETISCH"},
        // Nearly constant: arithmetic, and no geometric series with a ratio that shows as 1.
        {"1000, 1000.0001, 1000.0002, 1000.0003", "y(n): = 1000 + (n-1)·0.0001\r\n", "GEOMETRISCH"},
        {"100000000, 100000001, 100000003, 100000002", "", ""},
        {"5, 5, 5", "y(n) = 5×1^(n-1)", "ARITHMETISCH"},
        // The cases kept as they were.
        {"0.1, 0.20001, 0.3, 0.4", "y(n): = 0.1 + (n-1)·0.1\r\n", ""},
        {"3, 5, 7, 9", "y(n): = 3 + (n-1)·2\r\n", "GEOMETRISCH"},
        {"1, 4, 9, 16", "y(n): = 1 + (n-1)/2[6 + (n-2)·2]\r\n", ""},
        {"1, 8, 27, 64, 125", "Summe{7 + (n-1)/2[2·12 + (n-2)·6]}", ""},
        {"2, 6, 18, 54", "y(n) = 2×3^(n-1)\r\n", "ARITHMETISCH"},
        {"1, 2, 0, 0", "", ""},
        {"1e-6, 2e-6, 3e-6, 4e-6", "y(n): = 1E-06 + (n-1)·1E-06\r\n", ""},
        {"3.1e-6, 7.4e-6, 2.2e-6, 9.9e-6", "", ""},
        {"1, 1.00001, 1.00002", "y(n) = 1×1.00001^(n-1)", "ARITHMETISCH"},
        // Differences that agree after rounding but drift: printed with the digits that
        // give every value back.
        {"0, 0.10004, 0.20008, 0.30012", "y(n): = 0 + (n-1)·0.10004\r\n", ""},
        {"1.5, 1.5000002, 1.5000004", "", ""},
    };
    for (const Reihenfall& f : fälle) {
        const QString t = Reihen(QString::fromUtf8(f.liste).split(QStringLiteral(", ")));
        if (*f.enthält == 0) {
            EXPECT_EQ(t, QString()) << f.liste;
        } else {
            EXPECT_TRUE(t.contains(QString::fromUtf8(f.enthält))) << f.liste << "\n" << t.toStdString();
        }
        if (*f.enthält == 0) continue;
        if (*f.fehlt) {
            EXPECT_FALSE(t.contains(QString::fromUtf8(f.fehlt))) << f.liste << "\n" << t.toStdString();
        }
    }
}

// Decimals to which the differences of a list with this largest magnitude are compared:
// 4 from 0.1 on, one more for each power of ten below.
int fVergleichsstellen(double grösste) {
    int stellen = 4;
    for (; grösste > 0 && grösste < 0.1; grösste *= 10) ++stellen;
    return stellen;
}

// A random decimal with that many significant digits times 10^exponent, either sign.
Bruch fZufallsdezimal(std::mt19937_64& z, int ziffern, int exponent, bool positiv = false) {
    std::uniform_int_distribution<long long> m(1, 9);
    long long wert = m(z);
    std::uniform_int_distribution<int> ziffer(0, 9);
    for (int i = 1; i < ziffern; ++i) wert = wert * 10 + ziffer(z);
    if (!positiv && z() % 2) wert = -wert;
    return Bruch(Ganz(wert)) * fZehnerpotenz(exponent - ziffern + 1);
}

Bruch fAusText(const QString& t) { return Bruch::ausDezimaltext(t).value_or(Bruch(123456789)); }


TEST_F(Reihenpruefung, ZufälligeReihenWerdenMitIhrenGliedernGefunden) {
    std::mt19937_64 z(31);
    int gefunden = 0;
    for (int fall = 0; fall < 400; ++fall) {
        const int ordnung = fall % 4;   // 0 = geometric
        const int skala = static_cast<int>(z() % 25) - 12;
        const bool versatz = fall % 8 >= 4;
        const int n = 5 + static_cast<int>(z() % 6);
        QStringList texte;
        std::vector<Bruch> W;
        Bruch d[4];
        if (ordnung == 0) {
            // a * q^(i-1), each value typed with 12 significant digits; q not near 1.
            const Bruch a = fZufallsdezimal(z, 6, skala);
            Bruch q = fZufallsdezimal(z, 5, 0, true) / Bruch(4);
            if ((q - Bruch(1)).Betrag() < Bruch(Ganz(1), Ganz(100))) q = q + Bruch(Ganz(1), Ganz(10));
            d[0] = q;
            Bruch w = a;
            for (int i = 0; i < n; ++i, w = w * q) W.push_back(fWert(fRundeSignifikant(w, 12)));
        } else {
            const Bruch a = fZufallsdezimal(z, 7, skala) + (versatz ? fZufallsdezimal(z, 3, skala + 4) : Bruch());
            for (int k = 1; k <= 3; ++k)
                d[k] = k <= ordnung ? fZufallsdezimal(z, 1 + static_cast<int>(z() % 5), skala - static_cast<int>(z() % 3))
                                    : Bruch();
            for (int i = 1; i <= n; ++i) {
                const long long j = i - 1;
                W.push_back(a + Bruch(j) * d[1] + Bruch(j * (j - 1) / 2) * d[2] + Bruch(j * (j - 1) * (j - 2) / 6) * d[3]);
            }
        }
        double grösste = 0;
        for (const Bruch& w : W) {
            texte << fGenauerText(w);
            grösste = std::max(grösste, std::fabs(fZahl(texte.back())));
        }
        const int stellen = fVergleichsstellen(grösste);
        const Bruch halb = fZehnerpotenz(-stellen) / Bruch(2);
        // Only differences that the comparison resolves: at least 1.5 units of its decimal.
        if (ordnung > 0 && d[ordnung].Betrag() < Bruch(3) * halb) continue;
        const std::string wo = "Fall " + std::to_string(fall) + ": " + texte.join(QStringLiteral(", ")).toStdString();
        const QString t = Reihen(texte);
        ++gefunden;

        std::vector<Bruch> formel;   // the printed formula's value of every term
        if (ordnung == 0) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("y\\(n\\) = (\\S+)×(\\S+)\\^\\(n-1\\)")).match(t);
            ASSERT_TRUE(m.hasMatch()) << wo << "\n" << t.toStdString();
            const Bruch a = fAusText(m.captured(1)), q = fAusText(m.captured(2));
            // The ratio printed is the true one to its last digit (the values' own rounding aside).
            EXPECT_LE((q - d[0]).Betrag(), fZehnerpotenz(-30) + q.Betrag() * fZehnerpotenz(-10) +
                                               (m.captured(2).contains(QLatin1Char('.'))
                                                    ? fZehnerpotenz(-static_cast<int>(m.captured(2).section(QLatin1Char('.'), 1).size())) / Bruch(2)
                                                    : Bruch()))
                << wo;
            for (int i = 0; i < n; ++i) formel.push_back(a * fPotenz(q, i));
            for (int i = 0; i < n; ++i)
                EXPECT_LE((formel[static_cast<std::size_t>(i)] - W[static_cast<std::size_t>(i)]).Betrag(),
                          W[static_cast<std::size_t>(i)].Betrag() * fZehnerpotenz(-7) / Bruch(2))
                    << wo << ", Glied " << i + 1;
            continue;
        }
        EXPECT_TRUE(t.contains(QStringLiteral("ARITHMETISCHEN REIHE DER ORDNUNG ") + QString::number(ordnung)))
            << wo << "\n" << t.toStdString();
        Bruch w1, p1, p2, p3;
        QString gedruckt[4];   // the printed differences (for order 2 the first as 2·d1)
        if (ordnung == 1) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("y\\(n\\): = (\\S+) \\+ \\(n-1\\)·(\\S+)\r")).match(t);
            ASSERT_TRUE(m.hasMatch()) << wo << "\n" << t.toStdString();
            w1 = fAusText(m.captured(1));
            p1 = fAusText(m.captured(2));
            gedruckt[1] = m.captured(2);
        } else if (ordnung == 2) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("y\\(n\\): = (\\S+) \\+ \\(n-1\\)/2\\[(\\S+) \\+ \\(n-2\\)·(\\S+)\\]")).match(t);
            ASSERT_TRUE(m.hasMatch()) << wo << "\n" << t.toStdString();
            w1 = fAusText(m.captured(1));
            p1 = fAusText(m.captured(2)) / Bruch(2);
            p2 = fAusText(m.captured(3));
            gedruckt[1] = m.captured(2);
            gedruckt[2] = m.captured(3);
        } else {
            const QRegularExpressionMatch m = QRegularExpression(
                QStringLiteral("y\\(0\\): ~(\\S+)~ \\+ = Summe\\{(\\S+) \\+ \\(n-1\\)/2\\[2·(\\S+) \\+ \\(n-2\\)·(\\S+)\\]\\}")).match(t);
            ASSERT_TRUE(m.hasMatch()) << wo << "\n" << t.toStdString();
            w1 = fAusText(m.captured(1));
            p1 = fAusText(m.captured(2));
            p2 = fAusText(m.captured(3));
            p3 = fAusText(m.captured(4));
            for (int k = 1; k <= 3; ++k) gedruckt[k] = m.captured(k + 1);
        }
        EXPECT_EQ(w1, W[0]) << wo;
        // Each printed difference is the true one rounded, and the formula gives every value
        // back within half a unit of the compared decimal.
        const Bruch p[4] = {Bruch(), p1, p2, p3};
        // (2·d1 of the second order has the decimals of d1, or one fewer.)
        for (int k = 1; k <= ordnung; ++k) EXPECT_LE((p[k] - d[k]).Betrag(), fHalbeEinheit(gedruckt[k])) << wo << ", d" << k;
        for (int i = 1; i <= n; ++i) {
            Bruch y = w1;
            for (int j = 1; j < i; ++j) y = y + p1 + Bruch(j - 1) * p2 + Bruch((j - 1) * (j - 2) / 2) * p3;
            EXPECT_LE((y - W[static_cast<std::size_t>(i - 1)]).Betrag(), halb) << wo << ", Glied " << i << "\n" << t.toStdString();
        }
    }
    EXPECT_GT(gefunden, 250);
}

TEST_F(Reihenpruefung, VerrauschteListenSindKeineReihe) {
    std::mt19937_64 z(2431);
    for (int fall = 0; fall < 300; ++fall) {
        const int ordnung = fall % 4;
        const int skala = static_cast<int>(z() % 25) - 12;
        const bool versatz = fall % 8 >= 4;
        const int n = 3 + static_cast<int>(z() % 8);
        std::vector<Bruch> W;
        const Bruch a = fZufallsdezimal(z, 7, skala) + (versatz ? fZufallsdezimal(z, 3, skala + 5) : Bruch());
        const Bruch d = fZufallsdezimal(z, 4, skala - 1);
        for (int i = 0; i < n; ++i)
            W.push_back(ordnung == 0 ? a * fPotenz(Bruch(Ganz(3), Ganz(2)), i) : a + Bruch(i) * d + Bruch(i * i) * d);
        double grösste = 0;
        for (const Bruch& w : W) grösste = std::max(grösste, std::fabs(static_cast<double>(w.Näherung())));
        // Noise of alternating sign, beyond the compared decimal and beyond 7 significant
        // digits of the largest value: no order of differences and no ratio agrees.
        const Bruch einheit = fZehnerpotenz(-fVergleichsstellen(grösste));
        Bruch rauschen = Bruch::ausDouble(grösste) * fZehnerpotenz(-6);
        if (rauschen < Bruch(3) * einheit) rauschen = Bruch(3) * einheit;
        QStringList texte;
        for (int i = 0; i < n; ++i) {
            const Bruch e = rauschen * (Bruch(1) + Bruch(static_cast<long long>(z() % 50), Ganz(100)));
            const Bruch w = fWert(fRundeSignifikant(W[static_cast<std::size_t>(i)] + (i % 2 ? e : -e), 14));
            texte << fGenauerText(w);
        }
        const QString t = Reihen(texte);
        EXPECT_FALSE(t.contains(QStringLiteral("REIHE"))) << fall << ": " << texte.join(QStringLiteral(", ")).toStdString() << "\n"
                                                          << t.toStdString();
    }
}

}  // namespace
}  // namespace velkor
