#include "catalogue/namensindex.h"

namespace velkor {

namespace {

// A unit's name as it is written: without its "¦" marks.
QString fOhneMarken(const QString& bezeichnung) {
    if (!bezeichnung.contains(QChar(u'¦'))) return bezeichnung;
    QString t = bezeichnung;
    t.remove(QChar(u'¦'));
    return t;
}

// A key taken by an earlier row stays with it (rows are numbered from 1: 0 is a key
// just entered).
void Trage(QHash<QString, int>& tafel, const QString& schlüssel, int zeile) {
    int& eingetragen = tafel[schlüssel];
    if (eingetragen == 0) eingetragen = zeile;
}

// Whether the table was built from the rows as they are: it is built anew after every
// load and whenever rows were added since. Otherwise it is emptied, to be filled.
bool fAktuell(Namenstafel& tafel, quint64 stand, int anzahl, int schlüsselJeZeile) {
    if (tafel.gebaut && tafel.Stand == stand && tafel.Anzahl == anzahl) return true;
    tafel.Zeilen.clear();
    tafel.Zeilen.reserve(anzahl * schlüsselJeZeile);
    tafel.gebaut = true;
    tafel.Stand = stand;
    tafel.Anzahl = anzahl;
    return false;
}

// The rows are entered in the order they are searched: the index gives the first row,
// as the search did.
const QHash<QString, int>& fEinheitenIndex(Katalogkern& k) {
    Namenstafel& tafel = k.auflösung.Index.Einheiten;
    const int einheiten = fBelegteZeilen(k.tabellen.AnzahlEinheiten, k.tabellen.Einheiten);
    if (fAktuell(tafel, k.auflösung.KatalogStand, einheiten, 3)) return tafel.Zeilen;
    for (int a = 1; a <= einheiten; ++a) {
        const Katalogeintrag& e = k.tabellen.Einheiten[static_cast<std::size_t>(a)];
        Trage(tafel.Zeilen, fOhneMarken(e.Bezeichnung), a);
        for (int s = 1; s <= fSymbolAnzahl(e); ++s) Trage(tafel.Zeilen, e.Symbole[static_cast<std::size_t>(s)], a);
    }
    return tafel.Zeilen;
}

const QHash<QString, int>& fKonstantenIndex(Katalogkern& k) {
    Namenstafel& tafel = k.auflösung.Index.Konstanten;
    const int konstanten = fBelegteZeilen(k.tabellen.AnzahlKonstanten, k.tabellen.Konstanten);
    if (fAktuell(tafel, k.auflösung.KatalogStand, konstanten, 3)) return tafel.Zeilen;
    for (int c = 1; c <= konstanten; ++c) {
        const Katalogeintrag& e = k.tabellen.Konstanten[static_cast<std::size_t>(c)];
        Trage(tafel.Zeilen, fKlein(e.Bezeichnung), c);
        for (int s = 1; s <= fSymbolAnzahl(e); ++s) Trage(tafel.Zeilen, fKlein(e.Symbole[static_cast<std::size_t>(s)]), c);
    }
    return tafel.Zeilen;
}

}  // namespace

int fEinheitenZeile(Katalogkern& k, const QString& name) { return fEinheitenIndex(k).value(name, 0); }

int fKonstantenZeile(Katalogkern& k, const QString& gesucht) { return fKonstantenIndex(k).value(gesucht, 0); }

}  // namespace velkor
