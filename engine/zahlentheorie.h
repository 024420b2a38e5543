#pragma once
// Prime factors and divisor functions of whole numbers (1 to 2147483647 by the callers).
#include "engine/rechenkern.h"

namespace velkor {

// Sets anzeige.Primfaktoren ("2*2*3", or "Primzahl") and anzeige.PrimPotenzen ("(2^2)*(3^1)", "" for a prime).
void ZerlegeInPrimfaktoren(Anzeigeeinstellungen& anzeige, const QString& zahl);

// Number of divisors from a power text as in PrimPotenzen; 2 for a text without "^".
int fTeilerAnzahl(const QString& potenzen);

// Sum of divisors from a power text as in PrimPotenzen; for "" the sum of a prime n (1 for n <= 1).
double fTeilerSumme(const QString& potenzen, double n);

// Greatest common divisor of two whole-number texts, as whole-number text.
QString fGgT(const QString& a, const QString& b);

}  // namespace velkor
