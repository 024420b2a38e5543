/*
 * Numeric functions for the evaluator: factorial, binomial coefficient, a factorial extended to
 * fractional arguments, the standard normal distribution, a remainder, base-b number texts, and
 * arc sine. Invalid input is reported through MeldeFehler and then replaced by a harmless
 * argument, so the computation still returns a value. Several results pass through fZahlText and
 * fZahl, so they carry only the digits their text holds. fGamma calls fFakultät and itself, and
 * fBinominalKoeffizient builds on fFakultät.
 */
#include "engine/zahlenfunktionen.h"

#include "catalogue/melder.h"
#include "platform/zahltext.h"

#include <cmath>

namespace velkor {

double fFakultät(Katalogkern& k, qint16 n) {
    // 170 is the largest n whose factorial stays finite in a double; after an error n = 1 gives 1.
    if (n > 170 || n < 0) {
        MeldeFehler(k, QStringLiteral("fFakultät"), 153, QStringLiteral("Überlauf Fakultät"));
        n = 1;
    }
    double produkt = 1;
    for (int i = 2; i <= n; ++i) produkt *= i;
    return produkt;
}

QString fBinominalKoeffizient(Katalogkern& k, qint16 n, qint16 kk) {
    // A negative kk is not caught here, but fFakultät reports it. After the error, n = kk = 1
    // gives 1/1/0! = 1. Example: n = 5, kk = 2 gives 120 / 2 / 6 = 10.
    if (n < 0 || n < kk) {
        MeldeFehler(k, QStringLiteral("fBinominalKoeffizient"), 154,
                    QStringLiteral("Binominalkoeffizient undefiniert"));
        n = 1;
        kk = 1;
    }
    const double wert = fFakultät(k, n) / fFakultät(k, kk) / fFakultät(k, static_cast<qint16>(n - kk));
    return fZahlText(fZahl(fZahlText(wert)));
}

QString fGamma(Katalogkern& k, double x) {
    if (std::abs(x) > 170) {
        MeldeFehler(k, QStringLiteral("fGamma"), 158, QStringLiteral("Überlauf Gammafunktion"));
        x = 1;
    }
    // Whole x > 0 gives x!, so 4 gives 24. Zero goes to the series below.
    if (x != 0 && x == std::trunc(x)) {
        if (x > 0) return fZahlText(fFakultät(k, static_cast<qint16>(x)));
        MeldeFehler(k, QStringLiteral("fGamma"), 159, QStringLiteral("undefiniert"));
        return QStringLiteral("0");
    }
    if (x >= 0) {
        // Lanczos approximation of ln(x!).
        const double ser = 1.00000000019001 + 76.1800917294715 / (x + 1) - 86.5053203294168 / (x + 2) +
                           24.0140982408309 / (x + 3) - 1.23173957245015 / (x + 4) +
                           0.00120865097386618 / (x + 5) - 5.395239384953e-6 / (x + 6);
        return fZahlText(std::exp((x + 0.5) * std::log(x + 5.5) - (x + 5.5) +
                                  0.5 * std::log(6.28318530717958) + std::log(ser)));
    }
    // Negative fraction: from the positive value by the recurrence x! = (x+1)! / (x+1).
    double f = x - std::trunc(x);
    const double e = 1 - std::abs(f);
    double wert = fZahl(fGamma(k, e)) / e;
    while (x <= f - 1) {
        wert /= f;
        f -= 1;
    }
    return fZahlText(wert);
}

double fphi(const QString& text) {
    const double x = fZahl(text);
    // Beyond |x| = 5 the result is taken as exactly 1 or 0.
    if (std::abs(x) > 5) return x > 0 ? 1 : 0;
    const double betrag = std::abs(x);
    const double halbesQuadrat = betrag * betrag / 2;
    // term_k = (-1)^k |x|^(2k+1) / (k! 2^k (2k+1)), built from the power (x²/2)^k / k!.
    double potenz = 1;
    double summe = 0;
    // The series of the integral from 0 to |x|, ended at the first term below 1e-10. For x = 0 the
    // first term is 0, so the result is 0.5.
    for (int kk = 0;; ++kk) {
        if (kk > 0) potenz *= halbesQuadrat / kk;
        const double term = (kk % 2 ? -1 : 1) * betrag * potenz / (2 * kk + 1);
        summe += term;
        if (std::abs(term) < 1e-10) break;
    }
    const double vorzeichen = x > 0 ? 1 : (x < 0 ? -1 : 0);
    return (vorzeichen * 2 * summe / std::sqrt(6.28318530717958) + 1) / 2;
}

QString fDivisionsRest(Katalogkern& k, const QString& aText, const QString& bText) {
    double a = fZahl(aText);
    double b = fZahl(bText);
    if (b == 0) {
        MeldeFehler(k, QStringLiteral("fDivisionsRest"), 160, QStringLiteral("Division durch null"));
        b = 1;
    }
    // The remainder takes the sign of a; the sign of b is dropped.
    const bool negativ = a < 0;
    a = std::abs(a);
    b = std::abs(b);
    if (!std::isfinite(a) || !std::isfinite(b)) return fZahlText(std::nan(""));
    // Long subtraction: take off the largest b * 10^n below the rest until it goes below 0.
    while (a >= 0) {
        double d = b;
        while (10 * d < a) d *= 10;
        a -= d;
    }
    const double rest = a + b;
    return fZahlText(fZahl(fZahlText(negativ ? -rest : rest)));
}

QString fBAdischZuDezimal(Katalogkern& k, const QString& eingabe, QChar höchsteZiffer) {
    const QString alleZiffern =
        QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QString ziffern = alleZiffern.left(alleZiffern.indexOf(höchsteZiffer) + 1);
    const double basis = ziffern.size();

    QString text = eingabe;
    text.remove(u' ');
    // Below 'a', lowercase letters read as their capitals: with 'F', "ff" is 255. Higher limits
    // tell the two cases apart.
    if (höchsteZiffer < u'a') text = fGross(text);

    double wert = 0;
    double stellenwert = 1;
    bool imBruchteil = false;
    bool negativ = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const qsizetype ziffer = ziffern.indexOf(c);
        if (ziffer >= 0) {
            // Each fraction digit divides the place value by the base: "0.8" in base 16 gives 0.5.
            if (imBruchteil) {
                stellenwert /= basis;
                wert += ziffer * stellenwert;
            } else {
                wert = wert * basis + ziffer;
            }
        } else if (i == 0 && (c == u'+' || c == u'-')) {
            negativ = c == u'-';
        } else if (c == u'.' || c == u',') {
            // A second point or comma is reported, and its digits still count as fraction digits.
            if (imBruchteil)
                MeldeFehler(k, QStringLiteral("fBAdischZuDezimal"), 161,
                            QStringLiteral("überzähliges Komma oder überzähliger Punkt"));
            imBruchteil = true;
        } else {
            MeldeFehler(k, QStringLiteral("fBAdischZuDezimal"), 162,
                        QStringLiteral("unbekannte Ziffer¸ «") + c + QStringLiteral("»"));
        }
    }
    return fZahlText(negativ ? -wert : wert);
}

double fArcSin(double x) {
    // At x = ±1 the quotient would divide by zero, so the constant with the sign of x is returned
    // instead.
    if (std::abs(x) != 1) return std::atan(x / std::sqrt(1 - x * x));
    return (x > 0 ? 1 : -1) * 1.570796326794895;
}

}  // namespace velkor
