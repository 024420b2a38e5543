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
    k.leser.SymbolIstZiffer = false;
    k.leser.SymbolIstBuchstabe = false;
    if (k.leser.Formelrest.isEmpty()) {
        k.melder.Symbol.clear();
        return;
    }
    const QChar c = k.leser.Formelrest.at(0);
    k.leser.Formelrest.remove(0, 1);
    // Symbol and Folgezeichen are one character each, read character by character:
    // they are overwritten, not built anew.
    SetzeZeichen(k.melder.Symbol, c);
    if (k.leser.Formelrest.isEmpty()) k.leser.Folgezeichen.clear();
    else SetzeZeichen(k.leser.Folgezeichen, k.leser.Formelrest.at(0));
    k.melder.GelesenerText += c;
    k.leser.SymbolIstZiffer = k.leser.Ziffernvorrat.contains(c);
    k.leser.SymbolIstBuchstabe = fIstNamensbuchstabe(c);
}

void LiesBetrag(Rechenkern& k) {
    k.leser.BetragText.clear();
    bool punkt = false;
    do {
        if (k.melder.Symbol == u".") {
            if (punkt) MeldeFehler(k, QStringLiteral("LiesBetrag"), 110, QStringLiteral("überzähliger Punkt"));
            punkt = true;
        }
        k.leser.BetragText += k.melder.Symbol;
        LiesSymbol(k);
    } while (k.melder.Symbol == u"." || k.leser.SymbolIstZiffer);

    // An "e" before "V" or "r" begins a unit name: "5eV" is five electron volts.
    if (k.melder.Symbol != u"e" || k.leser.Folgezeichen == u"V" || k.leser.Folgezeichen == u"r") return;
    k.leser.BetragText += k.melder.Symbol;
    LiesSymbol(k);
    if (k.melder.Symbol == u"+" || k.melder.Symbol == u"-") {
        k.leser.BetragText += k.melder.Symbol;
        LiesSymbol(k);
    }
    if (!k.leser.SymbolIstZiffer) {
        MeldeFehler(k, QStringLiteral("LiesBetrag"), 111, QStringLiteral("Ziffer des Exponenten erwartet"));
        return;
    }
    while (k.leser.SymbolIstZiffer) {
        k.leser.BetragText += k.melder.Symbol;
        LiesSymbol(k);
    }
}

bool LiesParagraphIndex(Rechenkern& k) {
    const QString routine = QStringLiteral("Lies§Index");
    k.leser.IndexText.clear();
    LiesSymbol(k);
    if (k.melder.Symbol == u"a" || k.melder.Symbol == u"b") {
        k.leser.IndexText = k.melder.Symbol == u"a" ? QStringLiteral("28") : QStringLiteral("29");
        LiesSymbol(k);
        return true;
    }
    if (k.melder.Symbol == u"§") {
        MeldeFehler(k, routine, 112, QStringLiteral("unbekannter Bezeichner"));
        return false;
    }
    if (fNurZiffern(k.melder.Symbol)) {
        k.leser.IndexText = k.melder.Symbol;
        while (fNurZiffern(k.leser.Folgezeichen)) {
            LiesSymbol(k);
            k.leser.IndexText += k.melder.Symbol;
        }
        // The numeric value ("05" is line 5); a digit run of any length is only compared, never converted.
        k.leser.IndexText = fOhneFührendeNullen(k.leser.IndexText);
    }
    if (k.leser.IndexText.isEmpty() || k.leser.IndexText.size() > 2 || k.leser.IndexText.toInt() > LetzteZeile) {
        MeldeFehler(k, routine, 112, QStringLiteral("unbekannter Bezeichner"));
        LiesSymbol(k);
        return false;
    }
    if (k.leser.Folgezeichen == u".") {
        LiesSymbol(k);
        k.leser.IndexText += k.melder.Symbol;
        LiesSymbol(k);
        const QString komponente = fKlein(k.melder.Symbol);
        if (komponente == u"x" || komponente == u"y" || komponente == u"r" || komponente == u"w") {
            k.leser.IndexText += k.melder.Symbol;
            LiesSymbol(k);
            return true;
        }
        MeldeFehler(k, routine, 320, QStringLiteral("Komponente r, x, y, oder w erwartet"));
    }
    LiesSymbol(k);
    return true;
}

void LiesNamen(Rechenkern& k) {
    k.leser.NamenText.clear();
    do {
        k.leser.NamenText += k.melder.Symbol;
        LiesSymbol(k);
    } while (k.leser.SymbolIstBuchstabe);
    if (k.melder.Symbol != u"^") return;
    k.leser.NamenText += k.melder.Symbol;
    LiesSymbol(k);
    if (k.melder.Symbol == u"+" || k.melder.Symbol == u"-") {
        k.leser.NamenText += k.melder.Symbol;
        LiesSymbol(k);
    }
    while (k.leser.SymbolIstZiffer) {
        k.leser.NamenText += k.melder.Symbol;
        LiesSymbol(k);
    }
    if (!k.leser.Ziffernvorrat.contains(k.leser.NamenText.back()))
        MeldeFehler(k, QStringLiteral("LiesNamen"), 113, QStringLiteral("Ziffer des Exponenten erwartet"));
}

}  // namespace velkor
