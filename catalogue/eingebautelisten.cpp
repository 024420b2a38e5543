#include "catalogue/eingebautelisten.h"

#include "catalogue/listentext.h"

namespace velkor {

QString fListeAusQuelle(const char* quelle) {
    QString text = QString::fromUtf8(quelle);
    text.remove(QLatin1Char('\n'));
    return text;
}

int fAnzahlEingebauteEinheiten() {
    // A definition entry holds ":"; heads ("\\\") and plain items do not count.
    int anzahl = 0;
    const QStringList einträge = (fEinheitenVorGeld() + fEinheitenNachGeld()).split(QLatin1Char('|'));
    for (const QString& e : einträge)
        if (e.contains(QLatin1Char(':')) && !e.contains(fKopfmarke())) ++anzahl;
    return anzahl;
}

void LadeVorsätzeListe(Katalogkern& k) {
    k.VorsätzeListe = fVorsätzeListenText();
    k.Suchtext += k.VorsätzeListe;
}

void LadeFunktionenListe(Katalogkern& k) {
    k.FunktionenListe = fFunktionenListenText();
    k.Suchtext += k.FunktionenListe;
}

void LadeKonstantenListe(Katalogkern& k) {
    k.KonstantenListe = fKonstantenListenText();
    k.Suchtext += k.KonstantenListe;
}

void LadeEinheitenListe(Katalogkern& k) {
    QString geld;
    // The currency text always begins with franc and rappen; only when rate lines
    // followed is it longer than 100 characters.
    if (k.Währungseinheiten.size() > 100) {
        geld = k.Währungseinheiten;
    } else {
        k.Kursdatum = QStringLiteral("unbekannt");
        geld = fEingebauteGeldeinheiten();
    }
    k.EinheitenListe = fEinheitenVorGeld() + geld + fEinheitenNachGeld();
    k.Suchtext += k.EinheitenListe;
}

}  // namespace velkor
