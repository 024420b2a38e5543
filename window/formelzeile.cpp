// Editing and confirming the boxes of one formula line: colours while the user
// types, the evaluation of the line on Enter, Enter in the result box.
#include "engine/ersatzformel.h"
#include "engine/resultatbox.h"
#include "engine/zeilenanzeige.h"
#include "engine/zeilenwerte.h"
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

    kern.melder.FehlerAnzahl = 0;
    kern.zeilen.ZeileFehlerhaft[n] = false;
    InitialisiereZeile(n, TextboxFormel[n]->Text());
    qint16 zurücksetzen = -3;
    RechneFormel(zurücksetzen);
    qint16 zeile = static_cast<qint16>(n);
    RechneFormel(zeile);
    // After a false plain condition the rest works on line 27.
    Textfeld& formel = *TextboxFormel[zeile];
    Textfeld& resultat = *TextboxResultat[zeile];

    if (kern.melder.FehlerAnzahl <= 0) {
        formel.SetBackColor(FarbeWeiss);
        if (fGleichAmEnde(formel.Text())) formel.SetBackColor(SystemfarbeMenü);
        resultat.SetLocked(false);
    } else {
        formel.SetBackColor(FarbeRot);
        resultat.SetLocked(true);
        kern.zeilen.ZeileFehlerhaft[zeile] = true;
    }
    if (formel.Text().isEmpty()) resultat.SetLocked(true);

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
