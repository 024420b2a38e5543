/*
 * Reads and writes the text form of a golden collection and runs its sheets through the headless
 * sheet runner to build the record. fLiesSammlung turns a collection text into Goldblatt entries
 * and checks each head's options with fLiesBlattoptionen. fSammlungstext writes sheets back, and
 * fOptionstext quotes values so that fZerlegeOptionen splits them the same way again.
 * fGoldaufnahme runs each sheet in a folder below a fresh temporary directory and writes
 * "<Ordner>" in place of that folder's path in every record.
 */
#include "tools/goldlauf.h"
#include "tools/blattlauf.h"

#include <QDir>
#include <QTemporaryDir>

namespace velkor {

namespace {

// A line that is exactly "===", without the trailing blank, also starts a sheet; it has no
// options.
const QString Kopfzeichen = QStringLiteral("=== ");

// Splits an option text at blanks; a part in double quotes may hold blanks.
bool fZerlegeOptionen(const QString& text, QStringList& teile) {
    QString teil;
    bool inAnführung = false, begonnen = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            inAnführung = !inAnführung;
            begonnen = true;
        } else if (c == QLatin1Char(' ') && !inAnführung) {
            if (begonnen) teile << teil;
            teil.clear();
            begonnen = false;
        } else {
            teil += c;
            begonnen = true;
        }
    }
    if (begonnen) teile << teil;
    return !inAnführung;
}

QString fOptionstext(const QStringList& optionen) {
    QStringList teile;
    for (const QString& o : optionen)
        teile << (o.contains(QLatin1Char(' ')) || o.isEmpty() ? QLatin1Char('"') + o + QLatin1Char('"') : o);
    return teile.join(QLatin1Char(' '));
}

}  // namespace

QList<Goldmodus> fGoldmodi() {
    return {{"voll", {}},
            {"basis", {QStringLiteral("--basis")}},
            {"voll-berechnen", {QStringLiteral("--berechnen")}},
            {"basis-berechnen", {QStringLiteral("--basis"), QStringLiteral("--berechnen")}}};
}

QStringList fGoldsammlungen() {
    return {QStringLiteral("abnahme"), QStringLiteral("beispiele"), QStringLiteral("zufall")};
}

QString fSammlungsdatei(const QString& sammlung) { return sammlung + QStringLiteral(".txt"); }

QString fAufnahmedatei(const QString& sammlung, const char* modus) {
    return sammlung + QStringLiteral(".") + QString::fromLatin1(modus) + QStringLiteral(".aufnahme");
}

bool fLiesSammlung(const QString& text, QList<Goldblatt>& blätter, QString& fehler) {
    blätter.clear();
    QStringList zeilen = text.split(QLatin1Char('\n'));
    // A final newline leaves an empty last element. An empty line anywhere else stays as a formula
    // line and leaves its box empty.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    for (int i = 0; i < zeilen.size(); ++i) {
        const QString& z = zeilen[i];
        const QString ort = QStringLiteral("Zeile ") + QString::number(i + 1) + QStringLiteral(": ");
        // CR line ends are rejected rather than stripped, so the file keeps LF only.
        if (z.endsWith(QLatin1Char('\r'))) {
            fehler = ort + QStringLiteral("CR im Zeilenende");
            return false;
        }
        if (z.startsWith(QLatin1Char('#'))) continue;
        if (z.startsWith(Kopfzeichen) || z == Kopfzeichen.trimmed()) {
            Goldblatt b;
            b.zeile = i + 1;
            // The parsed options only validate the head and are then dropped; the sheet keeps its
            // options as text.
            Blattoptionen geprüft;
            QString grund;
            if (!fZerlegeOptionen(z.mid(Kopfzeichen.size()), b.optionen) ||
                !fLiesBlattoptionen(b.optionen, geprüft, grund)) {
                fehler = ort + QStringLiteral("ungültige Optionen ") + grund;
                return false;
            }
            blätter << b;
            continue;
        }
        if (blätter.isEmpty()) {
            fehler = ort + QStringLiteral("Formelzeile vor dem ersten Blatt");
            return false;
        }
        // There are 28 formula boxes, numbered 0 to 27.
        if (blätter.last().zeilen.size() >= 28) {
            fehler = ort + QStringLiteral("mehr als 28 Zeilen im Blatt");
            return false;
        }
        blätter.last().zeilen << z;
    }
    return true;
}

QString fSammlungstext(const QList<Goldblatt>& blätter, const QStringList& kommentar) {
    QString text;
    for (const QString& k : kommentar) text += QStringLiteral("# ") + k + QLatin1Char('\n');
    for (const Goldblatt& b : blätter) {
        text += Kopfzeichen + fOptionstext(b.optionen) + QLatin1Char('\n');
        for (const QString& z : b.zeilen) text += z + QLatin1Char('\n');
    }
    return text;
}

QByteArray fGoldaufnahme(const QList<Goldblatt>& blätter, const QStringList& zusatz) {
    QByteArray aufnahme;
    for (const Goldblatt& b : blätter) {
        aufnahme += (Kopfzeichen + QStringLiteral("Zeile ") + QString::number(b.zeile) + QStringLiteral(": ") +
                     fOptionstext(b.optionen))
                        .toUtf8() +
                    '\n';
        // The temporary folder is removed at the end of each pass, also on continue.
        QTemporaryDir temporär;
        if (!temporär.isValid()) {
            aufnahme += "Kein temporärer Ordner\n";
            continue;
        }
        // A folder of its own below the temporary one, so that its path is known and can
        // be left out of what is recorded.
        const QString ordner = QDir(temporär.path()).absoluteFilePath(QStringLiteral("Blatt"));
        Blattoptionen optionen;
        QString fehler;
        // The mode's options come after the sheet's own.
        if (!fLiesBlattoptionen(b.optionen + zusatz, optionen, fehler)) {
            aufnahme += ("Optionen: " + fehler).toUtf8() + '\n';
            continue;
        }
        // This overrides any --ordner given in the options, so the replacement below always knows
        // the path.
        optionen.ordner = ordner;
        // Every line also shows its result box's colour and lock and its component list.
        optionen.anzeige = true;
        const int code = FühreBlattAus(optionen, b.zeilen, [&](const QString& satz) {
            aufnahme += QString(satz).replace(ordner, QStringLiteral("<Ordner>")).toUtf8() + '\n';
        });
        // Only a nonzero exit code is recorded, so a run that succeeds adds no line.
        if (code != 0) aufnahme += "Ende " + QByteArray::number(code) + '\n';
    }
    return aufnahme;
}

}  // namespace velkor
