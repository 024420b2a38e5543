#include "platform/zahltext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace velkor {

namespace {

bool istLeerraum(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Converts a canonical ASCII number text; overflow gives +-infinity, underflow 0.
double wandle(std::string_view s) {
    if (s.empty()) return 0;
    double wert = 0;
    const char* anfang = s.data();
    const char* ende = s.data() + s.size();
    bool negativ = false;
    if (*anfang == '+' || *anfang == '-') {
        negativ = *anfang == '-';
        ++anfang;
    }
    auto [p, fehler] = std::from_chars(anfang, ende, wert, std::chars_format::general);
    if (fehler == std::errc::result_out_of_range) {
        // Tell overflow from underflow by the exponent's sign.
        auto e = s.find_first_of("eE");
        bool unterlauf = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        wert = unterlauf ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (fehler != std::errc()) {
        wert = 0;
    }
    (void)p;
    return negativ ? -wert : wert;
}

// The digits of a scientific text "d.ddde+XX" (no sign) into ziffern, trailing zeros
// dropped; gives their count and sets the exponent.
int zerlege(const char* anfang, const char* ende, char* ziffern, int& exponent) {
    int anzahl = 0;
    const char* p = anfang;
    for (; p < ende && *p != 'e'; ++p)
        if (*p != '.') ziffern[anzahl++] = *p;
    exponent = 0;
    std::from_chars(p + 1 + (p + 1 < ende && p[1] == '+'), ende, exponent);
    while (anzahl > 1 && ziffern[anzahl - 1] == '0') --anzahl;
    return anzahl;
}

// The significant digits of a finite value above 0, rounded to stellen: at most
// stellen digits without trailing zeros, and the decimal exponent of the first.
struct Ziffernfolge {
    char ziffern[64];
    int anzahl = 0;
    int exponent = 0;
    bool genau = false;   // the digits are the value itself, unrounded: they read back as it
};

// The powers of ten from 10^0 to 10^27, each exact in extended precision.
constexpr int GrössteZehnerpotenz = 27;
constexpr std::array<long double, GrössteZehnerpotenz + 1> Zehnerpotenzen = [] {
    std::array<long double, GrössteZehnerpotenz + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= GrössteZehnerpotenz; ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// The value rounded to 15 significant digits as a whole number of 15 digits and the
// decimal exponent of its first digit, computed in extended precision (64 bits hold the
// product of the value and a power of ten to within 2^-14 of the last digit). False
// where that cannot decide the rounding: a value that close to a half of the last digit,
// beyond the exact powers of ten, or no extended precision on this machine.
bool fünfzehnStellen(double betrag, std::uint64_t& ganzzahl, int& exponent) {
    if constexpr (std::numeric_limits<long double>::digits < 64) return false;
    // The binary exponent from the bits: betrag lies in [2^(e2-1), 2^e2).
    std::uint64_t bits = 0;
    std::memcpy(&bits, &betrag, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    int e2 = biased - 1022;
    if (biased == 0) std::frexp(betrag, &e2);   // subnormal
    // floor(log10(betrag)) or one less: floor((e2 - 1) * log10(2)), which this integer
    // form gives exactly for every exponent of a double.
    int e10 = ((e2 - 1) * 78913) >> 18;
    for (int versuch = 0; versuch < 2; ++versuch) {
        const int p = 14 - e10;
        if (p < -GrössteZehnerpotenz || p > GrössteZehnerpotenz) return false;
        const long double r = p >= 0 ? static_cast<long double>(betrag) * Zehnerpotenzen[p]
                                     : static_cast<long double>(betrag) / Zehnerpotenzen[-p];
        if (r >= 1e15L) {
            ++e10;
            continue;
        }
        if (r < 1e14L) return false;
        // r is positive and below 2^64: the conversion cuts off the fraction, as floor does.
        const std::uint64_t ganz = static_cast<std::uint64_t>(r);
        const long double rest = r - static_cast<long double>(ganz);
        if (std::fabs(rest - 0.5L) < 1e-3L) return false;
        ganzzahl = ganz + (rest > 0.5L ? 1 : 0);
        if (ganzzahl == 1000000000000000ULL) {
            ganzzahl = 100000000000000ULL;
            ++e10;
        }
        exponent = e10;
        return true;
    }
    return false;
}

// A value from 0 to below 2^53 is a whole number: the conversion to an integer keeps it.
bool fIstGanz(double betrag) { return static_cast<double>(static_cast<std::uint64_t>(betrag)) == betrag; }

// The value of rounded digits as their text reads: "d.ddd" and the exponent.
double fZiffernWert(const Ziffernfolge& z) {
    char text[96];
    int n = 0;
    text[n++] = z.ziffern[0];
    if (z.anzahl > 1) {
        text[n++] = '.';
        for (int i = 1; i < z.anzahl; ++i) text[n++] = z.ziffern[i];
    }
    text[n++] = 'e';
    n = static_cast<int>(std::to_chars(text + n, text + sizeof text, z.exponent).ptr - text);
    return wandle(std::string_view(text, static_cast<std::size_t>(n)));
}

// Digits of a value near the largest double that were rounded up past it would read as
// no number at all ("1.79769313486232E+308"): the last digit is cut instead, so that the
// text of a finite value reads back finite. Rounding up passed the value, so cutting is
// the rounded digits less one in the last place.
void SchneideÜberGrösstem(Ziffernfolge& z, int stellen) {
    if (z.genau || z.exponent < std::numeric_limits<double>::max_exponent10) return;
    if (std::isfinite(fZiffernWert(z))) return;
    while (z.anzahl < stellen) z.ziffern[z.anzahl++] = '0';
    int i = z.anzahl - 1;
    while (z.ziffern[i] == '0') z.ziffern[i--] = '9';
    --z.ziffern[i];
    while (z.anzahl > 1 && z.ziffern[z.anzahl - 1] == '0') --z.anzahl;
}

void zerlegeWert(double betrag, int stellen, Ziffernfolge& z) {
    // to_chars, not printf: the decimal point stays a point whatever locale the desktop set.
    char puffer[64];
    const double grenzwert = stellen >= 15 ? 1e15 : std::pow(10.0, stellen);
    if (betrag < grenzwert && fIstGanz(betrag)) {
        // A whole number of at most stellen digits is its own rounding.
        const auto ende = std::to_chars(z.ziffern, z.ziffern + sizeof z.ziffern, static_cast<unsigned long long>(betrag)).ptr;
        z.anzahl = static_cast<int>(ende - z.ziffern);
        z.exponent = z.anzahl - 1;
        while (z.anzahl > 1 && z.ziffern[z.anzahl - 1] == '0') --z.anzahl;
        z.genau = true;
        return;
    }
    // 15 digits of a value of usual size: the rounded digits directly. A value whose
    // shortest text has at most 15 digits lies closer to that text than half a step of
    // the 15th digit, so its rounding is that text.
    std::uint64_t ganzzahl = 0;
    if (stellen == 15 && fünfzehnStellen(betrag, ganzzahl, z.exponent)) {
        const auto ende = std::to_chars(z.ziffern, z.ziffern + sizeof z.ziffern, ganzzahl).ptr;
        z.anzahl = static_cast<int>(ende - z.ziffern);
        while (z.anzahl > 1 && z.ziffern[z.anzahl - 1] == '0') --z.anzahl;
        z.genau = false;
        return;
    }
    // The shortest text that reads back as the value: when it has no more than stellen
    // digits, it is also the value rounded to stellen digits (a normal double lies closer
    // to it than half a step of the last digit), and the slower rounding is saved.
    auto ende = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific).ptr;
    z.anzahl = zerlege(puffer, ende, z.ziffern, z.exponent);
    z.genau = true;
    // Subnormal values hold fewer digits than their shortest text shows: always rounded.
    if (z.anzahl > stellen || betrag < std::numeric_limits<double>::min()) {
        ende = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific, stellen - 1).ptr;
        z.anzahl = zerlege(puffer, ende, z.ziffern, z.exponent);
        z.genau = false;
        SchneideÜberGrösstem(z, stellen);
    }
}

// Text of a value with the given number of significant digits, exponent form
// below 1E-04 and from 10^grenze on, written into ergebnis (at least 32 characters):
// its length. Nothing for a value that is not finite.
int schreibeZahlText(double wert, int stellen, int grenze, char* ergebnis) {
    if (!std::isfinite(wert)) return 0;
    if (wert == 0) {
        ergebnis[0] = '0';
        return 1;
    }
    const bool negativ = wert < 0;
    Ziffernfolge z;
    zerlegeWert(negativ ? -wert : wert, stellen, z);
    const char* ziffern = z.ziffern;
    const int anzahl = z.anzahl;
    const int exponent = z.exponent;
    int n = 0;
    if (negativ) ergebnis[n++] = '-';
    if (exponent < -4 || exponent >= grenze) {
        ergebnis[n++] = ziffern[0];
        if (anzahl > 1) {
            ergebnis[n++] = '.';
            for (int i = 1; i < anzahl; ++i) ergebnis[n++] = ziffern[i];
        }
        ergebnis[n++] = 'E';
        ergebnis[n++] = exponent < 0 ? '-' : '+';
        const int e = std::abs(exponent);
        if (e < 10) ergebnis[n++] = '0';
        n = static_cast<int>(std::to_chars(ergebnis + n, ergebnis + 32, e).ptr - ergebnis);
    } else if (exponent < 0) {
        ergebnis[n++] = '0';
        ergebnis[n++] = '.';
        for (int i = 0; i < -exponent - 1; ++i) ergebnis[n++] = '0';
        for (int i = 0; i < anzahl; ++i) ergebnis[n++] = ziffern[i];
    } else {
        const int ganz = exponent + 1;
        for (int i = 0; i < std::min(anzahl, ganz); ++i) ergebnis[n++] = ziffern[i];
        for (int i = anzahl; i < ganz; ++i) ergebnis[n++] = '0';
        if (anzahl > ganz) {
            ergebnis[n++] = '.';
            for (int i = ganz; i < anzahl; ++i) ergebnis[n++] = ziffern[i];
        }
    }
    return n;
}

QString zahlText(double wert, int stellen, int grenze) {
    if (!std::isfinite(wert)) return QString();
    if (wert == 0) return QStringLiteral("0");
    char ergebnis[32];
    return QString::fromLatin1(ergebnis, schreibeZahlText(wert, stellen, grenze, ergebnis));
}

// The characters of a number text being read: on the stack for the usual short text.
struct Lesezeichen {
    char kurz[80];
    int n = 0;
    std::string lang;
    bool langform;
    explicit Lesezeichen(qsizetype länge) : langform(länge >= 64) {}
    void operator+=(char c) {
        if (langform) lang += c;
        else kurz[n++] = c;
    }
    void operator+=(std::string_view t) {
        for (char c : t) *this += c;
    }
    std::string_view text() const { return langform ? std::string_view(lang) : std::string_view(kurz, static_cast<size_t>(n)); }
};

}  // namespace

namespace {

char16_t zeichenAn(QStringView text, qsizetype i) { return text[i].unicode(); }
char16_t zeichenAn(std::string_view text, qsizetype i) { return static_cast<unsigned char>(text[static_cast<std::size_t>(i)]); }

template <class Text>
std::optional<double> einfacheZahl(Text text, int zehnerpotenz) {
    const qsizetype n = static_cast<qsizetype>(text.size());
    const auto zeichen = [&](qsizetype j) { return zeichenAn(text, j); };
    qsizetype i = 0;
    bool negativ = false;
    if (i < n && (zeichen(i) == u'+' || zeichen(i) == u'-')) negativ = zeichen(i++) == u'-';
    std::uint64_t ganzzahl = 0;
    int stellen = 0;          // significant digits taken
    int nachkomma = 0;        // digits after the point
    bool ziffern = false, punkt = false;
    for (; i < n; ++i) {
        const char16_t c = zeichen(i);
        if (c >= u'0' && c <= u'9') {
            ziffern = true;
            if (punkt) ++nachkomma;
            if (ganzzahl == 0 && c == u'0') continue;
            if (++stellen > 15) return std::nullopt;
            ganzzahl = ganzzahl * 10 + (c - u'0');
        } else if (c == u'.' && !punkt) {
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffern) return std::nullopt;
    int exponent = 0;
    if (i < n && (zeichen(i) == u'e' || zeichen(i) == u'E')) {
        ++i;
        bool negativerExponent = false;
        if (i < n && (zeichen(i) == u'+' || zeichen(i) == u'-')) negativerExponent = zeichen(i++) == u'-';
        const qsizetype anfang = i;
        for (; i < n && zeichen(i) >= u'0' && zeichen(i) <= u'9'; ++i) {
            if (i - anfang >= 4) return std::nullopt;
            exponent = exponent * 10 + (zeichen(i) - u'0');
        }
        if (i == anfang) return std::nullopt;
        if (negativerExponent) exponent = -exponent;
    }
    if (i != n) return std::nullopt;
    if (ganzzahl == 0) return negativ ? -0.0 : 0.0;
    // At most 15 digits are exact in a double, and so is a power of ten up to 10^22:
    // one multiplication or division rounds once, to the nearest double.
    const int q = exponent + zehnerpotenz - nachkomma;
    if (q < -22 || q > 22) return std::nullopt;
    const double zehner = static_cast<double>(Zehnerpotenzen[static_cast<std::size_t>(std::abs(q))]);
    const double wert = q >= 0 ? static_cast<double>(ganzzahl) * zehner : static_cast<double>(ganzzahl) / zehner;
    return negativ ? -wert : wert;
}

}  // namespace

std::optional<double> fEinfacheZahl(QStringView text, int zehnerpotenz) { return einfacheZahl(text, zehnerpotenz); }
std::optional<double> fEinfacheZahl(std::string_view text, int zehnerpotenz) { return einfacheZahl(text, zehnerpotenz); }

Zahlzeichen fZahlZeichen(double wert) {
    Zahlzeichen z;
    z.länge = schreibeZahlText(wert, 15, 15, z.zeichen);
    return z;
}

double fZahl(const QString& text) {
    // The usual number text without blanks: read directly.
    if (const auto wert = fEinfacheZahl(text)) return *wert;

    Lesezeichen s(text.size());
    int i = 0;
    const int n = text.size();
    auto überspringe = [&] { while (i < n && istLeerraum(text[i])) ++i; };
    überspringe();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        s += static_cast<char>(text[i].unicode());
        ++i;
    }
    bool punkt = false, ziffern = false;
    for (;;) {
        überspringe();
        if (i >= n) break;
        QChar c = text[i];
        if (fIstDezimalziffer(c)) {
            s += static_cast<char>(c.unicode());
            ziffern = true;
        } else if (c == QLatin1Char('.') && !punkt) {
            s += '.';
            punkt = true;
        } else {
            break;
        }
        ++i;
    }
    if (!ziffern) return 0;
    // Exponent only when digits follow the "e" (an optional sign between).
    überspringe();
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int j = i + 1;
        std::string e = "e";
        while (j < n && istLeerraum(text[j])) ++j;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            e += static_cast<char>(text[j].unicode());
            ++j;
        }
        bool eziffern = false;
        for (;;) {
            while (j < n && istLeerraum(text[j])) ++j;
            if (j < n && fIstDezimalziffer(text[j])) {
                e += static_cast<char>(text[j].unicode());
                eziffern = true;
                ++j;
            } else {
                break;
            }
        }
        if (eziffern) s += e;
    }
    const std::string_view gelesen = s.text();
    if (gelesen == "." || gelesen == "-." || gelesen == "+.") return 0;
    return wandle(gelesen);
}

std::optional<double> fStrikteZahl(const QString& text) {
    if (const auto wert = fEinfacheZahl(text)) return wert;
    QString t = fOhneRandBlanks(text);
    if (t.isEmpty()) return std::nullopt;
    std::string s;
    int i = 0;
    const int n = t.size();
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) s += static_cast<char>(t[i++].unicode());
    bool ziffern = false, punkt = false;
    while (i < n && (fIstDezimalziffer(t[i]) || (t[i] == QLatin1Char('.') && !punkt))) {
        if (t[i] == QLatin1Char('.')) punkt = true; else ziffern = true;
        s += static_cast<char>(t[i++].unicode());
    }
    if (!ziffern) return std::nullopt;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        s += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) s += static_cast<char>(t[i++].unicode());
        bool eziffern = false;
        while (i < n && fIstDezimalziffer(t[i])) {
            s += static_cast<char>(t[i++].unicode());
            eziffern = true;
        }
        if (!eziffern) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    double w = wandle(s);
    if (!std::isfinite(w)) return std::nullopt;
    return w;
}

QString fZahlText(double wert) { return zahlText(wert, 15, 15); }

double fZahlTextWert(double wert) {
    if (!std::isfinite(wert)) return 0;   // no text, and an empty text reads as 0
    if (wert == 0) return 0;              // "0", never "-0"
    const bool negativ = wert < 0;
    const double betrag = negativ ? -wert : wert;
    // The rounded digits times a power of ten that is exact in a double: one rounding,
    // the nearest double, as reading the text gives.
    std::uint64_t ganzzahl = 0;
    int exponent = 0;
    if (!(betrag < 1e15 && fIstGanz(betrag)) && fünfzehnStellen(betrag, ganzzahl, exponent)) {
        const int q = exponent - 14;
        if (q >= -22 && q <= 22) {
            const double zehner = static_cast<double>(Zehnerpotenzen[std::abs(q)]);
            const double v = q >= 0 ? static_cast<double>(ganzzahl) * zehner : static_cast<double>(ganzzahl) / zehner;
            return negativ ? -v : v;
        }
    }
    Ziffernfolge z;
    zerlegeWert(betrag, 15, z);
    if (z.genau) return wert;
    // The rounded digits read as the text would be.
    const double gelesen = fZiffernWert(z);
    return negativ ? -gelesen : gelesen;
}

QString fEinzelText(double wert) {
    float f = static_cast<float>(wert);
    if (!std::isfinite(f)) return QString();
    return zahlText(static_cast<double>(f), 7, 7);
}

Zahlzeichen fEinzelZeichen(double wert) {
    Zahlzeichen z;
    const float f = static_cast<float>(wert);
    if (std::isfinite(f)) z.länge = schreibeZahlText(static_cast<double>(f), 7, 7, z.zeichen);
    return z;
}

double fRundeGerade(double wert, int stellen) {
    if (!std::isfinite(wert)) return wert;
    if (stellen == 0) return std::nearbyint(wert);
    double faktor = std::pow(10.0, stellen);
    double skaliert = wert * faktor;
    if (!std::isfinite(skaliert)) return wert;
    return std::nearbyint(skaliert) / faktor;
}

QChar fGrossZeichen(QChar c) {
    ushort u = c.unicode();
    if (u >= 'a' && u <= 'z') return QChar(u - 0x20);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return QChar(u - 0x20);
    switch (u) {
        case 0x0161: return QChar(0x0160);   // š
        case 0x0153: return QChar(0x0152);   // œ
        case 0x017E: return QChar(0x017D);   // ž
        case 0x00FF: return QChar(0x0178);   // ÿ
        default: return c;
    }
}

QChar fKleinZeichen(QChar c) {
    ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z') return QChar(u + 0x20);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return QChar(u + 0x20);
    switch (u) {
        case 0x0160: return QChar(0x0161);
        case 0x0152: return QChar(0x0153);
        case 0x017D: return QChar(0x017E);
        case 0x0178: return QChar(0x00FF);
        default: return c;
    }
}

QString fGross(const QString& text) {
    QString r = text;
    for (auto& c : r) c = fGrossZeichen(c);
    return r;
}

QString fKlein(const QString& text) {
    QString r = text;
    for (auto& c : r) c = fKleinZeichen(c);
    return r;
}

bool fEnthältOhneGrossKlein(QStringView text, QStringView teil) {
    if (teil.isEmpty()) return true;
    const QString klein = fKlein(teil.toString());
    // Only a character and its capital have the same lower case: the places where the
    // first character can match are found by a plain search for either.
    const QChar erstes = klein.front();
    const QChar gross = fGrossZeichen(erstes);
    const qsizetype letzte = text.size() - klein.size();
    auto passtAb = [&](qsizetype i) {
        for (qsizetype j = 1; j < klein.size(); ++j)
            if (fKleinZeichen(text[i + j]) != klein[j]) return false;
        return true;
    };
    qsizetype a = text.indexOf(erstes), b = gross == erstes ? -1 : text.indexOf(gross);
    while (a >= 0 || b >= 0) {
        const qsizetype i = b < 0 || (a >= 0 && a < b) ? a : b;
        if (i > letzte) return false;
        if (passtAb(i)) return true;
        if (i == a) a = text.indexOf(erstes, a + 1);
        else b = text.indexOf(gross, b + 1);
    }
    return false;
}

QString fOhneLinkeBlanks(const QString& text) {
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    return text.mid(i);
}

QString fOhneRechteBlanks(const QString& text) {
    int n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' ')) --n;
    return text.left(n);
}

QString fOhneRandBlanks(const QString& text) { return fOhneRechteBlanks(fOhneLinkeBlanks(text)); }

void ErsetzeSolangeVorhanden(QString& text, const QString& alt, const QString& neu) {
    while (text.contains(alt)) text.replace(alt, neu);
}

QString fOhneAlleBlanks(const QString& text) {
    const qsizetype erster = text.indexOf(QLatin1Char(' '));
    if (erster < 0) return text;
    // Written once into room for the whole text, then cut to what it holds.
    QString ohne(text.size() - 1, Qt::Uninitialized);
    QChar* aus = ohne.data();
    const QChar* ein = text.constData();
    for (qsizetype i = 0; i < erster; ++i) *aus++ = ein[i];
    for (qsizetype i = erster + 1; i < text.size(); ++i)
        if (ein[i] != QLatin1Char(' ')) *aus++ = ein[i];
    ohne.truncate(aus - ohne.constData());
    return ohne;
}

qsizetype fStelleVon(QStringView text, QStringView teil, qsizetype von) {
    if (von < 0) von = 0;
    if (teil.isEmpty()) return von <= text.size() ? von : -1;
    const qsizetype letzte = text.size() - teil.size();
    const QChar erstes = teil.front();
    for (qsizetype i = text.indexOf(erstes, von); i >= 0 && i <= letzte; i = text.indexOf(erstes, i + 1)) {
        qsizetype j = 1;
        while (j < teil.size() && text[i + j] == teil[j]) ++j;
        if (j == teil.size()) return i;
    }
    return -1;
}

bool fNurZiffern(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!fIstDezimalziffer(c)) return false;
    return true;
}

QString fOhneFührendeNullen(const QString& ziffern) {
    qsizetype i = 0;
    while (i < ziffern.size() - 1 && ziffern[i] == QLatin1Char('0')) ++i;
    return ziffern.mid(i);
}

QString fMitFührendenNullen(int zahl, int stellen) {
    return QStringLiteral("%1").arg(zahl, stellen, 10, QLatin1Char('0'));
}

}  // namespace velkor
