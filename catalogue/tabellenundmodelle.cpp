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
            ComboEintrag(k, eintrag, k.listen.ComboposAktuell);
        }
    }
    ZeigeErstenEintrag(fGitterliste(k, k.listen.ComboposAktuell));
}

}  // namespace

void LadeTabellenListe(Katalogkern& k) {
    k.listen.TabellenListe.clear();
    for (QChar zeile : QStringLiteral("EFG"))
        for (QChar spalte : QStringLiteral("12345"))
            k.listen.TabellenListe += fLiesDefinitionsDatei(k, QString(spalte) + zeile);
    k.listen.Suchtext += k.listen.TabellenListe;
}

void LadeFormelnListe(Katalogkern& k) {
    k.listen.FormelnListe = k.dateien.GesammelteModelle;
    for (QChar zeile : QStringLiteral("ABCDEFG")) k.listen.FormelnListe += fLiesDefinitionsDatei(k, QLatin1Char('6') + zeile);
    k.dateien.GesammelteModelle = k.listen.FormelnListe;
    k.listen.Suchtext += k.listen.FormelnListe;
}

void LadeTabellen(Katalogkern& k) {
    LadeTabellenListe(k);
    FülleGitter(k, k.listen.TabellenListe, false);
}

void LadeFormeln(Katalogkern& k) {
    if (k.listen.FormelnListe.isEmpty()) LadeFormelnListe(k);
    FülleGitter(k, k.listen.FormelnListe, true);
}

}  // namespace velkor
