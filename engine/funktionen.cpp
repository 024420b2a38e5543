#include "engine/funktionen.h"

#include "catalogue/einheitenalgebra.h"
#include "catalogue/melder.h"
#include "engine/datumsfunktion.h"
#include "engine/funktionswerte.h"
#include "engine/stapel.h"
#include "engine/zeilenwerte.h"
#include "platform/zahltext.h"

#include <cmath>
#include <limits>

namespace velkor {

namespace {

// The function's name from its call pattern: "<maxi(\)>" gives "maxi\".
QString fFunktionsname(const QString& muster) {
    QString name = muster.mid(1, muster.size() - 3);
    name.remove(u'(');
    return name;
}

// The second argument as read: a number, or "§" with a line number whose value it takes.
// Nothing when the line number is unknown (reported).
std::optional<QString> fZweitesArgument(Rechenkern& k, const QString& b) {
    if (!b.startsWith(u'§')) return fZahlText(fZahl(b));
    const std::optional<double> nummer = fStrikteZahl(b.mid(1));
    if (nummer && std::isfinite(*nummer)) {
        const double zeile = fRundeGerade(*nummer);
        if (zeile >= 0 && zeile <= LetzteZeile) {
            if (fBezugAufFehlerhafteZeile(k, QStringLiteral("RechneFunktionsWert"), static_cast<int>(zeile)))
                return std::nullopt;
            return k.zeilen.ZeilenMasszahl[static_cast<int>(zeile)][0];
        }
    }
    MeldeFehler(k, QStringLiteral("RechneFunktionsWert"), 123, QStringLiteral("unbekannter Resultatsbezeichner"));
    return std::nullopt;
}

// A unit text in base units, resolved factor by factor. The unit on the stack is a
// whole product ("m*kg*s^-2"); each factor is resolved with its own power, so that
// no factor is lost.
QString fAufgelösteEinheit(Rechenkern& k, const QString& einheit) {
    const QStringList faktoren = einheit.split(u'*');
    QString ergebnis;
    for (const QString& faktor : faktoren) {
        const qsizetype dach = faktor.indexOf(u'^');
        QString name = dach > 0 ? faktor.left(dach) : faktor;
        QString potenz = dach > 0 ? faktor.mid(dach + 1) : QStringLiteral("1");
        FindeNormEinheit(k, name, potenz);
        ergebnis = ergebnis.isEmpty() ? k.auflösung.NormEinheit.NormMass
                                      : fVerkettung(k, ergebnis, k.auflösung.NormEinheit.NormMass, QStringLiteral("*"));
    }
    return ergebnis;
}

}  // namespace

void RechneFunktionsWert(Rechenkern& k, int row) {
    const Katalogeintrag& funktion = k.tabellen.Funktionen[row];
    QString name = fFunktionsname(funktion.Bezeichnung);
    QString x = k.stapel.Wertstapel[k.stapel.nWerte];

    if (name.indexOf(u'\\') > 0) {
        if (auto zweites = fZweitesArgument(k, k.leser.BetragText)) x = *zweites;
        name.remove(u'\\');
    }
    // An argument without value (a referenced line without value) changes nothing,
    // neither the value nor its unit.
    if (x.isEmpty()) return;

    // The argument's unit, in base units; only when the argument pushed one, so that
    // an argument without unit (inside an exponent) leaves the unit below untouched.
    const bool mitEinheit = k.leser.MassTiefeBeiParameter < k.stapel.nMasse;
    if (mitEinheit) {
        QString& einheit = k.stapel.Massstapel[k.stapel.nMasse];
        if (name == u"khmz") einheit = QStringLiteral("1");
        if (einheit.startsWith(u'*')) einheit.remove(0, 1);
        einheit = fAufgelösteEinheit(k, einheit);
    }

    if (name.startsWith(u"datum"))
        SchreibeDatumDerSekunden(k, name == u"datum_b" ? 1 : 0, x,
                                 mitEinheit ? k.stapel.Massstapel[k.stapel.nMasse] : QString());

    if (auto wert = fFunktionswert(k, name, x)) {
        // A result beyond the number range (written as an empty text) is an overflow,
        // as it is for the operators; left alone it would read as 0 on a white line.
        if (wert->isEmpty() || !std::isfinite(fZahl(*wert)))
            *wert = fWertText(k, std::numeric_limits<double>::infinity(), QStringLiteral("RechneFunktionsWert"));
        k.stapel.Wertstapel[k.stapel.nWerte] = *wert;
    }

    if (!mitEinheit || funktion.Basiseinheit.isEmpty() || k.stapel.Massstapel[k.stapel.nMasse] == u"1") return;
    MeldeFehler(k, QStringLiteral("RechneFunktionsWert"), 139,
                QStringLiteral("unerlaubte Funktionsparameter-Einheit"));
    k.stapel.Massstapel[k.stapel.nMasse].clear();
    --k.stapel.nMasse;
}

}  // namespace velkor
