#include "engine/leser.h"

#include "catalogue/melder.h"
#include "engine/namensalphabet.h"
#include "platform/zahltext.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace velkor {

namespace {

// Makes t the one character c, in the storage t already holds where it is its own.
void SetzeZeichen(QString& t, QChar c) {
    if (t.size() != 1) t.resize(1);
    t.data()[0] = c;
}

bool fIstVorratsziffer(const Rechenkern& k, QChar c) {
    const QString& vorrat = k.leser.Ziffernvorrat;
    // The stock begins with the ten digits, as it always does: a digit is in it, and only
    // what follows them is searched.
    qsizetype von = 0;
    if (vorrat.size() >= 10 && std::memcmp(vorrat.constData(), u"0123456789", 10 * sizeof(char16_t)) == 0) {
        if (fIstDezimalziffer(c)) return true;
        von = 10;
    }
    for (qsizetype i = von; i < vorrat.size(); ++i)
        if (vorrat[i] == c) return true;
    return false;
}

// Where the current symbol stands in the prepared text; its end once everything is read.
qsizetype fSymbolStelle(const Rechenkern& k) {
    return k.melder.Symbol.isEmpty() ? k.leser.Formeltext.size() : k.leser.Leseposition - 1;
}

// The symbols read since the place anfang, one after the other as they stand in the text;
// written into the storage the text already has where no other text shares it.
void Übernimm(const Rechenkern& k, QString& ziel, qsizetype anfang) {
    const qsizetype ende = fSymbolStelle(k);
    const QStringView stück = ende > anfang ? QStringView(k.leser.Formeltext).sliced(anfang, ende - anfang) : QStringView();
    if (ziel.isDetached() && ziel.capacity() >= stück.size()) {
        // Copied over the old characters: no growth step of an append.
        ziel.resize(stück.size());
        std::copy(stück.begin(), stück.end(), ziel.data());
    } else if (ziel.isDetached()) {
        ziel.resize(0);
        ziel.append(stück.data(), stück.size());
    } else {
        // New storage with room for the usual literal or name, so that the next ones of
        // the line are written into it.
        QString neu;
        neu.reserve(std::max<qsizetype>(stück.size(), 16));
        neu.append(stück);
        ziel = std::move(neu);
    }
}

}  // namespace

void LiesSymbol(Rechenkern& k) {
    k.leser.SymbolIstZiffer = false;
    k.leser.SymbolIstBuchstabe = false;
    if (k.leser.Leseposition >= k.leser.Formeltext.size()) {
        Leere(k.melder.Symbol);
        return;
    }
    const QChar c = k.leser.Formeltext.at(k.leser.Leseposition++);
    // Symbol is one character, read character by character: it is overwritten, not built anew.
    SetzeZeichen(k.melder.Symbol, c);
    k.melder.GelesenerText += c;
    k.leser.SymbolIstZiffer = fIstVorratsziffer(k, c);
    k.leser.SymbolIstBuchstabe = fIstNamensbuchstabe(c);
}

void LiesBetrag(Rechenkern& k) {
    // The literal is the piece of the text its symbols were read from.
    const qsizetype anfang = fSymbolStelle(k);
    bool punkt = false;
    do {
        if (fSymbolIst(k, u'.')) {
            if (punkt) MeldeFehler(k, QStringLiteral("LiesBetrag"), 110, QStringLiteral("überzähliger Punkt"));
            punkt = true;
        }
        LiesSymbol(k);
    } while (fSymbolIst(k, u'.') || k.leser.SymbolIstZiffer);

    // An "e" before "V" or "r" begins a unit name: "5eV" is five electron volts.
    const QChar folgt = k.leser.Folgezeichen();
    if (!fSymbolIst(k, u'e') || folgt == u'V' || folgt == u'r') {
        Übernimm(k, k.leser.BetragText, anfang);
        return;
    }
    LiesSymbol(k);
    if (fSymbolIst(k, u'+') || fSymbolIst(k, u'-')) LiesSymbol(k);
    if (!k.leser.SymbolIstZiffer) {
        Übernimm(k, k.leser.BetragText, anfang);
        MeldeFehler(k, QStringLiteral("LiesBetrag"), 111, QStringLiteral("Ziffer des Exponenten erwartet"));
        return;
    }
    while (k.leser.SymbolIstZiffer) LiesSymbol(k);
    Übernimm(k, k.leser.BetragText, anfang);
}

bool LiesParagraphIndex(Rechenkern& k) {
    const QString routine = QStringLiteral("Lies§Index");
    Leere(k.leser.IndexText);
    LiesSymbol(k);
    if (fSymbolIst(k, u'a') || fSymbolIst(k, u'b')) {
        k.leser.IndexText = fSymbolIst(k, u'a') ? QStringLiteral("28") : QStringLiteral("29");
        LiesSymbol(k);
        return true;
    }
    if (fSymbolIst(k, u'§')) {
        MeldeFehler(k, routine, 112, QStringLiteral("unbekannter Bezeichner"));
        return false;
    }
    if (fNurZiffern(k.melder.Symbol)) {
        // Copied into its own storage: the symbol's is overwritten by the next one read.
        k.leser.IndexText += k.melder.Symbol;
        while (fIstDezimalziffer(k.leser.Folgezeichen())) {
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
    if (k.leser.Folgezeichen() == u'.') {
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
    // The name is the piece of the text its symbols were read from.
    const qsizetype anfang = fSymbolStelle(k);
    do {
        LiesSymbol(k);
    } while (k.leser.SymbolIstBuchstabe);
    if (!fSymbolIst(k, u'^')) {
        Übernimm(k, k.leser.NamenText, anfang);
        return;
    }
    LiesSymbol(k);
    if (fSymbolIst(k, u'+') || fSymbolIst(k, u'-')) LiesSymbol(k);
    while (k.leser.SymbolIstZiffer) LiesSymbol(k);
    Übernimm(k, k.leser.NamenText, anfang);
    if (!fIstVorratsziffer(k, k.leser.NamenText.back()))
        MeldeFehler(k, QStringLiteral("LiesNamen"), 113, QStringLiteral("Ziffer des Exponenten erwartet"));
}

}  // namespace velkor
