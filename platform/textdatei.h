#pragma once
// Text files of the programs: Windows-1252 on disk, lines ended by CR LF.
// Reading: a line ends at CR LF, at CR or at a lone LF.
// Rewriting a whole file goes through a temporary file in the same folder.
// Only regular files are read or written: a pipe, a device or a folder in place of
// a file counts as unreadable and unwritable and is never opened for blocking I/O.
// A symbolic link is followed for reading only (dateisperre.h).
#include "platform/dateisperre.h"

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

// Appends and the records they leave behind. An append is written whole or not at
// all: should any part fail (a full disk), the file is cut back and the answer says
// it could not be written. Every append holds the file's lock (dateisperre.h) from its first look at
// the file to its last write. A program killed in the middle of an append may
// still leave the beginning of a record at the end of the file; the next append
// removes it first, by the rule of the file, so that the file holds whole records;
// a whole record that merely lacks its line end is kept.
enum class Kodierung { Ansi, Utf8 };

struct Anhangsregel {
    // A last line without line end: true, the rest of an interrupted record of the
    // program's own, which is removed; false, the user's own last line, which is kept
    // and gets its line end before the new lines.
    bool restIstAbriss = true;
    // Tells such a last line that is a whole record (a file saved by an editor that
    // drops the last line end) from the rest of an interrupted one, by its content: a
    // whole record is kept and gets its line end. Without it, restIstAbriss decides alone.
    std::function<bool(const QString& zeile)> ganzerSatz;
    // The number of lines at the file's end that form a record begun but not ended
    // (a booking's start line without its end line, a model without its closing
    // line), told from the file's lines; ohneZeilenende: the last of them lacks its
    // line end. These lines are removed.
    std::function<qsizetype(const QStringList& zeilen, bool ohneZeilenende)> offenerSatz;
    // A check of the file's lines (after the removal) before the append: 0 lets it
    // be written, any other number refuses it for that reason.
    std::function<int(const QStringList& zeilen)> prüfung;
    // Written in the encoding the file has (a UTF-8 file that the user saved) rather
    // than in Windows-1252.
    bool kodierungDerDatei = false;
    // Without a check: the beginning of a record's first line. offenerSatz is then told
    // from the file's end alone, from the line before the last line that begins so.
    QString satzanfang;
    // The file as the caller read it, and the encoding it found: while the file is so,
    // it is not read again for its encoding.
    std::optional<Dateistempel> gelesen;
    Kodierung gelesenKodierung = Kodierung::Ansi;
    // The file's header, in Windows-1252: a file that holds nothing else, nothing at all
    // or only its beginning (the first write of the header cut off), gets it whole
    // before the new lines.
    QStringList kopf;
};

struct Anhangsantwort {
    enum class Art { Angehängt, Abgelehnt, Unschreibbar };
    Art art = Art::Unschreibbar;
    int grund = 0;   // the refusal's reason given by the check
    // Before the append the file was as the caller read it (Anhangsregel::gelesen),
    // and nothing of it was cut off.
    bool wieGelesen = false;
    // The length of the old content that stays before the new lines.
    qint64 behalten = 0;
    bool Angehängt() const { return art == Art::Angehängt; }
};

// Whether the file holds nothing but a beginning of these bytes (possibly none of them).
bool fNurAnfangVon(const GesperrteDatei& datei, const QByteArray& bytes);
// Appends the lines, each followed by CR LF, to a locked file by the rule. A file
// ending in a lone CR gets its LF first.
Anhangsantwort HängeZeilenAn(GesperrteDatei& datei, const QStringList& zeilen, const Anhangsregel& regel);
// The same for a path: creates the file when missing and holds its lock throughout.
Anhangsantwort HängeZeilenAn(const QString& pfad, const QStringList& zeilen, const Anhangsregel& regel);
// Records of the program's own files, one line each: a last line without line end is
// the rest of an interrupted append.
bool HängeZeilenAn(const QString& pfad, const QStringList& zeilen);
bool HängeZeileAn(const QString& pfad, const QString& zeile);
// Creates an empty file when none exists; true when the file exists afterwards. A
// symbolic link that leads nowhere is not followed to create its target.
bool ErzeugeWennFehlt(const QString& pfad);
// Creates a missing file with these bytes, written whole to a temporary file first
// and put in place only while nothing is there: a file the user has (or a link) is
// never changed. true when a regular file exists afterwards.
bool ErzeugeMitInhaltWennFehlt(const QString& pfad, QByteArrayView inhalt);
// What to do with a symbolic link in place of a file that is rewritten whole.
enum class Verweis {
    Ablehnen,   // the file is not written (the user's own files)
    Ersetzen,   // the link gives way to the new file; its target stays untouched
};

// The bytes of lines in Windows-1252, each followed by CR LF.
QByteArray fAnsiZeilen(const QStringList& zeilen);
// Rewrites the whole file (temporary file and rename), each line followed by CR LF.
bool SchreibeTextdatei(const QString& pfad, const QStringList& zeilen, Verweis verweis = Verweis::Ablehnen);

// Rewrites a whole file with these bytes as they are: a temporary file in the same
// folder, renamed over the old one, so that the old file stays whole until the new
// one is. Anything but a regular file or a link in place of the file is left alone,
// and so is a link unless the writer lets the new file take its place.
bool SchreibeDateiBytes(const QString& pfad, const QByteArray& bytes, Verweis verweis = Verweis::Ablehnen);

// Files the user edits with an editor of his own (definition files, models, the
// messages file) may be saved in UTF-8: they are UTF-8 when they begin with its
// byte-order mark, or when they are valid UTF-8 and hold a character beyond ASCII.
// Everything else, and every file the programs create, is Windows-1252 (Kodierung above).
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
// Such a file read whole, so that its lines can be taken later: its bytes and, when
// nothing was written to it while they were read, its stamp. nullopt when unreadable.
struct Definitionsbytes {
    QByteArray bytes;
    std::optional<Dateistempel> stempel;
};
std::optional<Definitionsbytes> LiesDefinitionsbytes(const QString& pfad);
// The lines of such bytes exactly as LiesDefinitionszeilen hands over those of the file,
// with what it finds (all of it but the stamp).
Definitionslesung DefinitionszeilenVon(QByteArrayView bytes, const std::function<void(QByteArrayView)>& zeile,
                                       bool* utf8 = nullptr);
// Appends to such a file in the encoding it has (Windows-1252 when new or plain ASCII).
// A last line without line end is the user's and is kept; offenerSatz, satzanfang and
// gelesen of the rule as in Anhangsregel (the rest of it is set here).
Anhangsantwort HängeDefinitionszeilenAn(const QString& pfad, const QStringList& zeilen, Anhangsregel regel = {});
// The same for a file locked by the caller.
Anhangsantwort HängeDefinitionszeilenAn(GesperrteDatei& datei, const QStringList& zeilen, Anhangsregel regel = {});

// Files of a folder matching a pattern such as "*.txt" (any case of the ending),
// sorted by name without regard to case.
QStringList fDateienIn(const QString& ordner, const QString& muster);

// Joins a folder and a name with "/".
QString fPfad(const QString& ordner, const QString& name);

// A text written into a line of a record file: every CR and every LF becomes one blank,
// so that no field splits its record (a title pasted with its line break).
QString fEinzeilig(QString text);
// A field of a record whose fields are ended by ";" (a row of the results log, a model
// title that tables take apart at ";"): one line, and every ";" becomes "¸".
QString fFeldtext(QString text);

}  // namespace velkor
