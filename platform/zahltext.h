#pragma once
// The program's own reading and writing of numbers and its text case rules.
// Numbers of the sheet are decimal texts with a point, whatever the desktop says;
// this is the one place that converts between such texts and doubles.
#include <QString>
#include <optional>
#include <string_view>

namespace velkor {

// Leading-number reading: the longest leading decimal number of the text
// (optional sign, digits, point, "e"/"E" exponent); blanks, tabs and line
// feeds are skipped wherever they stand. 0 for an empty or non-numeric text.
double fZahl(const QString& text);

// Strict conversion of the whole text (surrounding blanks allowed);
// nullopt when the text is not one number.
std::optional<double> fStrikteZahl(const QString& text);

// A text that is one plain number, nothing before or after it ([sign] digits [point digits]
// [e or E, sign, digits]), with at most 15 significant digits, times 10^zehnerpotenz, when
// the power of ten that makes stays within the exact ones: its value, the same as the two
// readings above give (the nearest double). nullopt for every other text.
std::optional<double> fEinfacheZahl(QStringView text, int zehnerpotenz = 0);
std::optional<double> fEinfacheZahl(std::string_view text, int zehnerpotenz = 0);

// The general number text of fZahlText in ASCII, for a routine that only looks at it or
// reads it again: no QString is made.
struct Zahlzeichen {
    char zeichen[32];
    int länge = 0;
    std::string_view text() const { return {zeichen, static_cast<std::size_t>(länge)}; }
    QString qtext() const { return QString::fromLatin1(zeichen, länge); }
};
Zahlzeichen fZahlZeichen(double wert);

// General number text: at most 15 significant digits, no group separators,
// "-" for negatives, exponent form ("1E-05", "1.5E+15") below 0.0001 and from 1E+15 on.
// Never "-0". Non-finite values give "" (callers report them before). Where rounding up
// would pass the largest double, the last digit is cut instead: the text of a finite value
// always reads back finite.
QString fZahlText(double wert);

// The number that the general number text of a value reads as: fZahl(fZahlText(wert)),
// without writing the text. 0 for values that are not finite.
double fZahlTextWert(double wert);

// The same with 7 significant digits (single precision), exponent form from 1E+07 on.
QString fEinzelText(double wert);
// Its characters in ASCII, for a routine that appends them to a text of its own: no QString
// is made. Non-finite values give no characters.
Zahlzeichen fEinzelZeichen(double wert);

// Rounding half to even, to the given number of decimals (0 = whole number).
double fRundeGerade(double wert, int stellen = 0);

// Case mapping as Windows-1252 knows it: only characters that have a partner
// in that code page change; µ and ß stay. The length never changes.
QString fGross(const QString& text);
QString fKlein(const QString& text);
// Whether teil occurs in text, both compared in lower case (fKlein), without making
// a lower-case copy of a long text.
bool fEnthältOhneGrossKlein(QStringView text, QStringView teil);
QChar fGrossZeichen(QChar c);
QChar fKleinZeichen(QChar c);

// The text without any blank (the same as removing every " "); a text without one is
// given back shared, not copied.
QString fOhneAlleBlanks(const QString& text);

// Trim of blanks only (not tabs or line ends), as the sheet's texts are trimmed.
QString fOhneRandBlanks(const QString& text);
QString fOhneLinkeBlanks(const QString& text);
QString fOhneRechteBlanks(const QString& text);

// Position of the first teil in text from von on, -1 when there is none: the same as
// QString::indexOf, cheaper for the short marks of a formula (a search for the first
// character, then a comparison there).
qsizetype fStelleVon(QStringView text, QStringView teil, qsizetype von = 0);
inline bool fEnthältTeil(QStringView text, QStringView teil) { return fStelleVon(text, teil) >= 0; }

// Replaces alt by neu until the text holds no alt any more ("   " with "  " by " " gives " ").
void ErsetzeSolangeVorhanden(QString& text, const QString& alt, const QString& neu);

// One of the digits 0 to 9 (no other script's digits).
inline bool fIstDezimalziffer(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
// A text of at least one character, all of them digits 0 to 9.
bool fNurZiffern(const QString& text);
// A digit text without its leading zeros; one "0" stays of a text of zeros ("007" gives "7", "00" gives "0").
QString fOhneFührendeNullen(const QString& ziffern);
// A whole number with leading zeros to at least that many characters: 5 and 2 give "05".
QString fMitFührendenNullen(int zahl, int stellen);

}  // namespace velkor
