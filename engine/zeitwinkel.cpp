#include "engine/zeitwinkel.h"

#include "catalogue/melder.h"
#include "platform/zahltext.h"

#include <cmath>

namespace velkor {

namespace {

constexpr double SekundenJahr = 31557600;   // 365.25 days of 86400 s, the year of the unit list
constexpr double SekundenWoche = 604800;
constexpr double SekundenTag = 86400;
constexpr double SekundenStunde = 3600;
constexpr double SekundenMinute = 60;
constexpr double GradProRadiant = 57.2957795130824;
constexpr double ZweiPi = 6.28318530717958;
constexpr double Pi = 3.14159265358979;

// Whole units of the size einheit in rest; rest keeps what is left.
double fNimmGanze(double& rest, double einheit) {
    const double übrig = std::fmod(rest, einheit);
    const double anzahl = std::nearbyint((rest - übrig) / einheit);
    rest = übrig;
    return anzahl;
}

// A number of one digit with a leading "0".
QString fZweistellig(double zahl) {
    QString t = fZahlText(zahl);
    if (t.size() == 1) t.prepend(QLatin1Char('0'));
    return t;
}

// Seconds with two places before the point: 8.5 gives 08.5, 5 gives 05.
QString fSekundenText(double sekunden) {
    QString t = fZahlText(sekunden);
    if ((t.size() > 1 && t[1] == QLatin1Char('.')) || t.size() == 1) t.prepend(QLatin1Char('0'));
    return t;
}

}  // namespace

QString hms(Katalogkern& k, const QString& wert, const QString& einheit) {
    if (einheit != QLatin1String("s")) {
        MeldeFehler(k, QStringLiteral("hms"), 314, QStringLiteral("Zeit erwartet!"));
    }
    double rest = fZahl(wert);
    const bool negativ = rest < 0;
    const QChar zeichen = negativ ? QLatin1Char('-') : QLatin1Char('+');
    rest = std::fabs(rest);

    double y = fNimmGanze(rest, SekundenJahr);
    double w = fNimmGanze(rest, SekundenWoche);
    double d = fNimmGanze(rest, SekundenTag);
    double h = fNimmGanze(rest, SekundenStunde);
    double m = fNimmGanze(rest, SekundenMinute);
    double s = fRundeGerade(rest, 3);
    QString hText = fZweistellig(h);
    QString mText = fZweistellig(m);

    // Carries of the rounded seconds; a number changed by a carry keeps no leading "0".
    if (s == 60) {
        s = 0;
        m += 1;
        mText = fZahlText(m);
    }
    if (m == 60) {
        m = 0;
        h += 1;
        mText = fZahlText(m);
        hText = fZahlText(h);
    }
    if (h == 24) {
        h = 0;
        d += 1;
        hText = fZahlText(h);
    }
    if (d == 7) {
        d = 0;
        w += 1;
    }

    QString text;
    bool ab = false;
    auto teil = [&](double zahl, const QString& zahlText, QChar buchstabe) {
        if (ab || zahl > 0) {
            ab = true;
            text += zahlText + buchstabe + zeichen;
        }
    };
    teil(y, fZahlText(y), QLatin1Char('y'));
    teil(w, fZahlText(w), QLatin1Char('w'));
    teil(d, fZahlText(d), QLatin1Char('d'));
    teil(h, hText, QLatin1Char('h'));
    teil(m, mText, QLatin1Char('i'));
    text += fSekundenText(s) + QLatin1Char('s');
    return negativ ? QLatin1Char('-') + text : text;
}

QString gms(Katalogkern& k, const QString& wert, const QString& einheit) {
    if (!einheit.isEmpty() && einheit != QLatin1String("1")) {
        MeldeFehler(k, QStringLiteral("gms"), 315, QStringLiteral("Winkel erwartet!"));
    }
    double v = fZahl(wert);
    const bool negativ = v < 0;
    const QChar zeichen = negativ ? QLatin1Char('-') : QLatin1Char('+');
    v = std::fabs(v);

    const double a = v * GradProRadiant * 3600;   // arc seconds
    double g = std::floor(a / 3600);
    double m = std::floor((a - 3600 * g) / 60);
    double s = fRundeGerade(a - 3600 * g - 60 * m, 3);
    if (s == 60) {
        s = 0;
        m += 1;
    }
    if (m == 60) {
        m = 0;
        g += 1;
    }
    double t = 0;
    if (g > 360) {
        t = std::floor(g / 360);
        g = g - 360 * t;
    }

    QString text;
    if (t > 0) text += fZahlText(t) + QStringLiteral("*360°") + zeichen;
    if (g > 0) text += fZahlText(g) + QStringLiteral("°") + zeichen;
    if (g > 0 || m > 0) text += fZweistellig(m) + QLatin1Char('\'') + zeichen;
    text += fSekundenText(s) + QStringLiteral("''");
    return negativ ? QLatin1Char('-') + text : text;
}

double fWinkelImBereich(double x) {
    // The remainder of a full turn, taken at once: a large angle needs no counting loop.
    x = std::fmod(x, ZweiPi);
    // The negative real axis is +pi, however the angle was formed: atan2 gives a pi a
    // little above the constant, a sum of angles may land on -pi, and an angle stored
    // with nine places lies up to half a unit of the ninth place beside it.
    constexpr double Rand = 5e-10;
    if (x > Pi + Rand) {
        x -= ZweiPi;
    } else if (x <= -Pi + Rand) {
        x += ZweiPi;
    }
    return x;
}

QString fWinkelNormiert(const QString& modus, double x) {
    x = fWinkelImBereich(x);
    if (modus == QStringLiteral("°")) {
        return fZahlText(fRundeGerade(x * 360 / 2 / Pi, 9)) + QStringLiteral(" °");
    }
    return fZahlText(fRundeGerade(x, 9));
}

}  // namespace velkor
