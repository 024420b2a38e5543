#include "catalogue/kataloglader.h"

#include "catalogue/definitionsdateien.h"
#include "catalogue/definitionslader.h"
#include "catalogue/devisenkurse.h"
#include "catalogue/katalogpruefung.h"
#include "catalogue/tabellenundmodelle.h"

namespace velkor {

void LadeKataloge(Katalogkern& k) {
    fDefinitionsDatei(k, QString());
    fDevisenkursEinheiten(k);
    k.listen.Suchtext.clear();
    LadeVorsätze(k);
    LadeFunktionen(k);
    LadeKonstanten(k);
    LadeEinheiten(k);   // with the base dimensions and derived units
    LadeTabellen(k);
    LadeFormelnBeimStart(k);   // their list texts when first needed
#if defined(VELKOR_KATALOGPRUEFUNG) && VELKOR_KATALOGPRUEFUNG
    Prüfungen(k);
#endif
}

}  // namespace velkor
