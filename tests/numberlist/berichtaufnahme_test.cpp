// Whole reports on many lists, byte for byte as recorded: every size up to 16 values,
// squares and linear systems up to 10 x 10, values from 1e-9 to 1e30, both signs,
// zeros and repetitions, and three digit settings. Every section and every number text
// of the report is thus held to the record, whatever its formatting is built from.
// When the report differs, the reports made now are written beside the test program as
// zahlenberichte.ist.txt, to be compared with the record (and to replace it after a
// deliberate change).
#include "zahlenhilfe.h"
#include <QDir>

namespace velkor {
namespace {

// The lists of the record: the fixed cases first, then lists of pseudo-random values
// of every size up to 16 and the larger squares and systems, at changing scales.
QStringList fAufnahmelisten() {
    QStringList listen = {
        QStringLiteral("2, 6, 18, 54"), QStringLiteral("3, 5, 7, 9"), QStringLiteral("1, 4, 9, 16"),
        QStringLiteral("1, 8, 27, 64, 125"), QStringLiteral("5, 5, 5"), QStringLiteral("1, 2, 0, 0"),
        QStringLiteral("12, 18, 30"), QStringLiteral("5"), QStringLiteral("2, 2, 3"), QStringLiteral("-1, 1"),
        QStringLiteral("50000, 50000"), QStringLiteral("1, 2, 3, 4"), QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9"),
        QStringLiteral("2, 1, 1, 3, 3, 5"), QStringLiteral("1, 2, 3, 4, 5, 6"), QStringLiteral("0.1, 0.20001, 0.3, 0.4"),
        QStringLiteral("1e-6, 2e-6, 3e-6, 4e-6"), QStringLiteral("3.1e-6, 7.4e-6, 2.2e-6, 9.9e-6"),
        QStringLiteral("1, -3, 2"), QStringLiteral("1 000;2/3*4"), QStringLiteral("1e30, 2e30, 3e30"),
        QStringLiteral("0, 0, 0, 0"), QStringLiteral("1, 2, 6"), QStringLiteral("1, 6, 2, 3"),
        QStringLiteral("-2, 1, 2, 5"), QStringLiteral("908.125, 14.0625, 4921.25, 937.125"),
        QStringLiteral("0.3, 0.1, 0.6, 0.2"), QStringLiteral("1e-9, 3e-9, 5e-9, 7e-9, 9e-9")};

    const double skalen[] = {1, 0.01, 1e-6, 1e-9, 1e6, 1e20, 0.5};
    quint32 x = 4711;
    auto zufall = [&x] {
        x = x * 1103515245u + 12345u;
        return static_cast<int>((x >> 16) % 20001) - 10000;
    };
    QList<int> anzahlen;
    for (int n = 1; n <= 16; ++n) anzahlen << n;
    anzahlen << 20 << 25 << 30 << 36 << 42 << 49 << 56 << 64 << 72 << 81 << 90 << 100;
    int s = 0;
    for (int n : anzahlen) {
        // Small lists at two scales, the others at one.
        for (int mal = 0; mal < (n <= 9 ? 2 : 1); ++mal) {
            const double skala = skalen[s++ % std::size(skalen)];
            QStringList werte;
            for (int i = 0; i < n; ++i) {
                // Whole numbers at scale 1, values with up to five digits elsewhere.
                const double w = skala == 1 ? zufall() % 101 : zufall() / 1000.0 * skala;
                werte << QString::number(w, 'g', 5);
            }
            listen << werte.join(QStringLiteral(", "));
        }
    }
    return listen;
}

QByteArray fBerichtaufnahme() {
    QFile f(QStringLiteral(VELKOR_FIXTURES "/zahlenbericht/vieleListen.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ZahlenTest, BerichteVielerListenWieAufgenommen) {
    const QString stellen[] = {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("7")};
    const QStringList listen = fAufnahmelisten();
    QByteArray ist;
    for (int i = 0; i < listen.size(); ++i) {
        velka->TextboxStellen.SetText(stellen[i % 3]);
        Bericht(listen[i]);
        ist += "=== ?=" + listen[i].toLatin1() + " (Stellen " + stellen[i % 3].toLatin1() + ")\r\n";
        ist += Bytes(fZahlenberichtName(velka->zahlen.Zahlenliste));
    }
    const QByteArray soll = fBerichtaufnahme();
    if (ist != soll) {
        QFile neu(QDir::current().filePath(QStringLiteral("zahlenberichte.ist.txt")));
        if (neu.open(QIODevice::WriteOnly)) neu.write(ist);
        // The list whose report differs first: the heading before the first differing byte.
        qsizetype k = 0;
        while (k < ist.size() && k < soll.size() && ist[k] == soll[k]) ++k;
        const qsizetype kopf = ist.lastIndexOf("=== ?=", k);
        ADD_FAILURE() << "Berichte weichen ab (" << ist.size() << " statt " << soll.size() << " Bytes), zuerst in "
                      << ist.mid(kopf < 0 ? 0 : kopf, ist.indexOf('\r', kopf) - kopf).toStdString()
                      << "\nDie Berichte stehen in " << neu.fileName().toStdString();
    }
}

}  // namespace
}  // namespace velkor
