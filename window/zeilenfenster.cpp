// The controls of one formula line as the engine sees them: component list,
// result box visibility, formula box colour.
#include "window/velka.h"

namespace velkor {

bool Velka::KomponentenSichtbar(int n) const {
    return n >= 0 && n < ZeilenAnzahl && ComboResultat[n]->Visible();
}

void Velka::SetzeKomponentenSichtbar(int n, bool sichtbar) {
    if (n >= 0 && n < ZeilenAnzahl) ComboResultat[n]->SetVisible(sichtbar);
}

void Velka::SetzeResultatSichtbar(int n, bool sichtbar) {
    if (n >= 0 && n < ZeilenAnzahl) TextboxResultat[n]->SetVisible(sichtbar);
}

void Velka::SetzeFormelfarbe(int n, Farbe farbe) {
    if (n >= 0 && n < ZeilenAnzahl) TextboxFormel[n]->SetBackColor(farbe);
}

}  // namespace velkor
