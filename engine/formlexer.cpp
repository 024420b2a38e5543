#include "engine/formlexer.h"

#include "catalogue/melder.h"
#include "catalogue/notation.h"
#include "engine/formelzahl.h"
#include "engine/zeilenrechnung.h"
#include "platform/zahltext.h"

#include <algorithm>
#include <cmath>

namespace velkor {

namespace {

// The polar operator as written, and the one character that stands for it while the
// literals are searched.
const QString PolarOperator = QStringLiteral("\\_");
constexpr char16_t PolarZeichen = u'‡';
constexpr char16_t NormalZeichen = u'¦';

void MeldeRand(Rechenkern& k, int nummer, const QString& text) {
    MeldeFehler(k, QStringLiteral("nRandStelle"), nummer, text);
}

// A number as the bracket form carries it: the evaluator takes an exponent only after a
// small "e" ("1e-05"), while the general number text writes it with a capital one.
QString fLiteralZahl(QString zahl) { return zahl.replace(u'E', u'e'); }

// Value and unit of a part formula evaluated as the formula of line n.
struct Teilwert {
    QString wert;
    QString einheit;
};

Teilwert fWerteTeilAus(Rechenkern& k, const QString& teil, int n) {
    qint16 zeile = static_cast<qint16>(n);
    RechneTeilformel(k, zeile, teil);
    return Teilwert{k.zeilen.ZeilenMasszahl[n][0], k.zeilen.ZeilenEinheit[n][0]};
}

}  // namespace

int nRandStelle(Rechenkern& k, int seite, const QString& text, int p) {
    const int länge = static_cast<int>(text.size());
    const QString bisOperator = text.left(p);
    int von = 0;
    int bis = 0;
    int schritt = 0;
    if (seite == -1) {
        if (p == 2) MeldeRand(k, 195, QStringLiteral("Linke Seite fehlt in") + fInKlammern(bisOperator));
        if (p == 1) MeldeRand(k, 196, QStringLiteral("Linke Seite fehlt nach") + fInKlammern(bisOperator));
        von = p - 1;
        bis = 1;
        schritt = -1;
    } else {
        if (p + 1 == länge) MeldeRand(k, 197, QStringLiteral("Rechte Seite fehlt in") + fInKlammern(bisOperator));
        if (p == länge) MeldeRand(k, 198, QStringLiteral("Rechte Seite fehlt nach") + fInKlammern(bisOperator));
        von = p + 1;
        bis = länge;
        schritt = 1;
    }
    const QChar auf = seite == -1 ? QChar(u'>') : QChar(u'<');
    const QChar zu = seite == -1 ? QChar(u'<') : QChar(u'>');
    const QString anfang = text.left(10);
    int tiefe = 0;
    for (int i = von; schritt < 0 ? i >= bis : i <= bis; i += schritt) {
        if (i < 1 || i > länge) break;
        const QChar c = text[i - 1];
        if (c == u'!') MeldeRand(k, 199, QStringLiteral("Zeichen '!'  in") + fInKlammern(anfang));
        else if (c == NormalZeichen) MeldeRand(k, 200, QStringLiteral("Zeichen '¦'  in") + fInKlammern(anfang));
        else if (c == PolarZeichen) MeldeRand(k, 201, QStringLiteral("Zeichen '\\_' in") + fInKlammern(anfang));
        else if (c == auf) ++tiefe;
        else if (c == zu) --tiefe;
        if (tiefe == -1) return i;
    }
    if (seite == -1)
        MeldeRand(k, 202, QStringLiteral("Linke, spitze Klammer fehlt in") + fInKlammern(bisOperator));
    else
        MeldeRand(k, 203, QStringLiteral("Rechte spitze Klammer fehlt in") + fInKlammern(bisOperator));
    return 0;
}

QString fFormLexer(Rechenkern& k, const QString& text, int zeile) {
    // No polar operator and no literal mark: nothing to rewrite.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) {
            return c == u'\\' || c == PolarZeichen || c == NormalZeichen;
        }))
        return text;
    QString arbeit = text;
    arbeit.replace(PolarOperator, QString(PolarZeichen));
    if (!arbeit.contains(PolarZeichen) && !arbeit.contains(NormalZeichen)) return text;
    if (zeile < 0 || zeile > LetzteZeile) return text;

    // A literal whose rewriting reported an error is left as written: the line then
    // stops with that error instead of computing a value from a faulty literal.
    const qint16 fehlerVorher = k.melder.FehlerAnzahl;
    bool fehlerhaft = false;
    // The part formulas are evaluated as whole formulas of the line; what belongs to
    // the line being evaluated is kept across them.
    const QString wunscheinheit = k.auswertung.FormelWunschEinheit;
    const QString bedingung = k.auswertung.Bedingung;

    while (arbeit.contains(PolarZeichen) || arbeit.contains(NormalZeichen)) {
        const qsizetype polar = arbeit.indexOf(PolarZeichen);
        const qsizetype normal = arbeit.indexOf(NormalZeichen);
        const bool istPolar = polar >= 0 && (normal < 0 || polar < normal);
        const int p = static_cast<int>(istPolar ? polar : normal) + 1;

        const int a = nRandStelle(k, -1, arbeit, p);
        const int b = nRandStelle(k, 0, arbeit, p);
        if (a == 0 || b == 0) return text;
        // The parts below are evaluated as whole formulas, each with its own error
        // count: what this literal reported so far must not get lost with it.
        if (k.melder.FehlerAnzahl > fehlerVorher) fehlerhaft = true;
        const QString erster = arbeit.mid(a, p - 1 - a);
        const QString zweiter = arbeit.mid(p, b - 1 - p);

        const auto masszahlen = k.zeilen.ZeilenMasszahl[zeile];
        const auto einheiten = k.zeilen.ZeilenEinheit[zeile];
        const Teilwert eins = fWerteTeilAus(k, erster, zeile);
        const Teilwert zwei = fWerteTeilAus(k, zweiter, zeile);
        if (k.melder.FehlerAnzahl > 0) fehlerhaft = true;
        k.zeilen.ZeilenMasszahl[zeile] = masszahlen;
        k.zeilen.ZeilenEinheit[zeile] = einheiten;
        k.auswertung.FormelWunschEinheit = wunscheinheit;
        k.auswertung.Bedingung = bedingung;

        QString ersatz;
        if (istPolar) {
            const double radius = fZahl(eins.wert);
            const double winkel = fZahl(zwei.wert);
            if (!zwei.einheit.isEmpty())
                MeldeFehler(k, QStringLiteral("fFormLexer"), 204, QStringLiteral("Polarform: Winkel erwartet!"));
            // Full precision: values are in base units, so a fixed number of decimal
            // places would bend the angle of a few picofarads or wipe them out.
            const QString x = fGenaueZahl(radius * std::cos(winkel));
            const QString y = fGenaueZahl(radius * std::sin(winkel));
            ersatz = u'(' + x + u' ' + eins.einheit + QStringLiteral("+!") + y + u' ' + eins.einheit + u')';
        } else {
            if (eins.einheit != zwei.einheit)
                MeldeFehler(k, QStringLiteral("fFormLexer"), 205,
                            QStringLiteral("Normalform, gleiche Komponentenmasse erwartet!"));
            const QString x = eins.wert.isEmpty() ? QStringLiteral("0") : fLiteralZahl(eins.wert);
            const QString y = zwei.wert.isEmpty() ? QStringLiteral("0") : fLiteralZahl(zwei.wert);
            ersatz = u'(' + x + u' ' + eins.einheit + QStringLiteral("+!") + y + u' ' + zwei.einheit + u')';
        }
        arbeit.replace(a - 1, b - a + 1, ersatz);
    }
    if (fehlerhaft || k.melder.FehlerAnzahl > fehlerVorher) {
        // The line stops with the error already shown, and so does a whole-sheet run.
        if (k.melder.FehlerAnzahl <= fehlerVorher)
            k.melder.FehlerAnzahl = fehlerVorher < GrössteFehlerAnzahl ? static_cast<qint16>(fehlerVorher + 1) : fehlerVorher;
        return text;
    }
    return arbeit;
}

QString fWunschEinheit(Rechenkern& k, const QString& text) {
    (void)k;
    // A desired unit stands between two "¨" before the first "=".
    if (!text.contains(u'=')) return QString();
    QString t = text;
    t.remove(u' ');
    const qsizetype gleich = t.indexOf(u'=');
    const qsizetype s = t.indexOf(u'¨');
    const qsizetype e = s < 0 ? -1 : t.indexOf(u'¨', s + 1);
    if (gleich < 0 || e < 0 || gleich < e) return QString();
    const QString einheit = fEingabeNotation(t.mid(s + 1, e - s - 1));
    return einheit == u"1" ? QString() : einheit;
}

}  // namespace velkor
