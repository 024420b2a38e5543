#include "engine/resultattext.h"

namespace velkor {

QString fResultatText(Rechenkern& k, int zeile, int komponente) {
    return k.ZeilenMasszahl[zeile][komponente];
}

}  // namespace velkor
