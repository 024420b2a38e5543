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
    k.listen.VorsätzeListe = fVorsätzeListenText();
    k.listen.Suchtext += k.listen.VorsätzeListe;
}

void LadeFunktionenListe(Katalogkern& k) {
    k.listen.FunktionenListe = fFunktionenListenText();
    k.listen.Suchtext += k.listen.FunktionenListe;
}

void LadeKonstantenListe(Katalogkern& k) {
    k.listen.KonstantenListe = fKonstantenListenText();
    k.listen.Suchtext += k.listen.KonstantenListe;
}

void LadeEinheitenListe(Katalogkern& k) {
    QString geld;
    // The currency text always begins with franc and rappen; only when rate lines
    // followed is it longer than 100 characters.
    if (k.dateien.Währungseinheiten.size() > 100) {
        geld = k.dateien.Währungseinheiten;
    } else {
        k.dateien.Kursdatum = QStringLiteral("unbekannt");
        geld = fEingebauteGeldeinheiten();
    }
    k.listen.EinheitenListe = fEinheitenVorGeld() + geld + fEinheitenNachGeld();
    k.listen.Suchtext += k.listen.EinheitenListe;
}

}  // namespace velkor
