#pragma once
// What every program of the system sets up once its QApplication exists.

namespace velkor {

// The style that paints the controls' colours, and Qt's own texts in German.
void RichteAnwendungEin();

// Loads Qt's German translations, which word the texts Qt itself shows (the context
// menu of every text box, the buttons of standard dialogs); false when they are not
// installed, and Qt's texts stay English.
bool LadeQtÜbersetzungen();

}  // namespace velkor
