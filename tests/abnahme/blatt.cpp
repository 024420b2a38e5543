#include "abnahme/blatt.h"

#include <QFile>
#include <QProcess>

Blattlauf fBlatt(const QStringList& zeilen, const QStringList& optionen) {
    Blattlauf lauf;
    QProcess p;
    p.start(QStringLiteral(VELKOR_BIN "/velkor-blatt"), optionen);
    p.write(zeilen.join('\n').toUtf8() + "\n");
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        return lauf;
    }
    lauf.exitcode = p.exitCode();
    const QStringList ausgabe = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    for (const QString& z : ausgabe) {
        const QStringList f = z.split('\t');
        if (f.value(0) == QLatin1String("Meldung")) {
            lauf.meldungen << z.mid(8);
        } else if (f.value(0) == QLatin1String("Summe") && f.size() == 2) {
            lauf.summen << f[1];
        } else if (f.value(0) == QLatin1String("Liste") && f.size() >= 3) {
            lauf.listen[f[1]] = f[2].split('|');
        } else if (f.value(0).startsWith(QChar(0xA7)) && f.size() == 7) {
            lauf.zeilen[f[0].mid(1).toInt()] = {f[1], f[2], f[3], f[4], f[5], f[6]};
        }
    }
    return lauf;
}

bool fSchreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}
