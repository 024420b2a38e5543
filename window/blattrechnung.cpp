// "&Modell berechnen": the whole sheet, line 0 to 27 in order, stopping at the
// first line with an error; a completed run shows the further line and offers the
// results log its line.
#include "engine/ersatzformel.h"
#include "engine/resultateprotokoll.h"
#include "engine/zeilenwerte.h"
#include "window/velka.h"

namespace velkor {

namespace {

// The text's first "=" is its last character.
bool fEndetMitErstemGleich(const QString& text) {
    const qsizetype gleich = text.indexOf(QLatin1Char('='));
    return gleich >= 0 && gleich + 1 == text.size();
}

}  // namespace

void Velka::BerechneBlatt() {
    kern.protokoll.ProtokollZeile.clear();
    kern.protokoll.ZeileOhneLaufwert.fill(false);
    // A run starts with no errors counted: an error left by an earlier Enter must not
    // stop it at line 0 before anything was computed.
    kern.melder.FehlerAnzahl = 0;
    for (int n = 0; n < ZeilenAnzahl; ++n) {
        InitialisiereZeile(n, TextboxFormel[n]->Text());
        if (kern.melder.FehlerAnzahl > 0) {
            TextboxFormel[n]->SetBackColor(FarbeRot);
            kern.zeilen.ZeileFehlerhaft[n] = true;
            kern.melder.FehlerAnzahl = 0;
            return;
        }
    }

    // The evaluation rewrites the formula boxes with the lock set; the user's edits
    // colour them again once the run is over.
    const bool sperrenVorher = ÄnderungenSperren;
    for (int n = 0; n < ZeilenAnzahl; ++n) {
        TextboxFormel[n]->SetBackColor(FarbeWeiss);
        kern.melder.FehlerAnzahl = 0;
        kern.zeilen.ZeileFehlerhaft[n] = false;
        qint16 zurücksetzen = -3;
        RechneFormel(zurücksetzen);
        qint16 zeile = static_cast<qint16>(n);
        RechneFormel(zeile);
        // After a false plain condition the run ends with line 27.
        if (zeile > n && zeile <= LetzteZeile) n = zeile;
        Textfeld& formel = *TextboxFormel[n];
        Textfeld& resultat = *TextboxResultat[n];
        if (kern.melder.FehlerAnzahl > 0) {
            formel.SetBackColor(FarbeRot);
            kern.zeilen.ZeileFehlerhaft[n] = true;
            kern.melder.FehlerAnzahl = 0;
            ÄnderungenSperren = sperrenVorher;
            return;
        }
        if (formel.Text().isEmpty()) resultat.SetLocked(true);

        const Farbe farbe = formel.BackColor();
        formel.SetText(fKreuzZuPunkt(formel.Text()));
        if (formel.BackColor() != farbe) formel.SetBackColor(farbe);

        if (fEndetMitErstemGleich(formel.Text())) {
            formel.SetBackColor(SystemfarbeMenü);
            resultat.SetBackColor(SystemfarbeMenü);
        }
    }
    ÄnderungenSperren = sperrenVorher;

    Formelwahl();
    ErgebnisProtokoll(kern, AlleFormeltexte(), TextboxNotiz.Text(), TextboxNotiz.BackColor() == FarbeGelb);
    kern.melder.FehlerAnzahl = 0;
    SchliessendeRunde();
}

}  // namespace velkor
