#include "engine/leser.h"

#include "catalogue/melder.h"
#include "engine/namensalphabet.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

// Makes t the one character c, in the storage t already holds where it is its own.
void SetzeZeichen(QString& t, QChar c) {
    t.resize(1);
    t[0] = c;
}

}  // namespace

void LiesSymbol(Rechenkern& k) {
    k.SymbolIstZiffer = false;
    k.SymbolIstBuchstabe = false;
    if (k.Formelrest.isEmpty()) {
        k.Symbol.clear();
        return;
    }
    const QChar c = k.Formelrest.at(0);
    k.Formelrest.remove(0, 1);
    // Symbol and Folgezeichen are one character each, read character by character:
    // they are overwritten, not built anew.
    SetzeZeichen(k.Symbol, c);
    if (k.Formelrest.isEmpty()) k.Folgezeichen.clear();
    else SetzeZeichen(k.Folgezeichen, k.Formelrest.at(0));
    k.GelesenerText += c;
    k.SymbolIstZiffer = k.Ziffernvorrat.contains(c);
    k.SymbolIstBuchstabe = fIstNamensbuchstabe(c);
}

void LiesBetrag(Rechenkern& k) {
    k.BetragText.clear();
    bool punkt = false;
    do {
        if (k.Symbol == u".") {
            if (punkt) MeldeFehler(k, QStringLiteral("LiesBetrag"), 110, QStringLiteral("überzähliger Punkt"));
            punkt = true;
        }
        k.BetragText += k.Symbol;
        LiesSymbol(k);
    } while (k.Symbol == u"." || k.SymbolIstZiffer);

    // An "e" before "V" or "r" begins a unit name: "5eV" is five electron volts.
    if (k.Symbol != u"e" || k.Folgezeichen == u"V" || k.Folgezeichen == u"r") return;
    k.BetragText += k.Symbol;
    LiesSymbol(k);
    if (k.Symbol == u"+" || k.Symbol == u"-") {
        k.BetragText += k.Symbol;
        LiesSymbol(k);
    }
    if (!k.SymbolIstZiffer) {
        MeldeFehler(k, QStringLiteral("LiesBetrag"), 111, QStringLiteral("Ziffer des Exponenten erwartet"));
        return;
    }
    while (k.SymbolIstZiffer) {
        k.BetragText += k.Symbol;
        LiesSymbol(k);
    }
}

bool LiesParagraphIndex(Rechenkern& k) {
    const QString routine = QStringLiteral("Lies§Index");
    k.IndexText.clear();
    LiesSymbol(k);
    if (k.Symbol == u"a" || k.Symbol == u"b") {
        k.IndexText = k.Symbol == u"a" ? QStringLiteral("28") : QStringLiteral("29");
        LiesSymbol(k);
        return true;
    }
    if (k.Symbol == u"§") {
        MeldeFehler(k, routine, 112, QStringLiteral("unbekannter Bezeichner"));
        return false;
    }
    if (fNurZiffern(k.Symbol)) {
        k.IndexText = k.Symbol;
        while (fNurZiffern(k.Folgezeichen)) {
            LiesSymbol(k);
            k.IndexText += k.Symbol;
        }
        // The numeric value ("05" is line 5); a digit run of any length is only compared, never converted.
        k.IndexText = fOhneFührendeNullen(k.IndexText);
    }
    if (k.IndexText.isEmpty() || k.IndexText.size() > 2 || k.IndexText.toInt() > 27) {
        MeldeFehler(k, routine, 112, QStringLiteral("unbekannter Bezeichner"));
        LiesSymbol(k);
        return false;
    }
    if (k.Folgezeichen == u".") {
        LiesSymbol(k);
        k.IndexText += k.Symbol;
        LiesSymbol(k);
        const QString komponente = fKlein(k.Symbol);
        if (komponente == u"x" || komponente == u"y" || komponente == u"r" || komponente == u"w") {
            k.IndexText += k.Symbol;
            LiesSymbol(k);
            return true;
        }
        MeldeFehler(k, routine, 320, QStringLiteral("Komponente r, x, y, oder w erwartet"));
    }
    LiesSymbol(k);
    return true;
}

void LiesNamen(Rechenkern& k) {
    k.NamenText.clear();
    do {
        k.NamenText += k.Symbol;
        LiesSymbol(k);
    } while (k.SymbolIstBuchstabe);
    if (k.Symbol != u"^") return;
    k.NamenText += k.Symbol;
    LiesSymbol(k);
    if (k.Symbol == u"+" || k.Symbol == u"-") {
        k.NamenText += k.Symbol;
        LiesSymbol(k);
    }
    while (k.SymbolIstZiffer) {
        k.NamenText += k.Symbol;
        LiesSymbol(k);
    }
    if (!k.Ziffernvorrat.contains(k.NamenText.back()))
        MeldeFehler(k, QStringLiteral("LiesNamen"), 113, QStringLiteral("Ziffer des Exponenten erwartet"));
}

}  // namespace velkor
