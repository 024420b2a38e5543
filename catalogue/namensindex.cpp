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

// A key taken by an earlier row stays with it.
void Trage(QHash<QString, int>& index, const QString& schlüssel, int zeile) {
    if (!index.contains(schlüssel)) index.insert(schlüssel, zeile);
}

// The index of the tables as they are, built anew after every load and whenever rows
// were added since. The rows are entered in the order they are searched: the index
// gives the first row, as the search did.
const Namensindex& fIndex(Katalogkern& k) {
    Namensindex& index = k.auflösung.Index;
    const int einheiten = fBelegteZeilen(k.tabellen.AnzahlEinheiten, k.tabellen.Einheiten);
    const int konstanten = fBelegteZeilen(k.tabellen.AnzahlKonstanten, k.tabellen.Konstanten);
    if (index.gebaut && index.Stand == k.auflösung.KatalogStand && index.AnzahlEinheiten == einheiten &&
        index.AnzahlKonstanten == konstanten)
        return index;
    index.Einheiten.clear();
    index.Konstanten.clear();
    for (int a = 1; a <= einheiten; ++a) {
        const Katalogeintrag& e = k.tabellen.Einheiten[static_cast<std::size_t>(a)];
        Trage(index.Einheiten, fOhneMarken(e.Bezeichnung), a);
        for (int s = 1; s <= fSymbolAnzahl(e); ++s) Trage(index.Einheiten, e.Symbole[static_cast<std::size_t>(s)], a);
    }
    for (int c = 1; c <= konstanten; ++c) {
        const Katalogeintrag& e = k.tabellen.Konstanten[static_cast<std::size_t>(c)];
        Trage(index.Konstanten, fKlein(e.Bezeichnung), c);
        for (int s = 1; s <= fSymbolAnzahl(e); ++s) Trage(index.Konstanten, fKlein(e.Symbole[static_cast<std::size_t>(s)]), c);
    }
    index.gebaut = true;
    index.Stand = k.auflösung.KatalogStand;
    index.AnzahlEinheiten = einheiten;
    index.AnzahlKonstanten = konstanten;
    return index;
}

}  // namespace

int fEinheitenZeile(Katalogkern& k, const QString& name) { return fIndex(k).Einheiten.value(name, 0); }

int fKonstantenZeile(Katalogkern& k, const QString& gesucht) { return fIndex(k).Konstanten.value(gesucht, 0); }

}  // namespace velkor
