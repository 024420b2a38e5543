// Whole numbers of any size and exact fractions for the number-list report.
#include "numberlist/genau.h"
#include <algorithm>
#include <cmath>
#include <utility>

namespace velkor {

using Teile = std::vector<std::uint32_t>;

namespace {

void fOhneFührendeNullteile(Teile& t) {
    while (!t.empty() && t.back() == 0) t.pop_back();
}

// Magnitude times a small factor plus a small summand, in place.
void fMalPlus(Teile& t, std::uint32_t faktor, std::uint32_t summand) {
    std::uint64_t übertrag = summand;
    for (std::uint32_t& teil : t) {
        const std::uint64_t p = static_cast<std::uint64_t>(teil) * faktor + übertrag;
        teil = static_cast<std::uint32_t>(p);
        übertrag = p >> 32;
    }
    if (übertrag) t.push_back(static_cast<std::uint32_t>(übertrag));
}

// Magnitude divided by a small divisor in place; the remainder is returned.
std::uint32_t fDurchKlein(Teile& t, std::uint32_t teiler) {
    std::uint64_t rest = 0;
    for (std::size_t i = t.size(); i-- > 0;) {
        const std::uint64_t z = (rest << 32) | t[i];
        t[i] = static_cast<std::uint32_t>(z / teiler);
        rest = z % teiler;
    }
    fOhneFührendeNullteile(t);
    return static_cast<std::uint32_t>(rest);
}

}  // namespace

Ganz::Ganz(long long wert) {
    negativ_ = wert < 0;
    unsigned long long b = negativ_ ? 0ULL - static_cast<unsigned long long>(wert) : static_cast<unsigned long long>(wert);
    while (b) {
        teile_.push_back(static_cast<std::uint32_t>(b));
        b >>= 32;
    }
}

Ganz Ganz::Zehnerpotenz(int exponent) {
    Ganz g(1);
    for (; exponent >= 9; exponent -= 9) fMalPlus(g.teile_, 1000000000u, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 10;
    if (rest > 1) fMalPlus(g.teile_, rest, 0);
    return g;
}

void Ganz::Kürze() {
    fOhneFührendeNullteile(teile_);
    if (teile_.empty()) negativ_ = false;
}

Ganz Ganz::Betrag() const {
    Ganz g = *this;
    g.negativ_ = false;
    return g;
}

Ganz Ganz::operator-() const {
    Ganz g = *this;
    if (!g.istNull()) g.negativ_ = !g.negativ_;
    return g;
}

int Ganz::Bitlänge() const {
    if (teile_.empty()) return 0;
    return static_cast<int>(32 * (teile_.size() - 1)) + (32 - __builtin_clz(teile_.back()));
}

QString Ganz::Ziffern() const {
    if (teile_.empty()) return QStringLiteral("0");
    Teile t = teile_;
    QString z;
    while (!t.empty()) {
        std::uint32_t r = fDurchKlein(t, 1000000000u);
        for (int i = 0; i < 9; ++i) {
            z.prepend(QChar(u'0' + r % 10));
            r /= 10;
            if (t.empty() && r == 0) break;
        }
    }
    return z;
}

long double Ganz::Mantisse(int& e) const {
    e = 0;
    if (teile_.empty()) return 0;
    // The top three parts (96 bits), rounded once to the 64 bits of the long double.
    const std::size_t n = teile_.size();
    const std::size_t genommen = std::min<std::size_t>(n, 3);
    long double m = 0;
    for (std::size_t i = n; i-- > n - genommen;) m = m * 4294967296.0L + teile_[i];
    int f = 0;
    m = std::frexp(m, &f);
    e = f + static_cast<int>(32 * (n - genommen));
    return negativ_ ? -m : m;
}

Ganz Ganz::ausTeilen(std::vector<std::uint32_t> teile) {
    Ganz g;
    g.teile_ = std::move(teile);
    g.Kürze();
    return g;
}

Ganz Ganz::Zweierpotenz(int exponent) {
    Ganz g;
    g.teile_.assign(static_cast<std::size_t>(exponent / 32) + 1, 0);
    g.teile_.back() = 1u << (exponent % 32);
    return g;
}

int Ganz::VergleicheBetrag(const Teile& a, const Teile& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

Teile Ganz::Addiere(const Teile& a, const Teile& b) {
    const Teile& lang = a.size() >= b.size() ? a : b;
    const Teile& kurz = a.size() >= b.size() ? b : a;
    Teile s(lang.size() + 1, 0);
    std::uint64_t übertrag = 0;
    for (std::size_t i = 0; i < lang.size(); ++i) {
        const std::uint64_t z = static_cast<std::uint64_t>(lang[i]) + (i < kurz.size() ? kurz[i] : 0) + übertrag;
        s[i] = static_cast<std::uint32_t>(z);
        übertrag = z >> 32;
    }
    s[lang.size()] = static_cast<std::uint32_t>(übertrag);
    fOhneFührendeNullteile(s);
    return s;
}

Teile Ganz::Subtrahiere(const Teile& a, const Teile& b) {
    Teile d(a.size(), 0);
    std::int64_t borgen = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t z = static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borgen;
        borgen = z < 0 ? 1 : 0;
        if (z < 0) z += (std::int64_t{1} << 32);
        d[i] = static_cast<std::uint32_t>(z);
    }
    fOhneFührendeNullteile(d);
    return d;
}

Ganz operator+(const Ganz& a, const Ganz& b) {
    Ganz s;
    if (a.negativ_ == b.negativ_) {
        s.teile_ = Ganz::Addiere(a.teile_, b.teile_);
        s.negativ_ = a.negativ_;
    } else if (Ganz::VergleicheBetrag(a.teile_, b.teile_) >= 0) {
        s.teile_ = Ganz::Subtrahiere(a.teile_, b.teile_);
        s.negativ_ = a.negativ_;
    } else {
        s.teile_ = Ganz::Subtrahiere(b.teile_, a.teile_);
        s.negativ_ = b.negativ_;
    }
    s.Kürze();
    return s;
}

Ganz operator-(const Ganz& a, const Ganz& b) { return a + (-b); }

Ganz operator*(const Ganz& a, const Ganz& b) {
    Ganz p;
    if (a.istNull() || b.istNull()) return p;
    p.teile_.assign(a.teile_.size() + b.teile_.size(), 0);
    for (std::size_t i = 0; i < a.teile_.size(); ++i) {
        std::uint64_t übertrag = 0;
        const std::uint64_t ai = a.teile_[i];
        for (std::size_t j = 0; j < b.teile_.size(); ++j) {
            const std::uint64_t z = ai * b.teile_[j] + p.teile_[i + j] + übertrag;
            p.teile_[i + j] = static_cast<std::uint32_t>(z);
            übertrag = z >> 32;
        }
        std::size_t k = i + b.teile_.size();
        while (übertrag) {
            const std::uint64_t z = static_cast<std::uint64_t>(p.teile_[k]) + übertrag;
            p.teile_[k++] = static_cast<std::uint32_t>(z);
            übertrag = z >> 32;
        }
    }
    p.negativ_ = a.negativ_ != b.negativ_;
    p.Kürze();
    return p;
}

void Ganz::Dividiere(const Ganz& a, const Ganz& b, Ganz& quotient, Ganz& rest) {
    const int vergleich = VergleicheBetrag(a.teile_, b.teile_);
    if (vergleich < 0) {
        rest = a;
        quotient = Ganz();
        return;
    }
    Ganz q, r;
    if (b.teile_.size() == 1) {
        q.teile_ = a.teile_;
        const std::uint32_t rk = fDurchKlein(q.teile_, b.teile_[0]);
        if (rk) r.teile_.push_back(rk);
    } else {
        // Long division of whole parts (Knuth's algorithm D): the divisor shifted so that its
        // top bit is set, each quotient part estimated from the top two parts and corrected.
        const std::size_t n = b.teile_.size(), m = a.teile_.size() - n;
        const int s = __builtin_clz(b.teile_.back());
        Teile v(n), u(a.teile_.size() + 1);
        for (std::size_t i = n - 1; i > 0; --i)
            v[i] = (b.teile_[i] << s) | (s ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(b.teile_[i - 1]) >> (32 - s)) : 0);
        v[0] = b.teile_[0] << s;
        u[a.teile_.size()] = s ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(a.teile_.back()) >> (32 - s)) : 0;
        for (std::size_t i = a.teile_.size() - 1; i > 0; --i)
            u[i] = (a.teile_[i] << s) | (s ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(a.teile_[i - 1]) >> (32 - s)) : 0);
        u[0] = a.teile_[0] << s;
        q.teile_.assign(m + 1, 0);
        const std::uint64_t basis = std::uint64_t{1} << 32;
        for (std::size_t j = m + 1; j-- > 0;) {
            const std::uint64_t oben = (static_cast<std::uint64_t>(u[j + n]) << 32) | u[j + n - 1];
            std::uint64_t qd = oben / v[n - 1];
            std::uint64_t rd = oben % v[n - 1];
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
            q.teile_[j] = static_cast<std::uint32_t>(qd);
        }
        r.teile_.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i)
            r.teile_[i] = (u[i] >> s) | (s ? static_cast<std::uint32_t>(static_cast<std::uint64_t>(u[i + 1]) << (32 - s)) : 0);
    }
    q.negativ_ = a.negativ_ != b.negativ_;
    r.negativ_ = a.negativ_;
    q.Kürze();
    r.Kürze();
    quotient = std::move(q);
    rest = std::move(r);
}

Ganz operator/(const Ganz& a, const Ganz& b) {
    Ganz q, r;
    Ganz::Dividiere(a, b, q, r);
    return q;
}

int Vergleiche(const Ganz& a, const Ganz& b) {
    if (a.negativ_ != b.negativ_) return a.negativ_ ? -1 : 1;
    const int c = Ganz::VergleicheBetrag(a.teile_, b.teile_);
    return a.negativ_ ? -c : c;
}

Ganz fGgT(Ganz a, Ganz b) {
    a = a.Betrag();
    b = b.Betrag();
    while (!b.istNull()) {
        Ganz q, r;
        Ganz::Dividiere(a, b, q, r);
        a = std::move(b);
        b = std::move(r);
    }
    return a;
}

// --- fractions ---

Bruch::Bruch(Ganz zähler, Ganz nenner) {
    if (nenner.negativ()) {
        zähler = -zähler;
        nenner = -nenner;
    }
    if (zähler.istNull()) {
        zähler_ = Ganz();
        nenner_ = Ganz(1);
        return;
    }
    const Ganz g = fGgT(zähler, nenner);
    if (g == Ganz(1)) {
        zähler_ = std::move(zähler);
        nenner_ = std::move(nenner);
    } else {
        zähler_ = zähler / g;
        nenner_ = nenner / g;
    }
}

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

Bruch Bruch::ausDouble(double wert) {
    if (wert == 0 || !std::isfinite(wert)) return Bruch();
    int e = 0;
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

int Bruch::Zehnerexponent() const {
    // An estimate from the binary exponent, then corrected exactly.
    int e = 0;
    const long double m = std::fabs(Mantisse(e));
    int c = static_cast<int>(std::floor((std::log10(m) + e * 0.30102999566398119521L)));
    const Bruch b = Betrag();
    while (b < fZehnerpotenz(c)) --c;
    while (b >= fZehnerpotenz(c + 1)) ++c;
    return c;
}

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

Bruch operator+(const Bruch& a, const Bruch& b) {
    if (a.nenner_ == b.nenner_) return Bruch(a.zähler_ + b.zähler_, a.nenner_);
    return Bruch(a.zähler_ * b.nenner_ + b.zähler_ * a.nenner_, a.nenner_ * b.nenner_);
}
Bruch operator-(const Bruch& a, const Bruch& b) { return a + (-b); }
Bruch operator*(const Bruch& a, const Bruch& b) {
    if (a.istNull() || b.istNull()) return Bruch();
    return Bruch(a.zähler_ * b.zähler_, a.nenner_ * b.nenner_);
}
Bruch operator/(const Bruch& a, const Bruch& b) { return Bruch(a.zähler_ * b.nenner_, a.nenner_ * b.zähler_); }
int Vergleiche(const Bruch& a, const Bruch& b) {
    return Vergleiche(a.zähler_ * b.nenner_, b.zähler_ * a.nenner_);
}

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

Dezimal fRundeAufStellen(const Bruch& x, int nachkomma) {
    // x * 10^nachkomma = q + r/n, rounded half to even.
    const Bruch s = x * fZehnerpotenz(nachkomma);
    Ganz q, r;
    Ganz::Dividiere(s.Zähler(), s.Nenner(), q, r);
    Dezimal d;
    d.exponent = -nachkomma;
    d.genau = r.istNull();
    if (!d.genau) {
        // Compare 2|r| with the denominator.
        const int c = Vergleiche(r.Betrag() * Ganz(2), s.Nenner());
        if (c > 0 || (c == 0 && !q.istGerade())) q = q + Ganz(s.Vorzeichen() < 0 ? -1 : 1);
    }
    d.ziffern = q;
    return d;
}

Dezimal fRundeSignifikant(const Bruch& x, int stellen) {
    if (x.istNull()) return {};
    const int c = x.Zehnerexponent();
    return fRundeAufStellen(x, stellen - 1 - c);
}

Bruch fWert(const Dezimal& d) { return Bruch(d.ziffern) * fZehnerpotenz(d.exponent); }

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
    if (x < -4 || x >= 15) {
        QString m = z.left(1);
        if (z.size() > 1) m += QLatin1Char('.') + z.mid(1);
        QString e = QString::number(std::abs(x));
        if (e.size() < 2) e.prepend(QLatin1Char('0'));
        return vz + m + QLatin1Char('E') + (x < 0 ? QLatin1Char('-') : QLatin1Char('+')) + e;
    }
    if (exponent >= 0) return vz + z + QString(exponent, QLatin1Char('0'));
    const int vor = static_cast<int>(z.size()) + exponent;   // digits before the point
    if (vor > 0) return vz + z.left(vor) + QLatin1Char('.') + z.mid(vor);
    return vz + QStringLiteral("0.") + QString(-vor, QLatin1Char('0')) + z;
}

Klartext fKlartext(const Bruch& x) {
    if (x.istNull()) return {QStringLiteral("0"), true};
    const Dezimal d = fRundeSignifikant(x, 15);
    return {fAllgemeinerText(d), d.genau};
}

}  // namespace velkor
