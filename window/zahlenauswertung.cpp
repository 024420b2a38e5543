// The number-list analysis's view of the main window: its number-list state and the
// texts of the controls the analysis reads, taken when the analysis starts.
#include "window/zahlenauswertung.h"

#include "window/velka.h"

#include <utility>

namespace velkor {

void VerbindeZahlenanalyse(Velka& v, std::function<void(const Zahlenauswertung&)> lies) {
    v.Zahlenanalyse = [&v, lies = std::move(lies)](const QString& liste) {
        v.zahlen.ZahlenlisteSortiert.fill(0);
        v.zahlen.Zahlenliste = liste;
        lies(fZahlenauswertung(v.zahlen, v.kern, v.TextboxStellen, v.Combo[0].get(), v.ComboGrundText,
                               v.Combo[Suchzeilenfeld].get()));
    };
}

Zahlenauswertung fZahlenauswertung(Zahlenlistenstand& zahlen, Rechenkern& kern, const Textfeld& TextboxStellen,
                                   Kombifeld* Dimensionsliste, const QString& ComboGrundText,
                                   const Kombifeld* Suchzeile) {
    Zahlenauswertung a{zahlen, kern, TextboxStellen.Text(), Dimensionsliste ? Dimensionsliste->Text() : QString(),
                       ComboGrundText, {}, {}};
    if (Dimensionsliste) a.ZeigeDimensionen = [Dimensionsliste](const QString& text) { Dimensionsliste->SetText(text); };
    if (Suchzeile) a.Suchzeilentext = Suchzeile->Text();
    return a;
}

}  // namespace velkor
