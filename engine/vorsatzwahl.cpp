#include "engine/vorsatzwahl.h"

#include "catalogue/melder.h"
#include "engine/wertformate.h"
#include "platform/zahltext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velkor {

namespace {

bool fIstTrenner(QChar c) {
    return c == QLatin1Char('*') || c == QChar(0x00D7) || c == QLatin1Char('/');
}

// The number v × 10^hoch as text; a whole power is shifted in the decimal text.
// The grouped text of the number v × 10^hoch; a whole power is shifted in the decimal
// text, and the general text in between is written on the stack.
QString fGruppierteZahlMalZehnHoch(double v, double hoch) {
    if (hoch == 0 && !std::isfinite(v)) return fGruppierteZahl(QStringLiteral("0"));
    if (hoch != std::nearbyint(hoch) || std::fabs(hoch) >= 1000) return fGruppierteZahl(fZahlText(v * std::pow(10.0, hoch)));
    // Unshifted, the text of the value is the text of what its text reads as.
    const double wert = hoch == 0 ? v : fDezimalVerschoben(fZahlZeichen(v), static_cast<int>(hoch));
    const Zahlzeichen z = fZahlZeichen(wert);
    char16_t zeichen[sizeof z.zeichen];
    std::transform(z.zeichen, z.zeichen + z.länge, zeichen, [](char c) { return static_cast<char16_t>(c); });
    return fGruppierteZahl(QStringView(zeichen, z.länge));
}

// "10^" and the general number text of the power, on the stack: the text is only
// compared with the prefix table, and becomes a QString only where no prefix fits.
struct ZehnHoch {
    char16_t zeichen[3 + sizeof(Zahlzeichen::zeichen)];
    qsizetype länge = 0;
    explicit ZehnHoch(double potenz) {
        const Zahlzeichen z = fZahlZeichen(potenz);
        for (const char c : std::string_view("10^")) zeichen[länge++] = static_cast<char16_t>(c);
        for (const char c : z.text()) zeichen[länge++] = static_cast<char16_t>(static_cast<unsigned char>(c));
    }
    QStringView text() const { return QStringView(zeichen, länge); }
};

// The prefix symbol of a power of ten written "10^n"; the power itself ("e36") where the
// table has no prefix for it.
QString fVorsatzZurPotenz(Katalogkern& k, QStringView t) {
    if (t == u"10^0") return QString();
    for (int i = 1; i <= fBelegteZeilen(k.tabellen.AnzahlVorsätze, k.tabellen.Vorsätze); ++i) {
        const Katalogeintrag& v = k.tabellen.Vorsätze[static_cast<std::size_t>(i)];
        if (v.Basiseinheit == t) return v.Symbole[1];
    }
    QString e = t.toString();
    e.replace(QStringLiteral("10^"), QStringLiteral("e"));
    if (!e.startsWith(QLatin1Char('e')) || fZahl(e.mid(1)) == 0) {
        MeldeFehler(k, QStringLiteral("fVorsatzSymbol"), 156, QStringLiteral("Zehnerpotenz erwartet"));
    }
    return e;
}

// Whether a mark before a factor (a power of ten beyond the prefix table, "e27") reads
// back as the prefix it stands for. The reader takes the mark as a number: behind the
// number it is the number's exponent, elsewhere it is the number 1e27 that multiplies
// or, after "/", divides. The power of the factor does not reach it, so only a factor to
// the power 1 can carry a mark, and only while that number stays within what the reader
// takes: no overflow, and no divisor below 1e-200 (a division by zero). A mark on the
// gram of a kilogram ("e30g") counts in grams.
bool fMarkeLesbar(double hochzahl, bool ersterFaktor, bool geteilt, double marke, bool gramm, double zahl) {
    if (hochzahl != 1) return false;
    // Behind the number the two read as one number: the value shown, in grams for a mass.
    if (ersterFaktor) return !gramm || std::isfinite(fDezimalVerschoben(fZahlZeichen(zahl), 3));
    if (marke > 308) return false;
    return !geteilt || (gramm ? marke - 3 : marke) >= -200;
}

}  // namespace

QString fVorsatzSymbol(Katalogkern& k, const QString& potenz) {
    if (potenz.startsWith(QLatin1Char('e'))) return fVorsatzZurPotenz(k, QString(QStringLiteral("10^") + potenz.mid(1)));
    return fVorsatzZurPotenz(k, potenz);
}

QStringView fErsterFaktor(QStringView text) {
    qsizetype von = 0;
    if (!text.isEmpty() && fIstTrenner(text[0])) von = 1;
    qsizetype bis = von;
    while (bis < text.size() && !fIstTrenner(text[bis])) ++bis;
    return text.sliced(von, bis - von);
}

QString fWertMitVorsatz(Rechenkern& k, QString& wert, const QString& einheit, std::optional<double> ungerundet) {
    const QString eins = QStringLiteral("¬");
    const QString mass = (einheit.isEmpty() || einheit == QLatin1String("1")) ? eins : einheit;
    // "*10^" as "e"; the replacement cannot make a new "*10^", so one pass finds every one.
    for (qsizetype i = 0; (i = fStelleVon(wert, QStringView(u"*10^", 4), i)) >= 0;) wert.replace(i, 4, QLatin1Char('e'));
    const double zahl = fZahl(wert);
    const double a = std::fabs(zahl);
    const double j = (a == 0 || !std::isfinite(a)) ? 0 : std::floor(std::log10(a));

    QString bester;
    QString ohneVorsatz;   // the unit without a prefix, where no factor can take a mark
    // The factors are pieces of the unit text, read in place.
    QStringView rest = mass;
    for (int i = 0; i < 10 && !rest.isEmpty(); ++i) {
        const QStringView faktor = fErsterFaktor(rest);
        const bool geteilt = rest.startsWith(QLatin1Char('/'));
        if (fIstTrenner(rest.at(0))) rest = rest.sliced(1);
        // Where this factor stands in the unit: only it gets the prefix, not the same
        // letters inside another unit name ("m" in "mol").
        const qsizetype stelle = mass.size() - rest.size();
        rest = rest.sliced(faktor.size());

        // The power as written after "^"; negated after "/".
        double hochzahl = 1;
        const qsizetype hoch = faktor.indexOf(QLatin1Char('^'));
        if (hoch >= 0) hochzahl = fZahl(faktor.sliced(hoch + 1).toString());
        const double p = geteilt ? -hochzahl : hochzahl;

        // The prefix power: a multiple of 3 near j / p. A factor to the power 0 takes none.
        double e = 0;
        if (p != 0) {
            e = std::nearbyint(j / p);
            const double schritt = p > 0 ? 1 : -1;
            while (std::fmod(e, 3) != 0) e -= schritt;
        }
        // On a kilogram the prefix goes onto the gram: kilo-kilogram is megagram,
        // milli-kilogram is gram.
        bool gramm = faktor == QLatin1String("kg") || faktor.startsWith(QStringView(u"kg^", 3));
        QString vorsatz = fVorsatzZurPotenz(k, ZehnHoch(gramm ? e + 3 : e).text());
        // A mark that would not read back: a mass whose grams pass the largest number
        // keeps its mark on the kilogram; otherwise the factor offers no candidate, and
        // only where no factor offers one, the unit is shown without a prefix and the
        // number carries the power.
        bool notbehelf = false;
        if (vorsatz.startsWith(QLatin1Char('e')) &&
            !fMarkeLesbar(hochzahl, stelle == 0, geteilt, gramm ? e + 3 : e, gramm, zahl)) {
            if (gramm && fMarkeLesbar(hochzahl, stelle == 0, geteilt, e, false, zahl)) {
                gramm = false;
                vorsatz = fVorsatzZurPotenz(k, ZehnHoch(e).text());
            } else {
                if (!ohneVorsatz.isEmpty()) continue;
                notbehelf = true;
                e = 0;
                vorsatz = gramm ? fVorsatzZurPotenz(k, ZehnHoch(3).text()) : QString();
            }
        }
        if (!gramm && vorsatz.startsWith(QLatin1Char('e'))) vorsatz += QLatin1Char(' ');

        QString nummer;
        if (-e * p == std::nearbyint(-e * p)) {
            nummer = fGruppierteZahlMalZehnHoch(zahl, -e * p);
        } else {
            // A fractional power of the factor: the prefix changes the value by a factor
            // that is no power of ten, so the value is scaled unrounded and then rounded
            // to the digits of the display.
            int stellen = 0;
            QString gerundet = fRundWertUndPotenz(k, ungerundet.value_or(zahl) * std::pow(10.0, -e * p), stellen);
            ZehnerpotenzAlsE(gerundet);
            nummer = fGruppierteZahl(fZahlText(fDezimalVerschoben(gerundet, 0)));
        }
        QString mitVorsatz = mass;
        if (gramm) {
            mitVorsatz.replace(stelle, 2, vorsatz + QLatin1Char('g'));
        } else if (!faktor.isEmpty()) {
            // The prefix before the factor, the unit written once into room for all of it.
            QString t;
            t.reserve(mass.size() + vorsatz.size());
            t.append(QStringView(mass).first(stelle));
            t.append(vorsatz);
            t.append(QStringView(mass).sliced(stelle));
            mitVorsatz = std::move(t);
        }
        if (mitVorsatz == eins) mitVorsatz.clear();

        // Dimensionless results: the small prefixes go back into the number.
        if (mitVorsatz.isEmpty() || QStringLiteral("M¬k¬m¬µ¬").contains(mitVorsatz)) {
            nummer.remove(QLatin1Char(' '));
            int verschiebung = 0;
            if (mitVorsatz == QStringLiteral("M¬")) verschiebung = 6;
            else if (mitVorsatz == QStringLiteral("k¬")) verschiebung = 3;
            else if (mitVorsatz == QStringLiteral("m¬")) verschiebung = -3;
            else if (mitVorsatz == QStringLiteral("µ¬")) verschiebung = -6;
            if (verschiebung != 0) {
                nummer = fGruppierteZahl(fZahlText(fDezimalVerschoben(nummer, verschiebung)));
                mitVorsatz.clear();
            }
        }

        // Written at once, with room for the blank the result text puts behind it.
        QString kandidat;
        kandidat.reserve(nummer.size() + 1 + mitVorsatz.size() + 1);
        kandidat.append(nummer).append(QLatin1Char(' ')).append(mitVorsatz);
        if (notbehelf) ohneVorsatz = kandidat;
        else if (bester.isEmpty() || kandidat.size() < bester.size()) bester = kandidat;
    }
    return bester.isEmpty() ? ohneVorsatz : bester;
}

}  // namespace velkor
