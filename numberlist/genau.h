#pragma once
// Exact numbers of the number-list report: whole numbers of any size and fractions of
// them. The values of a list are the decimals typed, and every sum, product, mean,
// difference, determinant or solution of them is a fraction of two whole numbers; the
// report computes those exactly, so that a figure is rounded once, from its true value,
// and is marked as exact only when it is.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace velkor {

// A whole number of any size. Most numbers of a report are small: a value whose magnitude
// stays below 2^63 is held as a machine word and computed with 64- and 128-bit arithmetic,
// a larger one as its 32-bit parts.
class Ganz {
public:
    Ganz() = default;
    Ganz(long long wert);   // NOLINT: a small whole number is a Ganz

    static Ganz Zehnerpotenz(int exponent);   // 10^exponent, exponent >= 0
    static Ganz Zweierpotenz(int exponent);   // 2^exponent, exponent >= 0
    // The magnitude of its parts (least significant first).
    static Ganz ausTeilen(std::vector<std::uint32_t> teile);

    bool istNull() const { return teile_.empty() && klein_ == 0; }
    bool istEins() const { return teile_.empty() && klein_ == 1; }
    bool negativ() const { return teile_.empty() ? klein_ < 0 : negativ_; }
    int Vorzeichen() const { return istNull() ? 0 : (negativ() ? -1 : 1); }
    Ganz Betrag() const;
    Ganz operator-() const;
    bool istGerade() const { return teile_.empty() ? (klein_ & 1) == 0 : (teile_[0] & 1u) == 0; }
    // Number of bits of the magnitude (0 for 0).
    int Bitlänge() const;
    // Decimal digits of the magnitude, without sign ("0" for 0).
    QString Ziffern() const;
    // Approximate value as m * 2^e with 0.5 <= |m| < 1 (m = 0 for 0).
    long double Mantisse(int& e) const;

    friend Ganz operator+(const Ganz& a, const Ganz& b);
    friend Ganz operator-(const Ganz& a, const Ganz& b);
    friend Ganz operator*(const Ganz& a, const Ganz& b);
    // Quotient rounded towards zero and remainder with the sign of a; b must not be 0.
    static void Dividiere(const Ganz& a, const Ganz& b, Ganz& quotient, Ganz& rest);
    friend Ganz operator/(const Ganz& a, const Ganz& b);
    friend int Vergleiche(const Ganz& a, const Ganz& b);
    friend bool operator==(const Ganz& a, const Ganz& b) {
        if (a.teile_.empty() && b.teile_.empty()) return a.klein_ == b.klein_;
        return Vergleiche(a, b) == 0;
    }
    friend bool operator<(const Ganz& a, const Ganz& b) { return Vergleiche(a, b) < 0; }
    friend Ganz fGgT(Ganz a, Ganz b);

private:
    using Teile = std::vector<std::uint32_t>;
    // A view of the magnitude's parts; a small value lends them from the buffer.
    struct Ansicht {
        const std::uint32_t* p = nullptr;
        std::size_t n = 0;
        std::uint32_t puffer[2] = {0, 0};
        std::uint32_t operator[](std::size_t i) const { return p[i]; }
        std::uint32_t back() const { return p[n - 1]; }
    };
    // The parts of the magnitude, written into a (whose buffer must outlive the use).
    void Teilansicht(Ansicht& a) const;
    // The number of that magnitude and sign: small where it fits.
    static Ganz ausBetrag(Teile teile, bool negativ);
    // The magnitude's bits from bit ab on (as many as a machine word holds).
    std::uint64_t Bits(int ab) const;
    static Ganz aus128(__int128 wert);
    static Ganz Summe(const Ganz& a, const Ganz& b, bool bNegiert);
    static int VergleicheBetrag(const Ansicht& a, const Ansicht& b);
    static Teile Addiere(const Ansicht& a, const Ansicht& b);
    static Teile Subtrahiere(const Ansicht& a, const Ansicht& b);   // |a| >= |b|

    // The value while teile_ is empty: |klein_| < 2^63. Otherwise the magnitude (at least
    // 2^63) in teile_, least significant part first, without leading zeros, and its sign.
    std::int64_t klein_ = 0;
    bool negativ_ = false;
    Teile teile_;
};

Ganz fGgT(Ganz a, Ganz b);

// A fraction of two whole numbers in lowest terms, the denominator positive.
class Bruch {
public:
    Bruch() : nenner_(1) {}
    Bruch(long long wert) : zähler_(wert), nenner_(1) {}   // NOLINT
    Bruch(Ganz zähler, Ganz nenner = Ganz(1));

    // The exact value of a decimal text ([sign] digits [point digits] [e/E sign digits]);
    // nothing for any other text.
    static std::optional<Bruch> ausDezimaltext(const QString& text);
    // The exact value of a double.
    static Bruch ausDouble(double wert);

    const Ganz& Zähler() const { return zähler_; }
    const Ganz& Nenner() const { return nenner_; }
    bool istNull() const { return zähler_.istNull(); }
    bool istGanz() const { return nenner_.istEins(); }
    int Vorzeichen() const { return zähler_.Vorzeichen(); }
    Bruch Betrag() const { return Bruch(zähler_.Betrag(), nenner_, true); }
    Bruch operator-() const { return Bruch(-zähler_, nenner_, true); }
    // The nearest long double as m * 2^e (m in [0.5, 1)); the whole value where the range allows.
    long double Mantisse(int& e) const;
    long double Näherung() const;
    // floor(log10 |x|) for x != 0.
    int Zehnerexponent() const;
    // Whether the value is a decimal with finitely many digits (the denominator holds
    // only the primes 2 and 5).
    bool istEndlicherDezimal() const;

    friend Bruch operator+(const Bruch& a, const Bruch& b);
    friend Bruch operator-(const Bruch& a, const Bruch& b);
    friend Bruch operator*(const Bruch& a, const Bruch& b);
    friend Bruch operator/(const Bruch& a, const Bruch& b);   // b must not be 0
    friend int Vergleiche(const Bruch& a, const Bruch& b);
    friend bool operator==(const Bruch& a, const Bruch& b) { return a.zähler_ == b.zähler_ && a.nenner_ == b.nenner_; }
    friend bool operator!=(const Bruch& a, const Bruch& b) { return !(a == b); }
    friend bool operator<(const Bruch& a, const Bruch& b) { return Vergleiche(a, b) < 0; }
    friend bool operator>(const Bruch& a, const Bruch& b) { return Vergleiche(a, b) > 0; }
    friend bool operator<=(const Bruch& a, const Bruch& b) { return Vergleiche(a, b) <= 0; }
    friend bool operator>=(const Bruch& a, const Bruch& b) { return Vergleiche(a, b) >= 0; }

private:
    Bruch(Ganz zähler, Ganz nenner, bool) : zähler_(std::move(zähler)), nenner_(std::move(nenner)) {}
    Ganz zähler_;
    Ganz nenner_;
};

Bruch fPotenz(const Bruch& basis, int exponent);   // exponent >= 0
Bruch fZehnerpotenz(int exponent);                 // 10^exponent, any sign

// A decimal rounded from a fraction: the value is ziffern * 10^exponent (ziffern a whole
// number, sign included) and genau says whether that is the fraction itself.
struct Dezimal {
    Ganz ziffern;
    int exponent = 0;
    bool genau = true;
};
// The fraction rounded half to even to that many decimals (negative: to tens, hundreds ...).
Dezimal fRundeAufStellen(const Bruch& x, int nachkomma);
// The fraction rounded half to even to that many significant digits (x != 0 for any rounding).
Dezimal fRundeSignifikant(const Bruch& x, int stellen);
Bruch fWert(const Dezimal& d);

// The general number text of a decimal: its digits without trailing zeros, a point where
// it falls among them, the exponent form ("1E-05", "1.5E+15") below 0.0001 and from 10^15 on.
// Of any magnitude: the exponent has as many digits as it needs, two at least.
QString fAllgemeinerText(const Dezimal& d);
// The plain text of an exact value: rounded to 15 significant digits, as the general
// number text writes a double; genau says whether it is the value itself.
struct Klartext {
    QString text;
    bool genau = true;
};
Klartext fKlartext(const Bruch& x);

}  // namespace velkor
