#pragma once
// The program-wide state of the catalogues and the reporter: one object per
// running main program (tests make a fresh one over a fresh folder).
// Each block below belongs to one routine group; add fields to its own block.
#include "platform/dienste.h"
#include "platform/steuerelemente.h"
#include "platform/zahltext.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>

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
// overflow, 327 a file that could not be written.
constexpr int LetzteMeldungsNummer = 327;

struct Katalogkern {
    Katalogkern(Dienste& d, QString programmordner)
        : dienste(d), Programmordner(std::move(programmordner)) {}
    virtual ~Katalogkern() = default;

    Dienste& dienste;
    QString Programmordner;                         // = working folder
    QString Programmtitel = QStringLiteral("VELKOR");   // title of message boxes

    // --- reporter ---
    qint16 FehlerAnzahl = 0;
    qint16 FormelNummer = 0;
    QString GelesenerText;
    QString Symbol;

    // --- catalogue tables (row 0 unused) ---
    std::array<Katalogeintrag, 51> Vorsätze;
    std::array<Katalogeintrag, 51> Funktionen;
    std::array<Katalogeintrag, 51> Konstanten;
    std::array<Katalogeintrag, 301> Einheiten;
    qint16 AnzahlVorsätze = 0;
    qint16 AnzahlFunktionen = 0;
    qint16 AnzahlKonstanten = 0;
    qint16 AnzahlEinheiten = 0;

    // --- base dimensions and derived units (row 0 unused) ---
    std::array<QString, 10> BasisDimensionen;
    qint16 AnzahlBasisDimensionen = 0;
    std::array<KombiEinheit, 31> KombiEinheiten;
    std::array<KombiEinheit, 31> KombiEinheitenInvers;
    std::array<KombiEinheit, 31> KombiEinheitenQuadrat;
    std::array<KombiEinheit, 31> KombiEinheitenInversQuadrat;
    qint16 AnzahlKombiEinheiten = 0;

    // --- unit resolution ---
    EinheitNorm NormEinheit;

    // --- list texts and splitters ---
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

    // --- currencies and definition files ---
    QString Währungseinheiten;
    QString Kursdatum;
    std::array<QString, 42> DefinitionsDateien;
    QString Modellnummer;             // number of the model head read last ("" before any)
    QString GesammelteModelle;        // all model text read, extended by saved models
    QStringList Prüfbefunde;          // findings of the developer's consistency checks

    // --- look-up caches: answers remembered per text, the same as searching anew ---
    // KatalogStand counts every load of a catalogue list and of the base units; the
    // caches are emptied before use when they were filled at another count (fCacheAktuell).
    // Meldungszähler counts every message reported: an answer during whose search a
    // message was reported is not remembered, so the message comes again next time.
    quint64 KatalogStand = 0;
    quint64 Meldungszähler = 0;
    quint64 CacheStand = 0;
    QHash<QString, EinheitNormTreffer> EinheitenCache;   // key: name, "|", power text
    QHash<QString, QString> MassVorschlagCache;           // key: base expression
    QHash<QString, QString> VerkettungCache;              // key: left, operator, right (split by "|")
    // --- end of look-up caches ---

    // The catalogue grid and search line of the window (Combo 0 to 42), owned by the
    // window; entries are null where no window is attached.
    std::array<Kombifeld*, 43> Combo{};
};

// At most so many answers are kept per cache; a full cache starts again empty.
constexpr qsizetype CacheGrösse = 4096;

// Empties the look-up caches when a catalogue was loaded since they were filled.
inline void fCacheAktuell(Katalogkern& k) {
    if (k.CacheStand == k.KatalogStand) return;
    k.EinheitenCache.clear();
    k.MassVorschlagCache.clear();
    k.VerkettungCache.clear();
    k.CacheStand = k.KatalogStand;
}

}  // namespace velkor
