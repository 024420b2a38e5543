// Resolution of a unit name, with prefix written as name or symbol, to base units.
#include "catalogue/einheitenalgebra.h"

#include "catalogue/melder.h"
#include "catalogue/namensindex.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

const QChar Kleinmarke(u'¦');   // marks the letter written in lower case after a prefix name

// Prefix name followed by a unit name: the letter after the first "¦" in lower case.
QString fVorsatzMitName(const QString& vorsatz, const QString& einheit) {
    QString t = vorsatz + einheit;
    int marke = t.indexOf(Kleinmarke);
    if (marke < 0) return t;
    if (marke + 1 < t.size()) t[marke + 1] = fKleinZeichen(t[marke + 1]);
    t.remove(Kleinmarke);
    return t;
}

// Prefix name followed by a unit name equals the name; the "¦" marks make it at most longer.
bool fIstVorsatzName(const QString& vorsatz, const QString& einheit, const QString& name) {
    if (vorsatz.size() + einheit.size() < name.size()) return false;
    return fVorsatzMitName(vorsatz, einheit) == name;
}

bool fIstVorsatzfähig(const Katalogeintrag& e) { return e.Art == QStringLiteral("ve"); }

bool fDurchsucheKataloge(Katalogkern& k, QString& name, const QString& potenz) {
    EinheitNorm& norm = k.auflösung.NormEinheit;
    norm.NormFaktor = QStringLiteral("1");
    norm.NormMass = QStringLiteral("1");
    norm.NormVersatz.clear();
    if (name == QStringLiteral("1")) return true;

    // Plural seconds: Millisekunden is read as Millisekunde.
    const int sekunden = fKlein(name).indexOf(QStringLiteral("sekunden"));
    if (sekunden >= 0 && sekunden + 8 == name.size()) name.chop(1);

    const int dimensionen = fBelegteZeilen(k.basis.AnzahlBasisDimensionen, k.basis.BasisDimensionen);
    for (int i = 2; i <= dimensionen; ++i) {
        if (k.basis.BasisDimensionen[i] != name) continue;
        const double p = fZahl(potenz);
        if (p == 0)
            norm.NormMass = QStringLiteral("1");
        else if (p == 1)
            norm.NormMass = name;
        else
            norm.NormMass = name + QStringLiteral("^") + potenz;
        return true;
    }

    norm.VorsatzFaktor.clear();
    const int einheiten = fBelegteZeilen(k.tabellen.AnzahlEinheiten, k.tabellen.Einheiten);
    const int vorsätze = fBelegteZeilen(k.tabellen.AnzahlVorsätze, k.tabellen.Vorsätze);

    int treffer = 0;
    const Katalogeintrag* vorsatz = nullptr;
    bool deka = false;

    // The first unit whose name or symbol is the name.
    treffer = fEinheitenZeile(k, name);

    if (treffer == 0 && name.size() > 1) {
        // Prefix written as a name: only the first prefix name that starts the name is tried.
        int vorsatzname = 0;
        for (int v = 1; v <= vorsätze; ++v) {
            const QString& b = k.tabellen.Vorsätze[v].Bezeichnung;
            if (!b.isEmpty() && b.size() < name.size() && name.startsWith(b)) {
                vorsatzname = v;
                break;
            }
        }
        if (vorsatzname > 0) {
            const QString& b = k.tabellen.Vorsätze[vorsatzname].Bezeichnung;
            for (int a = 1; a <= einheiten; ++a) {
                const Katalogeintrag& e = k.tabellen.Einheiten[a];
                if (fIstVorsatzfähig(e) && fIstVorsatzName(b, e.Bezeichnung, name)) {
                    treffer = a;
                    vorsatz = &k.tabellen.Vorsätze[vorsatzname];
                    break;
                }
            }
        } else {
            // Prefix written as a symbol: the first prefix symbol that starts the name.
            QString vorsatzsymbol;
            for (int v = 1; v <= vorsätze && vorsatz == nullptr; ++v) {
                const Katalogeintrag& p = k.tabellen.Vorsätze[v];
                for (int s = 1; s <= fSymbolAnzahl(p); ++s) {
                    if (!p.Symbole[s].isEmpty() && name.startsWith(p.Symbole[s])) {
                        vorsatz = &p;
                        vorsatzsymbol = p.Symbole[s];
                        break;
                    }
                }
            }
            if (vorsatz != nullptr) {
                const bool mitDa = name.startsWith(QStringLiteral("da")) && name.size() > 2;
                for (int a = 1; a <= einheiten && treffer == 0; ++a) {
                    const Katalogeintrag& e = k.tabellen.Einheiten[a];
                    if (!fIstVorsatzfähig(e)) continue;
                    for (int s = 1; s <= fSymbolAnzahl(e); ++s) {
                        const QString& symbol = e.Symbole[s];
                        if (vorsatzsymbol.size() + symbol.size() == name.size() && name.startsWith(vorsatzsymbol) &&
                            name.endsWith(symbol)) {
                            treffer = a;
                            break;
                        }
                        // "dam" is deca-metre although deci stands before deca among the prefixes.
                        if (mitDa && symbol.size() + 2 == name.size() && name.endsWith(symbol)) {
                            treffer = a;
                            deka = true;
                            break;
                        }
                    }
                }
            }
        }
    }

    if (treffer == 0) return false;

    const Katalogeintrag& e = k.tabellen.Einheiten[treffer];
    norm.NormMass = e.Basiseinheit;
    if (!potenz.isEmpty() && fZahl(potenz) != 1) norm.NormMass = fPotenziere(k, e.Basiseinheit, potenz);
    norm.NormFaktor = e.Wert;
    if (deka) {
        norm.NormFaktor = fZahlText(10 * fZahl(e.Wert));
        norm.VorsatzFaktor = QStringLiteral("10");
    } else if (vorsatz != nullptr) {
        norm.NormFaktor = fZahlText(fZahl(e.Wert) * fZahl(vorsatz->Wert));
        norm.VorsatzFaktor = vorsatz->Wert;
    }
    norm.NormVersatz = e.Summand;
    return true;
}

}  // namespace

bool fSucheNormEinheit(Katalogkern& k, QString& name, const QString& potenz) {
    // The same name and power give the same answer until a catalogue is loaded again.
    fCacheAktuell(k.auflösung);
    const Einheitenschlüssel schlüssel{name, potenz};
    if (const auto t = k.auflösung.EinheitenCache.constFind(schlüssel); t != k.auflösung.EinheitenCache.cend()) {
        EinheitNorm& norm = k.auflösung.NormEinheit;
        norm.NormMass = t->norm.NormMass;
        norm.NormFaktor = t->norm.NormFaktor;
        norm.NormVersatz = t->norm.NormVersatz;
        if (t->mitVorsatzFaktor) norm.VorsatzFaktor = t->norm.VorsatzFaktor;
        name = t->name;
        return t->gefunden;
    }

    const quint64 meldungen = k.melder.Meldungszähler;
    const QString vorher = k.auflösung.NormEinheit.VorsatzFaktor;
    k.auflösung.NormEinheit.VorsatzFaktor = QStringLiteral("|");   // tells whether the search sets it
    EinheitNormTreffer treffer;
    treffer.gefunden = fDurchsucheKataloge(k, name, potenz);
    treffer.mitVorsatzFaktor = k.auflösung.NormEinheit.VorsatzFaktor != QStringLiteral("|");
    if (!treffer.mitVorsatzFaktor) k.auflösung.NormEinheit.VorsatzFaktor = vorher;
    treffer.norm = k.auflösung.NormEinheit;
    treffer.name = name;
    if (k.melder.Meldungszähler == meldungen) {
        if (k.auflösung.EinheitenCache.size() >= CacheGrösse) k.auflösung.EinheitenCache.clear();
        k.auflösung.EinheitenCache.insert(schlüssel, treffer);
    }
    return treffer.gefunden;
}

void FindeNormEinheit(Katalogkern& k, QString& name, QString& potenz) {
    if (!fSucheNormEinheit(k, name, potenz)) MeldeUnbekannteEinheit(k, name);
}

void MeldeUnbekannteEinheit(Katalogkern& k, const QString& name) {
    MeldeFehler(k, QStringLiteral("™"), 140, QStringLiteral("unbekannte Basiseinheit¸ «") + name + QStringLiteral("»"));
}

}  // namespace velkor
