#pragma once
// Unit algebra: resolving unit names to base units, combining and raising unit expressions.
#include "catalogue/katalogkern.h"
#include "platform/zahltext.h"

#include <cmath>

namespace velkor {

// Resolves one unit name (with prefix) to base units, factor and offset into k.auflösung.NormEinheit.
// A name ending in "sekunden" is handed back shortened to "...sekunde".
// An unknown name is reported as information 140 and counts as dimensionless.
void FindeNormEinheit(Katalogkern& k, QString& name, QString& potenz);
// That information for a name that was not found.
void MeldeUnbekannteEinheit(Katalogkern& k, const QString& name);

// The same search without the information for an unknown name; true when the name was found
// (also for "1" and the base dimensions).
bool fSucheNormEinheit(Katalogkern& k, QString& name, const QString& potenz);

// Combines two unit expressions for "*", "/", "+" or "-"; "" for an incompatible sum.
QString fVerkettung(Katalogkern& k, const QString& links, const QString& rechts, const QString& op);

// The unit text of an exponent vector over BasisDimensionen (slots 1 to
// AnzahlBasisDimensionen, each the value of its exponent text) as fVerkettung writes a
// product or quotient: "1" when nothing is left.
QString fProduktText(const Katalogkern& k, const std::array<double, BasisDimensionenZeilen>& vektor);

// Raises a unit expression to a power given as number text.
QString fPotenziere(Katalogkern& k, const QString& ausdruck, const QString& potenz);

// Splits one factor "name^power" at its first "^" into name and power text ("1" without "^").
void TeileAmHoch(const QString& text, QString& name, QString& potenz);

// Slot of a base unit in BasisDimensionen (1 to AnzahlBasisDimensionen), 0 when none.
int fBasisPlatz(const Katalogkern& k, QStringView name);

// A base expression of the catalogues in the order the unit algebra writes its results
// (the order of BasisDimensionen: "A*s" gives "s*A", "A*m^-1" gives "m^-1*A"), so that
// equal units have equal texts. An expression with a factor that is no base dimension
// is given back unchanged.
QString fKanonischerAusdruck(Katalogkern& k, const QString& ausdruck);

// The sum of two exponents as the algebra keeps it: written as a general number text and
// read again (1 and 2 give 3; 0.1 and 0.2 give 0.3, not 0.30000000000000004).
inline double fExponentenSumme(double bisher, double summand) {
    const double summe = bisher + summand;
    // A whole number below 1E+14 is its own general number text.
    return summe == std::trunc(summe) && std::fabs(summe) < 1e14 ? summe : fZahlTextWert(summe);
}

// A text without its leading and trailing blanks (as fOhneRandBlanks), in place.
QStringView fOhneRandBlanksSicht(QStringView text);

// The leading-number reading of an exponent text (fZahl); a plain number is read in place.
double fExponentVon(QStringView text);

// Reads a unit expression factor by factor as the unit algebra reads an operand: an empty
// text is read as "1"; the text is split at every "*", each factor trimmed of blanks and
// an empty one skipped; a "^" behind the first character parts base (trimmed) and exponent
// (the leading-number reading of the rest), else the exponent is 1. nimm(basis, exponent)
// is called for each factor in order; reading stops where it returns false.
template <typename Nimm>
void LiesFaktoren(QStringView ausdruck, Nimm&& nimm) {
    const QStringView text = ausdruck.isEmpty() ? QStringView(u"1") : ausdruck;
    qsizetype anfang = 0;
    for (;;) {
        qsizetype ende = text.indexOf(u'*', anfang);
        const bool letzter = ende < 0;
        if (letzter) ende = text.size();
        const QStringView faktor = fOhneRandBlanksSicht(text.sliced(anfang, ende - anfang));
        if (!faktor.isEmpty()) {
            QStringView basis = faktor;
            double exponent = 1;
            const qsizetype dach = faktor.indexOf(u'^', 1);
            if (dach > 0) {
                basis = fOhneRandBlanksSicht(faktor.first(dach));
                exponent = fExponentVon(faktor.sliced(dach + 1));
            }
            if (!nimm(basis, exponent)) return;
        }
        if (letzter) return;
        anfang = ende + 1;
    }
}

// Drops every exponent that is exactly "^1" from the factors of a unit text
// ("m^12*s^1" gives "m^12*s"), so that equal units have equal texts.
QString fOhneEinserExponenten(const QString& ausdruck);

}  // namespace velkor
