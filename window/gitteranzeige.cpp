#include "window/gitteranzeige.h"

namespace velkor {

void Gitteranzeige::RasterZeigeErstenEintrag(int liste) {
    // Compared in place first: a list being filled is asked this after its entries.
    Kombifeld& l = Liste(liste);
    if (l.ListCount() > 0 && !l.TextIstEintrag(0)) l.SetText(l.List(0));
}

}  // namespace velkor
