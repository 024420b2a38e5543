#pragma once
// What the boxes of one formula line show, as the line evaluation leaves it: the window
// hands the record over filled from its controls and shows the record it gets back.
// The writes below do to the record what the same writes do to the controls, with the
// events the controls raise (a result box whose text changes turns yellow).
#include "platform/farben.h"

#include <QString>
#include <QStringList>

namespace velkor {

struct Zeilenanzeige {
    // The result box.
    QString Resultattext;
    double Resultatschrift = 0;
    Farbe Resultatfarbe = FarbeWeiss;
    bool ResultatSichtbar = true;
    bool ResultatGesperrt = false;
    // The component list: shown or hidden, its back colour, how many items it holds;
    // filled anew (KomponentenNeu, with the items Komponenten, the first selected), and
    // the first item emptied after that (ErsterEintragLeer).
    bool KomponentenSichtbar = false;
    Farbe Komponentenfarbe = FarbeWeiss;
    int KomponentenAnzahl = 0;
    bool KomponentenNeu = false;
    QStringList Komponenten;
    bool ErsterEintragLeer = false;
    // The formula box: its text, back colour and font, and its width in twips (given).
    QString Formeltext;
    Farbe Formelfarbe = FarbeWeiss;
    double Formelschrift = 0;
    bool FormelFett = false;
    int Formelbreite = 0;
};

// The display of the line being evaluated and what the evaluation changed in later lines.
struct Anzeigesatz {
    Zeilenanzeige Zeile;
    // After a false plain condition the lines from here to the last are emptied: result
    // box empty and white, component list hidden. ZeilenAnzahl: none.
    int GeleertAb = 0;
};

// The formula box text fitted last for a line as written and a box width, with the font it
// takes: the nested evaluations of one line fit the same text again and again.
struct Formelpassung {
    bool Gültig = false;
    QString Original;
    int Breite = 0;
    QString Text;
    double Schrift = 0;
    bool Fett = false;
};

// The first "=" is the text's last character (an empty text counts too).
bool fGleichAmEnde(const QString& text);

// The result box gets a text; a different one turns it yellow.
void SetzeResultattext(Zeilenanzeige& a, const QString& text);
// The formula box gets a text while its change handling is locked; a different one ending
// in its first "=" takes the menu colour.
void SetzeFormeltext(Zeilenanzeige& a, const QString& text);
// The font size of a result text (the second size given for a long one) and the text as
// the result box shows it: display notation, the multiplication cross as a dot.
double fResultatSchrift(double gross, double klein, const QString& ResultatText);
QString fAngezeigtesResultat(const QString& ResultatText);
// A result shown in the result box, its font fitted to its length.
void KernZeigeResultat(Zeilenanzeige& a, double gross, double klein, const QString& ResultatText);
// The components shown in the component list instead of the result box: the list emptied
// and filled with these items, the first selected, white.
void ZeigeKomponenten(Zeilenanzeige& a, const QStringList& einträge);
// The first item of the component list emptied (a list without items keeps none).
void LeereErstenEintrag(Zeilenanzeige& a);

}  // namespace velkor
