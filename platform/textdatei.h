#pragma once
// Text files of the programs: Windows-1252 on disk, lines ended by CR LF.
// Reading: a line ends at CR LF, at CR or at a lone LF.
// Rewriting a whole file goes through a temporary file in the same folder.
// Only regular files are read or written: a pipe, a device or a folder in place of
// a file counts as unreadable and unwritable and is never opened for blocking I/O.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <optional>

namespace velkor {

QByteArray fAlsAnsi(const QString& text);        // characters outside the code page become "?"
QString fAusAnsi(QByteArrayView bytes);
// Appends Windows-1252 bytes to a text, and danach after them (into the room the
// text has, where it has room).
void HängeAnsiAn(QString& text, QByteArrayView bytes, QStringView danach = {});

// Opens a regular file for reading; false for a missing file and for anything that is
// not a regular file (a named pipe would otherwise stop the program for good).
bool ÖffneZumLesen(const QString& pfad, QFile& datei);
// The whole content of a regular file; nullopt when it cannot be opened or read.
std::optional<QByteArray> LiesDateiBytes(const QString& pfad);

// What tells one state of a file from another: its length, its modification time to the
// nanosecond, and its inode and device (a file saved anew by an editor is a new inode).
struct Dateistempel {
    qint64 grösse = -1;
    qint64 geändert = 0;   // nanoseconds since 1970
    quint64 knoten = 0;
    quint64 gerät = 0;
    bool operator==(const Dateistempel&) const = default;
};
// The stamp of a regular file; nullopt for a missing file or anything else.
std::optional<Dateistempel> fDateistempel(const QString& pfad);
// The bytes of a regular file from position ab to its end; nullopt when it cannot be
// read or is shorter than ab. stempel: the stamp of the file these bytes are, or
// nullopt when it changed while it was read.
std::optional<QByteArray> LiesDateiBytesAb(const QString& pfad, qint64 ab, std::optional<Dateistempel>& stempel);

// All lines of the file; nullopt when it cannot be opened.
std::optional<QStringList> LiesTextdatei(const QString& pfad);
// Splits file bytes into lines by the rule above (no final empty line after a last line end).
QStringList fZeilenAus(const QByteArray& bytes);
inline char16_t fZeichenwert(QChar c) { return c.unicode(); }
inline char16_t fZeichenwert(char c) { return static_cast<unsigned char>(c); }
// Where the line that begins at anfang ends: at its CR or LF, or at the end.
qsizetype fZeilenende(QStringView text, qsizetype anfang);
qsizetype fZeilenende(QByteArrayView bytes, qsizetype anfang);
// Whether one of the eight bytes of a word is c (the usual test for a zero byte).
constexpr bool fWortEnthält(quint64 wort, unsigned char c) {
    const quint64 x = wort ^ (0x0101010101010101ull * c);
    return ((x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull) != 0;
}
// The same for a text or for bytes (QStringView or QByteArrayView): calls
// zeile(view of the line) for every line, in order, without copying any of them.
template <class Ansicht, class F>
void FürJedeZeile(Ansicht text, F&& zeile) {
    const qsizetype n = text.size();
    qsizetype anfang = 0;
    while (anfang < n) {
        const qsizetype ende = fZeilenende(text, anfang);
        zeile(text.sliced(anfang, ende - anfang));
        if (ende == n) return;
        anfang = ende + 1;
        // CR LF is one line end.
        if (fZeichenwert(text[ende]) == u'\r' && anfang < n && fZeichenwert(text[anfang]) == u'\n') ++anfang;
    }
}
// The lines of a text already read, by the rule above.
QStringList fZeilenVon(QStringView text);

// The last line of the file by the rule above, read from the end of the file, so
// that neither time nor memory grow with its length; nullopt for an empty or
// unreadable file.
std::optional<QString> fLetzteZeile(const QString& pfad);

// Appends the lines, each followed by CR LF; creates the file when missing. A file
// whose last line has no line end gets CR LF first, so nothing is glued onto that
// line. Should any part fail (a full disk), the file is cut back to its old length
// and the answer is false: an append is written whole or not at all.
bool HängeZeilenAn(const QString& pfad, const QStringList& zeilen);
bool HängeZeileAn(const QString& pfad, const QString& zeile);
// Creates an empty file when none exists; true when the file exists afterwards.
bool ErzeugeWennFehlt(const QString& pfad);
// Rewrites the whole file (temporary file and rename), each line followed by CR LF.
bool SchreibeTextdatei(const QString& pfad, const QStringList& zeilen);

// Rewrites a whole file with these bytes as they are (temporary file and rename).
bool SchreibeDateiBytes(const QString& pfad, const QByteArray& bytes);

// Files the user edits with an editor of his own (definition files, models, the
// messages file) may be saved in UTF-8: they are UTF-8 when they begin with its
// byte-order mark, or when they are valid UTF-8 and hold a character beyond ASCII.
// Everything else, and every file the programs create, is Windows-1252.
enum class Kodierung { Ansi, Utf8 };
Kodierung fKodierungVon(const QByteArray& bytes);
// No byte above 0x7F (such bytes read the same in either encoding).
bool fNurAscii(QByteArrayView bytes);
// The text of such bytes in the encoding given, without the UTF-8 mark.
QString fDefinitionstextVon(QByteArrayView bytes, Kodierung kodierung);
// All lines of such a file in its encoding (without the mark); nullopt when unreadable.
std::optional<QStringList> LiesDefinitionstext(const QString& pfad);

// What reading such a file found.
struct Definitionslesung {
    Kodierung kodierung = Kodierung::Ansi;
    bool mitMarke = false;              // it begins with the UTF-8 mark
    bool nurAscii = true;               // no byte beyond ASCII
    char letztesByte = 0;               // 0 for an empty file
    std::optional<Dateistempel> stempel;   // the file as read; nullopt when it changed meanwhile
};
// Reads such a file in blocks, never more of it than a block and the line being read:
// first its encoding, then its lines, each handed to zeile(bytes of the line) in the
// file's encoding, without the mark. nullopt when the file cannot be read.
// utf8, when given, is set to the encoding before the first line is handed over.
std::optional<Definitionslesung> LiesDefinitionszeilen(const QString& pfad,
                                                       const std::function<void(QByteArrayView)>& zeile,
                                                       bool* utf8 = nullptr);
// Appends to such a file in the encoding it has (Windows-1252 when new or plain ASCII),
// otherwise as HängeZeilenAn. A caller that knows the encoding (the file unchanged
// since it read it) passes it, and the file is not read for it.
bool HängeDefinitionszeilenAn(const QString& pfad, const QStringList& zeilen,
                              std::optional<Kodierung> kodierung = std::nullopt);

// Files of a folder matching a pattern such as "*.txt" (any case of the ending),
// sorted by name without regard to case.
QStringList fDateienIn(const QString& ordner, const QString& muster);

// Joins a folder and a name with "/".
QString fPfad(const QString& ordner, const QString& name);

}  // namespace velkor
