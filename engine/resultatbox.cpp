#include "engine/resultatbox.h"

#include "engine/wunscheinheit.h"

namespace velkor {

void ResultatboxEnter(Rechenkern& k, int n, const QString& resultattext) {
    if (k.fenster == nullptr || n < 0 || n > LetzteZeile) return;
    k.melder.FormelNummer = static_cast<qint16>(n);
    k.melder.FehlerAnzahl = 0;
    const QString text = fWunschResultatText(k, resultattext, n, 0);
    k.fenster->ZeigeResultat(static_cast<qint16>(n), text);
    // A unit that does not fit shows red, whatever path found it: a length typed for a
    // temperature counts no error, yet the 0 shown is no result.
    k.fenster->SetzeResultatfarbe(n, k.anzeige.WunschMassUnpassend ? FarbeRot : FarbeWeiss);
}

}  // namespace velkor
