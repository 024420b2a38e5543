#include "window/gitteranzeige.h"

namespace velkor {

double fKombiSchrift(Dienste& dienste, const QString& text, int breite, double grösse, double boden) {
    const int platz = breite - KombiTextrand;
    while (grösse - 1 >= boden && dienste.Textbreite(text, grösse, false) > platz) grösse -= 1;
    return grösse;
}

void Gitteranzeige::RasterZeigeErstenEintrag(int liste) {
    // Compared in place first: a list being filled is asked this after its entries.
    Kombifeld& l = Liste(liste);
    if (l.ListCount() > 0 && !l.TextIstEintrag(0)) {
        l.SetText(l.List(0));
        // The head names the list: it is shown whole where a smaller font lets it,
        // down to the smallest size the window uses.
        l.SetFontSize(fKombiSchrift(dienste_, l.Text(), l.Width(), anzeige_.Schriftgrösse4, anzeige_.Schriftgrösse5));
    }
}

}  // namespace velkor
