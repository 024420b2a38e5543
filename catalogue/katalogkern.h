#pragma once
// The program-wide state of the catalogues and the reporter: one object per
// running main program (tests make a fresh one over a fresh folder).
// Each part below names the routines that own it; add a field to the part of its owner.
#include "catalogue/rasteranzeige.h"
#include "platform/groessen.h"
#include "platform/dienste.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace velkor {

// One catalogue row.
struct Katalogeintrag {
    QString SymbolAnzahl;
    std::array<QString, 5> Symbole;   // 1 to 4 used
    QString Bezeichnung;
    QString Basiseinheit;
    QString Wert;
    QString Summand;
    QString Art;
};

// The number of symbols a row uses: its SymbolAnzahl, within the 4 it has room for.
inline int fSymbolAnzahl(const Katalogeintrag& e) {
    const QString& t = e.SymbolAnzahl;
    // The usual single digit directly; any other text by the leading-number reading.
    const int anzahl = t.size() == 1 && fIstDezimalziffer(t[0]) ? t[0].unicode() - u'0' : static_cast<int>(fZahl(t));
    return std::clamp(anzahl, 0, static_cast<int>(e.Symbole.size()) - 1);
}

// The last row in use of a table whose row 0 is unused: its count, within the table's room.
template <class Zeile, std::size_t N>
int fBelegteZeilen(int anzahl, const std::array<Zeile, N>&) {
    return std::clamp<int>(anzahl, 0, static_cast<int>(N) - 1);
}

// One coherent derived unit to a fixed power.
struct KombiEinheit {
    QString Symbolausdruck;
    QString Bezeichnung;
    QString Basisausdruck;
};

// Answer of the unit resolution.
struct EinheitNorm {
    QString NormMass;
    QString NormFaktor;
    QString NormVersatz;
    QString VorsatzFaktor;
};

// One remembered answer of the unit resolution (see the look-up caches of Katalogkern).
struct EinheitNormTreffer {
    bool gefunden = false;
    bool mitVorsatzFaktor = false;   // the search set VorsatzFaktor (it leaves it as it was for "1" and base units)
    EinheitNorm norm;
    QString name;                    // the name as handed back (plural seconds shortened)
};

// The highest message number in use: 325 is the evaluator's stack overflow, 326 its number
// overflow, 327 a file that could not be written, 328 a reference to a line whose
// evaluation failed, 329 a file that no program could show.
constexpr int LetzteMeldungsNummer = 329;

// The error count stops here instead of wrapping: a formula of any length, with an error
// in each of its summands, would otherwise count past the largest 16-bit number to a
// negative count, and every further error would be shown as if it were the first.
constexpr qint16 GrössteFehlerAnzahl = std::numeric_limits<qint16>::max();

// The reporter's state: the counted errors of one computation, the line whose formula
// is read, the text read last. Owners: Meldung and its siblings (melder.cpp); the reader
// and the evaluator set Symbol, GelesenerText and FormelNummer as they go.
struct Melderzustand {
    // Stops at GrössteFehlerAnzahl (see there).
    qint16 FehlerAnzahl = 0;
    qint16 FormelNummer = 0;
    QString GelesenerText;
    QString Symbol;
    // Counts every message reported: an answer of the unit resolution during whose
    // search a message was reported is not remembered, so the message comes again.
    quint64 Meldungszähler = 0;
    // The lines of the messages file as last read, kept while the file keeps its stamp:
    // a report reads the file again only after it changed (an edited wording counts
    // from the next message on).
    QStringList Meldungszeilen;
    std::optional<Dateistempel> MeldungsStempel;
    // A line the messages file could not take was reported: the next refusal is
    // reported only after the file has taken a line again, so that a file that stays
    // unwritable is named once and not after every message.
    bool MeldungsdateiAbgelehntGemeldet = false;
};

// The four catalogue tables (row 0 unused). Owners: the catalogue loaders
// (LadeListe, definitionslader.cpp, basisdimensionen.cpp), the consistency checks;
// the unit search and the evaluator only read them.
struct Katalogtabellen {
    std::array<Katalogeintrag, KatalogZeilen> Vorsätze;
    std::array<Katalogeintrag, KatalogZeilen> Funktionen;
    std::array<Katalogeintrag, KatalogZeilen> Konstanten;
    std::array<Katalogeintrag, EinheitenZeilen> Einheiten;
    qint16 AnzahlVorsätze = 0;
    qint16 AnzahlFunktionen = 0;
    qint16 AnzahlKonstanten = 0;
    qint16 AnzahlEinheiten = 0;
};

// The base dimensions and the coherent derived units (row 0 unused). Owner:
// LadeBasisDimensionenUndKombiEinheiten (basisdimensionen.cpp); the unit algebra and
// the unit suggestion read them.
struct Basiseinheiten {
    std::array<QString, BasisDimensionenZeilen> BasisDimensionen;
    qint16 AnzahlBasisDimensionen = 0;
    std::array<KombiEinheit, KombiEinheitenZeilen> KombiEinheiten;
    std::array<KombiEinheit, KombiEinheitenZeilen> KombiEinheitenInvers;
    std::array<KombiEinheit, KombiEinheitenZeilen> KombiEinheitenQuadrat;
    std::array<KombiEinheit, KombiEinheitenZeilen> KombiEinheitenInversQuadrat;
    qint16 AnzahlKombiEinheiten = 0;
};

// The answer of the unit resolution and its look-up caches: answers remembered per
// text, the same as searching anew, and the name index of the catalogues. Owners: the
// unit search (einheitensuche.cpp, namensindex.cpp), the unit algebra and the unit
// suggestion (fCacheAktuell empties the caches); the loaders only count KatalogStand up.
// KatalogStand counts every load of a catalogue list and of the base units; the
// caches are emptied before use when they were filled at another count.
// Keys of the caches: the texts themselves, not joined into a new text.
struct Einheitenschlüssel {
    QString name;
    QString potenz;
    bool operator==(const Einheitenschlüssel&) const = default;
};
// The keys are a few characters long (unit names, unit expressions): a plain
// multiplicative hash over their characters costs less than the look-up it serves.
inline size_t fKurztextHash(QStringView text, size_t seed) {
    quint64 h = seed ^ 0xcbf29ce484222325ULL;
    for (const QChar c : text) h = (h ^ c.unicode()) * 0x100000001b3ULL;
    h = (h ^ static_cast<quint64>(text.size())) * 0x100000001b3ULL;   // "ab"+"c" is not "a"+"bc"
    return static_cast<size_t>(h ^ (h >> 29));
}
inline size_t qHash(const Einheitenschlüssel& s, size_t seed = 0) { return fKurztextHash(s.potenz, fKurztextHash(s.name, seed)); }
struct Verkettungsschlüssel {
    QString links;
    QString op;
    QString rechts;
    bool operator==(const Verkettungsschlüssel&) const = default;
};
inline size_t qHash(const Verkettungsschlüssel& s, size_t seed = 0) {
    return fKurztextHash(s.rechts, fKurztextHash(s.op, fKurztextHash(s.links, seed)));
}

// Where a name stands in the catalogues: the first row of the units whose name (without
// its "¦" marks) or one of whose symbols is the name, and the first row of the constants
// whose lower-case long name or symbol is the lower-case name. Each of the two is built
// from its table at the first search in it after the table was loaded, so that a search
// looks up instead of going through every row; the same answer as going through the rows
// in order.
struct Namenstafel {
    bool gebaut = false;
    quint64 Stand = 0;   // KatalogStand when it was built
    int Anzahl = 0;      // the row count it was built from
    QHash<QString, int> Zeilen;
};
struct Namensindex {
    Namenstafel Einheiten;
    Namenstafel Konstanten;
};

// The four tables of coherent derived units as the factors of their base expressions
// (slot in BasisDimensionen and exponent, in the order written), read once per load of
// the catalogues, so that the named-unit suggestion compares exponents where it would
// otherwise combine and split texts for every row. Owner: the unit suggestion
// (massvorschlag.cpp); fCacheAktuell marks it to be read again.
struct Vorschlagsfaktor {
    int platz = 0;
    double exponent = 1;
    bool marke = false;   // the dimensionless base "1"
};
// The factors of one base expression; a few, kept in place.
using Vorschlagsfaktoren = QVarLengthArray<Vorschlagsfaktor, 6>;
struct Vorschlagstafeln {
    bool gebaut = false;
    // The comparison gives the same answer as the texts: every base of the tables is a
    // base dimension, and the base dimensions are plain symbols ("1" first or absent).
    bool brauchbar = false;
    int zeilen = 0;
    int basen = 0;
    int markenPlatz = 0;   // slot of the base "1", 0 when there is none
    std::array<std::array<Vorschlagsfaktoren, KombiEinheitenZeilen>, 4> faktoren;
    // The row names each of its slots once and not the base "1".
    std::array<std::array<bool, KombiEinheitenZeilen>, 4> einfach{};
};

struct Einheitenauflösung {
    EinheitNorm NormEinheit;
    quint64 KatalogStand = 0;
    quint64 CacheStand = 0;
    QHash<Einheitenschlüssel, EinheitNormTreffer> EinheitenCache;
    QHash<QString, QString> MassVorschlagCache;           // key: base expression
    QHash<Verkettungsschlüssel, QString> VerkettungCache;
    Namensindex Index;
    Vorschlagstafeln Vorschlag;
};

// The list texts of the catalogues and the splitter's state. Owners: the list
// loaders and splitters (listentext.cpp, eingebautelisten.cpp, tabellenundmodelle.cpp,
// comboeintrag.cpp); the window's grid and models read and rewrite the lists.
struct Listentexte {
    QString VorsätzeListe;
    QString FunktionenListe;
    QString KonstantenListe;
    QString EinheitenListe;
    QString TabellenListe;
    QString FormelnListe;
    QString Suchtext;
    QString Listenzeile;
    QString ZeilenRest;
    bool TrennerGefunden = false;
    QString ComboposAktuell;
    int EintragZähler = 0;
};

// The last whole reading of model file 6A, so that the models the program appends
// to it are read from where that reading ended, as long as nothing else changed the
// file. Owner: the reading of definition files (definitionsdateien.cpp).
struct Lesestand6A {
    bool gültig = false;
    Dateistempel stempel;              // the file as it was read
    bool utf8 = false;                 // its encoding
    bool mitMarke = false;             // it begins with the UTF-8 mark
    bool nurAscii = false;             // no byte beyond ASCII (reads the same in either encoding)
    bool zeilenendeAmSchluss = false;  // its last byte ends a line
    bool crAmSchluss = false;          // that byte is a CR (an LF after it belongs to it)
    QString Modellnummer;              // the number of its last model
    int Einträge = 0;                  // entries of its list text after the head
    qsizetype ListenAnfang = 0;        // where its list text stands in FormelnListe
    qsizetype ListenLänge = 0;
};

// Model files read at start-up whose list texts and grid items are built when they
// are first needed (tabellenundmodelle.cpp).
struct Modellvorrat;

// The currency state and the definition files. Owners: the exchange-rate reading
// (devisenkurse.cpp), the definition-file listing (definitionsdateien.cpp), the models
// (tabellenundmodelle.cpp and the window's models), the consistency checks (Prüfbefunde).
struct Definitionsstand {
    QString Währungseinheiten;
    QString Kursdatum;
    std::array<QString, DefinitionsDateienZeilen> DefinitionsDateien;
    QString Modellnummer;             // number of the model head read last ("" before any)
    QString GesammelteModelle;        // all model text read
    QString GesammelteTitel;          // the titles of the models saved since, one after the other
    QStringList Prüfbefunde;          // findings of the developer's consistency checks
    Lesestand6A Stand6A;
    // While it holds models still to be read, FormelnListe, GesammelteModelle, the models'
    // part of Suchtext, Modellnummer and Stand6A are not yet what start-up gives them:
    // StelleModelleBereit (tabellenundmodelle.h) makes them so before they are read.
    std::shared_ptr<Modellvorrat> Vorrat;
};

struct Katalogkern {
    Katalogkern(Dienste& d, QString programmordner)
        : dienste(d), Programmordner(std::move(programmordner)) {}
    virtual ~Katalogkern() = default;

    Dienste& dienste;
    QString Programmordner;                         // = working folder
    QString Programmtitel = QStringLiteral("VELKOR");   // title of message boxes

    Melderzustand melder;
    Katalogtabellen tabellen;
    Basiseinheiten basis;
    Einheitenauflösung auflösung;
    Listentexte listen;
    Definitionsstand dateien;

    // Where the grid lists are shown: the window's grid, null where no window is
    // attached (the lists are then read and counted, and shown nowhere).
    Rasteranzeige* raster = nullptr;
};

// At most so many answers are kept per cache; a full cache starts again empty.
constexpr qsizetype CacheGrösse = 4096;

// Empties the look-up caches when a catalogue was loaded since they were filled.
inline void fCacheAktuell(Einheitenauflösung& a) {
    if (a.CacheStand == a.KatalogStand) return;
    a.EinheitenCache.clear();
    a.MassVorschlagCache.clear();
    a.VerkettungCache.clear();
    a.Vorschlag.gebaut = false;
    a.CacheStand = a.KatalogStand;
}

}  // namespace velkor
