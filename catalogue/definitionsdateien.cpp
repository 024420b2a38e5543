#include "catalogue/definitionsdateien.h"

#include "catalogue/listentext.h"
#include "catalogue/melder.h"
#include "catalogue/positionscode.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

// The code a file name stands for, when its first character is one of the digits
// and its second (in either case) one of the letters and it has at least seven characters.
QString fCodeDesNamens(const QString& name, const QString& ziffern, const QString& buchstaben) {
    if (name.size() < 7) return QString();
    const QChar z = name.at(0);
    const QChar b = fGrossZeichen(name.at(1));
    if (!ziffern.contains(z) || !buchstaben.contains(b)) return QString();
    return QString(z) + b;
}

bool fIstModellcode(const QString& code) { return code.size() == 2 && code.at(0) == QLatin1Char('6'); }

bool fIstKennwertcode(const QString& code) {
    return code.size() == 2 && QStringLiteral("12345").contains(code.at(0)) &&
           QStringLiteral("EFG").contains(code.at(1));
}

// A decimal text of digits plus one.
QString fPlusEins(const QString& text) {
    QString ziffern = fOhneFührendeNullen(text);
    if (ziffern.isEmpty()) return QStringLiteral("1");
    int i = static_cast<int>(ziffern.size()) - 1;
    while (i >= 0 && ziffern.at(i) == QLatin1Char('9')) {
        ziffern[i] = QLatin1Char('0');
        --i;
    }
    if (i < 0) return QLatin1Char('1') + ziffern;
    ziffern[i] = QChar(ziffern.at(i).unicode() + 1);
    return ziffern;
}

}  // namespace

QString fModelldatei6A() { return QStringLiteral("6A Neuere Modelle, chronologisch.txt"); }

QString fModellordner(const Katalogkern& k) { return fPfad(k.Programmordner, QStringLiteral("Definitionen/Modelle")); }

QString fKennwertordner(const Katalogkern& k) {
    return fPfad(k.Programmordner, QStringLiteral("Definitionen/Kennwerte"));
}

QString fDefinitionsDatei(Katalogkern& k, const QString& code) {
    if (!code.isEmpty()) {
        const int i = fnCombo(k, code);
        if (i < 0) return QString();
        return k.dateien.DefinitionsDateien[static_cast<std::size_t>(i)];
    }
    for (QString& name : k.dateien.DefinitionsDateien) name.clear();

    // Model files 6B to 6G: the longest name wins, the first found among equal lengths.
    for (const QString& name : fDateienIn(fModellordner(k), QStringLiteral("*.txt"))) {
        const QString c = fCodeDesNamens(name, QStringLiteral("6"), QStringLiteral("BCDEFG"));
        if (c.isEmpty()) continue;
        QString& platz = k.dateien.DefinitionsDateien[static_cast<std::size_t>(fnCombo(k, c))];
        if (name.size() > platz.size()) platz = name;
    }
    // Table files: the one listed last wins.
    for (const QString& name : fDateienIn(fKennwertordner(k), QStringLiteral("*.txt"))) {
        const QString c = fCodeDesNamens(name, QStringLiteral("12345"), QStringLiteral("EFG"));
        if (c.isEmpty()) continue;
        k.dateien.DefinitionsDateien[static_cast<std::size_t>(fnCombo(k, c))] = name;
    }
    return QString();
}

QString fLiesDefinitionsDatei(Katalogkern& k, const QString& code) {
    const bool modell = fIstModellcode(code);
    if (!modell && !fIstKennwertcode(code)) return QString();
    QString name = fDefinitionsDatei(k, code);
    if (name.isEmpty()) {
        if (code != QStringLiteral("6A")) return QString();
        name = fModelldatei6A();
    }
    const QString pfad = fPfad(modell ? fModellordner(k) : fKennwertordner(k), name);
    ErzeugeWennFehlt(pfad);
    const auto zeilen = LiesDefinitionstext(pfad);
    if (modell) k.dateien.Modellnummer.clear();

    const QString kopfmarke = fKopfmarke();
    const QString schlussmarke = QStringLiteral("]§: ");
    const QString modellkopf = QStringLiteral("[__");
    QString liste = name.left(2) + kopfmarke + name.mid(2).chopped(3) + QLatin1Char('|');
    if (!zeilen) return liste;

    for (QString zeile : *zeilen) {
        zeile += QLatin1Char('|');
        zeile.remove(QLatin1Char('\r'));
        zeile.remove(QLatin1Char('\n'));
        zeile.replace(QStringLiteral("||"), QStringLiteral("|"));
        zeile.remove(kopfmarke);
        // The number goes behind the mark, and the line follows from its fourth
        // character on, so the mark's blank stands once more after the number.
        if (zeile.startsWith(schlussmarke)) zeile = schlussmarke + k.dateien.Modellnummer + zeile.mid(3);
        if (modell) {
            const qsizetype p = zeile.indexOf(modellkopf);
            if (p >= 1 && p <= 3) {
                zeile = zeile.mid(p);   // a head with something in front: no number
            } else if (p == 0) {
                zeile = fFolgeModell(k, k.dateien.Modellnummer) + zeile;
            }
        }
        liste += zeile;
    }
    return liste;
}

QString fFolgeModell(Katalogkern& k, const QString& nummer) {
    const QString n = fOhneRandBlanks(nummer);
    // An empty number is the one before the first model.
    if (!n.isEmpty() && !fNurZiffern(n)) {
        MeldeFehler(k, QStringLiteral("fFolgeModell"), 187, QStringLiteral("Modellnummer ungültig"));
        return QString();
    }
    k.dateien.Modellnummer = fPlusEins(n);
    return k.dateien.Modellnummer;
}

}  // namespace velkor
