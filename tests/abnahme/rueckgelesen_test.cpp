// A result text typed back as a formula gives the value it shows: random values over the
// whole display range, units with powers, prefixes and masses, every digits setting.
#include "abnahme/blatt.h"

#include <QRegularExpression>
#include <QStringList>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// What one line showed, and what its result text gives when typed into a formula.
struct Rücklesefall {
    QString formel;       // the value typed first
    QString einheit;      // its stored unit
    double wert = 0;      // its stored value
    QString anzeige;      // its result box
    QString zurück;       // the stored value of the result box typed back
    QString zurückEinheit;
    QString zurückFarbe;
    QStringList meldungen;
};

// The significant digits that a result text shows: the digits of its number part up to
// its power-of-ten mark, without leading zeros; trailing zeros of a whole number are not
// counted (they may only fill the places up to the point).
QString fGezeigteZiffern(const QString& anzeige) {
    QString ziffern;
    bool punkt = false;
    for (const QChar c : anzeige) {
        if (c.isDigit()) ziffern += c;
        else if (c == QLatin1Char('.')) punkt = true;
        else if (c == QLatin1Char(' ') || c == QLatin1Char('-')) continue;
        else break;
    }
    while (ziffern.startsWith(QLatin1Char('0'))) ziffern.remove(0, 1);
    if (!punkt)
        while (ziffern.endsWith(QLatin1Char('0'))) ziffern.chop(1);
    return ziffern;
}

int fGezeigteStellen(const QString& anzeige) {
    return std::max(1, static_cast<int>(fGezeigteZiffern(anzeige).size()));
}

// The same for a text in a desired unit, whose last digit is a share of the value shown
// rather than a power of ten of the base unit: half a unit of the last digit is the value
// over twice its digits read as a whole number (a whole unit where the display cuts
// below the largest number).
bool fAufGezeigtenAnteil(double wert, double gelesen, const QString& anzeige) {
    if (!std::isfinite(gelesen) || gelesen == 0 || (gelesen < 0) != (wert < 0)) return false;
    const double ziffern = std::max(1.0, fGezeigteZiffern(anzeige).toDouble());
    static const QRegularExpression zahl(QStringLiteral("^-?[0-9.]+(e[+-]?[0-9]+)?"));
    const double gezeigt = zahl.match(QString(anzeige).remove(QLatin1Char(' '))).captured(0).toDouble();
    const double anteil = (std::fabs(gezeigt) * (1 + 1 / ziffern) > DBL_MAX ? 1.0 : 0.5) / ziffern;
    return std::fabs(wert - gelesen) <= std::fabs(gelesen) * anteil * (1 + 1e-9);
}

// True when gelesen is wert to the digits shown: within half a unit of the last shown
// digit. Near the largest number the display cuts instead of rounding up past it, so
// a whole unit is allowed there.
bool fAufGezeigteStellen(double wert, double gelesen, int stellen) {
    if (!std::isfinite(gelesen) || gelesen == 0 || (gelesen < 0) != (wert < 0)) return false;
    const double einheit = std::pow(10.0, std::floor(std::log10(std::fabs(gelesen))) - stellen + 1);
    const double erlaubt = std::fabs(wert) + einheit > 1.7976931348623157e308 ? einheit : einheit / 2;
    return std::fabs(wert - gelesen) <= erlaubt * (1 + 1e-9);
}

// The lines typed into one sheet (with further options, such as units typed into result
// boxes); then their result texts typed into a second one.
std::vector<Rücklesefall> fRücklesen(const QStringList& formeln, int ziffern, const QStringList& weitere = {}) {
    const QStringList optionen{"--stellen", QString::number(ziffern)};
    const Blattlauf erst = fBlatt(formeln, optionen + weitere);
    std::vector<Rücklesefall> fälle;
    QStringList anzeigen;
    for (int i = 0; i < formeln.size(); ++i) {
        const Zeilensatz z = erst.zeilen.value(i);
        bool ok = false;
        const double wert = z.masszahl.toDouble(&ok);
        // Values shown as "0" and lines that are no number (overflow) are no case, nor a
        // red result box (a typed unit that does not fit).
        if (!ok || std::fabs(wert) <= 1e-100 || z.farbe != QLatin1String("weiss") ||
            (!z.resultatfarbe.isEmpty() && z.resultatfarbe != QLatin1String("weiss")))
            continue;
        Rücklesefall f;
        f.formel = formeln[i];
        f.einheit = z.einheit;
        f.wert = wert;
        f.anzeige = z.resultat;
        fälle.push_back(f);
        anzeigen << z.resultat;
    }
    const Blattlauf zweit = fBlatt(anzeigen, optionen);
    for (std::size_t i = 0; i < fälle.size(); ++i) {
        const Zeilensatz z = zweit.zeilen.value(static_cast<int>(i));
        fälle[i].zurück = z.masszahl;
        fälle[i].zurückEinheit = z.einheit;
        fälle[i].zurückFarbe = z.farbe;
    }
    // A message is laid to its line by typing the lines of that sheet one by one.
    if (!zweit.meldungen.isEmpty())
        for (Rücklesefall& f : fälle) f.meldungen = fBlatt({f.anzeige}, optionen).meldungen;
    return fälle;
}

QString fBeschreibung(const Rücklesefall& f, int ziffern) {
    return QStringLiteral("%1 (%2 Stellen): gespeichert %3 %4, gezeigt \"%5\", zurückgelesen %6 %7 %8 %9")
        .arg(f.formel)
        .arg(ziffern)
        .arg(f.wert, 0, 'g', 15)
        .arg(f.einheit, f.anzeige, f.zurück, f.zurückEinheit, f.zurückFarbe, f.meldungen.join(QStringLiteral(" | ")));
}

TEST(Rücklesen, ZufälligeWerteUndEinheiten) {
    // Units with powers (also negative and fractional ones), prefixes and masses, as
    // typed; their stored units are base units.
    const char* const einheiten[] = {
        "", "m", "km", "m^2", "mm^3", "m^-1", "cm^-2", "mm^-3", "m^0.5", "m^1.5", "m^-0.5",
        "s^-2", "1/s", "s^3", "s^-1.5", "µs", "Hz^2", "A", "A*s", "K", "K^-1", "cd", "mol^2", "mol*m",
        "kg", "g", "mg", "t", "kg^2", "kg^3", "kg^0.5", "kg^-2", "g^-1", "1/kg", "kg*m", "g*m^2",
        "kg/m^3", "J/kg", "mol/m^3", "m^-2/kg", "s^-1/kg^2", "m^3/kg/s^2", "kg^2/m^2/A^2",
        "N", "kN*m", "Pa", "W^2", "W/m^2", "V/m", "F", "T", "Wb", "m^-2/s", "m^-2/K^2",
    };
    std::mt19937_64 zufall(20261215);
    std::uniform_real_distribution<double> mantisse(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-100, 308);
    std::uniform_int_distribution<int> einheitwahl(0, static_cast<int>(std::size(einheiten)) - 1);
    std::bernoulli_distribution negativ(0.5);

    int geprüft = 0;
    QStringList fehler;
    for (int runde = 0; runde < 25; ++runde) {
        for (int ziffern = 2; ziffern <= 8; ++ziffern) {
            QStringList formeln;
            for (int i = 0; i < 28; ++i) {
                double m = mantisse(zufall);
                int hoch = exponent(zufall);
                // In every sheet values at the ends of the range: up to the largest
                // number, and the smallest that are not shown as "0".
                if (i == 0) {
                    hoch = 308;
                    m = 1 + (m - 1) * 0.0887;
                }
                if (i == 1) hoch = -100;
                formeln << QStringLiteral("%1e%2 %3")
                               .arg(QString::number(negativ(zufall) ? -m : m, 'f', 6))
                               .arg(hoch)
                               .arg(u(einheiten[einheitwahl(zufall)]));
            }
            for (const Rücklesefall& f : fRücklesen(formeln, ziffern)) {
                ++geprüft;
                bool ok = false;
                const double gelesen = f.zurück.toDouble(&ok);
                const bool richtig = ok && f.meldungen.isEmpty() && f.zurückFarbe == QLatin1String("weiss") &&
                                     f.zurückEinheit == f.einheit &&
                                     fAufGezeigteStellen(f.wert, gelesen, fGezeigteStellen(f.anzeige));
                if (!richtig) fehler << fBeschreibung(f, ziffern);
            }
        }
    }
    EXPECT_GT(geprüft, 1000);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " von " << geprüft << ":\n"
                                  << fehler.join('\n').toStdString();
}

// Desired units written in the formula and typed into the result box: a value that
// would pass the largest number in the desired unit shows in the computed unit (formula)
// or red (result box), never as a white 0.
TEST(Rücklesen, Wunscheinheiten) {
    struct Paar { const char* einheit; const char* wunsch; };
    const Paar paare[] = {
        {"J", "eV"}, {"eV", "J"}, {"m", "mm"}, {"km", "m"}, {"m/s", "km/h"}, {"kg", "mg"}, {"g", "t"},
        {"s", "µs"}, {"m^2", "mm^2"}, {"Pa", "bar"}, {"Wh", "J"}, {"W", "kW"}, {"m^-1", "mm^-1"},
    };
    std::mt19937_64 zufall(20261216);
    std::uniform_real_distribution<double> mantisse(1.0, 10.0);
    // From 1e-75 on, no conversion comes below 1e-100, which the display shows as "0".
    std::uniform_int_distribution<int> exponent(-75, 308);
    std::uniform_int_distribution<int> paarwahl(0, static_cast<int>(std::size(paare)) - 1);
    std::bernoulli_distribution negativ(0.5);

    int geprüft = 0;
    QStringList fehler;
    for (int runde = 0; runde < 8; ++runde) {
        for (int ziffern = 2; ziffern <= 8; ++ziffern) {
            QStringList formeln;
            QStringList optionen{"--anzeige"};
            for (int i = 0; i < 28; ++i) {
                const Paar& p = paare[paarwahl(zufall)];
                const double m = mantisse(zufall);
                QString wert = QStringLiteral("%1e%2 %3")
                                   .arg(QString::number(negativ(zufall) ? -m : m, 'f', 6))
                                   .arg(exponent(zufall))
                                   .arg(u(p.einheit));
                QString wunsch = u(p.wunsch);
                // In every sheet values beyond the largest number in the desired unit.
                if (i < 2) wert = QStringLiteral("3.848762e289 J"), wunsch = QStringLiteral("eV");
                if (i == 2 || i == 3) wert = QStringLiteral("1e308 K"), wunsch = u("°F");
                if (i % 2 == 0) {
                    formeln << QStringLiteral("§%1, x ¨%2¨ = %3").arg(i).arg(wunsch, wert);
                } else {
                    formeln << wert;
                    optionen << QStringLiteral("--einheit") << QStringLiteral("%1=%2").arg(i).arg(wunsch);
                }
            }
            for (const Rücklesefall& f : fRücklesen(formeln, ziffern, optionen)) {
                ++geprüft;
                bool ok = false;
                const double gelesen = f.zurück.toDouble(&ok);
                const bool richtig = ok && f.meldungen.isEmpty() && f.zurückFarbe == QLatin1String("weiss") &&
                                     f.zurückEinheit == f.einheit && fAufGezeigtenAnteil(f.wert, gelesen, f.anzeige);
                if (!richtig) fehler << fBeschreibung(f, ziffern);
            }
        }
    }
    EXPECT_GT(geprüft, 1000);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " von " << geprüft << ":\n"
                                  << fehler.join('\n').toStdString();
}

// The marks of the display tables, typed back: a power beyond the prefix table only on a
// factor to the power 1 and where the number it reads as is within the reader's range.
TEST(Rücklesen, MarkenDerAnzeige) {
    struct Fall { const char* formel; const char* anzeige; const char* wert; const char* einheit; };
    const Fall fälle[] = {
        {"4.02e62 kg^2/m^2/A^2", "4.02e+62 kg^2/m^2/A^2", "4.02E+62", "m^-2*kg^2*A^-2"},
        {"8.65e-76 m^-1", "8.65e-76 m^-1", "8.65E-76", "m^-1"},
        {"5.75e-56 W^2", "5.75e-56 W^2", "5.75E-56", "m^4*kg^2*s^-6"},
        {"1.7e308 kg", "170 e306 kg", "1.7E+308", "kg"},
        {"9e305 kg", "900 e303 kg", "9E+305", "kg"},
        {"-1.547158e225 J/kg", "-1.547 e225 J/kg", "-1.547E+225", "m^2*s^-2"},
        {"-5.261374e-99 mol/m^3", "-5.26 e-99 mol/m^3", "-5.26E-99", "m^-3*mol"},
        // Marks that read back as they are.
        {"5e27 kg", "5 e30g", "5E+27", "kg"},
        {"5e-27 m/s", "5 m/e27 s", "5E-27", "m*s^-1"},
        {"1.5e27", "1.5 e27 ¬", "1.5E+27", ""},
    };
    QStringList formeln;
    for (const Fall& f : fälle) formeln << u(f.formel);
    const std::vector<Rücklesefall> gelesen = fRücklesen(formeln, 4);
    ASSERT_EQ(gelesen.size(), std::size(fälle));
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
        const Rücklesefall& r = gelesen[i];
        EXPECT_EQ(r.anzeige, u(fälle[i].anzeige)) << fälle[i].formel;
        EXPECT_EQ(r.zurück, u(fälle[i].wert)) << fälle[i].formel;
        EXPECT_EQ(r.zurückEinheit, u(fälle[i].einheit)) << fälle[i].formel;
        EXPECT_EQ(r.zurückFarbe, u("weiss")) << fälle[i].formel;
        EXPECT_TRUE(r.meldungen.isEmpty()) << fälle[i].formel << ": " << r.meldungen.join(' ').toStdString();
    }
}

}  // namespace
