#include "engine/funktionswerte.h"

#include "catalogue/melder.h"
#include "engine/stapel.h"
#include "engine/wertformate.h"
#include "engine/zahlenfunktionen.h"
#include "engine/zahlentheorie.h"
#include "platform/zahltext.h"

#include <cmath>

namespace velkor {

namespace {

constexpr double Pi = 3.14159265358979;

const QString Routine = QStringLiteral("RechneFunktionsWert");

void Melde(Rechenkern& k, int nummer, const QString& text) { MeldeFehler(k, Routine, nummer, text); }

// The text of a computed value; one that left the double range is reported.
QString fText(Rechenkern& k, double wert) { return fWertText(k, wert, Routine); }

// The divisor functions take whole numbers from 1 to one below 2147483647.
bool fIstGanzImBereich(double x) { return x >= 1 && x < 2147483647.0 && x == std::floor(x); }

std::optional<QString> fTeilerfunktion(Rechenkern& k, const QString& name, double x) {
    if (!fIstGanzImBereich(x)) {
        Melde(k, 316, QStringLiteral("Ganzer Betrag 1...") + QStringLiteral("2147483647") + QStringLiteral(" erwartet!"));
        return std::nullopt;
    }
    const QString zahl = fZahlText(x);
    ZerlegeInPrimfaktoren(k.anzeige, zahl);
    if (name == u"teisum") return fText(k, fTeilerSumme(k.anzeige.PrimPotenzen, x));
    // 1 is its only divisor; the factorisation calls it a prime.
    if (x == 1) return QStringLiteral("1");
    return fText(k, fTeilerAnzahl(k.anzeige.PrimPotenzen));
}

// Value of a two-argument function with a as the first and b as the second argument.
std::optional<QString> fZweistellig(Rechenkern& k, const QString& name, double a, const QString& bText) {
    const double b = fZahl(bText);
    if (name == u"maxi") return fText(k, a > b ? a : b);
    if (name == u"mini") return fText(k, a < b ? a : b);
    if (name == u"divrest") {
        // The long subtraction of an endless number would never end.
        if (!std::isfinite(a) || !std::isfinite(b)) return fText(k, std::nan(""));
        return fDivisionsRest(k, fZahlText(a), bText);
    }
    if (name == u"binokoe") {
        const double n = fRundeGerade(a);
        const double kk = fRundeGerade(b);
        if (std::abs(n) > 32767 || std::abs(kk) > 32767) {
            // Beyond the 16-bit range the coefficient is as undefined as for n below k.
            return fBinominalKoeffizient(k, -1, 0);
        }
        return fBinominalKoeffizient(k, static_cast<qint16>(n), static_cast<qint16>(kk));
    }
    if (name == u"~" || name == u"rund") {
        double stellen = b;
        if (stellen < 0) {
            Melde(k, 126, QStringLiteral("negative Anzahl Nachkommastellen"));
            stellen = 0;
        }
        return fText(k, fRund(k, a, stellen));
    }
    if (name == u"ggt" || name == u"kgv") {
        if (!fIstGanzImBereich(a) || !fIstGanzImBereich(b)) {
            Melde(k, 317, QStringLiteral("Ganze Beträge 1...") + QStringLiteral("2147483647") + QStringLiteral(" erwartet!"));
            return std::nullopt;
        }
        const QString ggt = fGgT(fZahlText(a), fZahlText(b));
        if (name == u"ggt") return ggt;
        return fText(k, b * (a / fZahl(ggt)));
    }
    Melde(k, 137, QStringLiteral("unbekannter Funktionsname"));
    return std::nullopt;
}

std::optional<QString> fExponentiell(Rechenkern& k, const QString& name, double x) {
    const auto überlauf = [&] {
        Melde(k, 158, QStringLiteral("Überlauf der Exponentialfunktion"));
    };
    if (name == u"exp") {
        // e^x leaves the double range from about 709.78 on; 700 is its limit.
        if (x >= 700) {
            überlauf();
            return std::nullopt;
        }
        return fText(k, std::exp(x));
    }
    if (name == u"coth") {
        if (x == 0) {
            Melde(k, 209, QStringLiteral("coth(Betrag Null)"));
            return std::nullopt;
        }
        // 1 / tanh: ±1 for large magnitudes, where e^x and e^-x would overflow.
        const double wert = 1 / std::tanh(x);
        if (!std::isfinite(wert)) {
            überlauf();
            return std::nullopt;
        }
        return fText(k, wert);
    }
    // sinh and cosh overflow only where the value itself leaves the double range (at
    // about ±710.48); tanh never does, it goes to ±1.
    double wert = 0;
    if (name == u"sinh") wert = std::sinh(x);
    else if (name == u"cosh") wert = std::cosh(x);
    else wert = std::tanh(x);
    if (!std::isfinite(wert)) {
        überlauf();
        return std::nullopt;
    }
    return fText(k, wert);
}

std::optional<QString> fTrigonometrisch(Rechenkern& k, const QString& name, double x) {
    if (name == u"sin") {
        const double s = std::sin(x);
        return fText(k, std::abs(s) < 1e-10 ? 0 : s);
    }
    if (name == u"cos") return fText(k, std::abs(std::sin(x)) == 1 ? 0 : std::cos(x));
    if (name == u"tan") return fText(k, std::tan(x));
    if (name == u"cot") {
        if (x == 0) {
            Melde(k, 130, QStringLiteral("arccot(null)"));
            return std::nullopt;
        }
        return fText(k, std::abs(std::sin(x)) == 1 ? 0 : 1 / std::tan(x));
    }
    if (name == u"arcsin") {
        if (std::abs(x) > 1) {
            Melde(k, 131, QStringLiteral("arcsin(Betrag grösser eins)"));
            return std::nullopt;
        }
        return fText(k, fArcSin(x));
    }
    if (name == u"arccos") {
        if (std::abs(x) > 1) {
            Melde(k, 132, QStringLiteral("arccos(Betrag grösser eins)"));
            return std::nullopt;
        }
        if (x == 1) return fText(k, 0);
        if (x == -1) return fText(k, Pi);
        return fText(k, std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0));
    }
    if (name == u"arctan") return fText(k, std::atan(x));
    // arccot
    return fText(k, 2 * std::atan(1.0) - std::atan(x));
}

std::optional<QString> fArea(Rechenkern& k, const QString& name, double x) {
    // The library's area functions: the textbook logarithms cancel for small and for
    // negative arguments, lose digits near 1 and overflow in x * x long before the
    // result does.
    if (name == u"arsinh") return fText(k, std::asinh(x));
    if (name == u"arcosh") {
        // Defined from 1 on; below -1 the logarithm would take a negative number.
        if (std::abs(x) <= 1 || x < -1) {
            Melde(k, 133, QStringLiteral("arcosh(Betrag kleiner oder gleich eins)"));
            return std::nullopt;
        }
        return fText(k, std::acosh(x));
    }
    if (name == u"artanh") {
        if (std::abs(x) >= 1) {
            Melde(k, 134, QStringLiteral("artanh(Betrag grösser oder gleich eins)"));
            return std::nullopt;
        }
        return fText(k, std::atanh(x));
    }
    // arcoth
    if (std::abs(x) <= 1) {
        Melde(k, 135, QStringLiteral("arcoth(Betrag kleiner oder gleich eins)"));
        return std::nullopt;
    }
    // arcoth x = artanh(1/x).
    return fText(k, std::atanh(1 / x));
}

bool fIstEiner(const QString& name, std::initializer_list<const char16_t*> namen) {
    for (const char16_t* n : namen)
        if (name == QStringView(n)) return true;
    return false;
}

}  // namespace

std::optional<QString> fFunktionswert(Rechenkern& k, const QString& name, const QString& xText) {
    if (fIstEiner(name, {u"maxi", u"mini", u"divrest", u"binokoe", u"~", u"rund", u"ggt", u"kgv"}))
        return fZweistellig(k, name, k.leser.ErsterParameter, xText);

    const double x = fZahl(xText);
    if (name.startsWith(u"datum") || name == u"khmz") return std::nullopt;
    if (name == u"abs") return fText(k, std::abs(x));
    if (name == u"sgn") return fText(k, x > 0 ? 1 : (x < 0 ? -1 : 0));
    if (name == u"fix") return fText(k, std::trunc(x));
    if (name == u"int") return fText(k, std::floor(x));
    if (name == u"hexzudez") return fBAdischZuDezimal(k, xText, u'F');
    if (name == u"oktzudez") return fBAdischZuDezimal(k, xText, u'7');
    if (name == u"binzudez") return fBAdischZuDezimal(k, xText, u'1');
    if (name == u"fak") {
        // The generalised factorial: |x|!, with the sign (-1)^Int(x) below 0.
        const double wert = fZahl(fGamma(k, std::abs(x)));
        const bool ungerade = std::fmod(std::floor(x), 2) != 0;
        return fText(k, x < 0 && ungerade ? -wert : wert);
    }
    if (name == u"log" || name == u"ln") {
        if (x <= 0) {
            if (name == u"log")
                Melde(k, 128, QStringLiteral("negative Mantisse des Zehnerlogarithmus"));
            else
                Melde(k, 129, QStringLiteral("negative Mantisse des natürlichen Logarithmus"));
            return std::nullopt;
        }
        return fText(k, name == u"log" ? std::log(x) / std::log(10.0) : std::log(x));
    }
    if (fIstEiner(name, {u"exp", u"sinh", u"cosh", u"tanh", u"coth"})) return fExponentiell(k, name, x);
    if (fIstEiner(name, {u"sin", u"cos", u"tan", u"cot", u"arcsin", u"arccos", u"arctan", u"arccot"}))
        return fTrigonometrisch(k, name, x);
    if (fIstEiner(name, {u"arsinh", u"arcosh", u"artanh", u"arcoth"})) return fArea(k, name, x);
    if (name == u"phi") return fText(k, fphi(xText));
    if (name == u"teianz" || name == u"teisum") return fTeilerfunktion(k, name, x);
    Melde(k, 137, QStringLiteral("unbekannter Funktionsname"));
    return std::nullopt;
}

}  // namespace velkor
