#include "window/modelldatei.h"

#include "catalogue/definitionsdateien.h"
#include "platform/textdatei.h"

namespace velkor {

namespace {

const QString Modellkopf = QStringLiteral("[__");
const QString Modellende = QStringLiteral("]§: ");

// The head as saving writes it: it ends with "/", the date as yyyy_mm_dd and ".".
bool fIstGespeicherterKopf(const QString& kopf) {
    const QString datum = kopf.right(12);
    if (kopf.size() < Modellkopf.size() + datum.size() || !datum.startsWith(QLatin1Char('/')) ||
        !datum.endsWith(QLatin1Char('.')) || datum[5] != QLatin1Char('_') || datum[8] != QLatin1Char('_'))
        return false;
    for (const int i : {1, 2, 3, 4, 6, 7, 9, 10})
        if (!datum[i].isDigit()) return false;
    return true;
}

}  // namespace

namespace {

// The empty line before a model and the first one or two characters of its head ("["
// or "[_", without line end), or that empty line alone: a save cut within its first
// bytes. They go as a longer head cut off goes, so that no fragment and no second
// empty line stays before the next model.
qsizetype fAbgerissenerAnfang(const QStringList& zeilen, bool ohneZeilenende) {
    const qsizetype n = zeilen.size();
    if (n == 0) return 0;
    const QString& letzte = zeilen[n - 1];
    if (!ohneZeilenende) return letzte.isEmpty() ? 1 : 0;
    if (letzte.isEmpty() || !Modellkopf.startsWith(letzte)) return 0;
    return n > 1 && zeilen[n - 2].isEmpty() ? 2 : 1;
}

// The model heads of the file before the new model, as the reading numbers them.
qint64 fKöpfeDavor(const GesperrteDatei& datei, const Anhangsantwort& antwort, qint64 gelesenKöpfe) {
    if (antwort.wieGelesen) return gelesenKöpfe;
    const auto alt = datei.Lies(0, antwort.behalten);
    return alt ? fAnzahlModellköpfe(*alt) : -1;
}

}  // namespace

qsizetype fOffenesModell(const QStringList& zeilen, bool ohneZeilenende) {
    qsizetype kopf = zeilen.size() - 1;
    while (kopf >= 0 && !zeilen[kopf].startsWith(Modellkopf)) --kopf;
    if (kopf < 0) return fAbgerissenerAnfang(zeilen, ohneZeilenende);
    const QString ende = Modellende + zeilen[kopf].mid(Modellkopf.size());
    for (qsizetype i = kopf + 1; i < zeilen.size(); ++i)
        if (zeilen[i] == ende) return fAbgerissenerAnfang(zeilen, ohneZeilenende);
    // Only saving leaves a model without its closing line, and it writes a head of its
    // own form; a model under any other head is the user's, which needs no closing line
    // and stays, also when an editor dropped its last line end. A head that is itself
    // the last line without line end may be cut off, whatever it reads.
    const bool kopfAbgerissen = ohneZeilenende && kopf == zeilen.size() - 1;
    if (!kopfAbgerissen && !fIstGespeicherterKopf(zeilen[kopf])) return fAbgerissenerAnfang(zeilen, ohneZeilenende);
    const qsizetype anfang = kopf > 0 && zeilen[kopf - 1].isEmpty() ? kopf - 1 : kopf;
    return zeilen.size() - anfang;
}

Modellantwort HängeModellAn(const QString& pfad, const QStringList& modell,
                            const std::optional<Dateistempel>& gelesen, Kodierung kodierung, qint64 gelesenKöpfe) {
    Anhangsregel regel;
    regel.offenerSatz = fOffenesModell;
    regel.satzanfang = Modellkopf;
    regel.gelesen = gelesen;
    regel.gelesenKodierung = kodierung;
    Modellantwort antwort;
    GesperrteDatei datei(pfad);
    if (!datei.Offen()) return antwort;
    static_cast<Anhangsantwort&>(antwort) = HängeDefinitionszeilenAn(datei, modell, regel);
    // Still under the lock: the file holds nothing after the new model.
    if (antwort.Angehängt())
        if (const qint64 köpfe = fKöpfeDavor(datei, antwort, gelesenKöpfe); köpfe >= 0)
            antwort.Modellnummer = QString::number(köpfe + 1);
    return antwort;
}

}  // namespace velkor
