// The number-list analysis: reading the list typed after "?=", the report driver,
// the report file and its viewer.
#include "numberlist/zahlenanalyse.h"
#include "engine/zahlenfunktionen.h"
#include "numberlist/berichtteile.h"
#include "platform/programmwahl.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"
#include "window/datumsrechnung.h"
#include "window/zahlenauswertung.h"
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>
#include <memory>

namespace velkor {

namespace {

// The value arrays hold this many numbers.
constexpr int HöchsteAnzahl = ZahlenlistePlätze - 1;

// The viewer and its arguments for the report file.
QStringList fBetrachter(const Zahlenauswertung& v, const QString& pfad) {
    if (!v.zahlen.Zahlenbetrachter.isEmpty()) return {v.zahlen.Zahlenbetrachter, pfad};
    return fTabellenBetrachter(pfad);
}

// The question before a long determinant: the number of sub-determinants as a whole
// number grouped in threes with "'".
bool fRechenzeitAbwarten(const Zahlenauswertung& v, int d) {
    const double f = fFakultät(v.kern, static_cast<qint16>(d));
    QString anzahl = fZahlText(f * f);
    anzahl = fDreierGruppen(anzahl).replace(QLatin1Char(' '), QLatin1Char('\''));
    return v.kern.dienste.Frage(QStringLiteral("Rechenzeit für ") + QStringLiteral("(") + QString::number(d) +
                                    QStringLiteral("!)^2 = ") + anzahl + QStringLiteral(" Unterdeterminanten abwarten?"),
                                v.kern.Programmtitel);
}

// The desktop's opener, which hands a file to the program the desktop names for it.
bool fIstÖffner(const QString& programm) { return QFileInfo(programm).fileName() == QLatin1String("xdg-open"); }

}  // namespace

void RüsteZahlenanalyseAus(Velka& v) { VerbindeZahlenanalyse(v, LiesZahlenliste); }

void LiesZahlenliste(const Zahlenauswertung& v) {
    QString& liste = v.zahlen.Zahlenliste;
    // A product sign with a blank beside it stays visible as "×"; a bare "*" or "/" separates.
    ErsetzeSolangeVorhanden(liste, QStringLiteral(" *"), QStringLiteral(" × "));
    ErsetzeSolangeVorhanden(liste, QStringLiteral("* "), QStringLiteral(" × "));
    ErsetzeSolangeVorhanden(liste, QStringLiteral("*"), QStringLiteral(", "));
    ErsetzeSolangeVorhanden(liste, QStringLiteral("/"), QStringLiteral(", "));
    ErsetzeSolangeVorhanden(liste, QStringLiteral("  "), QStringLiteral(" "));

    // Blanks separate nothing: "1 000" is one number.
    QString w = liste;
    w.replace(QStringLiteral("×"), QStringLiteral(","));
    w.remove(QLatin1Char(' '));
    w.replace(QLatin1Char(';'), QLatin1Char(','));
    w.replace(QLatin1Char('*'), QLatin1Char(','));
    w.replace(QLatin1Char('E'), QLatin1Char('e'));

    auto melde = [&](const QString& text) { v.kern.dienste.Meldung(text, v.kern.Programmtitel); };
    QStringList zahlen;
    const int länge = static_cast<int>(w.size());
    int p = 0;
    for (;;) {
        QString zahl;
        if (p < länge && (w[p] == QLatin1Char('+') || w[p] == QLatin1Char('-'))) zahl += w[p++];
        while (p < länge && fIstDezimalziffer(w[p])) zahl += w[p++];
        if (zahl.isEmpty()) {
            melde(QStringLiteral("Statt «") + w.mid(p) + QStringLiteral("» Ziffer erwartet"));
            return;
        }
        if (!fIstDezimalziffer(zahl.back())) {
            melde(QStringLiteral("Ziffer erwartet"));
            return;
        }
        if (p < länge && w[p] == QLatin1Char('.')) {
            zahl += w[p++];
            while (p < länge && fIstDezimalziffer(w[p])) zahl += w[p++];
        }
        if (p < länge && w[p] == QLatin1Char('e')) {
            zahl += w[p++];
            if (p < länge && (w[p] == QLatin1Char('+') || w[p] == QLatin1Char('-'))) zahl += w[p++];
            if (p >= länge || !fIstDezimalziffer(w[p])) {
                melde(QStringLiteral("Nach e Ziffer erwartet"));
                return;
            }
            while (p < länge && fIstDezimalziffer(w[p])) zahl += w[p++];
        }
        zahlen << zahl;
        if (p < länge && w[p] == QLatin1Char(',')) {
            ++p;
            continue;
        }
        if (p >= länge) break;
        melde(QStringLiteral("Statt «") + w.mid(p) + QStringLiteral("» Ziffer erwartet"));
        return;
    }
    // The arrays hold 100 values; a longer list is refused rather than cut short.
    if (zahlen.size() > HöchsteAnzahl) {
        melde(QStringLiteral("Die Zahlenliste fasst höchstens ") + QString::number(HöchsteAnzahl) +
              QStringLiteral(" Zahlen"));
        return;
    }

    // The list takes the numbers of the single-precision range, as it always has: the
    // report writes the values as texts of 7 digits of that range. The analysis itself
    // computes in double precision, so its sums and products go beyond it.
    for (const QString& zahl : zahlen) {
        if (std::fabs(fZahl(zahl)) > std::numeric_limits<float>::max()) {
            melde(QStringLiteral("Zahl «") + zahl + QStringLiteral("» ausserhalb des Zahlenbereichs"));
            return;
        }
    }

    const int n = static_cast<int>(zahlen.size());
    v.zahlen.ZahlenlisteWerte.fill(0);
    v.zahlen.ZahlenlisteSortiert.fill(0);
    v.zahlen.ZahlenlisteWerte[0] = v.zahlen.ZahlenlisteSortiert[0] = n;
    v.zahlen.KeineNullInListe = true;
    for (int j = 1; j <= n; ++j) {
        v.zahlen.ZahlenlisteWerte[j] = fZahl(zahlen[j - 1]);
        if (v.zahlen.ZahlenlisteWerte[j] == 0) v.zahlen.KeineNullInListe = false;
        v.zahlen.ZahlenlisteSortiert[j] = v.zahlen.ZahlenlisteWerte[j];
    }
    auto& S = v.zahlen.ZahlenlisteSortiert;
    for (int k = n - 1; k >= 1; --k)
        for (int j = 1; j <= k; ++j)
            if (S[j] > S[j + 1]) std::swap(S[j], S[j + 1]);

    ZahlenlisteAuswerten(v);
}

QString fZahlenbericht(const Zahlenauswertung& v) {
    const int n = static_cast<int>(v.zahlen.ZahlenlisteSortiert[0]);
    QString bericht = fSortierteWerte(v) + fLagemasse(v) + fMittelwerteUndStreuung(v) + fReihenErkennung(v);

    if (n % 2 == 0 && n >= 4) {
        const QString c = QString::number(n / 2);
        bericht += fÜberschrift(QStringLiteral("DIE X-, Y-KoordinatenPAAR-LISTE NENNT ABSTÄNDE DER PUNKTE VON DER ") +
                                QStringLiteral("Y- und X-ACHSE)"));
        bericht += CRLF + c + QStringLiteral(" Punkte, ") + QString::number(n) + QStringLiteral(" Koordinaten ") +
                   QStringLiteral("(X1, Y1),, (X") + c + QStringLiteral(", Y") + c + QStringLiteral(")") + CRLF;
        bericht += fPunkteliste(v) + CRLF;
        bericht += fZweiPunkteBeziehung(v) + fAusgleichsgerade(v) + fAusgleichsparabel(v);
    }
    if (n % 2 == 0) bericht += fVektoren(v);

    if (const int d = fSeite(n); d > 0) {
        // The expansion grows like d!: beyond 5 x 5 the user decides whether to wait;
        // without his consent the determinant and the matrices are left out.
        if (d <= 5 || fRechenzeitAbwarten(v, d)) {
            const QString L = fMatrixlistentext(v);
            const QString D = QString::number(d);
            bericht += CRLF + CRLF;
            bericht += fÜberschrift(D + QStringLiteral("×") + D + QStringLiteral("-") +
                                    QStringLiteral("Determinante der Zahlenliste") +
                                    fDeterminantenText(v, L));
            bericht += fInverseMatrix(v, L);
        }
    }
    bericht += fMatrixProdukte(v) + fPolynomWurzeln(v);

    bericht += CRLF + QStringLiteral("ª Gleichricht- bzw. Effektivwert bei äquidistanten") +
               QStringLiteral(" Momentanwerten der Periode") + CRLF + QStringLiteral("ENDE ") +
               fDatumstextVon(v.kern.dienste.Jetzt());
    // No more than one empty line anywhere.
    ErsetzeSolangeVorhanden(bericht, CRLF + CRLF + CRLF, CRLF + CRLF);
    return bericht;
}

QString fZahlenberichtName(const QString& Zahlenliste) {
    QString liste = Zahlenliste;
    liste.replace(QLatin1Char('*'), QStringLiteral("×"));
    liste.remove(QLatin1Char(' '));
    QString name = QStringLiteral("Zahlen ") + liste + QStringLiteral(".txt");
    if (name.size() > 100) name = name.left(100) + QStringLiteral(".txt");
    // The name comes from typed text: nothing in it may lead into another folder or
    // be refused by the file system.
    for (QChar& c : name) {
        if (c.unicode() < 32 || QStringLiteral("/\\:?\"<>|").contains(c)) c = QLatin1Char('_');
    }
    return name;
}

void ZahlenlisteAuswerten(const Zahlenauswertung& v) {
    Dienste& dienste = v.kern.dienste;
    dienste.SetzeZwischenablage(v.Suchzeilentext.value_or(QStringLiteral("?=") + v.zahlen.Zahlenliste));

    const QString bericht = fZahlenbericht(v);
    const QString name = fZahlenberichtName(v.zahlen.Zahlenliste);
    const QString pfad = fPfad(v.kern.Programmordner, name);
    if (!SchreibeTextdatei(pfad, bericht.split(CRLF))) {
        dienste.Meldung(QStringLiteral("Datei «") + name + QStringLiteral("» kann nicht geschrieben werden"),
                        v.kern.Programmtitel);
        return;
    }
    if (v.zahlen.Zahlenliste.isEmpty()) return;

    // Kept or deleted: the question is asked only once a program shows the report. When
    // none does, one box names the file, which stays, and nothing is asked: an answer
    // would not matter any more, and no box may lie on top of another.
    struct Anzeige {
        bool frageOffen = false;
        bool fehlerAufgeschoben = false;
    };
    auto anzeige = std::make_shared<Anzeige>();
    const QString titel = v.kern.Programmtitel;
    const QString ordner = v.kern.Programmordner;
    const auto meldeFehler = [&dienste, name, ordner, pfad, titel] {
        QString text = QStringLiteral("Datei «") + name + QStringLiteral("» kann nicht angezeigt werden");
        if (QFile::exists(pfad)) text += QStringLiteral(", sie bleibt in «") + ordner + QStringLiteral("»");
        dienste.Meldung(text, titel);
    };
    const auto frage = [&dienste, name, pfad, titel, anzeige, meldeFehler] {
        anzeige->frageOffen = true;
        const bool behalten = dienste.Frage(QStringLiteral("Datei «") + name + QStringLiteral("» speichern?"), titel);
        anzeige->frageOffen = false;
        // A viewer that failed while the question was open keeps the report whatever
        // the answer, and says so now that the question is closed.
        if (anzeige->fehlerAufgeschoben) return meldeFehler();
        if (!behalten) QFile::remove(pfad);
    };

    const QStringList befehl = fBetrachter(v, pfad);
    Programmende beiEnde;
    if (fIstÖffner(befehl.first())) {
        // The desktop's opener ends once it has handed the report to a program, or
        // with an error when it finds none: only its end tells whether the report is shown.
        beiEnde = [frage, meldeFehler](bool gelungen) { gelungen ? frage() : meldeFehler(); };
    } else {
        // A viewer that started shows the report; one that ends with an error later (also
        // while the question is open) leaves it where it was written and says so.
        beiEnde = [anzeige, meldeFehler](bool gelungen) {
            if (gelungen) return;
            if (anzeige->frageOffen) anzeige->fehlerAufgeschoben = true;
            else meldeFehler();
        };
    }
    if (!dienste.StarteUndBeobachte(befehl.first(), befehl.mid(1), v.kern.Programmordner, Fensterart::Maximiert,
                                    beiEnde))
        return meldeFehler();
    if (!fIstÖffner(befehl.first())) frage();
}

}  // namespace velkor
