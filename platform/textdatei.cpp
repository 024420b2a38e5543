#include "platform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <array>

namespace velkor {

namespace {

// The characters 0x80 to 0x9F of Windows-1252. The five unassigned positions map
// to the control characters of the same number, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> Sonderzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char alsAnsi(QChar c) {
    char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (size_t i = 0; i < Sonderzeichen.size(); ++i)
        if (Sonderzeichen[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray fAlsAnsi(const QString& text) {
    QByteArray b;
    b.reserve(text.size());
    for (QChar c : text) b.append(alsAnsi(c));
    return b;
}

QString fAusAnsi(const QByteArray& bytes) {
    QString s;
    s.reserve(bytes.size());
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F) s.append(QChar(Sonderzeichen[b - 0x80]));
        else s.append(QChar(b));
    }
    return s;
}

QStringList fZeilenAus(const QByteArray& bytes) {
    QStringList zeilen;
    QByteArray zeile;
    const int n = bytes.size();
    bool offen = false;
    for (int i = 0; i < n; ++i) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            zeilen << fAusAnsi(zeile);
            zeile.clear();
            offen = false;
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
        } else {
            zeile.append(c);
            offen = true;
        }
    }
    if (offen) zeilen << fAusAnsi(zeile);
    return zeilen;
}

std::optional<QStringList> LiesTextdatei(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return fZeilenAus(f.readAll());
}

bool HängeZeilenAn(const QString& pfad, const QStringList& zeilen) {
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    QByteArray b;
    for (const auto& z : zeilen) b += fAlsAnsi(z) + "\r\n";
    bool gut = f.write(b) == b.size();
    f.close();
    return gut && f.error() == QFileDevice::NoError;
}

bool HängeZeileAn(const QString& pfad, const QString& zeile) { return HängeZeilenAn(pfad, {zeile}); }

bool ErzeugeWennFehlt(const QString& pfad) {
    if (QFileInfo(pfad).isFile()) return true;
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    f.close();
    return true;
}

bool SchreibeDateiBytes(const QString& pfad, const QByteArray& bytes) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool SchreibeTextdatei(const QString& pfad, const QStringList& zeilen) {
    QByteArray b;
    for (const auto& z : zeilen) b += fAlsAnsi(z) + "\r\n";
    return SchreibeDateiBytes(pfad, b);
}

QStringList fDateienIn(const QString& ordner, const QString& muster) {
    QDir d(ordner);
    if (!d.exists()) return {};
    return d.entryList({muster}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString fPfad(const QString& ordner, const QString& name) {
    if (ordner.isEmpty()) return name;
    if (ordner.endsWith(QLatin1Char('/'))) return ordner + name;
    return ordner + QLatin1Char('/') + name;
}

}  // namespace velkor
