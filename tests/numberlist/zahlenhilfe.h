#pragma once
// A full-edition window with its number-list analysis over a fresh folder.
#include "numberlist/berichtteile.h"
#include "numberlist/zahlenanalyse.h"
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"
#include <QFile>
#include <algorithm>
#include <initializer_list>

namespace velkor {

class ZahlenTest : public FensterTest {
protected:
    void SetUp() override {
        Starte();
        RüsteZahlenanalyseAus(*velka);
        velka->zahlen.Zahlenbetrachter = QStringLiteral("betrachter");
        // Only what the analysis shows and starts counts below.
        dienste.Meldungen.clear();
        dienste.Starts.clear();
    }
    // Types "?=" + liste into the search line's analysis, keeps the file (Yes) and
    // returns the report as the file holds it (decoded); "" when no file was written.
    QString Bericht(const QString& liste) {
        velka->Combo[42]->SetText(QStringLiteral("?=") + liste);
        dienste.FrageAntworten = {true, true};
        velka->Zahlenanalyse(liste);
        return Datei(fZahlenberichtName(velka->zahlen.Zahlenliste));
    }
    QString Datei(const QString& name) {
        QFile f(fPfad(ordner.path(), name));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return fAusAnsi(f.readAll());
    }
    QByteArray Bytes(const QString& name) {
        QFile f(fPfad(ordner.path(), name));
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        return f.readAll();
    }
    // Fills the value arrays as reading the list would, without a report.
    void Werte(std::initializer_list<float> werte) {
        velka->zahlen.ZahlenlisteWerte.fill(0);
        velka->zahlen.ZahlenlisteSortiert.fill(0);
        int n = 0;
        velka->zahlen.KeineNullInListe = true;
        for (float w : werte) {
            ++n;
            velka->zahlen.ZahlenlisteWerte[n] = velka->zahlen.ZahlenlisteSortiert[n] = w;
            if (w == 0) velka->zahlen.KeineNullInListe = false;
        }
        velka->zahlen.ZahlenlisteWerte[0] = velka->zahlen.ZahlenlisteSortiert[0] = static_cast<float>(n);
        std::sort(velka->zahlen.ZahlenlisteSortiert.begin() + 1, velka->zahlen.ZahlenlisteSortiert.begin() + 1 + n);
    }
    // The window's number-list state as the analysis sees it.
    Zahlenauswertung Auswertung() { return fZahlenauswertung(*velka); }
    QStringList Berichtdateien() { return fDateienIn(ordner.path(), QStringLiteral("Zahlen*.txt")); }
};

}  // namespace velkor
