#include "catalogue/listentext.h"

#include "catalogue/comboeintrag.h"
#include "catalogue/melder.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

bool fIstListeDesKerns(const Katalogkern& k, const QString& liste) {
    return &liste == &k.VorsätzeListe || &liste == &k.EinheitenListe || &liste == &k.KonstantenListe ||
           &liste == &k.FunktionenListe || &liste == &k.TabellenListe;
}
}  // namespace

void NimmKopfZeileAus(Katalogkern& k, QString& liste) {
    QString eintrag;
    QString rest;
    const qsizetype p = liste.indexOf(QLatin1Char('|'));
    if (p >= 0) {
        eintrag = fOhneLinkeBlanks(liste.left(p + 1));
        rest = fOhneRandBlanks(liste.mid(p + 1));
    } else {
        eintrag = fOhneRandBlanks(liste);
    }
    if (!fIstListeDesKerns(k, liste)) {
        MeldeFehler(k, QStringLiteral("NimmKopfZeileAus"), 1, QStringLiteral("Unbekannte Liste"));
        return;
    }
    liste = rest;
    k.Listenzeile = eintrag;

    const qsizetype kopf = eintrag.indexOf(fKopfmarke());
    if (kopf >= 0) {
        const QString code = fGross(eintrag.left(kopf));
        k.ComboposAktuell = code;
        if (code.isEmpty()) return;
        QString item = eintrag;
        item.replace(fKopfmarke(), QStringLiteral(" "));
        item.remove(QLatin1Char('|'));
        ComboKopf(k, code, item);
        k.Listenzeile = QStringLiteral("|");
        return;
    }
    ComboEintrag(k, eintrag, k.ComboposAktuell);
}

QString fNimmKopfAusZeilenRest(Katalogkern& k, const QString& mitDelimiter) {
    QString feld;
    if (mitDelimiter.isEmpty()) {
        MeldeFehler(k, QStringLiteral("fNimmKopfAusZeilenRest"), 1, QStringLiteral("Es fehlt ein MitDelimiter"));
        // An empty delimiter is found at the start of a non-empty rest.
        k.TrennerGefunden = !k.ZeilenRest.isEmpty();
        return QString();
    }
    const qsizetype p = k.ZeilenRest.indexOf(mitDelimiter);
    if (p >= 0) {
        k.TrennerGefunden = true;
        feld = k.ZeilenRest.left(p);
        k.ZeilenRest = k.ZeilenRest.mid(p + mitDelimiter.size());
    } else {
        k.TrennerGefunden = false;
    }
    return fOhneRandBlanks(feld);
}

}  // namespace velkor
