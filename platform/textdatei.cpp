#include "platform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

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

bool istZeilenende(char c) { return c == '\r' || c == '\n'; }

bool istUtf8(const QByteArray& bytes) {
    QStringDecoder dekodierer(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = dekodierer.decode(bytes);
    return !dekodierer.hasError();
}

}  // namespace

bool ÖffneZumLesen(const QString& pfad, QFile& datei) {
    const int fd = ÖffneGewöhnlicheDatei(pfad, O_RDONLY);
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

// The lines of file bytes in an encoding, and where each begins in the bytes.
struct Zeilenbestand {
    QStringList zeilen;
    std::vector<qsizetype> anfänge;
};

// Where the lines of the bytes begin, by the same rule that cuts them into lines.
std::vector<qsizetype> fZeilenanfänge(const QByteArray& bytes, qsizetype versatz) {
    std::vector<qsizetype> anfänge;
    const qsizetype n = bytes.size();
    bool neu = true;
    for (qsizetype i = 0; i < n; ++i) {
        if (neu) anfänge.push_back(versatz + i);
        neu = istZeilenende(bytes[i]);
        if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    }
    return anfänge;
}

Zeilenbestand fZeilenbestand(const QByteArray& bytes, Kodierung kodierung) {
    Zeilenbestand bestand;
    if (kodierung == Kodierung::Ansi) {
        bestand.zeilen = fZeilenAus(bytes);
        bestand.anfänge = fZeilenanfänge(bytes, 0);
        return bestand;
    }
    const qsizetype marke = bytes.startsWith(Utf8Marke) ? Utf8Marke.size() : 0;
    const QByteArray rumpf = bytes.mid(marke);
    // CR and LF never occur inside a UTF-8 sequence: the lines are cut as bytes.
    bestand.zeilen = zeilenAus(rumpf, ausUtf8);
    bestand.anfänge = fZeilenanfänge(rumpf, marke);
    return bestand;
}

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

bool ErzeugeWennFehlt(const QString& pfad) {
    if (QFileInfo(pfad).isFile()) return true;
    const int fd = ÖffneGewöhnlicheDatei(pfad, O_WRONLY | O_CREAT | O_APPEND);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool SchreibeDateiBytes(const QString& pfad, const QByteArray& bytes, Verweis verweis) {
    const QByteArray name = QFile::encodeName(pfad);
    if (struct stat st {}; ::lstat(name.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            if (verweis == Verweis::Ablehnen) return false;
        } else if (!S_ISREG(st.st_mode) || ::access(name.constData(), W_OK) != 0) {
            // A pipe, a device, a folder or a write-protected file is left alone.
            return false;
        }
    }
    Ersatzdatei neu(pfad);
    return neu.Schreibe(bytes) && neu.SetzeEin();
}

QByteArray fAnsiZeilen(const QStringList& zeilen) {
    QByteArray b;
    for (const auto& z : zeilen) b += fAlsAnsi(z) + "\r\n";
    return b;
}

bool SchreibeTextdatei(const QString& pfad, const QStringList& zeilen, Verweis verweis) {
    return SchreibeDateiBytes(pfad, fAnsiZeilen(zeilen), verweis);
}

Kodierung fKodierungVon(const QByteArray& bytes) {
    if (bytes.startsWith(Utf8Marke)) return Kodierung::Utf8;
    const bool nurAscii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return !nurAscii && istUtf8(bytes) ? Kodierung::Utf8 : Kodierung::Ansi;
}

std::optional<QStringList> LiesDefinitionstext(const QString& pfad) {
    const auto bytes = LiesDateiBytes(pfad);
    if (!bytes) return std::nullopt;
    return fZeilenbestand(*bytes, fKodierungVon(*bytes)).zeilen;
}

namespace {

// The length of the file up to the end of its last line end, read from the end in
// blocks, so that neither time nor memory grow with the file; -1 when unreadable.
qint64 fBisLetztesZeilenende(const GesperrteDatei& datei, qint64 länge) {
    constexpr qint64 Block = 64 * 1024;
    qint64 bis = länge;
    while (bis > 0) {
        const qint64 von = std::max<qint64>(0, bis - Block);
        const auto block = datei.Lies(von, bis - von);
        if (!block) return -1;
        for (qsizetype i = block->size() - 1; i >= 0; --i)
            if (istZeilenende(block->at(i))) return von + i + 1;
        bis = von;
    }
    return 0;
}

// The length of the file without what an interrupted append left at its end, told
// from its lines, where a record may span several of them; `zeilen` gets the lines kept.
qint64 fOhneOffenenSatz(const QByteArray& bytes, qint64 länge, const Anhangsregel& regel, Kodierung kodierung,
                        QStringList& zeilen) {
    Zeilenbestand bestand = fZeilenbestand(bytes, kodierung);
    qsizetype n = bestand.zeilen.size();
    bool ohneZeilenende = n > 0 && !istZeilenende(bytes.back());
    if (regel.offenerSatz) {
        const qsizetype offen = std::clamp<qsizetype>(regel.offenerSatz(bestand.zeilen, ohneZeilenende), 0, n);
        if (offen > 0) {
            n -= offen;
            ohneZeilenende = false;
        }
    }
    if (ohneZeilenende && regel.restIstAbriss) --n;
    zeilen = bestand.zeilen.first(n);
    return n < bestand.zeilen.size() ? bestand.anfänge[static_cast<std::size_t>(n)] : länge;
}

// The length up to which a locked file keeps its content before an append: without
// what an interrupted append left at its end, by the rule. -1 when unreadable.
qint64 fBehalteneLänge(const GesperrteDatei& datei, qint64 länge, const Anhangsregel& regel, Kodierung& kodierung,
                       QStringList& zeilen) {
    if (regel.kodierungDerDatei || regel.offenerSatz || regel.prüfung) {
        const auto bytes = datei.Lies(0, länge);
        if (!bytes) return -1;
        if (regel.kodierungDerDatei) kodierung = fKodierungVon(*bytes);
        if (regel.offenerSatz || regel.prüfung) return fOhneOffenenSatz(*bytes, länge, regel, kodierung, zeilen);
    }
    if (länge == 0 || !regel.restIstAbriss) return länge;
    const auto letztes = datei.Lies(länge - 1, 1);
    if (!letztes) return -1;
    return istZeilenende(letztes->at(0)) ? länge : fBisLetztesZeilenende(datei, länge);
}

}  // namespace

Anhangsantwort HängeZeilenAn(GesperrteDatei& datei, const QStringList& zeilen, const Anhangsregel& regel) {
    const Anhangsantwort unschreibbar;
    const qint64 länge = datei.Länge();
    if (länge < 0) return unschreibbar;
    Kodierung kodierung = Kodierung::Ansi;
    QStringList bisher;
    const qint64 behalten = fBehalteneLänge(datei, länge, regel, kodierung, bisher);
    if (behalten < 0 || (behalten < länge && !datei.KürzeAuf(behalten))) return unschreibbar;
    if (regel.prüfung) {
        if (const int grund = regel.prüfung(bisher); grund != 0) return {Anhangsantwort::Art::Abgelehnt, grund};
    }

    QByteArray b;
    // A file that holds nothing but the mark of its encoding counts as empty.
    const qint64 textanfang =
        kodierung == Kodierung::Utf8 && behalten >= Utf8Marke.size() && datei.Lies(0, Utf8Marke.size()) == Utf8Marke
            ? Utf8Marke.size()
            : 0;
    if (behalten > textanfang) {
        const auto letztes = datei.Lies(behalten - 1, 1);
        if (!letztes) return unschreibbar;
        // A lone CR gets its LF; the user's last line without line end does not run
        // on into the new lines.
        if (letztes->at(0) == '\r') b += '\n';
        else if (letztes->at(0) != '\n') b += "\r\n";
    }
    for (const auto& z : zeilen) b += (kodierung == Kodierung::Utf8 ? z.toUtf8() : fAlsAnsi(z)) + "\r\n";
    if (!datei.HängeAn(b)) return unschreibbar;
    return {Anhangsantwort::Art::Angehängt, 0};
}

Anhangsantwort HängeZeilenAn(const QString& pfad, const QStringList& zeilen, const Anhangsregel& regel) {
    GesperrteDatei datei(pfad);
    if (!datei.Offen()) return {};
    return HängeZeilenAn(datei, zeilen, regel);
}

bool HängeZeilenAn(const QString& pfad, const QStringList& zeilen) {
    return HängeZeilenAn(pfad, zeilen, Anhangsregel{}).Angehängt();
}

bool HängeZeileAn(const QString& pfad, const QString& zeile) { return HängeZeilenAn(pfad, QStringList{zeile}); }

bool HängeDefinitionszeilenAn(const QString& pfad, const QStringList& zeilen,
                              std::function<qsizetype(const QStringList&, bool)> offenerSatz) {
    Anhangsregel regel;
    regel.restIstAbriss = false;
    regel.offenerSatz = std::move(offenerSatz);
    regel.kodierungDerDatei = true;
    return HängeZeilenAn(pfad, zeilen, regel).Angehängt();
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
