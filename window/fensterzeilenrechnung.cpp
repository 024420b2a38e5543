// One formula line evaluated by the engine: the window hands it the line's formula text
// and what the line's boxes show, and shows what comes back.
#include "engine/zeilenrechnung.h"

#include "engine/zeilenwerte.h"
#include "window/velka.h"

namespace velkor {

void Velka::RechneFormel(qint16& nIndex) {
    if (nIndex > LetzteZeile) return;
    if (nIndex < 0) {
        KernRechneFormel(kern, nIndex, QString(), Zeilenanzeige{});
        return;
    }
    const int n = nIndex;
    const Zeilenlauf lauf = KernRechneFormel(kern, nIndex, TextboxFormel[n]->Text(), AnzeigeVon(n));
    ZeigeLauf(n, lauf);
    nIndex = lauf.Zeile;
}

void Velka::ZeigeLauf(int n, const Zeilenlauf& lauf) {
    // The boxes of the line are the program's to write from here on; the lock stays set
    // for the caller's closing rewrite of the formula text.
    ÄnderungenSperren = true;
    ZeigeAn(n, lauf.Anzeige);
    LeereZeilenAb(lauf.GeleertAb);
}

void Velka::InitialisiereZeile(int n, const QString& Formeltext) {
    // A text without an initial value evaluates nothing and shows nothing.
    if (!fKannAnfangswertHaben(Formeltext)) {
        InitialisiereResultat(kern, n, Formeltext);
        return;
    }
    Zeilenanzeige anzeige = AnzeigeVon(n);
    kern.anzeigesatz.GeleertAb = ZeilenAnzahl;
    InitialisiereResultat(kern, n, Formeltext, &anzeige);
    ZeigeAn(n, anzeige);
    LeereZeilenAb(kern.anzeigesatz.GeleertAb);
}

Zeilenanzeige Velka::AnzeigeVon(int n) const {
    const Textfeld& resultat = *TextboxResultat[n];
    const Kombifeld& liste = *ComboResultat[n];
    const Textfeld& formel = *TextboxFormel[n];
    Zeilenanzeige a;
    a.Resultattext = resultat.Text();
    a.Resultatschrift = resultat.FontSize();
    a.Resultatfarbe = resultat.BackColor();
    a.ResultatSichtbar = resultat.Visible();
    a.ResultatGesperrt = resultat.Locked();
    a.KomponentenSichtbar = liste.Visible();
    a.Komponentenfarbe = liste.BackColor();
    a.KomponentenAnzahl = liste.ListCount();
    a.Formeltext = formel.Text();
    a.Formelfarbe = formel.BackColor();
    a.Formelschrift = formel.FontSize();
    a.FormelFett = formel.FontBold();
    a.Formelbreite = formel.Width();
    return a;
}

void Velka::ZeigeAn(int n, const Zeilenanzeige& a) {
    // The program writes the boxes: their change handling must not take it for an edit.
    // Texts go before colours, which the boxes' Change events set.
    const bool sperrenVorher = ÄnderungenSperren;
    ÄnderungenSperren = true;

    Textfeld& formel = *TextboxFormel[n];
    if (formel.FontSize() != a.Formelschrift) formel.SetFontSize(a.Formelschrift);
    if (formel.FontBold() != a.FormelFett) formel.SetFontBold(a.FormelFett);
    formel.SetText(a.Formeltext);
    if (formel.BackColor() != a.Formelfarbe) formel.SetBackColor(a.Formelfarbe);

    Textfeld& resultat = *TextboxResultat[n];
    if (resultat.FontSize() != a.Resultatschrift) resultat.SetFontSize(a.Resultatschrift);
    resultat.SetText(a.Resultattext);
    if (resultat.BackColor() != a.Resultatfarbe) resultat.SetBackColor(a.Resultatfarbe);
    if (resultat.Visible() != a.ResultatSichtbar) resultat.SetVisible(a.ResultatSichtbar);
    if (resultat.Locked() != a.ResultatGesperrt) resultat.SetLocked(a.ResultatGesperrt);

    Kombifeld& liste = *ComboResultat[n];
    if (a.KomponentenNeu) {
        liste.Clear();
        for (const QString& eintrag : a.Komponenten) liste.AddItem(eintrag);
        if (liste.ListCount() > 0) liste.SetListIndex(0);
    }
    if (a.ErsterEintragLeer) liste.SetList(0, QString());
    if (liste.BackColor() != a.Komponentenfarbe) liste.SetBackColor(a.Komponentenfarbe);
    if (liste.Visible() != a.KomponentenSichtbar) liste.SetVisible(a.KomponentenSichtbar);

    ÄnderungenSperren = sperrenVorher;
}

void Velka::LeereZeilenAb(int ab) {
    for (int i = ab; i <= LetzteZeile; ++i) {
        TextboxResultat[i]->SetText(QString());
        TextboxResultat[i]->SetBackColor(FarbeWeiss);
        ComboResultat[i]->SetVisible(false);
    }
}

void Velka::ZeigeResultat(qint16, const QString& ResultatText) {
    const int n = kern.melder.FormelNummer;
    if (n < 0 || n > LetzteZeile) return;
    Textfeld& box = *TextboxResultat[n];
    box.SetFontSize(fResultatSchrift(kern.anzeige.Schriftgrösse1, kern.anzeige.Schriftgrösse3, ResultatText));
    box.SetText(fAngezeigtesResultat(ResultatText));
}

}  // namespace velkor
