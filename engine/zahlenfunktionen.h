#pragma once
// Numeric helpers of the built-in functions: factorial, binomial coefficient,
// gamma function, normal distribution, generalised remainder, base conversion, arcsine.
#include "engine/rechenkern.h"

namespace velkor {

// n! for whole n from 0 to 170; others report 153 and count as 1.
double fFakultät(Katalogkern& k, qint16 n);
// n over k as number text; n below 0 or below k reports 154 and gives 1.
QString fBinominalKoeffizient(Katalogkern& k, qint16 n, qint16 kk);
// x! for real x as number text.
QString fGamma(Katalogkern& k, double x);
// The standard normal distribution function of the value text.
double fphi(const QString& text);
// The remainder of a by b with the sign of a, as number text.
QString fDivisionsRest(Katalogkern& k, const QString& a, const QString& b);
// The decimal value of a digit text in the base whose highest digit is given ("F", "7", "1").
QString fBAdischZuDezimal(Katalogkern& k, const QString& text, QChar höchsteZiffer);
// Arcsine in radians.
double fArcSin(double x);

}  // namespace velkor
