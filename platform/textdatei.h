#pragma once
// Text files of the programs: Windows-1252 on disk, lines ended by CR LF.
// Reading: a line ends at CR LF, at CR or at a lone LF.
// Rewriting a whole file goes through a temporary file in the same folder.
// Only regular files are read or written: a pipe, a device or a folder in place of
// a file counts as unreadable and unwritable and is never opened for blocking I/O.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

namespace velkor {

QByteArray fAlsAnsi(const QString& text);        // characters outside the code page become "?"
QString fAusAnsi(const QByteArray& bytes);

// Opens a regular file for reading; false for a missing file and for anything that is
// not a regular file (a named pipe would otherwise stop the program for good).
bool ÖffneZumLesen(const QString& pfad, QFile& datei);
// The whole content of a regular file; nullopt when it cannot be opened or read.
std::optional<QByteArray> LiesDateiBytes(const QString& pfad);

// All lines of the file; nullopt when it cannot be opened.
std::optional<QStringList> LiesTextdatei(const QString& pfad);
// Splits file bytes into lines by the rule above (no final empty line after a last line end).
QStringList fZeilenAus(const QByteArray& bytes);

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
// All lines of such a file in its encoding (without the mark); nullopt when unreadable.
std::optional<QStringList> LiesDefinitionstext(const QString& pfad);
// Appends to such a file in the encoding it has (Windows-1252 when new or plain ASCII),
// otherwise as HängeZeilenAn.
bool HängeDefinitionszeilenAn(const QString& pfad, const QStringList& zeilen);

// Files of a folder matching a pattern such as "*.txt" (any case of the ending),
// sorted by name without regard to case.
QStringList fDateienIn(const QString& ordner, const QString& muster);

// Joins a folder and a name with "/".
QString fPfad(const QString& ordner, const QString& name);

}  // namespace velkor
