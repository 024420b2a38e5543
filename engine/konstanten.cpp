/*
 * Turns a catalogue constant into a value: its number text goes to RechneWert and its base unit to
 * fLegeMass.
 */
#include "engine/funktionen.h"

#include "engine/datumsfunktion.h"
#include "engine/rechnewert.h"
#include "engine/stapel.h"
#include "platform/zahltext.h"

namespace velkor {

void RechneKonstantenWert(Rechenkern& k, int row) {
    // row must index Konstanten; it is not checked here.
    const Katalogeintrag& konstante = k.tabellen.Konstanten[row];
    // "j" stands for now, in seconds since 30.12.1899 00:00:00.
    const QString wert = konstante.Wert == u"j" ? fZahlText(fSekundenSeit1899(k.dienste.Jetzt()))
                                                : fZahlText(fZahl(konstante.Wert));
    // Both branches pass through fZahlText, so the clock value and a catalogue value arrive as
    // number text.
    RechneWert(k, wert);
    fLegeMass(k, konstante.Basiseinheit, QStringLiteral("RechneKonstantenWert"));
}

}  // namespace velkor
