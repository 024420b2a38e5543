#include "platform/zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace velkor {

namespace {

bool istLeerraum(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Converts a canonical ASCII number text; overflow gives +-infinity, underflow 0.
double wandle(const std::string& s) {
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
        bool unterlauf = e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-';
        wert = unterlauf ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (fehler != std::errc()) {
        wert = 0;
    }
    (void)p;
    return negativ ? -wert : wert;
}

// Text of a value with the given number of significant digits, exponent form
// below 1E-04 and from 10^grenze on.
QString zahlText(double wert, int stellen, int grenze) {
    if (!std::isfinite(wert)) return QString();
    if (wert == 0) return QStringLiteral("0");
    // to_chars, not printf: the decimal point stays a point whatever locale the desktop set.
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific,
                                    stellen - 1).ptr;
    std::string s(puffer, ende);
    bool negativ = s[0] == '-';
    if (negativ) s.erase(0, 1);
    auto epos = s.find('e');
    int exponent = std::stoi(s.substr(epos + 1));
    std::string ziffern = s.substr(0, 1) + s.substr(2, epos - 2);
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    std::string ergebnis;
    if (exponent < -4 || exponent >= grenze) {
        ergebnis = ziffern.substr(0, 1);
        if (ziffern.size() > 1) ergebnis += "." + ziffern.substr(1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        ergebnis += e;
    } else if (exponent < 0) {
        ergebnis = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + ziffern;
    } else {
        size_t ganz = static_cast<size_t>(exponent) + 1;
        if (ziffern.size() <= ganz) {
            ergebnis = ziffern + std::string(ganz - ziffern.size(), '0');
        } else {
            ergebnis = ziffern.substr(0, ganz) + "." + ziffern.substr(ganz);
        }
    }
    if (negativ) ergebnis = "-" + ergebnis;
    return QString::fromLatin1(ergebnis.c_str());
}

}  // namespace

double fZahl(const QString& text) {
    std::string s;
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
    if (s == "." || s == "-." || s == "+.") return 0;
    return wandle(s);
}

std::optional<double> fStrikteZahl(const QString& text) {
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

QString fEinzelText(double wert) {
    float f = static_cast<float>(wert);
    if (!std::isfinite(f)) return QString();
    return zahlText(static_cast<double>(f), 7, 7);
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

bool fIstDezimalziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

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
