#include "abnahme/blatt.h"
#include "tools/blattlauf.h"

#include <QFile>

// The sheet runner's routine in this process: the same window, services and records as
// the program velkor-blatt, without a process per sheet. The program's own part, reading
// its options and standard input, has its tests beside the runner's (tests/window).
Blattlauf fBlatt(const QStringList& zeilen, const QStringList& optionen) {
    Blattlauf lauf;
    velkor::Blattoptionen o;
    QString fehler;
    if (!velkor::fLiesBlattoptionen(optionen, o, fehler)) {
        lauf.exitcode = 2;
        return lauf;
    }
    // Read as the program's output is read: record by record, one a line.
    const auto lies = [&lauf](const QString& satz) {
        for (const QString& z : satz.split('\n')) {
            const QStringList f = z.split('\t');
            if (f.value(0) == QLatin1String("Meldung")) {
                lauf.meldungen << z.mid(8);
            } else if (f.value(0) == QLatin1String("Summe") && f.size() == 2) {
                lauf.summen << f[1];
            } else if (f.value(0) == QLatin1String("Liste") && f.size() >= 3) {
                lauf.listen[f[1]] = f[2].split('|');
            } else if (f.value(0).startsWith(QChar(0xA7)) && (f.size() == 7 || f.size() == 10)) {
                Zeilensatz& z = lauf.zeilen[f[0].mid(1).toInt()];
                z = {f[1], f[2], f[3], f[4], f[5], f[6], f.value(7)};
            }
        }
    };
    lauf.exitcode = velkor::FühreBlattAus(o, zeilen, lies);
    return lauf;
}

bool fSchreibeDatei(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}
