#pragma once
// Value formats of the result display: rounding to the significant digits with an
// engineering exponent, digit grouping, and the rounding of the functions "rund" and "~".
#include "engine/rechenkern.h"
#include "platform/zahltext.h"

namespace velkor {

// The value rounded to the significant digits of the display (AnzahlStammziffern, 4 when below 1),
// as mantissa-and-exponent text "123.5*10^3" with an exponent that is a multiple of 3.
// stellen receives the digit count used. Magnitudes up to 1E-100 give "0*10^0". Near the
// largest double the last digit is cut where rounding up would pass it.
QString fRundWertUndPotenz(Rechenkern& k, double wert, int& stellen);

// Every "*10^" of a mantissa-and-exponent text written as "e", so that it reads as a number.
void ZehnerpotenzAlsE(QString& text);

// Groups the digits of a number text in threes by blanks: "-1234.56789" gives
// "-1 234.567 89"; an exponent part from a capital "E" on is kept, written with "e".
QString fGruppierteZahl(const QString& text);
QString fGruppierteZahl(QStringView text);

// x rounded to stellen decimal places (ties to even), or to half units of the last
// place when stellen ends in .5; the rounding of the functions "rund" and "~", in double
// precision so that a sum of money keeps its cents.
double fRund(Katalogkern& k, double x, double stellen);

// The value of a number text ("123.5", "1.2E-05", "123.5e3") times 10^zehnerpotenz,
// shifted in the decimal text so that no binary rounding of the power comes in.
double fDezimalVerschoben(const QString& zahltext, int zehnerpotenz);
// The same for a general number text in its ASCII form (fZahlZeichen).
double fDezimalVerschoben(const Zahlzeichen& zahltext, int zehnerpotenz);

}  // namespace velkor
