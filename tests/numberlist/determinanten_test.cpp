// The whole report of square lists (determinant, adjugate, inverse, products) and of
// linear systems, for every order a list can hold, byte for byte as recorded from the
// expansion that computes every minor anew.
#include "zahlenhilfe.h"

namespace velkor {
namespace {

// n values with fractions, signs and no pattern a matrix would notice.
QString fListe(int n) {
    QStringList werte;
    quint32 x = 12345;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        werte << QString::number(static_cast<int>((x >> 16) % 201) / 4.0 - 25);
    }
    return werte.join(QStringLiteral(", "));
}

QByteArray fAufnahme(const QString& name) {
    QFile f(QStringLiteral(VELKOR_FIXTURES "/zahlenbericht/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ZahlenTest, MatrixberichteAllerOrdnungenWieAufgenommen) {
    QList<int> anzahlen;
    for (int d = 2; d <= 10; ++d) anzahlen << d * d;          // square matrices
    for (int e = 2; e <= 9; ++e) anzahlen << e * e + e;       // linear systems
    for (int n : anzahlen) {
        const QString liste = fListe(n);
        Bericht(liste);
        const QByteArray ist = Bytes(fZahlenberichtName(velka->zahlen.Zahlenliste));
        const QString name = QStringLiteral("liste%1.txt").arg(n, 3, 10, QLatin1Char('0'));
        EXPECT_FALSE(ist.isEmpty()) << n;
        EXPECT_TRUE(ist == fAufnahme(name)) << "Bericht über " << n << " Werte weicht von " << name.toStdString() << " ab";
    }
}

}  // namespace
}  // namespace velkor
