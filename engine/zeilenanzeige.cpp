/*
 * Applies display changes to a Zeilenanzeige record instead of to controls. Each setter changes a
 * colour only where a real text change would have raised the control's event.
 */
#include "engine/zeilenanzeige.h"

#include "catalogue/notation.h"

namespace velkor {

bool fGleichAmEnde(const QString& text) {
    // An empty text gives −1+1 = 0 and counts; "a=b=" has its first "=" at 1 and does not.
    return text.indexOf(QLatin1Char('=')) + 1 == text.size();
}

void SetzeResultattext(Zeilenanzeige& a, const QString& text) {
    // An unchanged text keeps its colour, since the control would see no change.
    if (a.Resultattext == text) return;
    a.Resultattext = text;
    a.Resultatfarbe = FarbeGelb;
}

void SetzeFormeltext(Zeilenanzeige& a, const QString& text) {
    if (a.Formeltext == text) return;
    a.Formeltext = text;
    if (fGleichAmEnde(text)) a.Formelfarbe = SystemfarbeMenü;
}

double fResultatSchrift(double gross, double klein, const QString& ResultatText) {
    // More than 20 characters selects the small size.
    return ResultatText.size() > 20 ? klein : gross;
}

QString fAngezeigtesResultat(const QString& ResultatText) {
    QString text = fAnzeigeNotation(ResultatText);
    text.replace(QChar(u'×'), QChar(u'•'));
    return text;
}

void KernZeigeResultat(Zeilenanzeige& a, double gross, double klein, const QString& ResultatText) {
    // The font follows the length of the text before it is converted to display notation.
    a.Resultatschrift = fResultatSchrift(gross, klein, ResultatText);
    SetzeResultattext(a, fAngezeigtesResultat(ResultatText));
}

void ZeigeKomponenten(Zeilenanzeige& a, const QStringList& einträge) {
    a.ResultatSichtbar = false;
    a.KomponentenSichtbar = true;
    a.KomponentenNeu = true;
    a.Komponenten = einträge;
    a.KomponentenAnzahl = static_cast<int>(einträge.size());
    // Resetting this means a fresh fill shows its first item until LeereErstenEintrag empties it.
    a.ErsterEintragLeer = false;
    a.Komponentenfarbe = FarbeWeiss;
}

void LeereErstenEintrag(Zeilenanzeige& a) {
    if (a.KomponentenAnzahl > 0) a.ErsterEintragLeer = true;
}

}  // namespace velkor
