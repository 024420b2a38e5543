#include "platform/textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Every byte's character, so that a text is converted by one look-up per byte.
constexpr std::array<char16_t, 256> fAnsiTabelle() {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = b >= 0x80 && b <= 0x9F ? Sonderzeichen[b - 0x80] : char16_t(b);
    return t;
}
constexpr std::array<char16_t, 256> AnsiTabelle = fAnsiTabelle();

char alsAnsi(QChar c) {
    char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (size_t i = 0; i < Sonderzeichen.size(); ++i)
        if (Sonderzeichen[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

const QByteArray Utf8Marke("\xEF\xBB\xBF");

bool istZeilenende(char c) { return c == '\r' || c == '\n'; }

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

std::optional<Dateistempel> fDateistempel(const QString& pfad) {
    struct stat st {};
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return fStempelVon(st);
}

std::optional<QByteArray> LiesDateiBytesAb(const QString& pfad, qint64 ab, std::optional<Dateistempel>& stempel) {
    stempel.reset();
    QFile f;
    if (!ÖffneZumLesen(pfad, f)) return std::nullopt;
    struct stat vorher {};
    if (::fstat(f.handle(), &vorher) != 0 || vorher.st_size < ab || !f.seek(ab)) return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    // The stamp belongs to these bytes only when nothing was written while they were read.
    struct stat danach {};
    if (::fstat(f.handle(), &danach) == 0 && fStempelVon(danach) == fStempelVon(vorher) &&
        vorher.st_size == ab + bytes.size())
        stempel = fStempelVon(vorher);
    return bytes;
}

QByteArray fAlsAnsi(const QString& text) {
    QByteArray b;
    b.reserve(text.size());
    for (QChar c : text) b.append(alsAnsi(c));
    return b;
}

QString fAusAnsi(QByteArrayView bytes) {
    // Latin-1 is Windows-1252 but for the 32 characters 0x80 to 0x9F, which are
    // put right afterwards: the whole text in one pass, not one character at a time.
    QString s = QString::fromLatin1(bytes);
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u - 0x80u < 0x20u) c = QChar(Sonderzeichen[u - 0x80]);
    }
    return s;
}

namespace {

// Whether one of the eight bytes of a word lies in 0x80 to 0x9F, where Windows-1252 is
// not Latin-1.
bool fWortMitAnsiSonderzeichen(quint64 wort) {
    return fWortEnthält((wort & 0xE0E0E0E0E0E0E0E0ull) ^ 0x8080808080808080ull, 0);
}

// Eight bytes that read as Latin-1, as eight characters.
void WeiteAcht(const unsigned char* quelle, char16_t* ziel) {
#if defined(__SSE2__)
    const __m128i acht = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(quelle));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel), _mm_unpacklo_epi8(acht, _mm_setzero_si128()));
#else
    for (int j = 0; j < 8; ++j) ziel[j] = quelle[j];
#endif
}

}  // namespace

void HängeAnsiAn(QString& text, QByteArrayView bytes, QStringView danach) {
    const qsizetype alt = text.size();
    const qsizetype n = bytes.size();
    text.resize(alt + n + danach.size());
    auto* ziel = reinterpret_cast<char16_t*>(text.data()) + alt;
    const auto* quelle = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: without one from 0x80 to 0x9F they read as Latin-1.
    const __m128i obereDrei = _mm_set1_epi8(static_cast<char>(0xE0));
    const __m128i sonder = _mm_set1_epi8(static_cast<char>(0x80));
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(quelle + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(x, obereDrei), sonder)) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + i), _mm_unpacklo_epi8(x, _mm_setzero_si128()));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + i + 8), _mm_unpackhi_epi8(x, _mm_setzero_si128()));
        } else {
            for (qsizetype j = i; j < i + 16; ++j) ziel[j] = AnsiTabelle[quelle[j]];
        }
    }
#endif
    // Eight bytes at a time, as above.
    for (; i + 8 <= n; i += 8) {
        quint64 wort;
        std::memcpy(&wort, quelle + i, 8);
        if (!fWortMitAnsiSonderzeichen(wort)) {
            WeiteAcht(quelle + i, ziel + i);
        } else {
            for (qsizetype j = i; j < i + 8; ++j) ziel[j] = AnsiTabelle[quelle[j]];
        }
    }
    for (; i < n; ++i) ziel[i] = AnsiTabelle[quelle[i]];
    std::copy(danach.utf16(), danach.utf16() + danach.size(), ziel + n);
}

qsizetype fZeilenende(QStringView text, qsizetype anfang) {
    const QChar* z = text.data();
    qsizetype ende = anfang;
    while (ende < text.size() && z[ende] != u'\r' && z[ende] != u'\n') ++ende;
    return ende;
}

qsizetype fZeilenende(QByteArrayView bytes, qsizetype anfang) {
    const char* b = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype ende = anfang;
#if defined(__SSE2__)
    // Sixteen bytes at a time, to the first CR or LF among them.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; ende + 16 <= n; ende += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + ende));
        const int maske = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf)));
        if (maske != 0) return ende + std::countr_zero(static_cast<unsigned>(maske));
    }
#endif
    // Eight bytes at a time up to the word that holds the line end.
    for (; ende + 8 <= n; ende += 8) {
        quint64 wort;
        std::memcpy(&wort, b + ende, 8);
        if (fWortEnthält(wort, '\r') || fWortEnthält(wort, '\n')) break;
    }
    while (ende < n && b[ende] != '\r' && b[ende] != '\n') ++ende;
    return ende;
}

QStringList fZeilenVon(QStringView text) {
    QStringList zeilen;
    FürJedeZeile(text, [&](QStringView zeile) { zeilen.append(zeile.toString()); });
    return zeilen;
}

namespace {

// The lines of file bytes in an encoding, and where each begins in the bytes.
struct Zeilenbestand {
    QStringList zeilen;
    std::vector<qsizetype> anfänge;
};

// The lines of the bytes from versatz on; a UTF-8 mark at the file's beginning is no text.
Zeilenbestand fZeilenbestand(QByteArrayView bytes, Kodierung kodierung, qsizetype versatz = 0) {
    Zeilenbestand bestand;
    const qsizetype marke = kodierung == Kodierung::Utf8 && versatz == 0 && bytes.startsWith(Utf8Marke) ? Utf8Marke.size() : 0;
    const QByteArrayView rumpf = bytes.sliced(marke);
    // CR and LF never occur inside a UTF-8 sequence: the lines are cut as bytes.
    FürJedeZeile(rumpf, [&](QByteArrayView zeile) {
        bestand.zeilen.append(kodierung == Kodierung::Utf8 ? QString::fromUtf8(zeile) : fAusAnsi(zeile));
        bestand.anfänge.push_back(versatz + (zeile.data() - bytes.data()));
    });
    return bestand;
}

}  // namespace

QStringList fZeilenAus(const QByteArray& bytes) {
    QStringList zeilen;
    FürJedeZeile(QByteArrayView(bytes), [&](QByteArrayView zeile) { zeilen.append(fAusAnsi(zeile)); });
    return zeilen;
}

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

bool ErzeugeMitInhaltWennFehlt(const QString& pfad, QByteArrayView inhalt) {
    const QByteArray name = QFile::encodeName(pfad);
    if (struct stat st {}; ::lstat(name.constData(), &st) == 0) return QFileInfo(pfad).isFile();
    Ersatzdatei neu(pfad);
    if (neu.Schreibe(inhalt.toByteArray()) && neu.SetzeEinWennFrei()) return true;
    return QFileInfo(pfad).isFile();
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

bool fNurAscii(QByteArrayView bytes) {
    // Blocks of 64 bytes, eight at a time: the first byte beyond ASCII ends the search.
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    constexpr quint64 HoheBits = 0x8080808080808080ull;
    for (; n >= 64; n -= 64, p += 64) {
        quint64 acht[8];
        std::memcpy(acht, p, 64);
        if (((acht[0] | acht[1] | acht[2] | acht[3] | acht[4] | acht[5] | acht[6] | acht[7]) & HoheBits) != 0)
            return false;
    }
    for (; n > 0; --n, ++p)
        if (static_cast<unsigned char>(*p) >= 0x80) return false;
    return true;
}

Kodierung fKodierungVon(const QByteArray& bytes) {
    if (bytes.startsWith(Utf8Marke)) return Kodierung::Utf8;
    return !fNurAscii(bytes) && QByteArrayView(bytes).isValidUtf8() ? Kodierung::Utf8 : Kodierung::Ansi;
}

QString fDefinitionstextVon(QByteArrayView bytes, Kodierung kodierung) {
    if (kodierung == Kodierung::Ansi) return fAusAnsi(bytes);
    if (bytes.startsWith(Utf8Marke)) bytes = bytes.sliced(Utf8Marke.size());
    return QString::fromUtf8(bytes);
}

std::optional<QStringList> LiesDefinitionstext(const QString& pfad) {
    QStringList zeilen;
    std::optional<Definitionslesung> lesung;
    bool utf8 = false;
    lesung = LiesDefinitionszeilen(pfad, [&](QByteArrayView zeile) {
        zeilen.append(utf8 ? QString::fromUtf8(zeile) : fAusAnsi(zeile));
    }, &utf8);
    if (!lesung) return std::nullopt;
    return zeilen;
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
// bytes are the file from versatz to its end (länge), beginning with a line.
qint64 fOhneOffenenSatz(QByteArrayView bytes, qint64 versatz, qint64 länge, const Anhangsregel& regel,
                        Kodierung kodierung, QStringList& zeilen) {
    Zeilenbestand bestand = fZeilenbestand(bytes, kodierung, versatz);
    qsizetype n = bestand.zeilen.size();
    bool ohneZeilenende = n > 0 && !istZeilenende(bytes.back());
    // A whole record without its line end counts as ended: it gets its line end.
    if (ohneZeilenende && regel.ganzerSatz && regel.ganzerSatz(bestand.zeilen.last())) ohneZeilenende = false;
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

// The end of the file from the line before its last line that begins with anfang on,
// read from the end in blocks (the whole file when no such line has a line before
// it); its position in the file is put into von. nullopt when unreadable.
std::optional<QByteArray> fEndeAbSatz(const GesperrteDatei& datei, qint64 länge, const QByteArray& anfang,
                                     qint64& von) {
    constexpr qint64 Block = 64 * 1024;
    QByteArray ende;
    von = länge;
    while (von > 0) {
        // Each block as long as all read so far: the bytes are searched a few times at most.
        const qint64 neu = std::max<qint64>(0, von - std::max<qint64>(Block, länge - von));
        const auto block = datei.Lies(neu, von - neu);
        if (!block) return std::nullopt;
        ende.prepend(*block);
        von = neu;
        if (von == 0) break;
        // The first line that begins in these bytes; the bytes before it may be the
        // end of a line that began earlier. An LF at the front after a CR at the end of
        // the bytes before ends that line, so the line is counted from after it.
        const QByteArrayView b(ende);
        qsizetype erste = 0;
        while (erste < b.size() && !istZeilenende(b[erste])) ++erste;
        if (erste < b.size() && b[erste] == '\r' && erste + 1 < b.size() && b[erste + 1] == '\n') ++erste;
        ++erste;
        bool gefunden = false;
        bool ersteZeile = true;
        FürJedeZeile(b.sliced(std::min(erste, b.size())), [&](QByteArrayView zeile) {
            if (!ersteZeile && zeile.startsWith(anfang)) gefunden = true;
            ersteZeile = false;
        });
        if (gefunden && erste < b.size()) {
            von += erste;
            return ende.sliced(erste);
        }
    }
    return ende;
}

// The length up to which a locked file keeps its content before an append: without
// what an interrupted append left at its end, by the rule. -1 when unreadable.
// wieGelesen: the file is as the caller read it.
qint64 fBehalteneLänge(const GesperrteDatei& datei, qint64 länge, const Anhangsregel& regel, Kodierung& kodierung,
                       QStringList& zeilen, bool& wieGelesen) {
    const auto stempel = datei.Stempel();
    wieGelesen = regel.gelesen && stempel && *stempel == *regel.gelesen;
    bool kodierungLesen = regel.kodierungDerDatei;
    if (kodierungLesen && wieGelesen) {
        kodierung = regel.gelesenKodierung;
        kodierungLesen = false;
    }
    if (regel.offenerSatz && !regel.satzanfang.isEmpty() && !regel.prüfung && !kodierungLesen) {
        const QByteArray anfang =
            kodierung == Kodierung::Utf8 ? regel.satzanfang.toUtf8() : fAlsAnsi(regel.satzanfang);
        qint64 von = 0;
        const auto ende = fEndeAbSatz(datei, länge, anfang, von);
        if (!ende) return -1;
        return fOhneOffenenSatz(*ende, von, länge, regel, kodierung, zeilen);
    }
    if (kodierungLesen || regel.offenerSatz || regel.prüfung) {
        const auto bytes = datei.Lies(0, länge);
        if (!bytes) return -1;
        if (kodierungLesen) kodierung = fKodierungVon(*bytes);
        if (regel.offenerSatz || regel.prüfung) return fOhneOffenenSatz(*bytes, 0, länge, regel, kodierung, zeilen);
    }
    if (länge == 0 || !regel.restIstAbriss) return länge;
    const auto letztes = datei.Lies(länge - 1, 1);
    if (!letztes) return -1;
    if (istZeilenende(letztes->at(0))) return länge;
    const qint64 bis = fBisLetztesZeilenende(datei, länge);
    if (bis < 0 || !regel.ganzerSatz) return bis;
    const auto zeile = datei.Lies(bis, länge - bis);
    if (!zeile) return -1;
    return regel.ganzerSatz(fDefinitionstextVon(*zeile, kodierung)) ? länge : bis;
}

constexpr qint64 Leseblock = 64 * 1024;

// The part of a block that ends with whole UTF-8 sequences: a sequence begun in its
// last three bytes whose rest is still to come stays out (it is checked with the next).
qsizetype fGanzeSequenzen(QByteArrayView b) {
    for (qsizetype p = b.size() - 1; p >= 0 && p >= b.size() - 3; --p) {
        const auto c = static_cast<unsigned char>(b[p]);
        if ((c & 0xC0) == 0x80) continue;   // a continuation byte: its lead stands before it
        const qsizetype länge = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return p + länge > b.size() ? p : b.size();
    }
    return b.size();
}

// The encoding of a file read block by block: the mark, bytes beyond ASCII, and
// whether all of it is valid UTF-8 (a sequence may reach from one block into the next).
// A file that fits into its first block is kept in ganz, so that it is read only once.
bool BestimmeKodierung(QFile& datei, Definitionslesung& l, QByteArray& ganz) {
    QByteArray puffer(3 + Leseblock, Qt::Uninitialized);
    qsizetype übertrag = 0;   // bytes of an unfinished sequence at the front of the buffer
    bool gültig = true;
    bool erster = true;
    for (;;) {
        const qint64 n = datei.read(puffer.data() + übertrag, Leseblock);
        if (n < 0) return false;
        if (n == 0) break;
        const QByteArrayView neu(puffer.constData() + übertrag, n);
        if (erster) {
            if (neu.startsWith(Utf8Marke)) l.mitMarke = true;
            if (n < Leseblock) ganz = neu.toByteArray();   // a short read: the whole file
        }
        erster = false;
        if (l.nurAscii && !fNurAscii(neu)) l.nurAscii = false;
        if (!l.nurAscii && !l.mitMarke && gültig) {
            const QByteArrayView stück(puffer.constData(), übertrag + n);
            const qsizetype ganz = fGanzeSequenzen(stück);
            gültig = stück.first(ganz).isValidUtf8();
            übertrag = stück.size() - ganz;
            std::memmove(puffer.data(), puffer.constData() + ganz, static_cast<size_t>(übertrag));
        }
        // The answer is clear once it is the mark, or bytes beyond ASCII that are no UTF-8.
        if (l.mitMarke || (!l.nurAscii && !gültig)) break;
    }
    if (übertrag > 0) gültig = false;   // the file ends inside a sequence
    l.kodierung = l.mitMarke || (!l.nurAscii && gültig) ? Kodierung::Utf8 : Kodierung::Ansi;
    if (l.mitMarke) l.nurAscii = false;
    return true;
}

}  // namespace

bool fNurAnfangVon(const GesperrteDatei& datei, const QByteArray& bytes) {
    const qint64 länge = datei.Länge();
    if (länge < 0 || länge >= bytes.size()) return false;
    return länge == 0 || datei.Lies(0, länge) == bytes.first(länge);
}

Anhangsantwort HängeZeilenAn(GesperrteDatei& datei, const QStringList& zeilen, const Anhangsregel& regel) {
    const Anhangsantwort unschreibbar;
    const qint64 länge = datei.Länge();
    if (länge < 0) return unschreibbar;
    Kodierung kodierung = Kodierung::Ansi;
    QStringList bisher;
    bool wieGelesen = false;
    // A file without its header, or with only its beginning, gets it whole first.
    const QByteArray kopf = fAnsiZeilen(regel.kopf);
    const bool mitKopf = !kopf.isEmpty() && fNurAnfangVon(datei, kopf);
    const qint64 behalten = mitKopf ? 0 : fBehalteneLänge(datei, länge, regel, kodierung, bisher, wieGelesen);
    if (behalten < 0 || (behalten < länge && !datei.KürzeAuf(behalten))) return unschreibbar;
    if (regel.prüfung) {
        if (const int grund = regel.prüfung(bisher); grund != 0) return {Anhangsantwort::Art::Abgelehnt, grund};
    }

    QByteArray b = mitKopf ? kopf : QByteArray();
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
    return {Anhangsantwort::Art::Angehängt, 0, wieGelesen && behalten == länge, behalten};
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

Anhangsantwort HängeDefinitionszeilenAn(GesperrteDatei& datei, const QStringList& zeilen, Anhangsregel regel) {
    regel.restIstAbriss = false;
    regel.kodierungDerDatei = true;
    return HängeZeilenAn(datei, zeilen, regel);
}

Anhangsantwort HängeDefinitionszeilenAn(const QString& pfad, const QStringList& zeilen, Anhangsregel regel) {
    GesperrteDatei datei(pfad);
    if (!datei.Offen()) return {};
    return HängeDefinitionszeilenAn(datei, zeilen, std::move(regel));
}

std::optional<Definitionslesung> LiesDefinitionszeilen(const QString& pfad,
                                                       const std::function<void(QByteArrayView)>& zeile,
                                                       bool* utf8) {
    QFile datei;
    if (!ÖffneZumLesen(pfad, datei)) return std::nullopt;
    struct stat vorher {};
    if (::fstat(datei.handle(), &vorher) != 0) return std::nullopt;
    Definitionslesung l;
    QByteArray ganz;
    if (!BestimmeKodierung(datei, l, ganz)) return std::nullopt;
    if (utf8) *utf8 = l.kodierung == Kodierung::Utf8;
    // What is not held whole is read a second time, now for its lines.
    if (ganz.isEmpty() && !datei.seek(0)) return std::nullopt;

    // The lines, block by block; a line that goes on in the next block is gathered in rest.
    QByteArray block(ganz.isEmpty() ? Leseblock : 0, Qt::Uninitialized);
    QByteArray rest;
    bool crAmBlockende = false;   // an LF at the start of the next block belongs to that CR
    bool erster = true;
    qint64 gelesen = 0;
    for (;;) {
        const qint64 n = !ganz.isEmpty() ? (erster ? ganz.size() : 0) : datei.read(block.data(), Leseblock);
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        gelesen += n;
        const QByteArrayView b(ganz.isEmpty() ? block.constData() : ganz.constData(), n);
        l.letztesByte = b.back();
        qsizetype anfang = 0;
        if (erster && l.mitMarke) anfang = Utf8Marke.size();
        erster = false;
        if (crAmBlockende && b.front() == '\n') anfang = 1;
        crAmBlockende = false;
        while (anfang < n) {
            const qsizetype ende = fZeilenende(b, anfang);
            if (ende == n) {
                rest.append(b.sliced(anfang));
                break;
            }
            if (rest.isEmpty()) {
                zeile(b.sliced(anfang, ende - anfang));
            } else {
                rest.append(b.sliced(anfang, ende - anfang));
                zeile(rest);
                rest.clear();
            }
            anfang = ende + 1;
            if (b[ende] == '\r') {
                if (anfang == n) crAmBlockende = true;
                else if (b[anfang] == '\n') ++anfang;   // CR LF is one line end
            }
        }
    }
    if (!rest.isEmpty()) zeile(rest);   // the last line, without a line end

    struct stat danach {};
    if (::fstat(datei.handle(), &danach) == 0 && fStempelVon(danach) == fStempelVon(vorher) && gelesen == vorher.st_size)
        l.stempel = fStempelVon(vorher);
    return l;
}

std::optional<Definitionsbytes> LiesDefinitionsbytes(const QString& pfad) {
    QFile datei;
    if (!ÖffneZumLesen(pfad, datei)) return std::nullopt;
    struct stat vorher {};
    if (::fstat(datei.handle(), &vorher) != 0) return std::nullopt;
    Definitionsbytes d;
    d.bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) return std::nullopt;
    struct stat danach {};
    if (::fstat(datei.handle(), &danach) == 0 && fStempelVon(danach) == fStempelVon(vorher) &&
        d.bytes.size() == vorher.st_size)
        d.stempel = fStempelVon(vorher);
    return d;
}

Definitionslesung DefinitionszeilenVon(QByteArrayView bytes, const std::function<void(QByteArrayView)>& zeile,
                                       bool* utf8) {
    // The same findings as a reading block by block: the mark decides alone; else bytes
    // beyond ASCII that are valid UTF-8 as a whole.
    Definitionslesung l;
    l.mitMarke = bytes.startsWith(Utf8Marke);
    l.nurAscii = !l.mitMarke && fNurAscii(bytes);
    l.kodierung = l.mitMarke || (!l.nurAscii && bytes.isValidUtf8()) ? Kodierung::Utf8 : Kodierung::Ansi;
    l.letztesByte = bytes.isEmpty() ? char(0) : bytes.back();
    if (utf8) *utf8 = l.kodierung == Kodierung::Utf8;
    FürJedeZeile(l.mitMarke ? bytes.sliced(Utf8Marke.size()) : bytes, zeile);
    return l;
}

QStringList fDateienIn(const QString& ordner, const QString& muster) {
    QDir d(ordner);
    if (!d.exists()) return {};
    return d.entryList({muster}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString fEinzeilig(QString text) {
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n') c = u' ';
    return text;
}

QString fFeldtext(QString text) {
    return fEinzeilig(std::move(text)).replace(QLatin1Char(';'), QStringLiteral("¸"));
}

QString fPfad(const QString& ordner, const QString& name) {
    if (ordner.isEmpty()) return name;
    if (ordner.endsWith(QLatin1Char('/'))) return ordner + name;
    return ordner + QLatin1Char('/') + name;
}

}  // namespace velkor
