#pragma once
// A full-edition window with its number-list analysis over a fresh folder.
#include "numberlist/berichtteile.h"
#include "numberlist/genau.h"
#include "numberlist/zahlenanalyse.h"
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"
#include "window/zahlenauswertung.h"
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace velkor {

// Half a unit of the last digit a number text shows ("1.25" → 0.005, "3e-4" → 0.00005).
inline Bruch fHalbeEinheit(const QString& text) {
    const qsizetype e = text.indexOf(QRegularExpression(QStringLiteral("[eE]")));
    const QString mantisse = e < 0 ? text : text.left(e);
    const int exponent = e < 0 ? 0 : text.mid(e + 1).toInt();
    const qsizetype punkt = mantisse.indexOf(QLatin1Char('.'));
    const int nachkomma = punkt < 0 ? 0 : static_cast<int>(mantisse.size() - punkt - 1);
    return fZehnerpotenz(exponent - nachkomma) / Bruch(2);
}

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
    void Werte(std::initializer_list<double> werte) {
        velka->zahlen.ZahlenlisteWerte.fill(0);
        velka->zahlen.ZahlenlisteSortiert.fill(0);
        int n = 0;
        velka->zahlen.KeineNullInListe = true;
        for (double w : werte) {
            ++n;
            velka->zahlen.ZahlenlisteWerte[n] = velka->zahlen.ZahlenlisteSortiert[n] = w;
            if (w == 0) velka->zahlen.KeineNullInListe = false;
        }
        velka->zahlen.ZahlenlisteWerte[0] = velka->zahlen.ZahlenlisteSortiert[0] = n;
        std::sort(velka->zahlen.ZahlenlisteSortiert.begin() + 1, velka->zahlen.ZahlenlisteSortiert.begin() + 1 + n);
    }
    // The window's number-list state as the analysis sees it.
    Zahlenauswertung Auswertung() {
        return fZahlenauswertung(velka->zahlen, velka->kern, velka->TextboxStellen, velka->Combo[0].get(),
                                 velka->ComboGrundText, velka->Combo[Suchzeilenfeld].get());
    }
    QStringList Berichtdateien() { return fDateienIn(ordner.path(), QStringLiteral("Zahlen*.txt")); }
};

// The number a report shows after its label and marker (" = " or " ~ "); NaN when the
// label is missing.
inline double fGezeigt(const QString& text, const QString& marke) {
    const QRegularExpression re(QRegularExpression::escape(marke) + QStringLiteral(" [=~] (\\S+)"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : std::numeric_limits<double>::quiet_NaN();
}

// Whether a shown number is the true value to the digits shown: with 4 digits after
// the first one the rounding error stays within 5e-5 of the value.
inline bool fAufStellenGenau(double gezeigt, long double wahr) {
    return std::fabs(static_cast<long double>(gezeigt) - wahr) <= 5.01e-5L * std::fabs(wahr) + 1e-300L;
}

}  // namespace velkor
