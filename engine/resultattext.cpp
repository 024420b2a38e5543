#include "engine/resultattext.h"

#include "catalogue/massvorschlag.h"
#include "catalogue/notation.h"
#include "engine/vorsatzwahl.h"
#include "engine/wertformate.h"
#include "engine/wunscheinheit.h"
#include "engine/zahlentheorie.h"
#include "engine/zeitwinkel.h"
#include "platform/zahltext.h"

#include <cmath>

namespace velkor {

namespace {

// The prime display of a stored value, or "" when the value is no whole number that
// can be factorised (negative, fractional, beyond 2147483647).
QString fPrimText(Rechenkern& k, const QString& wertText) {
    const std::optional<double> wert = fStrikteZahl(wertText);
    if (!wert || *wert < 0 || *wert > 2147483647.0 || *wert != std::floor(*wert)) return QString();
    ZerlegeInPrimfaktoren(k.anzeige, wertText);
    if (k.anzeige.Primfaktoren.contains(QStringLiteral("Prim"))) {
        k.anzeige.Primfaktoren = wertText;
        k.anzeige.PrimPotenzen = wertText;
    }
    return k.anzeige.PrimPotenzen.size() < k.anzeige.Primfaktoren.size() ? k.anzeige.PrimPotenzen : k.anzeige.Primfaktoren;
}

}  // namespace

QString fResultatText(Rechenkern& k, int zeile, int komponente) {
    if (zeile < 0 || zeile > LetzteZeile || komponente < 0 || komponente > 3) return QString();
    const auto n = static_cast<std::size_t>(zeile);
    const auto kk = static_cast<std::size_t>(komponente);

    QString v = k.zeilen.ZeilenMasszahl[n][kk];
    v.replace(QLatin1Char('E'), QLatin1Char('e'));
    v.replace(QLatin1Char('D'), QLatin1Char('e'));
    QString u = fOhneRandBlanks(k.zeilen.ZeilenEinheit[n][kk]);
    if (u == QLatin1String("1")) u.clear();

    // The desired unit written in the formula belongs to the line's plain result,
    // whether or not its box is shown at the moment (a line below the visible rows).
    if (!k.zeilen.KompModus && !k.auswertung.FormelWunschEinheit.isEmpty()) k.zeilen.ZeilenWunschEinheit[n][0] = k.auswertung.FormelWunschEinheit;
    QString w = k.zeilen.ZeilenWunschEinheit[n][kk];
    if (w.startsWith(QLatin1Char('1')) && w.size() > 2) w.remove(0, 1);

    // The special displays work on the plain value of the line as it is stored.
    const QString& wert0 = k.zeilen.ZeilenMasszahl[n][0];
    const QString& einheit0 = k.zeilen.ZeilenEinheit[n][0];
    if (w == QLatin1String("hms")) {
        if (einheit0 == QLatin1String("s")) return hms(k, wert0, einheit0);
        w.clear();
    } else if (w == QLatin1String("gms")) {
        if (einheit0.isEmpty()) return gms(k, wert0, einheit0);
        w.clear();
    } else if (w == QLatin1String("prim")) {
        if (einheit0.isEmpty()) {
            const QString prim = fPrimText(k, wert0);
            if (!prim.isEmpty()) return prim;
        }
        w.clear();
    }

    QString text;
    QString t;
    if (!w.isEmpty()) {
        const std::optional<double> strikt = fStrikteZahl(v);
        t = fWunschGrösse(k, strikt ? *strikt : fZahl(v), u, w);
    }
    if (w.isEmpty() || k.anzeige.WunschMassUnpassend) {
        k.melder.FehlerAnzahl = 0;
        const QString vorschlag = fMassVorschlag(k, u);
        int stellen = 0;
        // The value of the stored text's general number text; 0 where that text is no
        // number (none, or beyond the number range). A plain text of at most 15 digits
        // reads back from its general number text as its own value.
        const std::optional<double> einfach = fEinfacheZahl(v);
        const double gelesen = einfach && *einfach != 0 ? *einfach : fZahlTextWert(fZahl(v));
        const double zahl = std::isfinite(gelesen) ? gelesen : 0;
        QString m = fRundWertUndPotenz(k, zahl, stellen);
        // The suggestion is already written as a fraction: a second pass would turn
        // "Gy^-1/s^3" into "Gy^-1/s^-3".
        text = fWertMitVorsatz(k, m, vorschlag, zahl);
    } else {
        ZehnerpotenzAlsE(t);
        if (!t.isEmpty() && !t.back().isDigit()) t.chop(1);
        text = fGruppierteZahl(fZahlText(fZahl(t))) + QLatin1Char(' ') + w;
    }
    text += QLatin1Char(' ');
    return text;
}

QString fRestMass(const QString& text) {
    QString t = fEingabeNotation(text);
    // Each mark is removed only where its first character occurs at all.
    if (t.contains(QLatin1Char(' '))) t.remove(QLatin1Char(' '));
    if (t.contains(QLatin1Char('E'))) {
        t.remove(QLatin1String("E+"));
        t.remove(QLatin1String("E-"));
    }
    if (t.contains(QLatin1Char('D'))) {
        t.remove(QLatin1String("D+"));
        t.remove(QLatin1String("D-"));
    }
    if (t.contains(QLatin1Char('^'))) t.remove(QLatin1String("*10^"));
    // The number in front goes; an "e" only as its exponent mark, so that a unit
    // beginning with "e" (eV, erg) keeps its first letter.
    qsizetype i = 0;
    bool ziffer = false;
    while (i < t.size()) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ziffer = true;
            ++i;
        } else if (c == u' ' || c == u'.' || c == u'+' || c == u'-') {
            ++i;
        } else if (c == u'e' && ziffer && i + 1 < t.size() &&
                   (t[i + 1].isDigit() ||
                    ((t[i + 1] == QLatin1Char('+') || t[i + 1] == QLatin1Char('-')) && i + 2 < t.size() &&
                     t[i + 2].isDigit()))) {
            ++i;
        } else {
            break;
        }
    }
    // No blank is left to trim: all were removed above.
    return t.mid(i);
}

}  // namespace velkor
