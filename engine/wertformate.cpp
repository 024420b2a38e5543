#include "engine/wertformate.h"

#include "catalogue/melder.h"
#include "platform/zahltext.h"

#include <algorithm>
#include <cmath>

namespace velkor {

namespace {

// Rounds a × q to a whole number from the product in extended precision: a double
// such as 373.15 lies just below its decimal midpoint, and that must decide.
double fRundesProdukt(double a, double q) {
    const long double produkt = static_cast<long double>(a) * static_cast<long double>(q);
    return static_cast<double>(std::nearbyint(produkt));
}

// The same product cut to a whole number, towards zero.
double fAbgeschnittenesProdukt(double a, double q) {
    const long double produkt = static_cast<long double>(a) * static_cast<long double>(q);
    return static_cast<double>(std::trunc(produkt));
}

// Number of characters of a number text, decimal points not counted.
int fZeichenOhnePunkt(const Zahlzeichen& text) {
    return text.länge - static_cast<int>(std::count(text.zeichen, text.zeichen + text.länge, '.'));
}

}  // namespace

double fDezimalVerschoben(const QString& zahltext, int zehnerpotenz) {
    // A plain number text, as the number texts of the program are: shifted without a new text.
    if (const auto wert = fEinfacheZahl(zahltext, zehnerpotenz)) return *wert;
    QString t = fOhneRandBlanks(zahltext);
    int exponent = 0;
    const qsizetype e = t.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    if (e >= 0) {
        exponent = static_cast<int>(fZahl(t.mid(e + 1)));
        t.truncate(e);
    }
    if (zehnerpotenz + exponent == 0) return fStrikteZahl(t).value_or(fZahl(t));
    const QString verschoben = t + QLatin1Char('e') + QString::number(exponent + zehnerpotenz);
    return fStrikteZahl(verschoben).value_or(fZahl(verschoben));
}

double fDezimalVerschoben(const Zahlzeichen& zahltext, int zehnerpotenz) {
    if (const auto wert = fEinfacheZahl(zahltext.text(), zehnerpotenz)) return *wert;
    return fDezimalVerschoben(zahltext.qtext(), zehnerpotenz);
}

QString fRundWertUndPotenz(Rechenkern& k, double wert, int& stellen) {
    const QString null = QStringLiteral("0*10^0");
    int d = k.anzeige.AnzahlStammziffern;
    if (d < 1) d = 4;
    stellen = d;
    // Values that are not finite cannot be written; the evaluator reports them before.
    if (!std::isfinite(wert) || std::fabs(wert) <= 1E-100) return null;
    if (d > 9) {
        MeldeFehler(k, QStringLiteral("fRundWertUndPotenz"), 150,
                    QStringLiteral("Zu viele oder zu wenige Stammziffern¸ «") + QString::number(d) +
                        QStringLiteral("»"));
        return null;
    }
    const bool negativ = wert < 0;
    double a = std::fabs(wert);

    // Extreme magnitudes are brought near 1 first and shifted back at the end.
    int s = 0;
    if (a > 1E9 || a < 1E-9) {
        s = static_cast<int>(std::floor(std::log10(a))) + 8 - d;
        a = fDezimalVerschoben(fZahlZeichen(a), -s);
    }

    // The number texts are only measured and read again: they stay in ASCII.
    const double L = std::nearbyint(std::log10(a));
    double q = std::pow(10.0, d - L);
    double v = fRundesProdukt(a, q) / q;
    Zahlzeichen vText = fZahlZeichen(v);
    // A text longer than the digits (leading zeros, an exponent part) is rounded once more,
    // one place coarser. With one digit, a value from about 32 to 99 (or the like at any
    // power of ten) keeps less than one whole digit at the coarser place: it would round
    // to 0, which no power of ten brings to a mantissa, or to 1, so that 50 showed as 100.
    // The finer rounding, already of one digit, stays then.
    if (fZeichenOhnePunkt(vText) > d) {
        const double gröber = q / 10;
        if (static_cast<long double>(a) * gröber >= 1) {
            q = gröber;
            v = fRundesProdukt(a, gröber) / gröber;
            vText = fZahlZeichen(v);
        }
    }

    // Near the largest double, rounding up can pass it: the display would show a number
    // that is none ("1.798e308" reads as infinite). The last digit is cut there instead.
    if (s > 0 && !std::isfinite(fDezimalVerschoben(vText, s))) {
        v = fAbgeschnittenesProdukt(a, q) / q;
        vText = fZahlZeichen(v);
    }

    // Engineering exponent, found on the decimal value so that no factor of 1000 adds noise.
    int kExp = 0;
    double m = fDezimalVerschoben(vText, s);
    while (m > 999.999) {
        kExp += 3;
        m = fDezimalVerschoben(vText, s - kExp);
    }
    while (m < 1) {
        kExp -= 3;
        m = fDezimalVerschoben(vText, s - kExp);
    }
    if (negativ) m = -m;
    const Zahlzeichen mantisse = fZahlZeichen(m);
    const Zahlzeichen exponent = fZahlZeichen(kExp);
    const QLatin1String mal("*10^");
    QString r(mantisse.länge + mal.size() + exponent.länge, Qt::Uninitialized);
    QChar* aus = r.data();
    for (char c : mantisse.text()) *aus++ = QLatin1Char(c);
    for (char c : mal) *aus++ = QLatin1Char(c);
    for (char c : exponent.text()) *aus++ = QLatin1Char(c);
    return r;
}

QString fGruppierteZahl(const QString& text) { return fGruppierteZahl(QStringView(text)); }

QString fGruppierteZahl(QStringView text) {
    QStringView zahl = text;
    QStringView exponent;
    const qsizetype e = zahl.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        exponent = zahl.sliced(e);
        zahl.truncate(e);
    }
    const bool negativ = zahl.startsWith(QLatin1Char('-'));
    if (negativ) zahl = zahl.sliced(1);
    const qsizetype punkt = zahl.indexOf(QLatin1Char('.'));
    const QStringView ganz = punkt >= 0 ? zahl.first(punkt) : zahl;
    const QStringView bruch = punkt >= 0 ? zahl.sliced(punkt + 1) : QStringView();

    // Groups of three digits from the point outwards, written into room for all of them,
    // with a place for the sign in front and for the exponent part behind.
    QString ergebnis(1 + 2 * (ganz.size() + bruch.size()) + 1 + exponent.size(), Qt::Uninitialized);
    QChar* const start = ergebnis.data();
    QChar* aus = start + 1;
    const qsizetype n = ganz.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) *aus++ = QLatin1Char(' ');
        *aus++ = ganz[i];
    }
    *aus++ = QLatin1Char('.');
    for (qsizetype i = 0; i < bruch.size(); ++i) {
        if (i > 0 && i % 3 == 0) *aus++ = QLatin1Char(' ');
        *aus++ = bruch[i];
    }
    // Blanks at both ends go, then a point at the end.
    const QChar* anfang = start + 1;
    while (aus > anfang && *(aus - 1) == QLatin1Char(' ')) --aus;
    qsizetype von = 0;
    while (anfang + von < aus && anfang[von] == QLatin1Char(' ')) ++von;
    if (aus > anfang + von && *(aus - 1) == QLatin1Char('.')) --aus;

    QChar* erstes = start + 1 + von;
    if (negativ) *--erstes = QLatin1Char('-');
    for (QChar c : exponent) *aus++ = c == QLatin1Char('E') ? QLatin1Char('e') : c;
    ergebnis.truncate(aus - start);
    ergebnis.remove(0, erstes - start);
    return ergebnis;
}

double fRund(Katalogkern& k, double x, double stellen) {
    const bool negativ = x < 0;
    x = std::fabs(x);
    // More than 8 places mean 8, a fraction above them is dropped.
    if (!(stellen <= 8)) stellen = 8;
    if (stellen < -300) stellen = -300;
    const int n = static_cast<int>(std::floor(stellen));
    double r = fRundeGerade(x, std::abs(n));
    const double bruchteil = stellen - n;
    if ((bruchteil != 0.0 && bruchteil != 0.5) || n < 0) {
        MeldeFehler(k, QStringLiteral("fRund"), 324,
                    QStringLiteral("Ganze Zahl >= 0 oder Zahl mit Bruchteil 0.5 erwartet"));
    }
    if (bruchteil == 0.5) {
        // Half units of the last place: x goes to the nearest multiple of u/2.
        const double u = std::pow(10.0, -n);
        // The difference as the decimal it is: 3.125 - 3.1 is a quarter of 0.1 and
        // must not fall just below it.
        const double diff = fRundeGerade(x - r, std::abs(n) + 9);
        if (diff >= u / 4) {
            r = fRundeGerade(r + u / 2, std::abs(n) + 1);
        } else if (diff < -u / 4) {
            r = fRundeGerade(r - u / 2, std::abs(n) + 1);
        }
    }
    return negativ ? -r : r;
}

void ZehnerpotenzAlsE(QString& text) {
    // In place, one mark after the other: the same as replacing all, without building
    // a matcher for a text that mostly holds one mark.
    const QStringView marke(u"*10^");
    for (qsizetype p = fStelleVon(text, marke); p >= 0; p = fStelleVon(text, marke, p + 1)) text.replace(p, marke.size(), QLatin1Char('e'));
}

}  // namespace velkor
