// The report's whole numbers at the edges of their two forms: a magnitude below 2^63 is
// computed in machine words, a larger one in 32-bit parts. Sums, differences, products,
// quotients, remainders, comparisons, digits and greatest common divisors of values on
// both sides of 2^32, 2^63, 2^64 and 2^96 agree with 128-bit arithmetic where that holds
// them, and with the identities of division elsewhere.
#include "numberlist/genau.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velkor {
namespace {

using I128 = __int128;

// The decimal text of a 128-bit value, sign included, written digit by digit.
std::string fGzText(I128 x) {
    if (x == 0) return "0";
    const bool negativ = x < 0;
    unsigned __int128 b = negativ ? 0 - static_cast<unsigned __int128>(x) : static_cast<unsigned __int128>(x);
    std::string s;
    while (b) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(b % 10)));
        b /= 10;
    }
    return negativ ? "-" + s : s;
}

// The text of a Ganz in the same form.
std::string fGzText(const Ganz& g) { return (g.negativ() ? "-" : "") + g.Ziffern().toStdString(); }

// A Ganz made from its 32-bit parts (not by its arithmetic), with the sign.
Ganz fGzAus(I128 x) {
    const bool negativ = x < 0;
    unsigned __int128 b = negativ ? 0 - static_cast<unsigned __int128>(x) : static_cast<unsigned __int128>(x);
    std::vector<std::uint32_t> teile;
    while (b) {
        teile.push_back(static_cast<std::uint32_t>(b));
        b >>= 32;
    }
    const Ganz g = Ganz::ausTeilen(teile);
    return negativ ? -g : g;
}

I128 fGzGgT(I128 a, I128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b) {
        const I128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Magnitudes on both sides of every edge, each with both signs and zero.
std::vector<I128> fGzRandwerte() {
    const I128 eins = 1;
    const I128 beträge[] = {1,
                            2,
                            3,
                            1000000007,
                            (eins << 31),
                            (eins << 32) - 1,
                            (eins << 32),
                            (eins << 32) + 1,
                            (eins << 62) + 12345,
                            (eins << 63) - 1,
                            (eins << 63),
                            (eins << 63) + 1,
                            (eins << 64) - 1,
                            (eins << 64),
                            (eins << 64) + 7,
                            (eins << 96) + 123456789,
                            (eins << 120) - 3};
    std::vector<I128> w{0};
    for (I128 b : beträge) {
        w.push_back(b);
        w.push_back(-b);
    }
    return w;
}

// Euclid's algorithm by long division, step by step, as the reference for large numbers.
Ganz fGzEuklid(Ganz a, Ganz b) {
    a = a.Betrag();
    b = b.Betrag();
    while (!b.istNull()) {
        Ganz q, r;
        Ganz::Dividiere(a, b, q, r);
        a = b;
        b = r;
    }
    return a;
}

bool fGzPasst126(I128 x) { return x < (I128{1} << 63) + 2 && x > -((I128{1} << 63) + 2); }

TEST(Ganzzahl, RechnenAnDenGrenzenDerZweiFormen) {
    const std::vector<I128> werte = fGzRandwerte();
    const I128 grenze = I128{1} << 125;
    for (I128 a : werte) {
        const Ganz A = fGzAus(a);
        ASSERT_EQ(fGzText(A), fGzText(a));
        EXPECT_EQ(A.Vorzeichen(), a < 0 ? -1 : (a > 0 ? 1 : 0)) << fGzText(a);
        EXPECT_EQ(A.istGerade(), a % 2 == 0) << fGzText(a);
        EXPECT_EQ(fGzText(-A), fGzText(-a));
        EXPECT_EQ(fGzText(A.Betrag()), fGzText(a < 0 ? -a : a));
        for (I128 b : werte) {
            const Ganz B = fGzAus(b);
            const std::string fall = fGzText(a) + " und " + fGzText(b);
            if (a < grenze && a > -grenze && b < grenze && b > -grenze) {
                EXPECT_EQ(fGzText(A + B), fGzText(a + b)) << fall;
                EXPECT_EQ(fGzText(A - B), fGzText(a - b)) << fall;
            }
            EXPECT_EQ(Vergleiche(A, B), a < b ? -1 : (a > b ? 1 : 0)) << fall;
            EXPECT_EQ(A == B, a == b) << fall;
            if (fGzPasst126(a) && fGzPasst126(b)) {
                EXPECT_EQ(fGzText(A * B), fGzText(a * b)) << fall;
            }
            // Beyond 128 bits: the product divided by a factor gives the other back.
            if (!A.istNull() && !B.istNull()) {
                Ganz q, r;
                Ganz::Dividiere(A * B, A, q, r);
                EXPECT_EQ(fGzText(q), fGzText(b)) << fall;
                EXPECT_TRUE(r.istNull()) << fall;
            }
            if (b != 0) {
                Ganz q, r;
                Ganz::Dividiere(A, B, q, r);
                EXPECT_EQ(fGzText(q), fGzText(a / b)) << fall;
                EXPECT_EQ(fGzText(r), fGzText(a % b)) << fall;
                EXPECT_EQ(fGzText(A / B), fGzText(a / b)) << fall;
            }
            EXPECT_EQ(fGzText(fGgT(A, B)), fGzText(fGzGgT(a, b))) << fall;
        }
    }
}

TEST(Ganzzahl, GrosseZahlenUndIhreTeiler) {
    // Consecutive Fibonacci numbers are coprime and take Euclid's algorithm the most
    // steps; times a common factor, that factor is their greatest common divisor.
    Ganz f1(1), f2(1);
    for (int i = 0; i < 300; ++i) {
        const Ganz f3 = f1 + f2;
        f1 = f2;
        f2 = f3;
    }
    const Ganz faktor = Ganz::Zehnerpotenz(40) * Ganz(3) + Ganz(7);
    EXPECT_EQ(fGzText(fGgT(f1, f2)), "1");
    EXPECT_EQ(fGzText(fGgT(f1 * faktor, -(f2 * faktor))), fGzText(faktor));
    EXPECT_EQ(fGzText(fGgT(Ganz::Zweierpotenz(200), Ganz::Zehnerpotenz(70))), fGzText(Ganz::Zweierpotenz(70)));
    EXPECT_EQ(fGzText(fGgT(Ganz::Zweierpotenz(63), Ganz::Zehnerpotenz(30))), fGzText(Ganz::Zweierpotenz(30)));

    // Random numbers of up to 600 bits with common factors of every size, among them
    // powers of two and ten as the denominators of decimals have them.
    std::uint64_t zustand = 88172645463325252ull;
    auto zufall = [&zustand](int teile) {
        Ganz g(0);
        for (int i = 0; i < teile; ++i) {
            zustand ^= zustand << 13;
            zustand ^= zustand >> 7;
            zustand ^= zustand << 17;
            g = g * Ganz::Zweierpotenz(32) + Ganz(static_cast<long long>(zustand >> 33));
        }
        return g;
    };
    for (int fall = 0; fall < 300; ++fall) {
        const Ganz faktor = fall % 3 == 0 ? Ganz::Zehnerpotenz(fall % 50) : zufall(fall % 7) + Ganz(1);
        const Ganz a = zufall(1 + fall % 19) * faktor, b = zufall(1 + (fall * 7) % 13) * faktor;
        EXPECT_EQ(fGzText(fGgT(a, b)), fGzText(fGzEuklid(a, b))) << fGzText(a) << " und " << fGzText(b);
        EXPECT_EQ(fGzText(fGgT(b, -a)), fGzText(fGzEuklid(a, b))) << fGzText(a) << " und " << fGzText(b);
    }

    // Digits of powers of ten and of numbers built from groups of nine.
    for (int k : {0, 1, 9, 18, 19, 27, 63, 100}) {
        EXPECT_EQ(fGzText(Ganz::Zehnerpotenz(k)), "1" + std::string(static_cast<std::size_t>(k), '0')) << k;
        EXPECT_EQ(fGzText(Ganz::Zehnerpotenz(k) - Ganz(1)), k == 0 ? "0" : std::string(static_cast<std::size_t>(k), '9'))
            << k;
    }
    const Ganz g = (Ganz(123) * Ganz::Zehnerpotenz(18) + Ganz(4567)) * Ganz::Zehnerpotenz(9) + Ganz(89);
    EXPECT_EQ(fGzText(-g), "-123000000000000004567000000089");
    for (int k : {31, 32, 62, 63, 64, 65, 200}) {
        const Ganz p = Ganz::Zweierpotenz(k);
        EXPECT_EQ(p.Bitlänge(), k + 1) << k;
        EXPECT_EQ(p, Ganz::Zweierpotenz(k - 1) * Ganz(2)) << k;
        int e = 0;
        EXPECT_EQ(p.Mantisse(e), 0.5L) << k;
        EXPECT_EQ(e, k + 1) << k;
    }
}

}  // namespace
}  // namespace velkor
