// Editing and confirming the boxes of one formula line: colours while the user
// types, the evaluation of the line on Enter, Enter in the result box.
#include "engine/ersatzformel.h"
#include "engine/resultatbox.h"
#include "engine/zeilenanzeige.h"
#include "engine/zeilenrechnung.h"
#include "platform/zahltext.h"
#include "window/velka.h"

namespace velkor {

void Velka::TextBoxFormel_Change(int n) {
    Textfeld& formel = *TextboxFormel[n];
    if (!ÄnderungenSperren) formel.SetBackColor(FarbeGelb);
    if (fGleichAmEnde(formel.Text())) formel.SetBackColor(SystemfarbeMenü);
    if (n >= AnzahlZeilen) {
        // A further line: the check box tells whether any further line holds text.
        CheckboxWeiter.SetBackColor(SystemfarbeFläche);
        for (int i = AnzahlZeilen; i <= LetzteZeile; ++i)
            if (!TextboxFormel[i]->Text().isEmpty()) {
                CheckboxWeiter.SetBackColor(FarbeGrün);
                break;
            }
    }
    if (!ÄnderungenSperren) {
        TextboxResultat[n]->SetText(QString());
        TextboxResultat[n]->SetLocked(true);
    }
}

void Velka::TextBoxFormel_KeyDown(int n, int& KeyCode, int) {
    if (KeyCode != TasteEnter) return;
    ZeilenEnter(n);
}

void Velka::ZeilenEnter(int n) {
    // The evaluation sets the lock while it rewrites the box; once the line is
    // done the user's edits must colour it again, so the lock is put back as it was.
    const bool sperrenVorher = ÄnderungenSperren;

    const Zeilenlauf lauf =
        KernZeilenEnter(kern, n, TextboxFormel[n]->Text(), AnzeigeVon(n), TextboxFormel[LetzteZeile]->Text());
    ZeigeLauf(n, lauf);
    // After a false plain condition the rest works on line 27, judged by the engine.
    const int zeile = lauf.Zeile;
    Textfeld& formel = *TextboxFormel[zeile];
    if (zeile != n) {
        formel.SetBackColor(lauf.Urteil.Formelfarbe);
        TextboxResultat[zeile]->SetLocked(lauf.Urteil.ResultatGesperrt);
    }

    const Farbe farbe = formel.BackColor();
    QString text = fKreuzZuPunkt(formel.Text());
    if (fEnthältTeil(text, u"...,")) text.replace(QStringLiteral("...,"), QStringLiteral("…,"));
    formel.SetText(text);
    if (formel.BackColor() != farbe) formel.SetBackColor(farbe);

    ÄnderungenSperren = sperrenVorher;
}

// Tidying on a click into the box: no two blanks in a row, "? =" closed up, and
// the caret at the end of a formula that so far ends with its first "=".
void Velka::Textboxformel_Click(int n) {
    Textfeld& formel = *TextboxFormel[n];
    QString text = formel.Text();
    ErsetzeSolangeVorhanden(text, QStringLiteral("  "), QStringLiteral(" "));
    text.replace(QStringLiteral("? ="), QStringLiteral("?="));
    formel.SetText(text);
    if (fGleichAmEnde(formel.Text())) formel.SetSelStart(static_cast<int>(formel.Text().size()));
}

void Velka::TextBoxResultat_Change(int n) {
    TextboxResultat[n]->SetBackColor(FarbeGelb);
}

void Velka::TextBoxResultat_KeyDown(int n, int& KeyCode, int) {
    if (KeyCode != TasteEnter || TextboxResultat[n]->Locked()) return;
    ResultatboxEnter(kern, n, TextboxResultat[n]->Text());
}

}  // namespace velkor
