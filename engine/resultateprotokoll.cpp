#include "engine/resultateprotokoll.h"

#include "catalogue/massvorschlag.h"
#include "engine/istgebucht.h"
#include "catalogue/melder.h"
#include "engine/komplexlexer.h"
#include "engine/zeilenkopf.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"
#include <array>

namespace velkor {

namespace {

QString fProtokollPfad(const Rechenkern& k) {
    return fPfad(k.Programmordner, fProtokollName());
}

// Formula text of a line: one line, trimmed, every pair of blanks removed until no
// two follow each other.
QString fProtokollFormel(const QString& formel) {
    QString text = fOhneRandBlanks(fEinzeilig(formel));
    ErsetzeSolangeVorhanden(text, QStringLiteral("  "), QString());
    return fFeldtext(text);
}

// Value of a line: the stored text, or for a complex or vector line its four
// components x¦y¦r¦w, a part a million times smaller than the other written as 0.
QString fProtokollWert(const Zeilentabellen& zeilen, int n) {
    const auto& z = zeilen.ZeilenMasszahl[n];
    if (z[2].isEmpty()) return z[0];
    double x = fZahl(z[0]);
    double y = fZahl(z[1]);
    KleinenTeilNullen(x, y);
    const std::array<double, 4> teile{x, y, fZahl(z[2]), fZahl(z[3])};
    QStringList texte;
    // Significant digits, as a value text has them: a fixed number of decimal places
    // would log a picofarad as 0.
    for (double t : teile) texte << fZahlText(t);
    return texte.join(QStringLiteral("¦"));
}

// Formula text of line n with its label: a box without one gets "§n, " in front, and
// "= " where the line has no "=" before its condition, as the renumbering would write
// it; Bilanzo tells the lines of a row apart by these labels alone.
QString fMitZeilenkopf(const QString& formel, int n) {
    const QString text = fOhneRandBlanks(formel);
    const QString nummer = fZeilenVariable(text);
    if (text.isEmpty() || (!nummer.isEmpty() && fNurZiffern(nummer))) return formel;
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    const bool ohneGleich = gleich < 0 || (at >= 0 && at < gleich);
    return QStringLiteral("§") + QString::number(n) + QStringLiteral(", ") +
           (ohneGleich ? QStringLiteral("= ") : QString()) + text;
}

QString fProtokollEinheit(Katalogkern& k, const Zeilentabellen& zeilen, int n) {
    const QString einheit = zeilen.ZeilenEinheit[n][0];
    if (einheit.isEmpty() || einheit == QStringLiteral("1")) return QString();
    const QString vorschlag = fMassVorschlag(k, einheit);
    return vorschlag == QStringLiteral("1") ? QString() : vorschlag;
}

// A row is whole when it has as many fields as the header, each ended by ";" (no
// field holds one): a row without its line end (the log saved by an editor that drops
// the last one) is kept, the beginning of a row that a killed append left is removed.
bool fGanzeProtokollzeile(const QString& zeile) {
    return zeile.endsWith(QLatin1Char(';')) && zeile.count(QLatin1Char(';')) == fProtokollKopf().count(QLatin1Char(';'));
}

}  // namespace

QString fProtokollName() {
    return QStringLiteral("VELKOR_Resultate.csv");
}

QString fProtokollKopf() {
    QString kopf = QStringLiteral("Rechenzeitpunkt;Modell-Titel;");
    for (int i = 0; i <= LetzteZeile; ++i) {
        const QString nummer = QString::number(i);
        kopf += QStringLiteral("Formel_") + nummer + QStringLiteral(";Masszahl_") + nummer +
                QStringLiteral(";Einheit_") + nummer + QLatin1Char(';');
    }
    return kopf;
}

void LegeProtokollAn(Rechenkern& k) {
    const QString pfad = fProtokollPfad(k);
    if (!ErzeugeWennFehlt(pfad)) return;
    // From the look at its length to the header under the log's lock, so that two
    // windows starting at once write one header.
    GesperrteDatei log(pfad);
    // Only the last line counts; it is read from the end, whatever the log's length.
    if (const auto letzte = fLetzteZeile(pfad)) k.protokoll.LetzteProtokollZeile = *letzte;
    if (!log.Offen()) return;
    // A log that holds only the beginning of its header (its first write cut off) gets
    // the header whole in place of it.
    const bool kopfanfang = fNurAnfangVon(log, fAnsiZeilen({fProtokollKopf()}));
    if (!kopfanfang && log.Länge() >= 10) return;
    // The few bytes of anything else that a log of less than ten may hold stay before the header.
    Anhangsregel regel;
    regel.restIstAbriss = false;
    regel.kopf = {fProtokollKopf()};
    if (HängeZeilenAn(log, kopfanfang ? QStringList() : QStringList{fProtokollKopf()}, regel).Angehängt())
        k.protokoll.LetzteProtokollZeile = fProtokollKopf();
}

QString fProtokollZeilenfelder(Katalogkern& k, const Zeilentabellen& zeilen, const Protokollzustand& protokoll,
                               const Formeltexte& Formeln) {
    QString felder;
    for (int n = 0; n <= LetzteZeile; ++n) {
        const QString formel = fMitZeilenkopf(Formeln[static_cast<std::size_t>(n)], n);
        // A box emptied after an earlier run still holds that run's value: an empty
        // line logs no value and no unit.
        const bool ohneWert = protokoll.ZeileOhneLaufwert[static_cast<std::size_t>(n)] ||
                              fOhneRandBlanks(formel).isEmpty();
        felder += fProtokollFormel(formel) + QLatin1Char(';') +
                  (ohneWert ? QString() : fFeldtext(fProtokollWert(zeilen, n))) + QLatin1Char(';') +
                  (ohneWert ? QString() : fFeldtext(fProtokollEinheit(k, zeilen, n))) + QLatin1Char(';');
    }
    return felder.replace(QStringLiteral("+!-"), QStringLiteral("-!"));
}

void ErgebnisProtokoll(Rechenkern& k, const Formeltexte& Formeln, const QString& titel, bool titelUnbestätigt) {
    // A line break in the title (pasted with it) is a blank: the row stays one line.
    const QString modelltitel = fOhneRandBlanks(fEinzeilig(titel));
    if (modelltitel.isEmpty() || titelUnbestätigt || modelltitel.startsWith(QStringLiteral("§"))) return;

    const QDateTime jetzt = k.dienste.Jetzt();
    k.protokoll.ProtokollZeile = jetzt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) + QLatin1Char(';') +
                       fFeldtext(modelltitel) + QLatin1Char(';') + fProtokollZeilenfelder(k, k.zeilen, k.protokoll, Formeln);
    if (IstGebucht(k.protokoll.LetzteProtokollZeile, k.protokoll.ProtokollZeile)) return;
    // A line that could not be written is not taken as the last one, so that the
    // same calculation is offered to the log again. A log that lost its header (emptied,
    // or its first write cut off) gets it before the row.
    Anhangsregel regel;
    regel.ganzerSatz = fGanzeProtokollzeile;
    regel.kopf = {fProtokollKopf()};
    if (HängeZeilenAn(fProtokollPfad(k), {k.protokoll.ProtokollZeile}, regel).Angehängt())
        k.protokoll.LetzteProtokollZeile = k.protokoll.ProtokollZeile;
    else
        MeldeSchreibfehler(k, fProtokollName());
}

}  // namespace velkor
