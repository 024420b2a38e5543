// Whole numbers of any size and exact fractions for the number-list report.
#include "numberlist/genau.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

namespace velkor {

using Teile = std::vector<std::uint32_t>;

namespace {

// Drops zero parts from the top, so an empty vector is zero and the part count of any other value
// is its true length; the size-first comparison in VergleicheBetrag and the top-part bit count in
// Bitlänge depend on this.
void fOhneFührendeNullteile(Teile& t) {
    while (!t.empty() && t.back() == 0) t.pop_back();
}

// Magnitude times a small factor plus a small summand, in place.
void fMalPlus(Teile& t, std::uint32_t faktor, std::uint32_t summand) {
    // The summand is fed in as the first carry, so it lands in the lowest part. On an empty
    // magnitude, a nonzero summand becomes the only part. Example: part 0xFFFFFFFF times 10 plus 5
    // leaves 4294967291 with carry 9.
    std::uint64_t übertrag = summand;
    for (std::uint32_t& teil : t) {
        // The sum is at most (2^32-1)^2 + 2^32-1, so it always fits in 64 bits.
        const std::uint64_t p = static_cast<std::uint64_t>(teil) * faktor + übertrag;
        teil = static_cast<std::uint32_t>(p);
        übertrag = p >> 32;
    }
    // The last carry is below 2^32 and becomes one new top part.
    if (übertrag) t.push_back(static_cast<std::uint32_t>(übertrag));
}

// Magnitude divided by a small divisor in place; the remainder is returned.
std::uint32_t fDurchKlein(Teile& t, std::uint32_t teiler) {
    std::uint64_t rest = 0;
    // Runs from the top part down. Because rest < teiler, (rest << 32) | t[i] divided by teiler
    // fits in 32 bits. The divisor must not be zero.
    for (std::size_t i = t.size(); i-- > 0;) {
        const std::uint64_t z = (rest << 32) | t[i];
        t[i] = static_cast<std::uint32_t>(z / teiler);
        rest = z % teiler;
    }
    // The top part can become zero after division, so it is removed.
    fOhneFührendeNullteile(t);
    return static_cast<std::uint32_t>(rest);
}

}  // namespace

namespace {

// Magnitudes below 2^63 are kept in klein_ with teile_ empty. Any larger magnitude lives in teile_
// (lowest part first) with its sign in negativ_.
constexpr std::uint64_t KleinGrenze = std::uint64_t{1} << 63;   // small magnitudes stay below

// Negating in unsigned arithmetic also gives the right magnitude 2^63 for the most negative value,
// where negating the signed value would overflow.
std::uint64_t fBetrag64(std::int64_t x) { return x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x); }

}  // namespace

// The most negative long long has magnitude 2^63, which is not below KleinGrenze, so it goes to
// the part form as {0, 0x80000000}. Because of this, klein_ is never -2^63, and negating klein_
// elsewhere cannot overflow.
Ganz::Ganz(long long wert) {
    if (wert != std::numeric_limits<long long>::min()) {
        klein_ = wert;
        return;
    }
    negativ_ = true;
    teile_ = {0u, 0x80000000u};
}

// Gives both forms one view as parts. For a small value, the parts are written into the view's own
// buffer, so the view must not outlive the Ansicht. The count 2, 1 or 0 is trimmed like a stored
// magnitude, with zero giving n = 0.
void Ganz::Teilansicht(Ansicht& a) const {
    if (!teile_.empty()) {
        a.p = teile_.data();
        a.n = teile_.size();
        return;
    }
    const std::uint64_t b = fBetrag64(klein_);
    a.puffer[0] = static_cast<std::uint32_t>(b);
    a.puffer[1] = static_cast<std::uint32_t>(b >> 32);
    a.p = a.puffer;
    a.n = a.puffer[1] ? 2 : (a.puffer[0] ? 1 : 0);
}

// Turns a magnitude into the one canonical form. It trims, and a magnitude below 2^63 moves into
// klein_. The fast paths that test teile_.empty() and the comparisons rely on equal values having
// equal forms. A zero magnitude gives a small zero whatever negativ says.
Ganz Ganz::ausBetrag(Teile teile, bool negativ) {
    fOhneFührendeNullteile(teile);
    Ganz g;
    if (teile.size() <= 2) {
        // Joins up to two parts, lowest first, into one 64-bit magnitude.
        const std::uint64_t b = teile.empty() ? 0 : (teile.size() == 1 ? teile[0] : (static_cast<std::uint64_t>(teile[1]) << 32) | teile[0]);
        if (b < KleinGrenze) {
            const auto w = static_cast<std::int64_t>(b);
            g.klein_ = negativ ? -w : w;
            return g;
        }
    }
    g.teile_ = std::move(teile);
    g.negativ_ = negativ;
    return g;
}

Ganz Ganz::aus128(__int128 wert) {
    // The open range (-2^63, 2^63) matches the small form, so -2^63 goes the long way, as in the
    // constructor. A sum of two small values, or a product of two small values (below 2^126 in
    // magnitude), always fits the __int128 argument.
    if (wert > -static_cast<__int128>(KleinGrenze) && wert < static_cast<__int128>(KleinGrenze)) {
        Ganz g;
        g.klein_ = static_cast<std::int64_t>(wert);
        return g;
    }
    const bool negativ = wert < 0;
    unsigned __int128 b = negativ ? 0 - static_cast<unsigned __int128>(wert) : static_cast<unsigned __int128>(wert);
    Teile t;
    while (b) {
        t.push_back(static_cast<std::uint32_t>(b));
        b >>= 32;
    }
    return ausBetrag(std::move(t), negativ);
}

// 10^18 is below 2^63, so exponents up to 18 are computed in a long long; a negative exponent
// gives 1. Larger exponents multiply by 10^9 per nine digits, then by the rest. Example 20: two
// steps of 10^9 leave exponent 2, so rest = 100.
Ganz Ganz::Zehnerpotenz(int exponent) {
    if (exponent <= 18) {
        long long p = 1;
        for (int i = 0; i < exponent; ++i) p *= 10;
        return Ganz(p);
    }
    Teile t{1};
    for (; exponent >= 9; exponent -= 9) fMalPlus(t, 1000000000u, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 10;
    if (rest > 1) fMalPlus(t, rest, 0);
    return ausBetrag(std::move(t), false);
}

// Negating klein_ is fine here because the small form never holds -2^63.
Ganz Ganz::Betrag() const {
    if (teile_.empty()) return Ganz(klein_ < 0 ? -klein_ : klein_);
    Ganz g = *this;
    g.negativ_ = false;
    return g;
}

Ganz Ganz::operator-() const {
    if (teile_.empty()) return Ganz(-klein_);
    Ganz g = *this;
    g.negativ_ = !g.negativ_;
    return g;
}

// Number of the highest set bit plus one; zero gives 0. In the part form the top part is nonzero,
// so __builtin_clz gets a valid argument. Example: {0, 0x80000000} gives 32 + 32 = 64.
int Ganz::Bitlänge() const {
    if (teile_.empty()) {
        const std::uint64_t b = fBetrag64(klein_);
        return b == 0 ? 0 : 64 - __builtin_clzll(b);
    }
    return static_cast<int>(32 * (teile_.size() - 1)) + (32 - __builtin_clz(teile_.back()));
}

// Gives the digits of the magnitude only, without a sign. The largest 64-bit magnitude has 20
// digits, which fit the 24-byte buffer.
QString Ganz::Ziffern() const {
    if (teile_.empty()) {
        char puffer[24];
        const auto ende = std::to_chars(puffer, puffer + sizeof puffer, fBetrag64(klein_)).ptr;
        return QString::fromLatin1(puffer, static_cast<qsizetype>(ende - puffer));
    }
    // Groups of nine digits from the lowest, each the remainder of one division.
    Teile t = teile_;
    std::vector<std::uint32_t> gruppen;
    while (!t.empty()) gruppen.push_back(fDurchKlein(t, 1000000000u));
    // Only the top group is written without leading zeros. Every lower group is padded to nine
    // digits: 10^9 + 5 gives groups {5, 1}, so "1" then "000000005".
    std::string z = std::to_string(gruppen.back());
    for (std::size_t i = gruppen.size() - 1; i-- > 0;) {
        char puffer[16];
        std::snprintf(puffer, sizeof puffer, "%09u", static_cast<unsigned>(gruppen[i]));
        z += puffer;
    }
    return QString::fromLatin1(z.data(), static_cast<qsizetype>(z.size()));
}

// Returns m with 0.5 <= |m| < 1 and the value equal to m * 2^e, as frexp does. Zero gives 0 with e
// = 0.
long double Ganz::Mantisse(int& e) const {
    e = 0;
    if (teile_.empty()) {
        if (klein_ == 0) return 0;
        // At most 63 bits: exact in the long double.
        const long double m = std::frexp(static_cast<long double>(fBetrag64(klein_)), &e);
        return klein_ < 0 ? -m : m;
    }
    // The top three parts (96 bits), rounded once to the 64 bits of the long double.
    const std::size_t n = teile_.size();
    const std::size_t genommen = std::min<std::size_t>(n, 3);
    long double m = 0;
    for (std::size_t i = n; i-- > n - genommen;) m = m * 4294967296.0L + teile_[i];
    int f = 0;
    m = std::frexp(m, &f);
    // Each part left out below the three taken adds 32 to the exponent. Example: with five parts,
    // parts 4, 3 and 2 are taken and e = f + 64.
    e = f + static_cast<int>(32 * (n - genommen));
    return negativ_ ? -m : m;
}

// The parts are a magnitude, lowest first; the result is never negative.
Ganz Ganz::ausTeilen(std::vector<std::uint32_t> teile) { return ausBetrag(std::move(teile), false); }

// 2^62 still fits the small form. Above that, the top part holds bit exponent % 32. Example 70:
// three parts, the top one 1 << 6.
Ganz Ganz::Zweierpotenz(int exponent) {
    if (exponent <= 62) return Ganz(static_cast<long long>(std::int64_t{1} << exponent));
    Teile t(static_cast<std::size_t>(exponent / 32) + 1, 0);
    t.back() = 1u << (exponent % 32);
    return ausBetrag(std::move(t), false);
}

// Needs trimmed views: only then does a view with more parts always hold the larger magnitude.
int Ganz::VergleicheBetrag(const Ansicht& a, const Ansicht& b) {
    if (a.n != b.n) return a.n < b.n ? -1 : 1;
    for (std::size_t i = a.n; i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// One extra part takes the final carry, which may be zero; ausBetrag trims it. Each column sum
// stays below 2^33.
Ganz::Teile Ganz::Addiere(const Ansicht& a, const Ansicht& b) {
    const Ansicht& lang = a.n >= b.n ? a : b;
    const Ansicht& kurz = a.n >= b.n ? b : a;
    Teile s(lang.n + 1, 0);
    std::uint64_t übertrag = 0;
    for (std::size_t i = 0; i < lang.n; ++i) {
        const std::uint64_t z = static_cast<std::uint64_t>(lang[i]) + (i < kurz.n ? kurz[i] : 0) + übertrag;
        s[i] = static_cast<std::uint32_t>(z);
        übertrag = z >> 32;
    }
    s[lang.n] = static_cast<std::uint32_t>(übertrag);
    return s;
}

// Requires |a| >= |b|, so the last borrow is zero. Zero top parts left by the subtraction are
// trimmed by ausBetrag.
Ganz::Teile Ganz::Subtrahiere(const Ansicht& a, const Ansicht& b) {
    Teile d(a.n, 0);
    std::int64_t borgen = 0;
    for (std::size_t i = 0; i < a.n; ++i) {
        std::int64_t z = static_cast<std::int64_t>(a[i]) - (i < b.n ? b[i] : 0) - borgen;
        borgen = z < 0 ? 1 : 0;
        if (z < 0) z += (std::int64_t{1} << 32);
        d[i] = static_cast<std::uint32_t>(z);
    }
    return d;
}

// Adds a and b, or a and -b when bNegiert is set, without building -b. With equal signs the
// magnitudes are added. Otherwise the smaller magnitude is taken from the larger and the larger
// one's sign is kept. Example: 5 + (-(2^70)) gives -(2^70 - 5). Equal magnitudes of opposite sign
// give all-zero parts, which ausBetrag turns into zero.
Ganz Ganz::Summe(const Ganz& a, const Ganz& b, bool bNegiert) {
    if (a.teile_.empty() && b.teile_.empty())
        return aus128(static_cast<__int128>(a.klein_) + (bNegiert ? -static_cast<__int128>(b.klein_) : b.klein_));
    Ansicht ta, tb;
    a.Teilansicht(ta);
    b.Teilansicht(tb);
    // nb is b's sign after the optional flip.
    const bool na = a.negativ(), nb = b.negativ() != bNegiert;
    if (na == nb) return ausBetrag(Addiere(ta, tb), na);
    if (VergleicheBetrag(ta, tb) >= 0) return ausBetrag(Subtrahiere(ta, tb), na);
    return ausBetrag(Subtrahiere(tb, ta), nb);
}

Ganz operator+(const Ganz& a, const Ganz& b) { return Ganz::Summe(a, b, false); }

Ganz operator-(const Ganz& a, const Ganz& b) { return Ganz::Summe(a, b, true); }

// Schoolbook multiplication. The product of an n-part and an m-part magnitude fits in n + m parts.
// Each column value ai * tb[j] + p + carry is at most 2^64 - 1.
Ganz operator*(const Ganz& a, const Ganz& b) {
    if (a.teile_.empty() && b.teile_.empty()) return Ganz::aus128(static_cast<__int128>(a.klein_) * b.klein_);
    // A zero factor has no parts, so this returns early before building an empty product.
    if (a.istNull() || b.istNull()) return Ganz();
    Ganz::Ansicht ta, tb;
    a.Teilansicht(ta);
    b.Teilansicht(tb);
    Teile p(ta.n + tb.n, 0);
    for (std::size_t i = 0; i < ta.n; ++i) {
        std::uint64_t übertrag = 0;
        const std::uint64_t ai = ta[i];
        for (std::size_t j = 0; j < tb.n; ++j) {
            const std::uint64_t z = ai * tb[j] + p[i + j] + übertrag;
            p[i + j] = static_cast<std::uint32_t>(z);
            übertrag = z >> 32;
        }
        // The remaining carry runs into higher parts; it cannot pass the end because the full
        // product fits in p.
        std::size_t k = i + tb.n;
        while (übertrag) {
            const std::uint64_t z = static_cast<std::uint64_t>(p[k]) + übertrag;
            p[k++] = static_cast<std::uint32_t>(z);
            übertrag = z >> 32;
        }
    }
    return Ganz::ausBetrag(std::move(p), a.negativ() != b.negativ());
}

// Truncating division: the quotient rounds towards zero and the remainder has a's sign in both
// paths. Example: -7 / 2 gives quotient -3 and remainder -1. When |a| < |b|, the quotient is 0 and
// the remainder is a itself.
void Ganz::Dividiere(const Ganz& a, const Ganz& b, Ganz& quotient, Ganz& rest) {
    if (a.teile_.empty() && b.teile_.empty()) {
        // Both below 2^63 in magnitude: the machine's division, which rounds towards zero.
        const std::int64_t q = a.klein_ / b.klein_, r = a.klein_ % b.klein_;
        quotient = Ganz(q);
        rest = Ganz(r);
        return;
    }
    Ansicht ta, tb;
    a.Teilansicht(ta);
    b.Teilansicht(tb);
    if (VergleicheBetrag(ta, tb) < 0) {
        rest = a;
        quotient = Ganz();
        return;
    }
    const bool qNegativ = a.negativ() != b.negativ(), rNegativ = a.negativ();
    Teile q, r;
    // A one-part divisor is handled by the short division helper, whose remainder is a single
    // part.
    if (tb.n == 1) {
        q.assign(ta.p, ta.p + ta.n);
        const std::uint32_t rk = fDurchKlein(q, tb[0]);
        if (rk) r.push_back(rk);
    } else {
        // Long division of whole parts (Knuth's algorithm D): the divisor shifted so that its
        // top bit is set, each quotient part estimated from the top two parts and corrected.
        const std::size_t n = tb.n, m = ta.n - n;
        // s is chosen so that the top bit of the shifted divisor is set; this keeps each quotient
        // estimate at most two too large. Both operands are shifted by s, and u gets one extra top
        // part for the bits shifted out. Each s ? ... : 0 keeps the code from shifting a 32-bit
        // value by 32.
        const int s = __builtin_clz(tb.back());
        Teile v(n), u(ta.n + 1);
        for (std::size_t i = n - 1; i > 0; --i)
            v[i] = (tb[i] << s) | (s ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(tb[i - 1]) >> (32 - s)) : 0);
        v[0] = tb[0] << s;
        u[ta.n] = s ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(ta.back()) >> (32 - s)) : 0;
        for (std::size_t i = ta.n - 1; i > 0; --i)
            u[i] = (ta[i] << s) | (s ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(ta[i - 1]) >> (32 - s)) : 0);
        u[0] = ta[0] << s;
        q.assign(m + 1, 0);
        const std::uint64_t basis = std::uint64_t{1} << 32;
        for (std::size_t j = m + 1; j-- > 0;) {
            // The current remainder's top two parts, divided by the divisor's top part, give the
            // estimate.
            const std::uint64_t oben = (static_cast<std::uint64_t>(u[j + n]) << 32) | u[j + n - 1];
            std::uint64_t qd = oben / v[n - 1];
            std::uint64_t rd = oben % v[n - 1];
            // The estimate is lowered while it exceeds one part or the next divisor part shows it
            // too large. Once rd reaches 2^32 the test can no longer hold, so the loop stops.
            while (qd >= basis || qd * v[n - 2] > ((rd << 32) | u[j + n - 2])) {
                --qd;
                rd += v[n - 1];
                if (rd >= basis) break;
            }
            // u[j..j+n] -= qd * v
            std::int64_t borgen = 0;
            std::uint64_t übertrag = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t p = qd * v[i] + übertrag;
                übertrag = p >> 32;
                const std::int64_t t = static_cast<std::int64_t>(u[i + j]) - borgen - static_cast<std::int64_t>(p & 0xffffffffu);
                u[i + j] = static_cast<std::uint32_t>(t);
                borgen = t < 0 ? 1 : 0;
            }
            const std::int64_t t = static_cast<std::int64_t>(u[j + n]) - borgen - static_cast<std::int64_t>(übertrag);
            u[j + n] = static_cast<std::uint32_t>(t);
            // A negative top means qd was still one too large. The divisor is added back, and the
            // carry out of the top is dropped to cancel the earlier borrow.
            if (t < 0) {
                // One too many: add the divisor back.
                --qd;
                std::uint64_t c = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    const std::uint64_t z = static_cast<std::uint64_t>(u[i + j]) + v[i] + c;
                    u[i + j] = static_cast<std::uint32_t>(z);
                    c = z >> 32;
                }
                u[j + n] = static_cast<std::uint32_t>(static_cast<std::uint64_t>(u[j + n]) + c);
            }
            q[j] = static_cast<std::uint32_t>(qd);
        }
        // The remainder is the low n parts of u, shifted back right by s.
        r.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i)
            r[i] = (u[i] >> s) | (s ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(u[i + 1]) << (32 - s)) : 0);
    }
    quotient = ausBetrag(std::move(q), qNegativ);
    rest = ausBetrag(std::move(r), rNegativ);
}

Ganz operator/(const Ganz& a, const Ganz& b) {
    // Both small: plain machine division, as in Dividiere.
    if (a.teile_.empty() && b.teile_.empty()) return Ganz(a.klein_ / b.klein_);
    Ganz q, r;
    Ganz::Dividiere(a, b, q, r);
    return q;
}

// Returns -1, 0 or 1. Signs decide first; for two negatives, the magnitude order is reversed.
int Vergleiche(const Ganz& a, const Ganz& b) {
    if (a.teile_.empty() && b.teile_.empty()) return a.klein_ < b.klein_ ? -1 : (a.klein_ > b.klein_ ? 1 : 0);
    const bool na = a.negativ(), nb = b.negativ();
    if (na != nb) return na ? -1 : 1;
    Ganz::Ansicht ta, tb;
    a.Teilansicht(ta);
    b.Teilansicht(tb);
    const int c = Ganz::VergleicheBetrag(ta, tb);
    return na ? -c : c;
}

// Returns the low 64 bits of the magnitude shifted right by ab. Three parts give 96 bits, so after
// a shift of at most 31 at least 65 remain. Example ab = 40: parts 1 to 3, shifted by 8.
std::uint64_t Ganz::Bits(int ab) const {
    if (teile_.empty()) return ab >= 64 ? 0 : fBetrag64(klein_) >> ab;
    // The parts from bit ab on, three of them at most (96 bits), shifted into place.
    const std::size_t i = static_cast<std::size_t>(ab / 32);
    unsigned __int128 w = 0;
    for (std::size_t k = std::min(teile_.size(), i + 3); k-- > i;) w = (w << 32) | teile_[k];
    return static_cast<std::uint64_t>(w >> (ab % 32));
}

// Greatest common divisor of the magnitudes, never negative. A zero argument gives the other's
// magnitude.
Ganz fGgT(Ganz a, Ganz b) {
    a = a.Betrag();
    b = b.Betrag();
    // The swap gives a >= b, which both the Euclid steps and the Lehmer step below expect.
    if (a < b) std::swap(a, b);
    while (!b.istNull()) {
        if (a.teile_.empty() && b.teile_.empty()) {
            // Euclid's algorithm in machine words once both are small.
            auto x = static_cast<std::uint64_t>(a.klein_), y = static_cast<std::uint64_t>(b.klein_);
            while (y) {
                const std::uint64_t r = x % y;
                x = y;
                y = r;
            }
            return Ganz(static_cast<long long>(x));
        }
        // Lehmer's algorithm: Euclid's steps run on the top 62 bits of a >= b in machine
        // words as long as they are sure to be those of the whole numbers, then applied
        // to these at once; where not even one is sure, one step of long division.
        const int ab = std::max(a.Bitlänge() - 62, 0);
        std::int64_t x = static_cast<std::int64_t>(a.Bits(ab)), y = static_cast<std::int64_t>(b.Bits(ab));
        std::int64_t A = 1, B = 0, C = 0, D = 1;
        // A, B, C and D track the Euclid steps as cofactors. A step is kept only while the
        // quotients from both ends of the possible range agree, so it is the step the full numbers
        // would take.
        while (y + C != 0 && y + D != 0) {
            const std::int64_t q = (x + A) / (y + C);
            if (q != (x + B) / (y + D)) break;
            std::int64_t t = A - q * C;
            A = C;
            C = t;
            t = B - q * D;
            B = D;
            D = t;
            t = x - q * y;
            x = y;
            y = t;
        }
        // B becomes nonzero after the first accepted step, so B == 0 means no step was sure. One
        // long division then makes progress.
        if (B == 0) {
            Ganz q, r;
            Ganz::Dividiere(a, b, q, r);
            a = std::move(b);
            b = std::move(r);
        } else {
            // Applies all accepted steps at once. The cofactors alternate in sign, so both results
            // are again nonnegative.
            Ganz u = Ganz(A) * a + Ganz(B) * b;
            Ganz v = Ganz(C) * a + Ganz(D) * b;
            a = std::move(u);
            b = std::move(v);
        }
    }
    return a;
}

// --- fractions ---

Bruch::Bruch(Ganz zähler, Ganz nenner) {
    // The denominator is made positive, and the sign moves to the numerator.
    if (nenner.negativ()) {
        zähler = -zähler;
        nenner = -nenner;
    }
    // Zero always becomes 0/1, so every zero has one form.
    if (zähler.istNull()) {
        zähler_ = Ganz();
        nenner_ = Ganz(1);
        return;
    }
    const Ganz g = fGgT(zähler, nenner);
    if (g.istEins()) {
        zähler_ = std::move(zähler);
        nenner_ = std::move(nenner);
    } else {
        zähler_ = zähler / g;
        nenner_ = nenner / g;
    }
}

// Accepts an optional sign, digits, an optional point with more digits, and an optional exponent
// with its own sign. The trimmed text must be used up entirely. "5." and ".5" are accepted, while
// "." and "1e" are not. Example "1.25e1": digits 125, two after the point, exponent 1, so 125 *
// 10^-1 = 25/2.
std::optional<Bruch> Bruch::ausDezimaltext(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    const int n = static_cast<int>(t.size());
    bool negativ = false;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) negativ = t[i++] == QLatin1Char('-');
    Teile ziffern;
    int nachkomma = 0, anzahl = 0;
    auto ziffer = [&](QChar c) {
        fMalPlus(ziffern, 10, static_cast<std::uint32_t>(c.unicode() - u'0'));
        fOhneFührendeNullteile(ziffern);
        ++anzahl;
    };
    while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) ziffer(t[i++]);
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
            ziffer(t[i++]);
            ++nachkomma;
        }
    }
    if (anzahl == 0) return std::nullopt;
    long long exponent = 0;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ++i;
        bool eneg = false;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) eneg = t[i++] == QLatin1Char('-');
        int eziffern = 0;
        while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
            // Once the exponent reaches 100000, further digits are counted but not added, so it
            // cannot overflow. The range test on e below rejects such inputs.
            if (exponent < 100000) exponent = exponent * 10 + (t[i].unicode() - u'0');
            ++i;
            ++eziffern;
        }
        if (eziffern == 0) return std::nullopt;
        if (eneg) exponent = -exponent;
    }
    if (i != n) return std::nullopt;
    Ganz ganz = Ganz::ausTeilen(std::move(ziffern));
    if (negativ) ganz = -ganz;
    const long long e = exponent - nachkomma;
    if (e > 100000 || e < -100000) return std::nullopt;
    return Bruch(ganz) * fZehnerpotenz(static_cast<int>(e));
}

// Exact conversion. Zero, infinities and NaN all give Bruch().
Bruch Bruch::ausDouble(double wert) {
    if (wert == 0 || !std::isfinite(wert)) return Bruch();
    int e = 0;
    // frexp gives 0.5 <= |m| < 1, so m * 2^53 is a whole number below 2^53 and fits the long long.
    // Example 0.75: 3 * 2^51 over 2^53, which reduces to 3/4.
    const double m = std::frexp(wert, &e);
    // m * 2^53 is a whole number.
    const long long ganz = static_cast<long long>(std::ldexp(m, 53));
    e -= 53;
    const Ganz potenz = Ganz::Zweierpotenz(std::abs(e));
    return e >= 0 ? Bruch(Ganz(ganz) * potenz) : Bruch(Ganz(ganz), potenz);
}

long double Bruch::Mantisse(int& e) const {
    e = 0;
    if (istNull()) return 0;
    // |numerator| * 2^s / denominator to some 96 bits, rounded once more to the long double.
    const int s = 96 - (zähler_.Bitlänge() - nenner_.Bitlänge());
    Ganz z = zähler_.Betrag(), n = nenner_;
    if (s >= 0) z = z * Ganz::Zweierpotenz(s);
    else n = n * Ganz::Zweierpotenz(-s);
    int eq = 0;
    const long double m = (z / n).Mantisse(eq);
    e = eq - s;
    return zähler_.negativ() ? -m : m;
}

long double Bruch::Näherung() const {
    int e = 0;
    const long double m = Mantisse(e);
    return std::ldexp(m, e);
}

// The fraction must not be zero, because the estimate takes the logarithm of its mantissas.
int Bruch::Zehnerexponent() const {
    // An estimate from the leading bits of numerator and denominator, then corrected
    // exactly: 10^c <= |x| < 10^(c+1).
    int ez = 0, en = 0;
    const long double mz = std::fabs(zähler_.Mantisse(ez)), mn = nenner_.Mantisse(en);
    // log10(|x|) estimated as log10(mz/mn) + (ez - en) * log10(2). Near a power of ten it can be
    // off by one, which the loops below correct.
    int c = static_cast<int>(std::floor(std::log10(mz / mn) + (ez - en) * 0.30102999566398119521L));
    const Ganz z = zähler_.Betrag();
    // Whether |x| < 10^k, in whole numbers.
    const auto unter = [&](int k) {
        // Compared after cross-multiplying by the positive denominator, so the test is exact.
        return k >= 0 ? z < nenner_ * Ganz::Zehnerpotenz(k) : z * Ganz::Zehnerpotenz(-k) < nenner_;
    };
    while (unter(c)) --c;
    while (!unter(c + 1)) ++c;
    return c;
}

// Strips every factor 2 and 5 from the positive denominator. The fraction has a finite decimal
// form when 1 is left. Example: 40 becomes 5 and then 1, giving true; 12 becomes 3, giving false.
bool Bruch::istEndlicherDezimal() const {
    Ganz n = nenner_, q, r;
    for (long long p : {2LL, 5LL}) {
        for (;;) {
            Ganz::Dividiere(n, Ganz(p), q, r);
            if (!r.istNull()) break;
            n = q;
        }
    }
    return n == Ganz(1);
}

// Sums and products of fractions in lowest terms, reduced by the common divisors of the
// smaller numbers they are made of (Henrici's way) instead of the large results.
namespace {
// Skips the division when the divisor is 1.
Ganz fOhne(const Ganz& x, const Ganz& teiler) { return teiler.istEins() ? x : x / teiler; }
}  // namespace

Bruch operator+(const Bruch& a, const Bruch& b) {
    if (a.istNull()) return b;
    if (b.istNull()) return a;
    // Whole numbers: their sum is whole, with denominator 1.
    if (a.nenner_.istEins() && b.nenner_.istEins()) return Bruch(a.zähler_ + b.zähler_, Ganz(1), true);
    // The summed numerator can share factors with the common denominator, so the two-argument
    // constructor reduces it fully.
    if (a.nenner_ == b.nenner_) return Bruch(a.zähler_ + b.zähler_, a.nenner_);
    // With g = gcd(n1, n2): z1/n1 + z2/n2 = t / (n1/g * n2), t = z1 * n2/g + z2 * n1/g,
    // and only g can have a factor in common with t.
    const Ganz g = fGgT(a.nenner_, b.nenner_);
    // Coprime denominators make the cross sum already in lowest terms.
    if (g.istEins()) return Bruch(a.zähler_ * b.nenner_ + b.zähler_ * a.nenner_, a.nenner_ * b.nenner_, true);
    const Ganz an = a.nenner_ / g, bn = b.nenner_ / g;
    const Ganz t = a.zähler_ * bn + b.zähler_ * an;
    if (t.istNull()) return Bruch();
    const Ganz g2 = fGgT(t, g);
    // The denominator is n1/g * n2/g2. Example 1/6 + 1/10: g = 2, t = 1*5 + 1*3 = 8, g2 = 2,
    // giving 4/15.
    return Bruch(fOhne(t, g2), an * fOhne(b.nenner_, g2), true);
}
Bruch operator-(const Bruch& a, const Bruch& b) { return a + (-b); }
Bruch operator*(const Bruch& a, const Bruch& b) {
    if (a.istNull() || b.istNull()) return Bruch();
    if (a.nenner_.istEins() && b.nenner_.istEins()) return Bruch(a.zähler_ * b.zähler_, Ganz(1), true);
    // Each numerator can only share a factor with the other's denominator.
    const Ganz g1 = fGgT(a.zähler_, b.nenner_), g2 = fGgT(b.zähler_, a.nenner_);
    // Example 4/9 * 3/8: g1 = 4 and g2 = 3, giving 1/6. The greatest common divisors are positive,
    // so the signs come from the numerators alone.
    return Bruch(fOhne(a.zähler_, g1) * fOhne(b.zähler_, g2), fOhne(a.nenner_, g2) * fOhne(b.nenner_, g1), true);
}
Bruch operator/(const Bruch& a, const Bruch& b) {
    // a times the reciprocal of b, which is in lowest terms as b is.
    const Bruch kehrwert(b.zähler_.negativ() ? -b.nenner_ : b.nenner_, b.zähler_.Betrag(), true);
    return a * kehrwert;
}
// Denominators are positive, so cross-multiplying keeps the order.
int Vergleiche(const Bruch& a, const Bruch& b) {
    if (a.nenner_ == b.nenner_) return Vergleiche(a.zähler_, b.zähler_);
    return Vergleiche(a.zähler_ * b.nenner_, b.zähler_ * a.nenner_);
}

// Square-and-multiply; an exponent of zero or less gives 1. Example 5 (binary 101): the result is
// b * b^4. The last squaring is skipped because it would be unused.
Bruch fPotenz(const Bruch& basis, int exponent) {
    Bruch ergebnis(1), b = basis;
    while (exponent > 0) {
        if (exponent & 1) ergebnis = ergebnis * b;
        exponent >>= 1;
        if (exponent) b = b * b;
    }
    return ergebnis;
}

Bruch fZehnerpotenz(int exponent) {
    return exponent >= 0 ? Bruch(Ganz::Zehnerpotenz(exponent)) : Bruch(Ganz(1), Ganz::Zehnerpotenz(-exponent));
}

// Gives x rounded to a multiple of 10^-nachkomma, as digits q with exponent -nachkomma and a flag
// telling whether no rounding took place. A negative nachkomma rounds to tens, hundreds and so on.
// Example: 1234 at -2 gives q = 12, r = 34, so 12 * 10^2.
Dezimal fRundeAufStellen(const Bruch& x, int nachkomma) {
    // x * 10^nachkomma = z / n = q + r/n, rounded half to even; the fraction z / n need
    // not be in lowest terms for that.
    const Ganz z = nachkomma > 0 ? x.Zähler() * Ganz::Zehnerpotenz(nachkomma) : x.Zähler();
    const Ganz n = nachkomma < 0 ? x.Nenner() * Ganz::Zehnerpotenz(-nachkomma) : x.Nenner();
    Ganz q, r;
    Ganz::Dividiere(z, n, q, r);
    Dezimal d;
    d.exponent = -nachkomma;
    d.genau = r.istNull();
    if (!d.genau) {
        // Compare 2|r| with the denominator.
        const int c = Vergleiche(r.Betrag() * Ganz(2), n);
        // Dividiere truncates towards zero, so a carry steps one unit away from zero, in x's sign.
        // x's sign is used because q may be 0. Examples: 5/2 gives 2; 7/2 gives 4; -3/5 gives q =
        // 0, 2|r| = 6 > 5, so -1.
        if (c > 0 || (c == 0 && !q.istGerade())) q = q + Ganz(x.Vorzeichen() < 0 ? -1 : 1);
    }
    d.ziffern = q;
    return d;
}

Dezimal fRundeSignifikant(const Bruch& x, int stellen) {
    if (x.istNull()) return {};
    // With c the power of ten of the leading digit, stellen significant digits end at 10^(c -
    // stellen + 1). Example 123.456 with 4 digits: c = 2, one place after the point, 1235 * 10^-1.
    // Rounding up can add a digit, as 9.99 becomes 100 * 10^-1.
    const int c = x.Zehnerexponent();
    return fRundeAufStellen(x, stellen - 1 - c);
}

Bruch fWert(const Dezimal& d) { return Bruch(d.ziffern) * fZehnerpotenz(d.exponent); }

// Trailing zeros move into the exponent. The first digit of a nonzero value is never zero, so at
// least one digit is left.
QString fAllgemeinerText(const Dezimal& d) {
    if (d.ziffern.istNull()) return QStringLiteral("0");
    QString z = d.ziffern.Ziffern();
    int exponent = d.exponent;
    while (z.size() > 1 && z.endsWith(QLatin1Char('0'))) {
        z.chop(1);
        ++exponent;
    }
    const QString vz = d.ziffern.negativ() ? QStringLiteral("-") : QString();
    // Value = 0.z * 10^(len + exponent); the scientific exponent x: value = z1.z2... * 10^x.
    const int x = static_cast<int>(z.size()) + exponent - 1;
    // Scientific form for x < -4 or x >= 15, with an exponent of at least two digits and a sign.
    // Example: digits 15, exponent 20 gives "1.5E+21".
    if (x < -4 || x >= 15) {
        QString m = z.left(1);
        if (z.size() > 1) m += QLatin1Char('.') + z.mid(1);
        QString e = QString::number(std::abs(x));
        if (e.size() < 2) e.prepend(QLatin1Char('0'));
        return vz + m + QLatin1Char('E') + (x < 0 ? QLatin1Char('-') : QLatin1Char('+')) + e;
    }
    if (exponent >= 0) return vz + z + QString(exponent, QLatin1Char('0'));
    // Example: digits 12345, exponent -7 gives x = -3 and vor = -2, so "0.0012345".
    const int vor = static_cast<int>(z.size()) + exponent;   // digits before the point
    if (vor > 0) return vz + z.left(vor) + QLatin1Char('.') + z.mid(vor);
    return vz + QStringLiteral("0.") + QString(-vor, QLatin1Char('0')) + z;
}

// Text with 15 significant digits, together with whether that text is the exact value.
Klartext fKlartext(const Bruch& x) {
    if (x.istNull()) return {QStringLiteral("0"), true};
    const Dezimal d = fRundeSignifikant(x, 15);
    return {fAllgemeinerText(d), d.genau};
}

}  // namespace velkor
