// The two date rows §a and §b below the sheet: a date typed in a loose form is
// normalised on Enter and shown with its weekday, week number and day of the year;
// Enter in the day or week box moves the date by days or weeks.
#include "engine/datumstext.h"
#include "platform/zahltext.h"
#include "window/datumsrechnung.h"
#include "window/velka.h"

namespace velkor {

namespace {

struct Datumszeile {
    Textfeld& datum;
    Textfeld& wochentag;
    Textfeld& woche;
    Textfeld& tag;
};

Datumszeile fZeile(Velka& v, int ab) {
    if (ab == 0)
        return {v.TextboxDatum_a, v.TextboxWochentag_a, v.TextBoxJahreswoche_a, v.TextBoxJahrestag_a};
    return {v.TextboxDatum_b, v.TextboxWochentag_b, v.TextboxJahreswoche_b, v.TextboxJahrestag_b};
}

// A normalised date in its row: a date read without error fills and whitens the row,
// a refused one turns the whole row red.
void ZeigeDatum(Velka& v, int ab, const QString& Datumstext, bool fehlerfrei) {
    Datumszeile z = fZeile(v, ab);
    z.datum.SetText(Datumstext);
    const auto wert = fDatumswert(z.datum.Text());
    if (fehlerfrei && wert) {
        const QDate datum = fTagVon(*wert);
        z.wochentag.SetText(fWochentagName(datum));
        z.woche.SetText(QString::number(fJahreswoche(datum)));
        z.tag.SetText(QString::number(datum.dayOfYear()));
        for (Textfeld* f : {&z.wochentag, &z.woche, &z.tag, &z.datum}) f->SetBackColor(FarbeWeiss);
    } else {
        for (Textfeld* f : {&z.datum, &z.wochentag, &z.woche, &z.tag}) f->SetBackColor(FarbeRot);
    }
}

// Enter in the date box: the text normalised, then shown in the row.
void BestätigeDatum(Velka& v, int ab) {
    const QString norm = fNormiereDatum(v.kern, fZeile(v, ab).datum.Text());
    ZeigeDatum(v, ab, norm, v.kern.anzeige.DatumFehlerAnzahl <= 0);
}

// Enter in the day box (tageProEinheit 1) or the week box (7): the signed number of the
// box moves the date; without a sign, or on a date box that holds no readable date,
// a date error is reported and nothing changes.
void VerschiebeDatum(Velka& v, int ab, Textfeld& feld, double tageProEinheit, const QString& fehlertext) {
    const QString t = feld.Text();
    if (!t.startsWith(u'+') && !t.startsWith(u'-')) {
        DatumFehler(v.kern, fehlertext);
        return;
    }
    Datumszeile z = fZeile(v, ab);
    const auto wert = fDatumswert(z.datum.Text());
    const QString neu = wert ? fDatumAusWert(*wert + fZahl(t) * tageProEinheit) : QString();
    if (neu.isEmpty()) {
        DatumFehler(v.kern, QStringLiteral("Datum"));
        return;
    }
    z.datum.SetText(neu);
    BestätigeDatum(v, ab);
}

// Enter in the weekday box: the date box is confirmed again (the blank makes it a change).
void BestätigeWochentag(Velka& v, int ab) {
    Datumszeile z = fZeile(v, ab);
    z.datum.SetText(u' ' + z.datum.Text());
    BestätigeDatum(v, ab);
}

void Gelb(Textfeld& f) { f.SetBackColor(FarbeGelb); }

}  // namespace

void Velka::ZeigeDatumszeile(int ab, const QString& Datumstext, bool fehlerfrei) {
    ZeigeDatum(*this, ab == 0 ? 0 : 1, Datumstext, fehlerfrei);
}

void Velka::SetzeDatumsfelderAufJetzt() {
    TextboxDatum_a.SetText(fDatumstextVon(kern.dienste.Jetzt()));
    TextBoxdatum_a_KeyDown(TasteEnter, 0);
    TextboxDatum_b.SetText(fDatumstextVon(kern.dienste.Jetzt()));
    TextBoxdatum_b_KeyDown(TasteEnter, 0);
}

// The engine reads the date rows from what the window hands it: every change of a
// date box, typed or set, is handed on.
void Velka::TextboxDatum_a_Change() {
    kern.eingaben.Datumstexte[0] = TextboxDatum_a.Text();
    Gelb(TextboxDatum_a);
}
void Velka::TextboxWochentag_a_Change() { Gelb(TextboxWochentag_a); }
void Velka::TextBoxJahreswoche_a_Change() { Gelb(TextBoxJahreswoche_a); }
void Velka::TextBoxJahrestag_a_Change() { Gelb(TextBoxJahrestag_a); }
void Velka::TextboxDatum_b_Change() {
    kern.eingaben.Datumstexte[1] = TextboxDatum_b.Text();
    Gelb(TextboxDatum_b);
}
void Velka::TextboxWochentag_b_Change() { Gelb(TextboxWochentag_b); }
void Velka::TextboxJahreswoche_b_Change() { Gelb(TextboxJahreswoche_b); }
void Velka::TextboxJahrestag_b_Change() { Gelb(TextboxJahrestag_b); }

void Velka::TextBoxdatum_a_KeyDown(int KeyCode, int) {
    if (KeyCode == TasteEnter) BestätigeDatum(*this, 0);
}
void Velka::TextBoxdatum_b_KeyDown(int KeyCode, int) {
    if (KeyCode == TasteEnter) BestätigeDatum(*this, 1);
}
void Velka::TextBoxJahrestag_a_KeyDown(int KeyCode, int) {
    if (KeyCode == TasteEnter)
        VerschiebeDatum(*this, 0, TextBoxJahrestag_a, 1,
                        QStringLiteral("Richtung +,- vom Summand der Tageszahl fehlt"));
}
void Velka::TextBoxJahrestag_b_KeyDown(int KeyCode, int) {
    if (KeyCode == TasteEnter)
        VerschiebeDatum(*this, 1, TextboxJahrestag_b, 1,
                        QStringLiteral("Richtung +,- vom Summand der Tageszahl fehlt"));
}
void Velka::TextBoxJahreswoche_a_KeyDown(int KeyCode, int) {
    if (KeyCode == TasteEnter)
        VerschiebeDatum(*this, 0, TextBoxJahreswoche_a, 7,
                        QStringLiteral("Richtung +,- vom Summand der Wochenzahl fehlt"));
}
void Velka::TextBoxJahreswoche_b_KeyDown(int KeyCode, int) {
    if (KeyCode == TasteEnter)
        VerschiebeDatum(*this, 1, TextboxJahreswoche_b, 7,
                        QStringLiteral("Richtung +,- vom Summand der Wochenzahl fehlt"));
}
void Velka::TextBoxWochentag_a_KeyDown(int KeyCode, int) {
    if (KeyCode == TasteEnter) BestätigeWochentag(*this, 0);
}
void Velka::TextBoxWochentag_b_KeyDown(int KeyCode, int) {
    if (KeyCode == TasteEnter) BestätigeWochentag(*this, 1);
}

void Velka::VerbindeDatumUndBuchung() {
    kern.eingaben.Datumstexte = {TextboxDatum_a.Text(), TextboxDatum_b.Text()};
    TextboxDatum_a.Change = [this] { TextboxDatum_a_Change(); };
    TextboxWochentag_a.Change = [this] { TextboxWochentag_a_Change(); };
    TextBoxJahreswoche_a.Change = [this] { TextBoxJahreswoche_a_Change(); };
    TextBoxJahrestag_a.Change = [this] { TextBoxJahrestag_a_Change(); };
    TextboxDatum_b.Change = [this] { TextboxDatum_b_Change(); };
    TextboxWochentag_b.Change = [this] { TextboxWochentag_b_Change(); };
    TextboxJahreswoche_b.Change = [this] { TextboxJahreswoche_b_Change(); };
    TextboxJahrestag_b.Change = [this] { TextboxJahrestag_b_Change(); };

    TextboxDatum_a.KeyDown = [this](int& k, int s) { TextBoxdatum_a_KeyDown(k, s); };
    TextboxWochentag_a.KeyDown = [this](int& k, int s) { TextBoxWochentag_a_KeyDown(k, s); };
    TextBoxJahreswoche_a.KeyDown = [this](int& k, int s) { TextBoxJahreswoche_a_KeyDown(k, s); };
    TextBoxJahrestag_a.KeyDown = [this](int& k, int s) { TextBoxJahrestag_a_KeyDown(k, s); };
    TextboxDatum_b.KeyDown = [this](int& k, int s) { TextBoxdatum_b_KeyDown(k, s); };
    TextboxWochentag_b.KeyDown = [this](int& k, int s) { TextBoxWochentag_b_KeyDown(k, s); };
    TextboxJahreswoche_b.KeyDown = [this](int& k, int s) { TextBoxJahreswoche_b_KeyDown(k, s); };
    TextboxJahrestag_b.KeyDown = [this](int& k, int s) { TextBoxJahrestag_b_KeyDown(k, s); };

    TasteStart.Click = [this] { TasteStart_Click(); };
    TasteStop.Click = [this] { TasteStop_Click(); };
    TasteZeitstempel.Click = [this] { TasteZeitstempel_Click(); };
    ComboProjektZeitstempel.Click = [this] { ComboProjektZeitstempel_Click(); };
}

}  // namespace velkor
