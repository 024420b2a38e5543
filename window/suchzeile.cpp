// The search line Combo(42): Enter searches all catalogue text (or, in the full
// edition, hands a "?=" number list to the number-list analysis); a long text
// shrinks its font until it fits.
#include "catalogue/comboeintrag.h"
#include "catalogue/listentext.h"
#include "catalogue/tabellenundmodelle.h"
#include "platform/zahltext.h"
#include "window/velka.h"
#include <algorithm>

namespace velkor {

namespace {

QString fTrennzeile() { return QString(90, QLatin1Char('X')); }

// A hit line that shows a numbered model head gets the model's number in front of
// its line marker: "Fenster 6A, 12 ®  Zeile 5; 12[__Titel …".
QString fMitModellnummer(const QString& treffer) {
    const qsizetype semikolon = treffer.indexOf(QLatin1Char(';'));
    const qsizetype kopf = treffer.indexOf(QStringLiteral("[__"));
    if (semikolon < 0 || kopf <= semikolon + 1) return treffer;
    const QString nummer = fOhneRandBlanks(treffer.mid(semikolon + 1, kopf - semikolon - 1));
    const double m = fZahl(nummer);
    if (!(m > 0)) return treffer;
    const qsizetype komma = treffer.indexOf(QLatin1Char(','));
    if (komma < 0 || komma > semikolon) return treffer;
    QString ergebnis = treffer.left(komma) + QStringLiteral(", ") + fZahlText(m) + QStringLiteral("® ") +
                       treffer.mid(komma, semikolon + 1 - komma) + treffer.mid(semikolon + 1);
    ergebnis.replace(QStringLiteral("® ,"), QStringLiteral(" ® "));
    return ergebnis;
}

}  // namespace

void Velka::Combo_KeyDown(int Index, int& KeyCode, int) {
    if (Index != Suchzeilenfeld || KeyCode != TasteEnter) {
        if (Index == Suchzeilenfeld) Combo[Suchzeilenfeld]->SetBackColor(FarbeGelb);
        Combo42Bereit = true;
        return;
    }
    Kombifeld& suchzeile = *Combo[Suchzeilenfeld];
    const QString text = suchzeile.Text();
    if (text.size() < 80) suchzeile.SetFontSize(kern.anzeige.Schriftgrösse1);
    zahlen.Zahlenliste = text;

    if (ausgabe.edition == Edition::Voll && Zahlenanalyse && text.startsWith(QStringLiteral("?="))) {
        Zahlenanalyse(text.mid(2));
        return;
    }

    zahlen.Zahlenliste.clear();
    suchzeile.SetBackColor(FarbeBlau);
    if (Combo42Bereit) {
        Combo42Bereit = false;
        SucheImSuchtext(text);
    }
    suchzeile.SetBackColor(FarbeGrün);
    Combo42Bereit = true;
}

void Velka::SucheImSuchtext(const QString& text) {
    Kombifeld& suchzeile = *Combo[Suchzeilenfeld];
    QString q = text;
    ErsetzeSolangeVorhanden(q, QStringLiteral("XX"), QStringLiteral("X"));
    if (const qsizetype p = q.indexOf(QStringLiteral("==")); p >= 0) q = fOhneRandBlanks(q.mid(p + 2));
    const QString c = fKommasZuLeerzeichen(q);
    const QString cGross = fGross(c);
    const bool kategorien = c.startsWith(QLatin1Char('[')) && !(c.size() > 4 && c[4] == QLatin1Char(')'));
    const bool genau = q.startsWith(QLatin1Char('='));
    const QString genauText = q.mid(1);
    const QString anhang = QStringLiteral(" [ Fragetext '") + q + QStringLiteral("' ]");

    suchzeile.Clear();
    suchzeile.AddItem(fTrennzeile());

    StelleModelleBereit(kern);   // the models' part of the search text
    const QString& st = kern.listen.Suchtext;
    const QString kopfmarke = fKopfmarke();
    QString w;
    int i = 0;
    qsizetype anfang = 0;
    while (anfang < st.size()) {
        qsizetype ende = st.indexOf(QLatin1Char('|'), anfang);
        if (ende < 0) ende = st.size();
        const QString eintrag = st.mid(anfang, ende - anfang);
        anfang = ende + 1;

        if (eintrag.mid(2, 3) == kopfmarke) {
            if (!suchzeile.List(suchzeile.ListCount() - 1).contains(QStringLiteral("XXXXX")))
                suchzeile.AddItem(fTrennzeile());
            w = eintrag.left(2);
            i = 0;
            continue;
        }
        ++i;
        const QString zeilenmarke =
            QStringLiteral("Fenster ") + w + QStringLiteral(", Zeile ") + QString::number(i - i % 5) + QStringLiteral("; ");
        QString treffer;
        if (genau) {
            if (eintrag.contains(genauText)) treffer = zeilenmarke + eintrag + anhang;
        } else {
            const QString t = fKommasZuLeerzeichen(eintrag);
            QString verglichen = t;
            if (kategorien) {
                const qsizetype klammer = t.indexOf(QLatin1Char('['));
                if (klammer >= 0 && klammer <= 4 && klammer + 4 < t.size() && t[klammer + 4] == QLatin1Char(')'))
                    verglichen = t.left(klammer + 1) + QStringLiteral("__") + t.mid(klammer + 5);
            }
            if (fGross(verglichen).contains(cGross)) {
                treffer = zeilenmarke + t + anhang;
                if (eintrag.size() > 80) suchzeile.SetFontSize(kern.anzeige.Schriftgrösse4);
            }
        }
        if (!treffer.isEmpty()) suchzeile.AddItem(fMitModellnummer(treffer));
    }
    suchzeile.AddItem(fTrennzeile());
}

// The search line shows "¿" after start-up and after the sheet is cleared; a text the
// user types, such as a "?=" number list, takes its place rather than following it.
// Only the start text alone is selected: a "¿" within a text the user typed or picked
// stays part of it.
void Velka::Combo_GotFocus(int Index) {
    if (Index != Suchzeilenfeld) return;
    Kombifeld& suchzeile = *Combo[Suchzeilenfeld];
    if (suchzeile.Text() != QStringLiteral("¿")) return;
    suchzeile.SetSelStart(0);
    suchzeile.SetSelLength(static_cast<int>(suchzeile.Text().size()));
}

void Velka::Combo_Change(int Index) {
    if (Index != Suchzeilenfeld || !FormGeladen) return;
    Kombifeld& suchzeile = *Combo[Suchzeilenfeld];
    const int grenze = suchzeile.Width() - 1000;
    // The floor of the formula boxes: below the fifth size a text is no longer readable,
    // so a longer one keeps that size and the line scrolls it under the caret.
    const double boden = kern.anzeige.Schriftgrösse5;
    double grösse = suchzeile.FontSize();
    while (suchzeile.FontSize() > boden &&
           kern.dienste.Textbreite(suchzeile.Text(), grösse, suchzeile.FontBold()) > grenze) {
        grösse -= 1;
        suchzeile.SetFontSize(std::max(grösse - 1, boden));
    }
}

}  // namespace velkor
