#pragma once
// Text files of the programs: Windows-1252 on disk, lines ended by CR LF.
// Reading: a line ends at CR LF, at CR or at a lone LF.
// Rewriting a whole file goes through a temporary file in the same folder.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace velkor {

QByteArray fAlsAnsi(const QString& text);        // characters outside the code page become "?"
QString fAusAnsi(const QByteArray& bytes);

// All lines of the file; nullopt when it cannot be opened.
std::optional<QStringList> LiesTextdatei(const QString& pfad);
// Splits file bytes into lines by the rule above (no final empty line after a last line end).
QStringList fZeilenAus(const QByteArray& bytes);

// Appends the lines, each followed by CR LF; creates the file when missing.
bool HängeZeilenAn(const QString& pfad, const QStringList& zeilen);
bool HängeZeileAn(const QString& pfad, const QString& zeile);
// Creates an empty file when none exists; true when the file exists afterwards.
bool ErzeugeWennFehlt(const QString& pfad);
// Rewrites the whole file (temporary file and rename), each line followed by CR LF.
bool SchreibeTextdatei(const QString& pfad, const QStringList& zeilen);

// Rewrites a whole file with these bytes as they are (temporary file and rename).
bool SchreibeDateiBytes(const QString& pfad, const QByteArray& bytes);

// Files of a folder matching a pattern such as "*.txt" (any case of the ending),
// sorted by name without regard to case.
QStringList fDateienIn(const QString& ordner, const QString& muster);

// Joins a folder and a name with "/".
QString fPfad(const QString& ordner, const QString& name);

}  // namespace velkor
