#include "catalogue/tabellenundmodelle.h"

#include "catalogue/comboeintrag.h"
#include "catalogue/definitionsdateien.h"
#include "catalogue/listentext.h"
#include "catalogue/positionscode.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

// Routes every entry of a list text to the grid; heads open their list.
void FülleGitter(Katalogkern& k, const QString& listentext, bool modelle) {
    const QString kopfmarke = fKopfmarke();
    qsizetype anfang = 0;
    while (anfang < listentext.size()) {
        qsizetype ende = listentext.indexOf(QLatin1Char('|'), anfang);
        if (ende < 0) ende = listentext.size();
        const QString eintrag = fOhneRandBlanks(listentext.mid(anfang, ende - anfang));
        anfang = ende + 1;
        const qsizetype kopf = eintrag.indexOf(kopfmarke);
        if (kopf >= 0) {
            QString item = eintrag;
            item.replace(kopfmarke, QStringLiteral(" "));
            if (modelle) item.prepend(QLatin1Char(' '));
            ComboKopf(k, fGross(eintrag.left(kopf)), item);
        } else {
            ComboEintrag(k, eintrag, k.ComboposAktuell);
        }
    }
    ZeigeErstenEintrag(fGitterliste(k, k.ComboposAktuell));
}

}  // namespace

void LadeTabellenListe(Katalogkern& k) {
    k.TabellenListe.clear();
    for (QChar zeile : QStringLiteral("EFG"))
        for (QChar spalte : QStringLiteral("12345"))
            k.TabellenListe += fLiesDefinitionsDatei(k, QString(spalte) + zeile);
    k.Suchtext += k.TabellenListe;
}

void LadeFormelnListe(Katalogkern& k) {
    k.FormelnListe = k.GesammelteModelle;
    for (QChar zeile : QStringLiteral("ABCDEFG")) k.FormelnListe += fLiesDefinitionsDatei(k, QLatin1Char('6') + zeile);
    k.GesammelteModelle = k.FormelnListe;
    k.Suchtext += k.FormelnListe;
}

void LadeTabellen(Katalogkern& k) {
    LadeTabellenListe(k);
    FülleGitter(k, k.TabellenListe, false);
}

void LadeFormeln(Katalogkern& k) {
    if (k.FormelnListe.isEmpty()) LadeFormelnListe(k);
    FülleGitter(k, k.FormelnListe, true);
}

}  // namespace velkor
