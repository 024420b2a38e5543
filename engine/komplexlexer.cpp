#include "engine/komplexlexer.h"

#include "catalogue/einheitenalgebra.h"
#include "catalogue/melder.h"
#include "catalogue/notation.h"
#include "engine/namensalphabet.h"
#include "engine/resultattext.h"
#include "engine/stapel.h"
#include "engine/zeilenrechnung.h"
#include "engine/zeitwinkel.h"
#include "platform/zahltext.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace velkor {

namespace {

constexpr double Pi = 3.14159265358979323846;

const QString Routine = QStringLiteral("KompLexer");

// A value in polar form: modulus, unit in base units, angle in radians.
struct Polar {
    double r = 0;
    QString einheit;
    double w = 0;
};

// What the evaluation of one operand left on the stacks.
struct Operand {
    double re = 0;
    double im = 0;
    QString einheit;
};

void Melde(Rechenkern& k, int nummer, const QString& text) { MeldeFehler(k, Routine, nummer, text); }

bool fIstOperator(QChar c) { return c == u'+' || c == u'-' || c == u'*' || c == u'/'; }

// The unit as a line stores it: "" for dimensionless, without a leading "*".
QString fLinienEinheit(QString einheit) {
    if (std::none_of(einheit.cbegin(), einheit.cend(), fIstNamensbuchstabe)) return QString();
    if (einheit.startsWith(u'*')) einheit.remove(0, 1);
    if (einheit.startsWith(QStringLiteral("1^"))) return QString();
    return einheit;
}

// For sums a unit "1" counts as none.
QString fSummenEinheit(const QString& einheit) { return einheit == u"1" ? QString() : einheit; }

QString fVerkette(Rechenkern& k, const QString& a, const QString& b, const QString& op) {
    const QString links = a.isEmpty() ? QStringLiteral("1") : a;
    const QString rechts = b.isEmpty() ? QStringLiteral("1") : b;
    return fLinienEinheit(fVerkettung(k, links, rechts, op));
}

// Evaluates one operand as the formula of line n through the Enter handling of an
// operand; the line's stored values are kept across it. Nothing after an error.
std::optional<Operand> fWerteOperandAus(Rechenkern& k, const QString& text, int n) {
    if (n < 0 || n > LetzteZeile) return std::nullopt;
    const auto masszahlen = k.zeilen.ZeilenMasszahl[n];
    const auto einheiten = k.zeilen.ZeilenEinheit[n];
    k.melder.FehlerAnzahl = 0;
    OperandEnter(k, n, text);
    k.zeilen.ZeilenMasszahl[n] = masszahlen;
    k.zeilen.ZeilenEinheit[n] = einheiten;
    if (k.melder.FehlerAnzahl > 0) return std::nullopt;
    Operand o;
    o.re = k.stapel.Wertstapel[std::clamp<int>(k.stapel.nWerte, 0, 20)].zahl();
    o.im = k.stapel.Imaginärstapel[std::clamp<int>(k.stapel.nImaginärwerte, 0, 20)].zahl();
    o.einheit = fLinienEinheit(k.stapel.Massstapel[std::clamp<int>(k.stapel.nMasse, 0, 20)]);
    return o;
}

// A real value in polar form: its magnitude, and the angle pi when it is negative.
Polar fReellPolar(const Operand& o) {
    return Polar{std::fabs(o.re), o.einheit, o.re < 0 ? Pi : 0};
}

// Joins b to a with op. Division by a modulus 0 reports nullNummer and divides by 1;
// a sum of different units reports einheitNummer and is fatal (false).
bool fVerknüpfe(Rechenkern& k, Polar& a, const Polar& b, const QString& op, int nullNummer, int einheitNummer) {
    if (op.isEmpty()) {
        a = b;
    } else if (op == u"*") {
        a.r = a.r * b.r;
        a.einheit = fVerkette(k, a.einheit, b.einheit, op);
        a.w = a.w + b.w;
    } else if (op == u"/") {
        double teiler = b.r;
        if (teiler == 0) {
            Melde(k, nullNummer, QStringLiteral("Division durch null"));
            teiler = 1;
        }
        a.r = a.r / teiler;
        a.einheit = fVerkette(k, a.einheit, b.einheit, op);
        a.w = a.w - b.w;
    } else {
        if (fSummenEinheit(a.einheit) != fSummenEinheit(b.einheit)) {
            Melde(k, einheitNummer, QStringLiteral("inkompatible Operanden"));
            return false;
        }
        const double r = fPolarBetrag(a.r, a.w, op, b.r, b.w);
        const double w = fPolarWinkel(a.r, a.w, op, b.r, b.w);
        a.r = r;
        a.w = w;
    }
    return true;
}

// Exponent of a vector power: numerator and denominator texts.
struct Exponent {
    QString zähler;
    QString nenner;
};

// Reads the exponent text between "^" and ")"; nothing after a message.
std::optional<Exponent> fLiesExponent(Rechenkern& k, const QString& text) {
    static constexpr char16_t Zeichen[] = u"+-.0123456789";
    const QStringView zeichen(Zeichen);
    Exponent e;
    bool imNenner = false;
    qsizetype start = 0;
    for (const QChar c : text) {
        if (c == u'/' && !imNenner) {
            imNenner = true;
            start = 0;
            continue;
        }
        const qsizetype stelle = zeichen.indexOf(c, start);
        if (stelle < 0) {
            Melde(k, 171, QStringLiteral("Exponent mit Zeichen") + fInKlammern(QString(c)));
            return std::nullopt;
        }
        if (stelle <= 1) start = 2;        // after a sign: no second sign
        else if (stelle == 2) start = 3;   // after the point: digits only
        (imNenner ? e.nenner : e.zähler) += c;
    }
    if (fZahl(e.zähler) == 0 && e.zähler != u"0") {
        Melde(k, 172, QStringLiteral("Der Zähler des Exponenten ist unbestimmt"));
        return std::nullopt;
    }
    if (e.nenner.isEmpty()) e.nenner = QStringLiteral("1");
    if (fZahl(e.nenner) == 0) {
        Melde(k, 173, QStringLiteral("Der Nenner des Exponenten ist unbestimmt"));
        return std::nullopt;
    }
    return e;
}

// Checks the inside of a vector group: no operator outside a unit name, no bracket.
bool fVektorInnenGut(Rechenkern& k, const QString& vektor) {
    for (qsizetype i = 1; i + 1 < vektor.size(); ++i) {
        const QChar c = vektor[i];
        bool falsch = false;
        if (c == u'*' || c == u'/')
            falsch = !fIstNamensbuchstabe(vektor[i + 1]);
        else if (c == u'^')
            falsch = i == 1 || !fIstNamensbuchstabe(vektor[i - 1]);
        if (falsch) {
            Melde(k, 167, QStringLiteral("Operator im Vektor") + fInKlammern(vektor) + QStringLiteral(", '") + c + u'\'');
            return false;
        }
        if (QStringView(u"<({[]})>").contains(c)) {
            Melde(k, 168, QStringLiteral("Zeichen im Vektor") + fInKlammern(vektor) + QStringLiteral(", '") + c + u'\'');
            return false;
        }
    }
    return true;
}

// Stores the components of the chain value and, without errors, shows them.
void SpeichereUndZeige(Rechenkern& k, const Polar& a, int n) {
    // The components come from the angle as computed; the angle is rounded to nine
    // places only for showing it, or (3m+!4m) would store x = 3.00000000000645.
    double w = fWinkelImBereich(a.w);
    if (a.r == 0) w = 0;
    // x and y from the angle before it is brought into -pi…pi: that step subtracts a
    // full turn of only 15 digits and would store -3 m as -2.99999999999997 m.
    double x = a.r == 0 ? 0 : a.r * std::cos(a.w);
    double y = a.r == 0 ? 0 : a.r * std::sin(a.w);
    KleinenTeilNullen(x, y);

    auto& masszahl = k.zeilen.ZeilenMasszahl[n];
    auto& einheit = k.zeilen.ZeilenEinheit[n];
    masszahl[0] = fZahlText(x);
    masszahl[1] = fZahlText(y);
    masszahl[2] = fZahlText(a.r);
    // The stored angle has nine places also when a division by 0 leaves it unshown.
    masszahl[3] = fZahlText(fRundeGerade(w, 9));
    einheit[0] = einheit[1] = einheit[2] = a.einheit;
    einheit[3].clear();
    if (k.melder.FehlerAnzahl != 0) return;

    // (The formula box shows the line as written once the line is evaluated.)
    auto& wunsch = k.zeilen.ZeilenWunschEinheit[n];
    wunsch[0] = wunsch[1] = wunsch[2] = k.auswertung.FormelWunschEinheit;
    const QString rText = fResultatText(k, n, 2);
    const QString xText = fResultatText(k, n, 0);
    const QString yText = fResultatText(k, n, 1);
    // Degrees from the unrounded angle: rounding the radians first would show a
    // right angle as 90.000000012 °.
    const QString wText = fWinkelNormiert(QStringLiteral("°"), w);
    ZeigeKomponenten(k.anzeigesatz.Zeile, {QStringLiteral(" r = ") + rText, QStringLiteral(" w = ") + wText,
                                           QStringLiteral(" x = ") + xText, QStringLiteral(" y = ") + yText});
}

// The chain of bracket groups; false after a message that ends the lexer at once.
bool fRechneKette(Rechenkern& k, QString rest, int n, Polar& a) {
    QString wartend;   // operator that joins the next group to the chain value
    while (!rest.isEmpty() && k.melder.FehlerAnzahl == 0) {
        const qsizetype imag = rest.indexOf(u'¡');
        if (imag < 0) {
            // A real group: the whole rest is one operand.
            const auto s = fWerteOperandAus(k, rest, n);
            if (!s) return false;
            if (!fVerknüpfe(k, a, fReellPolar(*s), wartend, 183, 184)) return false;
            rest.clear();
            break;
        }

        const qsizetype p = rest.lastIndexOf(u'(', imag);
        if (p < 0) {
            Melde(k, 165, QStringLiteral("Linke Klammer fehlt vor") + fInKlammern(rest.left(imag)) +
                              QStringLiteral(" oder Komponente r, x, y, w erwartet"));
            return false;
        }
        const qsizetype q = rest.indexOf(u')', p);
        if (q < 0) {
            Melde(k, 166, QStringLiteral("Fehlende rechte Klammer nach") + fInKlammern(rest.mid(imag)));
            return false;
        }
        const QString vektor = rest.mid(p, q - p + 1);
        if (!fVektorInnenGut(k, vektor)) return false;

        // A vector power "((x+¡y)^z/n)".
        std::optional<Exponent> exponent;
        qsizetype anfang = p;
        qsizetype ende = q;
        if (q + 1 < rest.size() && rest[q + 1] == u'^') {
            const qsizetype e = rest.indexOf(u')', q + 2);
            if (e < 0) {
                Melde(k, 169, QStringLiteral("Rechte runde Klammer der Vektorpotenz erwartet"));
                return false;
            }
            if (p < 1 || rest[p - 1] != u'(') {
                Melde(k, 170, QStringLiteral("Linke runde Klammer der Vektorpotenz erwartet"));
                return false;
            }
            exponent = fLiesExponent(k, rest.mid(q + 2, e - q - 2));
            if (!exponent) return false;
            anfang = p - 1;
            ende = e;
        }

        // A real operand in brackets before the group, joined to it by its own operator.
        QString linkerText;
        QString linkerOperator;
        if (anfang > 0) {
            if (!rest.startsWith(u'(')) {
                Melde(k, 174, QStringLiteral("Fehlende linke Klammer vor") + fInKlammern(k.melder.Symbol));
                return false;
            }
            if (p < 3) {
                Melde(k, 322, QStringLiteral("Zwischen den Klammern fehlt der Operand"));
                return false;
            }
            const qsizetype g = rest.indexOf(u')', p - 3);
            linkerText = rest.left(g + 1);
            if (g < 0 || g > p) {
                Melde(k, 175, QStringLiteral("Fehlende rechte Klammer nach") + fInKlammern(linkerText));
                return false;
            }
            if (g + 1 >= rest.size() || !fIstOperator(rest[g + 1])) {
                Melde(k, 176, QStringLiteral("Operator '+-*/' erwartet nach") + fInKlammern(linkerText));
                return false;
            }
            linkerOperator = rest[g + 1];
        }

        std::optional<Polar> links;
        if (!linkerText.isEmpty()) {
            const auto l = fWerteOperandAus(k, linkerText, n);
            if (!l) return false;
            links = fReellPolar(*l);
        }

        const auto v = fWerteOperandAus(k, vektor, n);
        if (!v) return false;
        Polar vp{fBetrag(v->re, v->im), v->einheit, fWinkel(v->re, v->im)};

        if (exponent) {
            const double potenz = fZahl(exponent->zähler) / fZahl(exponent->nenner);
            vp.r = std::pow(vp.r, potenz);
            if (!vp.einheit.isEmpty()) vp.einheit = fLinienEinheit(fPotenziere(k, vp.einheit, fZahlText(potenz)));
            vp.w = vp.w * potenz;
        }

        if (links) {
            Polar l = *links;
            if (linkerOperator == u"*" || linkerOperator == u"/") {
                // The sign of the left operand lives in its angle.
                l.r = std::fabs(l.r);
                if (!fVerknüpfe(k, l, vp, linkerOperator, 177, 178)) return false;
            } else {
                if (fSummenEinheit(l.einheit) != fSummenEinheit(vp.einheit)) {
                    Melde(k, 178, QStringLiteral("inkompatible Operanden"));
                    return false;
                }
                // The signed value with angle 0: with the angle pi, sin pi would leave
                // a trace of y, and (-2)+(2+!0) would come out as a tiny value at 90 degrees.
                const double wert = l.w != 0 ? -l.r : l.r;
                const double r = fPolarBetrag(wert, 0, linkerOperator, vp.r, vp.w);
                const double w = fPolarWinkel(wert, 0, linkerOperator, vp.r, vp.w);
                l.r = r;
                l.w = w;
            }
            vp = l;
        }

        if (!fVerknüpfe(k, a, vp, wartend, 179, 180)) return false;

        rest = rest.mid(ende + 1);
        if (rest.isEmpty()) {
            wartend.clear();
            break;
        }
        if (!fIstOperator(rest[0])) {
            Melde(k, 181, QStringLiteral("Klammer-Form, Operator '+-*/' erwartet nach") + fInKlammern(vektor));
            return false;
        }
        wartend = rest[0];
        rest = rest.mid(1);
        if (!rest.startsWith(u'(')) {
            Melde(k, 182, QStringLiteral("Linke Klammer vom Operanden fehlt nach") + fInKlammern(vektor));
            return false;
        }
    }
    return true;
}

}  // namespace

double fBetrag(double a, double b) { return std::sqrt(a * a + b * b); }

double fWinkel(double x, double y) {
    if (x == 0 && y == 0) return 0;
    // atan2 keeps its precision in every quadrant; an arcsine of y / r loses it near
    // a right angle, where a tiny x changes y / r by less than the last digit.
    const double w = std::atan2(y, x);
    return w < 0 ? w + 2 * Pi : w + 0.0;
}

double fPolarBetrag(double r1, double w1, const QString& op, double r2, double w2) {
    const double vorzeichen = op == u"-" ? -1 : 1;
    return fBetrag(r1 * std::cos(w1) + vorzeichen * r2 * std::cos(w2), r1 * std::sin(w1) + vorzeichen * r2 * std::sin(w2));
}

double fPolarWinkel(double r1, double w1, const QString& op, double r2, double w2) {
    const double vorzeichen = op == u"-" ? -1 : 1;
    return fWinkel(r1 * std::cos(w1) + vorzeichen * r2 * std::cos(w2), r1 * std::sin(w1) + vorzeichen * r2 * std::sin(w2));
}

void KleinenTeilNullen(double& re, double& im) {
    if (std::fabs(im) > 1e6 * std::fabs(re)) re = 0;
    if (std::fabs(re) > 1e6 * std::fabs(im)) im = 0;
}

void KompLexer(Rechenkern& k, const QString& text) {
    const int n = k.melder.FormelNummer;
    QString formel = fEingabeNotation(text);
    formel.replace(u'×', u'*');
    k.zeilen.KompModus = true;
    k.melder.FehlerAnzahl = 0;
    Polar a;
    if (n >= 0 && n <= LetzteZeile && fRechneKette(k, formel, n, a)) {
        // A chain value beyond the numbers ((0+!0)^-1, (1e200+!1e200)^2) is an overflow;
        // stored, it would read as an empty value on a white line.
        if (std::isfinite(a.r) && std::isfinite(a.w))
            SpeichereUndZeige(k, a, n);
        else
            MeldeFehler(k, QStringLiteral("KompLexer"), MeldungZahlenüberlauf, QStringLiteral("Zahlenüberlauf"));
    }
    k.zeilen.KompModus = false;
}

}  // namespace velkor
