/*
 * Turns the definition list text of one of four catalogues into numbered table rows in the kern.
 * LadeListe hands the kind's list text, row array, count and capacity to one Lader; Lade then
 * takes the list apart entry by entry, and LiesEintrag cuts each definition into symbols, name,
 * base expression and the kind's trailing fields. Each Lade… routine must build the list text
 * first, because the loader consumes it. The unit loader goes on to the base dimensions only after
 * a complete load.
 */
#include "catalogue/definitionslader.h"

#include "catalogue/basisdimensionen.h"
#include "catalogue/eingebautelisten.h"
#include "catalogue/listentext.h"
#include "catalogue/melder.h"

namespace velkor {

namespace {

// The suffixes of the messages 1 to 7 per catalogue; "" where a catalogue has no such message.
struct Meldetexte {
    // Indexed by the message number that Melde is given (1 to 7); slot 0 is never used.
    const char* texte[8];
};

Meldetexte fMeldetexte(Katalogart art) {
    switch (art) {
        case Katalogart::Vorsätze:
            return {{"", " N Symbole", " '=' fehlt", " '[' fehlt", " ']' fehlt", " '«' fehlt", " 'Zusatztext'", ""}};
        case Katalogart::Funktionen:
            return {{"", " N Symbole", " = fehlt", " [ fehlt", " ']' fehlt", " 'Zusatztext'", "", ""}};
        case Katalogart::Konstanten:
            return {{"", " N Symbole'", " = fehlt", " [ fehlt", " ] fehlt", " « fehlt", " 'Zusatztext'", ""}};
        case Katalogart::Einheiten:
            return {{"", " ' 4 Symbole'", " '=' fehlt", " '[' fehlt", " ']' fehlt", " '«' fehlt", " '»' fehlt",
                     " anstatt ve oder ov"}};
    }
    return {};
}

// liste and anzahl refer into the kern, so the list text shrinks as it is read and the count is
// kept there.
struct Lader {
    Katalogkern& k;
    Katalogart art;
    QString name;
    QString& liste;
    Katalogeintrag* zeilen;   // row 0 unused
    qint16& anzahl;
    // Highest usable row, since row 0 stays empty: an array of 301 rows gives 300.
    int kapazität;

    void Melde(int nummer) {
        // A message carries the whole list line followed by the suffix for this kind and number.
        MeldeFehler(k, name, nummer, k.listen.Listenzeile + QString::fromUtf8(fMeldetexte(art).texte[nummer]));
    }
    QString Feld(const char* trenner) { return fNimmKopfAusZeilenRest(k, QString::fromUtf8(trenner)); }
    // A field that must end at its delimiter; without it the message and false.
    bool Pflichtfeld(const char* trenner, int nummer, QString& feld) {
        feld = Feld(trenner);
        // Feld records in TrennerGefunden whether its delimiter was present; the field is taken
        // either way.
        if (k.listen.TrennerGefunden) return true;
        Melde(nummer);
        return false;
    }

    // Parses the definition entry in k.listen.Listenzeile; false ends the loader.
    bool LiesEintrag() {
        // The entry is parsed from a working copy, and each Feld cuts off the head up to its
        // delimiter.
        k.listen.ZeilenRest = k.listen.Listenzeile;
        Feld(":");
        if (!k.listen.TrennerGefunden) return true;   // a plain item, no definition
        // Checked before counting, so anzahl never exceeds kapazität: with capacity 3, the fourth
        // definition stops the load.
        if (anzahl >= kapazität) return false; // the table is full: the rest of the list stays out
        ++anzahl;
        Katalogeintrag& z = zeilen[anzahl];
        // Resets the row so that nothing from an earlier load stays in it.
        z = Katalogeintrag{};
        int symbole = 0;
        z.SymbolAnzahl = QStringLiteral("0");
        // Each comma left in the line ends one symbol. For ":a, b = …", "a" becomes symbol 1 here
        // and "b" becomes symbol 2 at the "="; a fourth comma stops the load with message 1.
        while (k.listen.ZeilenRest.contains(QLatin1Char(','))) {
            ++symbole;
            if (symbole > 3) {
                Melde(1);
                return false;
            }
            z.SymbolAnzahl = QString::number(symbole);
            z.Symbole[symbole] = Feld(",");
        }
        QString letztes;
        if (!Pflichtfeld("=", 2, letztes)) return false;
        // An empty field before "=" adds no symbol, so an entry without symbols keeps the count
        // "0".
        if (!letztes.isEmpty()) {
            ++symbole;
            z.SymbolAnzahl = QString::number(symbole);
            z.Symbole[symbole] = letztes;
        }
        if (!Pflichtfeld("[", 3, z.Bezeichnung)) return false;
        if (!Pflichtfeld("]", 4, z.Basiseinheit)) return false;
        switch (art) {
            case Katalogart::Vorsätze:
            case Katalogart::Konstanten:
                if (!Pflichtfeld("«", 5, z.Wert)) return false;
                // A wrong closing field only raises message 6; the entry stays and loading goes
                // on.
                if (Feld("|") != QStringLiteral("»")) Melde(6);
                break;
            case Katalogart::Funktionen:
                if (!Feld("|").isEmpty()) Melde(5);
                break;
            case Katalogart::Einheiten:
                if (!Pflichtfeld("«", 5, z.Wert)) return false;
                if (!Pflichtfeld("»", 6, z.Summand)) return false;
                z.Art = Feld("|");
                // Any kind text other than ve or ov stops the whole load.
                if (z.Art != QStringLiteral("ve") && z.Art != QStringLiteral("ov")) {
                    Melde(7);
                    return false;
                }
                break;
        }
        return true;
    }

    // True when the whole list was loaded.
    bool Lade() {
        anzahl = 0;
        // The first entry that returns false stops the loop, and whatever is still in liste is
        // left unread.
        while (!liste.isEmpty()) {
            NimmKopfZeileAus(k, liste);
            if (!LiesEintrag()) return false;
        }
        return true;
    }
};

}  // namespace

bool LadeListe(Katalogkern& k, Katalogart art) {
    ++k.auflösung.KatalogStand;   // the remembered look-ups no longer hold
    switch (art) {
        case Katalogart::Vorsätze:
            return Lader{k, art, QStringLiteral("LadeVorsätze"), k.listen.VorsätzeListe, k.tabellen.Vorsätze.data(),
                         k.tabellen.AnzahlVorsätze, static_cast<int>(k.tabellen.Vorsätze.size()) - 1}
                .Lade();
        case Katalogart::Funktionen:
            return Lader{k, art, QStringLiteral("LadeFunktionen"), k.listen.FunktionenListe, k.tabellen.Funktionen.data(),
                         k.tabellen.AnzahlFunktionen, static_cast<int>(k.tabellen.Funktionen.size()) - 1}
                .Lade();
        case Katalogart::Konstanten:
            return Lader{k, art, QStringLiteral("LadeKonstanten"), k.listen.KonstantenListe, k.tabellen.Konstanten.data(),
                         k.tabellen.AnzahlKonstanten, static_cast<int>(k.tabellen.Konstanten.size()) - 1}
                .Lade();
        case Katalogart::Einheiten:
            return Lader{k, art, QStringLiteral("LadeEinheiten"), k.listen.EinheitenListe, k.tabellen.Einheiten.data(),
                         k.tabellen.AnzahlEinheiten, static_cast<int>(k.tabellen.Einheiten.size()) - 1}
                .Lade();
    }
    return false;
}

void LadeVorsätze(Katalogkern& k) {
    LadeVorsätzeListe(k);
    LadeListe(k, Katalogart::Vorsätze);
}

void LadeFunktionen(Katalogkern& k) {
    LadeFunktionenListe(k);
    LadeListe(k, Katalogart::Funktionen);
}

void LadeKonstanten(Katalogkern& k) {
    LadeKonstantenListe(k);
    LadeListe(k, Katalogart::Konstanten);
}

void LadeEinheiten(Katalogkern& k) {
    LadeEinheitenListe(k);
    // Base dimensions and derived units are built only when every unit entry was read.
    if (LadeListe(k, Katalogart::Einheiten)) LadeBasisDimensionenUndKombiEinheiten(k);
}

}  // namespace velkor
