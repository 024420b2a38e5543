// Opening a model file 6A to 6G in the text editor. The program does not wait for
// the editor; an edited file is read again at the next start. When no editor shows
// the file (the opener finds none and ends with an error), the user learns which file
// it was.
#include "catalogue/definitionsdateien.h"
#include "catalogue/melder.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"
#include "window/velka.h"

namespace velkor {

namespace {

// The desktop's opener, which shows a text file in the user's text editor.
const char* const StandardEditor = "xdg-open";

QString fEditDialogZeile(int i) {
    switch (i) {
        case 1: return QStringLiteral("Wählen Sie die Nummer der eingelesenen Modelldatei,");
        case 2: return QStringLiteral("die Sie mit Modelldaten anpassen wollen!");
        case 3: return QStringLiteral("VELKOR liest sie beim nächsten Aufruf!");
        case 4: return QString();
        case 5: return QStringLiteral("Mit VELKOR während dem Edieren bewahrte Modelle");
        default: return QStringLiteral("werden in der Regel mit den korrigierten überschrieben!");
    }
}

}  // namespace

void Velka::TasteEdit_Click() {
    const QString titel = EditDialogTexte[0].isEmpty()
                              ? QStringLiteral("Modelldatei 6A, 6B, 6C, 6D, 6E, 6F, 6G ?")
                              : EditDialogTexte[0];
    QString aufforderung;
    for (int i = 1; i <= 6; ++i) {
        const QString& eigene = EditDialogTexte[static_cast<std::size_t>(i)];
        if (!eigene.isEmpty()) aufforderung += eigene + QLatin1Char('\r');
        else aufforderung += fEditDialogZeile(i) + (i < 6 ? QStringLiteral("\r") : QString());
    }

    QString code;
    for (;;) {
        code = fGross(kern.dienste.Eingabe(aufforderung, titel, QStringLiteral("6A")));
        if (code.isEmpty()) return;
        if (code.size() < 3 && code >= QStringLiteral("6A") && code <= QStringLiteral("6G")) break;
    }

    // A code without a model file opens the model folder itself.
    const QString name = code == QStringLiteral("6A") ? fModelldatei6A() : fDefinitionsDatei(kern, code);
    const QString pfad = name.isEmpty() ? fModellordner(kern) : fPfad(fModellordner(kern), name);

    const QString editor = Editorprogramm.isEmpty() ? QString::fromLatin1(StandardEditor) : Editorprogramm;
    const auto zeigeFehler = [this, pfad](bool gelungen) {
        if (!gelungen) MeldeAnzeigefehler(kern, pfad);
    };
    if (!kern.dienste.StarteUndBeobachte(editor, {pfad}, kern.Programmordner, Fensterart::Minimiert, zeigeFehler))
        zeigeFehler(false);

    if (ausgabe.layout == Layout::Kompakt) Form.SetHeight(5550);
}

}  // namespace velkor
