#pragma once
// The state of the formula engine on top of the catalogues, and what the engine
// needs of the window it evaluates for.
#include "catalogue/katalogkern.h"
#include "engine/stapelwert.h"
#include "engine/zeilenanzeige.h"
#include "platform/farben.h"
#include <algorithm>
#include <array>

namespace velkor {

// The window's services to the engine (implemented by the main window): they show what
// the engine computed and never ask back. A line evaluation shows nothing through them:
// it returns what the line's boxes show (Zeilenanzeige).
class Fenster {
public:
    virtual ~Fenster() = default;
    // Writes a result text into the result box of line FormelNummer.
    virtual void ZeigeResultat(qint16 nIndex, const QString& ResultatText) = 0;
    // Date box of row a (0) or b (1) gets a text (the window hands the engine the
    // rows' texts back through Fenstereingaben).
    virtual void SetzeDatumstext(int ab, const QString& text) = 0;
    // Date row a (0) or b (1) shows a date the engine has normalised (the functions
    // datum_a and datum_b): the date box gets the text and, when the date was read
    // without error, the row its weekday, week and day of the year in white; else the
    // whole row turns red.
    virtual void ZeigeDatumszeile(int ab, const QString& Datumstext, bool fehlerfrei) = 0;
    // Result box of line n: back colour.
    virtual void SetzeResultatfarbe(int n, Farbe farbe) = 0;
};

// The texts of the 28 formula boxes, as the window hands them to the engine.
using Formeltexte = std::array<QString, ZeilenAnzahl>;

// The reader's state: the rest of the formula, the symbol being read and its parts.
// Owners: the reader (leser.cpp) and the evaluator (auswerter.cpp); the unit
// normalisation and the function tests save and restore it around nested readings.
struct Leserzustand {
    // The prepared formula text and how far it has been read: the text is not cut as it
    // is read, the reader moves its place in it.
    QString Formeltext;
    qsizetype Leseposition = 0;
    // The text not yet read, and its first character (the look-ahead; null at the end).
    QStringView Formelrest() const { return QStringView(Formeltext).sliced(std::min(Leseposition, Formeltext.size())); }
    QChar Folgezeichen() const { return Leseposition < Formeltext.size() ? Formeltext[Leseposition] : QChar(); }
    void SetzeFormelrest(const QString& text) {
        Formeltext = text;
        Leseposition = 0;
    }
    void LeereFormelrest() { Leseposition = Formeltext.size(); }
    bool SymbolIstZiffer = false;
    bool SymbolIstBuchstabe = false;
    QString Ziffernvorrat = QStringLiteral("0123456789");
    QString BetragText;
    QString NamenText;
    QString IndexText;
    // The power of the unit being looked up, as text; its storage is reused line after line.
    QString PotenzText;
    bool ImExponent = false;
    bool ImImaginärteil = false;
    int MassTiefeBeiParameter = 0;
    double ErsterParameter = 0;
    int ExponentTiefe = 0;    // exponents being read, nested; the unit step raises only at depth 1
    int KlammerTiefe = 0;     // nesting of expressions, bounded so that no text exhausts the call stack
};

// The three evaluation stacks: entries 0 to 20, entry 0 the bottom entry; the value
// stacks hold number texts with the numbers they stand for. Owners: the
// pushes (stapel.cpp) and the operators that pop them (rechnewert.cpp, rechnemass.cpp,
// funktionen.cpp, auswerter.cpp, komplexlexer.cpp, normierung.cpp, funktionstests.cpp).
struct Stapel {
    std::array<Stapelwert, StapelPlätze> Wertstapel;
    std::array<Stapelwert, StapelPlätze> Imaginärstapel;
    std::array<QString, StapelPlätze> Massstapel;
    qint16 nWerte = 0;
    qint16 nImaginärwerte = 0;
    qint16 nMasse = 0;
};

// The line tables: the stored value, unit and desired unit of every line (0 to 27) and
// component (0 to 3), and how the computation reaches them. Owners: the formula lexers
// (formlexer.cpp, komplexlexer.cpp), line values and references (zeilenwerte.cpp,
// zeilenbezug.cpp), conditions, desired units and the result text; the window's
// button bar empties them.
struct Zeilentabellen {
    bool KompModus = false;
    bool ZugriffAufSpätere = false;
    std::array<std::array<QString, KomponentenAnzahl>, ZeilenAnzahl> ZeilenMasszahl;
    std::array<std::array<QString, KomponentenAnzahl>, ZeilenAnzahl> ZeilenEinheit;
    std::array<std::array<QString, KomponentenAnzahl>, ZeilenAnzahl> ZeilenWunschEinheit;
    // The last evaluation of the line ended in an error (the line is red): its stored
    // value is none of that evaluation, and a reference to it is an error.
    std::array<bool, ZeilenAnzahl> ZeileFehlerhaft{};
};

// The display settings and what the last result left for display. Owners: the window's
// start-up (digits and font sizes), the result text and desired units
// (resultattext.cpp, wunscheinheit.cpp), the prime factors (zahlentheorie.cpp), the date
// texts (datumstext.cpp).
struct Anzeigeeinstellungen {
    int AnzahlStammziffern = 4;   // significant digits of the display (TextboxStellen)
    // Font sizes of the window in points (normal 17/15/13/11/9, compact 12/11/10/9/8).
    double Schriftgrösse1 = 17;
    double Schriftgrösse2 = 15;
    double Schriftgrösse3 = 13;
    double Schriftgrösse4 = 11;
    double Schriftgrösse5 = 9;
    bool WunschMassUnpassend = false;   // the last desired unit did not fit the computed unit
    QString Primfaktoren;               // prime factors of the last factorised number, or "Primzahl"
    QString PrimPotenzen;               // the same as powers: (2^2)*(3^1)
    int DatumFehlerAnzahl = 0;          // date errors of the last date conversion
};

// The save areas of the line evaluation of the main window, shared with conditions,
// line labels, line values and substitute formulas. Owners: the line evaluation and its
// Enter steps (zeilenrechnung.cpp), the conditions
// (bedingungen.cpp), line heads (zeilenkopf.cpp), line values (zeilenwerte.cpp) and
// substitute formulas (ersatzformel.cpp).
struct Zeilenauswertung {
    std::array<QString, NotizPlätze> Originalformel;  // a line's text as the user wrote it
    QString Bedingung;                      // condition of the line being evaluated
    QString FormelWunschEinheit;            // desired unit written in the formula
    bool NurZeileÜberspringen = false;      // the last condition began with "@¨"
    std::array<QString, 31> ZeilenZustand;       // whole state of one line around a condition
    std::array<QString, KomponentenAnzahl + 1> TauschMasszahlen;   // values of one line around part formulas
    std::array<QString, KomponentenAnzahl + 1> TauschEinheiten;
    std::array<QString, 11> ExponentAusdrücke;   // exponent groups "^(...)", 1 to count
    std::array<QString, 11> TeilAusdrücke;       // parameter groups "\...", 1 to count
    std::array<QString, NotizPlätze> NeueReihenfolge;    // formula texts while lines are renumbered
    QString BedingungMerker;      // the line's condition, kept for the complex lexer's operands
    QString ResultatMerker;       // the result box text, kept around substitute formulas
    // The prepared text of the operand evaluated last in the complex lexer's run, which
    // its Enter handling judges as the formula box would show it.
    QString VorbereiteterOperand;
    // The formula box text fitted last in the line evaluation under way (its nested
    // evaluations fit the line as written again); forgotten when a line evaluation begins.
    Formelpassung LetztePassung;
};

// The results log. Owners: the log (resultateprotokoll.cpp) and the window's line and
// sheet runs, which mark the lines left uncomputed.
struct Protokollzustand {
    QString ProtokollZeile;          // the log line of the last calculation, being built
    QString LetzteProtokollZeile;    // the last line written or found in the log at start-up
    // Lines whose stored values the whole-sheet run did not compute: skipped by a false
    // condition, or emptied after a false plain one. The log writes "" for them.
    std::array<bool, ZeilenAnzahl> ZeileOhneLaufwert{};
};

// What the window hands the engine of its own controls: the texts of the date rows a (0)
// and b (1), kept in step by the date boxes' Change events (and written by the engine
// when it normalises a date it reads, and when datum_a or datum_b writes one).
struct Fenstereingaben {
    std::array<QString, 2> Datumstexte;
};

// Desired-unit conversions remembered per computed and desired unit (their texts as the
// conversion reads them): the factors of both sides, whether the unit fits and what the
// unit resolution answered last, the same as reading both units anew, until a catalogue
// is loaded again. Only conversions that showed no message and counted no error are
// kept. Owner: the desired units (wunscheinheit.cpp).
struct Wunschschlüssel {
    QString ist;
    QString wunsch;
    bool operator==(const Wunschschlüssel&) const = default;
};
inline size_t qHash(const Wunschschlüssel& s, size_t seed = 0) { return fKurztextHash(s.wunsch, fKurztextHash(s.ist, seed)); }
struct Wunschumrechnung {
    double istFaktor = 1;
    double wunschFaktor = 1;
    // The largest running product of the desired side's factors, from the left: a text in
    // the desired unit is read back as its number times these factors one after another.
    double wunschTeilGrösst = 1;
    bool passt = true;
    bool aufgelöst = false;          // a unit was resolved: norm holds the last answer
    bool mitVorsatzFaktor = false;   // a resolution set the prefix factor: norm holds it
    EinheitNorm norm;
};
struct Wunschumrechnungen {
    quint64 Stand = 0;   // KatalogStand when they were remembered
    QHash<Wunschschlüssel, Wunschumrechnung> Umrechnungen;
};

struct Rechenkern : Katalogkern {
    using Katalogkern::Katalogkern;

    Fenster* fenster = nullptr;

    Leserzustand leser;
    Stapel stapel;
    Zeilentabellen zeilen;
    Anzeigeeinstellungen anzeige;
    Zeilenauswertung auswertung;
    Protokollzustand protokoll;
    Fenstereingaben eingaben;
    // What the line being evaluated shows; the line evaluation writes it instead of boxes.
    Anzeigesatz anzeigesatz;
    Wunschumrechnungen wunschumrechnungen;
};

}  // namespace velkor
