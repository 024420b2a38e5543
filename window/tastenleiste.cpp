// The button bar over the sheet: clearing the header line, the results, the desired
// units, the initial state and the sheet before a model is loaded, and the closing
// pass that follows every button. The calculation of the whole sheet (button 0)
// lives in blattrechnung.cpp.
#include "engine/zeilenkopf.h"
#include "window/datumsrechnung.h"
#include "window/velka.h"
#include <utility>

namespace velkor {

namespace {

// The group queries of the search line, index 0 to 13 (the list shows them from 13 down).
const std::array<const char16_t*, 14> Gruppenabfragen{
    u"",
    u"Gruppenabfrage Vorsätze == v_",
    u"Gruppenabfrage Einheiten == ;:",
    u"Gruppenabfrage Konstanten == ko>",
    u"Gruppenabfrage Funktionen == ()>",
    u"Gruppenabfrage Funktionen == (\\)>",
    u"Gruppenabfrage Kennwerttitel == :=>",
    u"Gruppenabfrage Modelltitel == [__",
    u"Gruppenabfrage Modelltitel zur Erinnerung == [__4)",
    u"Gruppenabfrage Modelltitel zur Anwendung == [__3)",
    u"Gruppenabfrage Modelltitel zur Entwicklung == [__2)",
    u"Gruppenabfrage Modelltitel zur Promotion == [__1)",
    u"Gruppenabfrage Modelltitel zur Information == [__0)",
    u""};

// The special characters offered for typing, one row per use.
QStringList fSonderzeichenZeilen() {
    return {QStringLiteral("Sonderzeichen für Kommentar: „ … ; « » ø Ø ð ß ¢ ƒ ¦ ‡ ¿ ¡ ± ¤ — © ™ ª ¼ ½ ¾ º ¹ ² ³ ` ‘ ” “ ’ ¯ "),
            QStringLiteral("Sonderzeichen für Bezugsart: ¨ ¨ ~ ~ ˜ ˜ # ? ="),
            QStringLiteral("Sonderzeichen für Einheiten: ¬ µ ‰ % € $ £ ¥ Å ! ° ' '' \""),
            QStringLiteral("Sonderzeichen für Verbinder: _ . , ¸ + \u00AD - – × • · * / ÷ : ^ ˆ § ¶ < > { } ( ) ] ["),
            QStringLiteral("Sonderzeichen für Bedingung: @ ¬ ‹ ‹= .eq. ›= › & ®")};
}

void LöscheKomponenten(Rechenkern& k, int n, bool wunsch) {
    k.zeilen.ZeilenMasszahl[n].fill(QString());
    k.zeilen.ZeilenEinheit[n].fill(QString());
    k.zeilen.ZeileFehlerhaft[n] = false;
    if (wunsch) k.zeilen.ZeilenWunschEinheit[n].fill(QString());
}

}  // namespace

void Velka::VerbindeTastenleiste() {
    for (int i = 0; i < 6; ++i) Taste[i]->Click = [this, i] { Taste_Click(i); };
    for (int i = 0; i < ZeilenAnzahl; ++i) {
        TextboxFormel[i]->Click = [this, i] { Textboxformel_Click(i); };
        ComboResultat[i]->Click = [this, i] { ComboResultat_Click(i); };
        ComboResultat[i]->KeyDown = [this, i](int& k, int s) { ComboResultat_KeyDown(i, k, s); };
    }
    ComboWeiter.Click = [this] { ComboWeiter_Click(); };
    CheckboxWeiter.Click = [this] { CheckboxWeiter_Click(); };
    TextboxStellen.Change = [this] { TextboxStellen_Change(); };
    CheckboxZugriff.Click = [this] { CheckboxZugriff_Click(); };
    Form.Unload = [this](int& Cancel) { Form_Unload(Cancel); };
}

void Velka::Taste_Click(int Index) {
    switch (Index) {
    case 0:
        // A run that stops at an error leaves the sheet as it stands, without the closing pass.
        BerechneBlatt();
        return;
    case 1:
        LöscheKopfzeile();
        break;
    case 2:
        LöscheResultate(false);
        break;
    case 3:
        LöscheResultate(true);
        break;
    case 4:
        for (auto& w : kern.zeilen.ZeilenWunschEinheit) w.fill(QString());
        break;
    case 5:
        Grundzustand();
        break;
    case 6:
        for (int n = 0; n < ZeilenAnzahl; ++n) LeereZeile(n);
        kern.auswertung.NeueReihenfolge.fill(QString());
        CheckboxWeiter.SetBackColor(SystemfarbeFläche);
        kern.melder.FehlerAnzahl = 0;
        WeiterZeile = 9;
        break;
    default:
        break;
    }
    SchliessendeRunde();
}

void Velka::LöscheKopfzeile() {
    TextboxNotiz.SetText(QStringLiteral(" "));
    Kombifeld& suche = *Combo[Suchzeilenfeld];
    suche.Clear();
    suche.SetBackColor(FarbeWeiss);
    suche.AddItem(QStringLiteral("¿"));
    for (int i = 13; i >= 0; --i) suche.AddItem(QString::fromUtf16(Gruppenabfragen[i]));
    for (const QString& zeile : fSonderzeichenZeilen()) suche.AddItem(zeile);
    suche.AddItem(QStringLiteral(" "));
    suche.SetListIndex(0);
    for (int i = 0; i <= 41; ++i)
        if (Combo[i]->ListIndex() > 0) Combo[i]->SetListIndex(0);
    suche.SetFontSize(kern.anzeige.Schriftgrösse1);
    TextboxNotiz.SetText(QString());
    TextboxNotiz.SetBackColor(FarbeWeiss);
}

// Results cleared, the formulas kept. A result box is shown again only where its
// row is on the window: the rows from the further row on share one place, and the
// result of a line whose row is hidden must not cover the line shown there.
void Velka::LöscheResultate(bool neuEinpassen) {
    if (neuEinpassen) {
        kern.melder.FehlerAnzahl = 0;
        NeueFormelReihenfolge();
    }
    for (int n = 0; n < ZeilenAnzahl; ++n) {
        ComboResultat[n]->Clear();
        ComboResultat[n]->SetVisible(false);
        TextboxResultat[n]->SetText(QString());
        LöscheKomponenten(kern, n, false);
        TextboxResultat[n]->SetBackColor(FarbeWeiss);
        TextboxResultat[n]->SetVisible(TextboxFormel[n]->Visible());
        Textfeld& formel = *TextboxFormel[n];
        const QString text = formel.Text();
        if (!text.contains(QStringLiteral("?="))) formel.SetBackColor(FarbeWeiss);
        if (text.contains(QStringLiteral("#="))) formel.SetBackColor(FarbeGrün);
        if (neuEinpassen && formel.BackColor() == FarbeCyan) formel.SetBackColor(FarbeWeiss);
    }
}

void Velka::LeereZeile(int n) {
    Textfeld& formel = *TextboxFormel[n];
    Textfeld& resultat = *TextboxResultat[n];
    formel.SetToolTipText(QString());
    formel.SetText(QString());
    formel.SetBackColor(FarbeWeiss);
    resultat.SetText(QString());
    resultat.SetBackColor(FarbeWeiss);
    // Shown where its row is on the window and no component list stands in its place.
    resultat.SetVisible(formel.Visible() && !ComboResultat[n]->Visible());
    LöscheKomponenten(kern, n, true);
}

void Velka::Grundzustand() {
    for (int n = 0; n < ZeilenAnzahl; ++n) {
        ComboResultat[n]->Clear();
        ComboResultat[n]->SetVisible(false);
        TextboxFormel[n]->SetVisible(true);
        LeereZeile(n);
        ComboWeiter.SetText(QStringLiteral("=>"));
        ComboWeiter.SetBackColor(FarbeWeiss);
        ComboWeiter.SetVisible(false);
        CheckboxWeiter.SetValue(0);
    }

    // The examples list loses its choice; that is no pick of an example, so its
    // click handling (which itself comes back here) does not run.
    auto beispielKlick = std::exchange(ComboBeispiele.Click, nullptr);
    ComboBeispiele.SetListIndex(-1);
    ComboBeispiele.Click = std::move(beispielKlick);
    ComboBeispiele.SetText(BeispielAufforderung);

    for (int i = 0; i <= Suchzeilenfeld; ++i)
        if (Combo[i]->ListIndex() > 0) Combo[i]->SetListIndex(0);
    TextboxNotiz.SetBackColor(FarbeWeiss);
    kern.anzeige.AnzahlStammziffern = 4;
    kern.melder.FehlerAnzahl = 0;

    const QString jetzt = fDatumstextVon(kern.dienste.Jetzt());
    TextboxDatum_a.SetText(jetzt);
    TextBoxdatum_a_KeyDown(TasteEnter, 0);
    TextboxDatum_b.SetText(jetzt);
    TextBoxdatum_b_KeyDown(TasteEnter, 0);

    if (ComboProjektZeitstempel.ListIndex() > 0) ComboProjektZeitstempel.SetListIndex(0);

    Taste_Click(1);
    Taste_Click(4);
    TextboxFormel[0]->SetFocus();
    CheckboxWeiter.SetBackColor(SystemfarbeFläche);
    kern.anzeige.AnzahlStammziffern = 4;
    // The digits box shows the figure that now applies; writing it is no edit of the
    // box, so its change handling (a whole-sheet run) does not follow.
    auto stellenÄnderung = std::exchange(TextboxStellen.Change, nullptr);
    TextboxStellen.SetText(QStringLiteral("4"));
    TextboxStellen.SetBackColor(FarbeWeiss);
    TextboxStellen.Change = std::move(stellenÄnderung);
    FormelwahlGrundzustand();
    ComboBeispiele.SetFocus();
}

// After every button: "×" behind the first "=" of each formula becomes "•" (a "×"
// in the title stays); a formula without "=" has every "×" replaced. The rewrite
// only changes how the formula is written, so it runs under the edit lock for every
// line: a computed result stays, and no line turns yellow.
void Velka::SchliessendeRunde() {
    const bool sperrenVorher = ÄnderungenSperren;
    ÄnderungenSperren = true;
    for (int i = 0; i < ZeilenAnzahl; ++i) {
        Textfeld& formel = *TextboxFormel[i];
        const QString text = formel.Text();
        const qsizetype gleich = text.indexOf(QLatin1Char('='));
        formel.SetText(text.left(gleich + 1) +
                       text.mid(gleich + 1).replace(QStringLiteral("×"), QStringLiteral("•")));
    }
    ÄnderungenSperren = sperrenVorher;
    TextboxFormel[0]->SetFocus();
}

}  // namespace velkor
