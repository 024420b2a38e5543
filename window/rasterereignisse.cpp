// Wiring of the grid, the search line, the title box, the model buttons, the
// examples list and the help-texts check box.
#include "window/velka.h"

namespace velkor {

void Velka::VerbindeRasterEreignisse() {
    for (int i = 0; i < RasterFelder; ++i) {
        Combo[static_cast<std::size_t>(i)]->Click = [this, i] { Combo_Click(i); };
        Combo[static_cast<std::size_t>(i)]->KeyDown = [this, i](int& k, int s) { Combo_KeyDown(i, k, s); };
        Combo[static_cast<std::size_t>(i)]->Change = [this, i] { Combo_Change(i); };
    }
    Combo[Suchzeilenfeld]->GotFocus = [this] { Combo_GotFocus(Suchzeilenfeld); };
    TextboxNotiz.Change = [this] { TextboxNotiz_Change(); };
    TextboxNotiz.KeyDown = [this](int& k, int s) { TextboxNotiz_KeyDown(k, s); };
    TasteNotiereModell.Click = [this] { TasteNotiereModell_Click(); };
    TasteEdit.Click = [this] { TasteEdit_Click(); };
    ComboBeispiele.Click = [this] { ComboBeispiele_Click(); };
    CheckboxHilfstexte.Click = [this] { CheckboxHilfstexte_Click(); };
}

}  // namespace velkor
