// The settings file "VELKOR_Einstellungen.txt": the number of visible formula rows,
// read at start-up, and the first-start date, run count and presence time, brought
// up to date when the program ends. The window's closing question lives here too.
#include "catalogue/melder.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"
#include "window/velka.h"
#include <algorithm>
#include <array>

namespace velkor {

namespace {

QString fEinstellungsPfad(const Rechenkern& k) {
    return fPfad(k.Programmordner, QStringLiteral("VELKOR_Einstellungen.txt"));
}

const QString Zeilenvorgabe = QStringLiteral("9 = Weiterer Formelindex");

// A line "Schlüssel = Zahl" with its number replaced: the text up to and including
// the blank after the first "=", then the new number.
template <typename F>
QString fMitNeuerZahl(const QString& zeile, F neu) {
    const qsizetype e = zeile.indexOf(QLatin1Char('=')) + 1;   // 0 without "="
    return zeile.left(e + 1) + fZahlText(neu(fZahl(zeile.mid(e))));
}

}  // namespace

void Velka::LiesEinstellungen() {
    const QString pfad = fEinstellungsPfad(kern);
    ErzeugeWennFehlt(pfad);
    AnzahlZeilen = SichtbareZeilen;
    const auto zeilen = LiesTextdatei(pfad);
    if (!zeilen || zeilen->isEmpty()) return;
    const QString s = fOhneRandBlanks(zeilen->first()).left(1);
    // An empty line counts as "0"; a character outside "0123456789+" (an older file
    // begins with "Erstrufdatum") keeps the full window.
    const qsizetype p = s.isEmpty() ? 1 : QStringLiteral("0123456789+").indexOf(s) + 1;
    AnzahlZeilen = p < 1 ? SichtbareZeilen : std::min<int>(static_cast<int>(p), SichtbareZeilen);
}

void Velka::EntferneVerwaisteEinstellungsreste() {
    // Under the file's lock no other window is rewriting it: every temporary file of
    // a rewrite beside it was left by a program killed while writing.
    const GesperrteDatei einstellungen(fEinstellungsPfad(kern));
    einstellungen.EntferneVerwaisteErsatzdateien();
}

void Velka::SchreibeEinstellungen() {
    // Read, counted and rewritten under the file's lock, so that two windows closing
    // at once both count.
    GesperrteDatei datei(fEinstellungsPfad(kern));
    const auto bytes = datei.LiesAlles();
    if (!bytes || !datei.Ersetze(fAnsiZeilen(fNeueEinstellungen(fZeilenAus(*bytes)))))
        MeldeSchreibfehler(kern, QStringLiteral("VELKOR_Einstellungen.txt"));
}

QStringList Velka::fNeueEinstellungen(const QStringList& zeilen) const {
    const std::array<QString, 4> vorgaben{Zeilenvorgabe, QStringLiteral("Erstrufdatum = ") + Startzeit,
                                         QStringLiteral("Aufrufanzahl = 0"),
                                         QStringLiteral("Praesenzzeit = 0 h")};
    std::array<QString, 4> a;
    qsizetype gelesen = 0;
    for (int i = 0; i <= 3; ++i) {
        if (gelesen < zeilen.size()) a[i] = zeilen[gelesen++];
        if (i == 0 && a[0].startsWith(QLatin1Char('+'))) a[0] = Zeilenvorgabe;
        if (a[0].contains(QStringLiteral("Erstruf"))) {
            // The older form without the first line: its lines move down by one.
            a[1] = a[0];
            a[0].clear();
            i = 1;
        }
        if (a[i].isEmpty()) a[i] = vorgaben[i];
    }

    const QDateTime start = QDateTime::fromString(Startzeit, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    const QDateTime jetzt = kern.dienste.Jetzt();
    const double stunden = start.isValid() ? static_cast<double>(start.secsTo(jetzt)) / 3600.0 : 0.0;

    const QString anzahl = fMitNeuerZahl(a[2], [](double alt) { return alt + 1; });
    const QString präsenz =
        fMitNeuerZahl(a[3], [stunden](double alt) { return fRundeGerade(alt + stunden, 4); }) + QStringLiteral(" h");
    return {a[0].size() < 3 ? Zeilenvorgabe : a[0], a[1], anzahl, präsenz};
}

void Velka::Form_Unload(int& Cancel) {
    if (kern.dienste.Frage(QStringLiteral("Soll die Anwendung geladen bleiben?"), kern.Programmtitel)) {
        Taste_Click(5);
        Cancel = 2;
        return;
    }
    SchreibeEinstellungen();
}

}  // namespace velkor
