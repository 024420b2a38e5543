// velkor-blatt: the headless sheet runner (test tooling).
//   velkor-blatt [--ordner DIR] [--basis] [--kompakt] [--raster] [--anzeige] [--notiz TITEL]
//                [--stellen N] [--berechnen] [--einheit N=EINHEIT]... [--uhr "TT.MM.JJJJ hh:mm:ss"]
//                [--titel TITEL] [--weiter SEKUNDEN] [--start] [--stop] [--buchen P]
//                [--summe N] [--bewahren] [--laden TITEL] [--suche TEXT]... < zeilen
// The title is typed into the title box and confirmed with Enter, then the digits into
// their box; line i of the standard input (UTF-8) is typed into formula box i and
// confirmed with Enter; then the steps --titel to --laden are carried out in the order
// given; --berechnen then calculates the whole sheet ("&Modell berechnen"). --suche types
// its text into the search line and presses Enter, and prints what the line then lists
// (and the clipboard, which a number list "?=" fills in the full edition); --anzeige
// adds to every line the result box's colour, its lock and whether the component list shows.
#include "tools/blattlauf.h"
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    velkor::Blattoptionen optionen;
    QString fehler;
    if (!velkor::fLiesBlattoptionen(app.arguments().mid(1), optionen, fehler)) {
        std::fprintf(stderr, "velkor-blatt: %s\n", fehler.toUtf8().constData());
        std::fprintf(stderr, "Aufruf: velkor-blatt [--ordner DIR] [--basis] [--kompakt] [--raster] [--anzeige] "
                             "[--notiz TITEL] [--stellen N] [--berechnen] [--einheit N=EINHEIT]... [--uhr ZEIT] "
                             "[--titel TITEL] [--weiter SEKUNDEN] [--start] [--stop] [--buchen P] [--summe N] "
                             "[--bewahren] [--laden TITEL] [--suche TEXT]... < zeilen\n");
        return 2;
    }

    QFile eingabe;
    if (!eingabe.open(stdin, QIODevice::ReadOnly)) return 3;
    QStringList zeilen = QString::fromUtf8(eingabe.readAll()).split(QLatin1Char('\n'));
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    for (QString& z : zeilen)
        if (z.endsWith(QLatin1Char('\r'))) z.chop(1);

    return velkor::FühreBlattAus(optionen, zeilen, [](const QString& zeile) {
        const QByteArray bytes = zeile.toUtf8() + '\n';
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
    });
}
