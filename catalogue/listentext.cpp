/*
 * Cuts list texts apart entry by entry: NimmKopfZeileAus takes the next "|"-closed entry off a
 * list of the kern, sending heads to ComboKopf and other entries to ComboEintrag under the code of
 * the last head, so a head must precede its entries; fNimmKopfAusZeilenRest cuts fields off
 * k.listen.ZeilenRest.
 */
#include "catalogue/listentext.h"

#include "catalogue/comboeintrag.h"
#include "catalogue/melder.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

// Compares addresses, not text: only the kern's own five list strings pass, and a copy with the
// same text is refused.
bool fIstListeDesKerns(const Katalogkern& k, const QString& liste) {
    return &liste == &k.listen.VorsätzeListe || &liste == &k.listen.EinheitenListe || &liste == &k.listen.KonstantenListe ||
           &liste == &k.listen.FunktionenListe || &liste == &k.listen.TabellenListe;
}
}  // namespace

void NimmKopfZeileAus(Katalogkern& k, QString& liste) {
    // The entry keeps its "|"; without one, the whole trimmed list is the entry.
    const qsizetype p = liste.indexOf(QLatin1Char('|'));
    const QString eintrag = p >= 0 ? fOhneLinkeBlanks(liste.left(p + 1)) : fOhneRandBlanks(liste);
    if (!fIstListeDesKerns(k, liste)) {
        MeldeFehler(k, QStringLiteral("NimmKopfZeileAus"), 1, QStringLiteral("Unbekannte Liste"));
        return;
    }
    // The rest without the blanks around it, taken in place: the list is not copied
    // anew for every entry it gives.
    if (p < 0) {
        liste.clear();
    } else {
        qsizetype vorn = p + 1;
        while (vorn < liste.size() && liste[vorn] == QLatin1Char(' ')) ++vorn;
        liste.remove(0, vorn);
        qsizetype hinten = liste.size();
        while (hinten > 0 && liste[hinten - 1] == QLatin1Char(' ')) --hinten;
        liste.truncate(hinten);
    }
    k.listen.Listenzeile = eintrag;

    const qsizetype kopf = eintrag.indexOf(fKopfmarke());
    if (kopf >= 0) {
        // For "1B\\\Längen-Einheiten|" the code is "1B" and ComboKopf gets "1B Längen-Einheiten";
        // an empty code only clears the current code.
        const QString code = fGross(eintrag.left(kopf));
        k.listen.ComboposAktuell = code;
        if (code.isEmpty()) return;
        QString item = eintrag;
        item.replace(fKopfmarke(), QStringLiteral(" "));
        item.remove(QLatin1Char('|'));
        ComboKopf(k, code, item);
        k.listen.Listenzeile = QStringLiteral("|");
        return;
    }
    ComboEintrag(k, eintrag, k.listen.ComboposAktuell);
}

QString fNimmKopfAusZeilenRest(Katalogkern& k, const QString& mitDelimiter) {
    QString feld;
    if (mitDelimiter.isEmpty()) {
        MeldeFehler(k, QStringLiteral("fNimmKopfAusZeilenRest"), 1, QStringLiteral("Es fehlt ein MitDelimiter"));
        // An empty delimiter is found at the start of a non-empty rest.
        k.listen.TrennerGefunden = !k.listen.ZeilenRest.isEmpty();
        return QString();
    }
    // Without the delimiter the rest stays whole and "" is returned; for "a; b" and ";" the field
    // is "a" and the rest " b".
    const qsizetype p = k.listen.ZeilenRest.indexOf(mitDelimiter);
    if (p >= 0) {
        k.listen.TrennerGefunden = true;
        feld = k.listen.ZeilenRest.left(p);
        k.listen.ZeilenRest = k.listen.ZeilenRest.mid(p + mitDelimiter.size());
    } else {
        k.listen.TrennerGefunden = false;
    }
    return fOhneRandBlanks(feld);
}

}  // namespace velkor
