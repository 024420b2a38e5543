#include "platform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

const QByteArray Utf8Marke("\xEF\xBB\xBF");

// Opens a path as a regular file, or gives -1. The open itself does not wait: a
// named pipe without a partner would otherwise stop the program for good.
int öffneGewöhnlicheDatei(const QString& pfad, int modus) {
    const int fd = ::open(QFile::encodeName(pfad).constData(), modus | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}


bool istUtf8(const QByteArray& bytes) {
    QStringDecoder dekodierer(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = dekodierer.decode(bytes);
    return !dekodierer.hasError();
}

bool schreibeAlles(int fd, const QByteArray& bytes) {
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + geschrieben, static_cast<size_t>(bytes.size() - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += n;
    }
    return true;
}

// The lines appended whole or not at all; in the file's own encoding when asked.
bool hängeAn(const QString& pfad, const QStringList& zeilen, bool kodierungDerDatei) {
    const int fd = öffneGewöhnlicheDatei(pfad, O_RDWR | O_CREAT | O_APPEND);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    const off_t länge = st.st_size;

    Kodierung kodierung = Kodierung::Ansi;
    char letztes = '\n';
    if (länge > 0) {
        QByteArray bisher(kodierungDerDatei ? static_cast<qsizetype>(länge) : 1, Qt::Uninitialized);
        const off_t von = länge - bisher.size();
        if (::pread(fd, bisher.data(), static_cast<size_t>(bisher.size()), von) != bisher.size()) {
            ::close(fd);
            return false;
        }
        letztes = bisher.back();
        if (kodierungDerDatei) kodierung = fKodierungVon(bisher);
    }

    QByteArray b;
    // The user's last line may lack its line end: the new lines do not join it.
    if (letztes != '\r' && letztes != '\n') b += "\r\n";
    for (const auto& z : zeilen) b += (kodierung == Kodierung::Utf8 ? z.toUtf8() : fAlsAnsi(z)) + "\r\n";

    // Cut back whatever part of the lines was written; should even that fail, the
    // answer is false all the same and the caller tells the user.
    bool gut = schreibeAlles(fd, b);
    if (!gut && ::ftruncate(fd, länge) != 0) gut = false;
    if (::close(fd) != 0 && gut) {
        gut = false;
        if (::truncate(QFile::encodeName(pfad).constData(), länge) != 0) gut = false;
    }
    return gut;
}

}  // namespace

bool ÖffneZumLesen(const QString& pfad, QFile& datei) {
    const int fd = öffneGewöhnlicheDatei(pfad, O_RDONLY);
    if (fd < 0) return false;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

std::optional<QByteArray> LiesDateiBytes(const QString& pfad) {
    QFile f;
    if (!ÖffneZumLesen(pfad, f)) return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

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

namespace {

// Cuts the bytes into lines and reads each line in the given encoding.
QStringList zeilenAus(const QByteArray& bytes, QString (*lies)(const QByteArray&)) {
    QStringList zeilen;
    QByteArray zeile;
    const qsizetype n = bytes.size();
    bool offen = false;
    for (qsizetype i = 0; i < n; ++i) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            zeilen << lies(zeile);
            zeile.clear();
            offen = false;
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
        } else {
            zeile.append(c);
            offen = true;
        }
    }
    if (offen) zeilen << lies(zeile);
    return zeilen;
}

QString ausUtf8(const QByteArray& bytes) { return QString::fromUtf8(bytes); }

}  // namespace

QStringList fZeilenAus(const QByteArray& bytes) { return zeilenAus(bytes, fAusAnsi); }

std::optional<QStringList> LiesTextdatei(const QString& pfad) {
    const auto bytes = LiesDateiBytes(pfad);
    if (!bytes) return std::nullopt;
    return fZeilenAus(*bytes);
}

std::optional<QString> fLetzteZeile(const QString& pfad) {
    QFile f;
    if (!ÖffneZumLesen(pfad, f)) return std::nullopt;
    constexpr qint64 Block = 64 * 1024;
    qint64 von = f.size();   // rest holds the bytes from here to the end
    if (von == 0) return std::nullopt;
    QByteArray rest;
    auto liesDavor = [&]() {
        const qint64 n = std::min(Block, von);
        von -= n;
        if (!f.seek(von)) return false;
        const QByteArray block = f.read(n);
        if (block.size() != n) return false;
        rest.prepend(block);
        return true;
    };
    // Two bytes at least, so that a final CR LF is seen whole.
    while (rest.size() < 2 && von > 0)
        if (!liesDavor()) return std::nullopt;
    qsizetype schluss = rest.size();   // end of the last line within rest
    if (rest.endsWith('\n')) {
        --schluss;
        if (schluss > 0 && rest[schluss - 1] == '\r') --schluss;
    } else if (rest.endsWith('\r')) {
        --schluss;
    }
    for (;;) {
        for (qsizetype i = schluss - 1; i >= 0; --i)
            if (rest[i] == '\r' || rest[i] == '\n') return fAusAnsi(rest.mid(i + 1, schluss - i - 1));
        if (von == 0) return fAusAnsi(rest.left(schluss));
        const qsizetype vorher = rest.size();
        if (!liesDavor()) return std::nullopt;
        schluss += rest.size() - vorher;
    }
}

bool HängeZeilenAn(const QString& pfad, const QStringList& zeilen) { return hängeAn(pfad, zeilen, false); }

bool HängeZeileAn(const QString& pfad, const QString& zeile) { return HängeZeilenAn(pfad, {zeile}); }

bool ErzeugeWennFehlt(const QString& pfad) {
    if (QFileInfo(pfad).isFile()) return true;
    const int fd = öffneGewöhnlicheDatei(pfad, O_WRONLY | O_CREAT | O_APPEND);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool SchreibeDateiBytes(const QString& pfad, const QByteArray& bytes) {
    // A pipe or device in place of the file is left alone, not replaced.
    if (const QFileInfo info(pfad); info.exists() && !info.isFile()) return false;
    QSaveFile f(pfad);
    // Unbuffered, so that a write that fails (a full disk) is seen here and the old
    // file stays; a buffered write would fail only while committing, unnoticed.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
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

Kodierung fKodierungVon(const QByteArray& bytes) {
    if (bytes.startsWith(Utf8Marke)) return Kodierung::Utf8;
    const bool nurAscii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !nurAscii && istUtf8(bytes) ? Kodierung::Utf8 : Kodierung::Ansi;
}

std::optional<QStringList> LiesDefinitionstext(const QString& pfad) {
    auto bytes = LiesDateiBytes(pfad);
    if (!bytes) return std::nullopt;
    if (fKodierungVon(*bytes) == Kodierung::Ansi) return fZeilenAus(*bytes);
    if (bytes->startsWith(Utf8Marke)) bytes->remove(0, Utf8Marke.size());
    // CR and LF never occur inside a UTF-8 sequence: the lines are cut as bytes.
    return zeilenAus(*bytes, ausUtf8);
}

bool HängeDefinitionszeilenAn(const QString& pfad, const QStringList& zeilen) { return hängeAn(pfad, zeilen, true); }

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
