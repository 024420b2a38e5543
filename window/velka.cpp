// The window object: its controls with their designed values, the wiring of
// their events, and the plain services the engine reads and writes through.
#include "window/velka.h"
#include "engine/zeilenkopf.h"

namespace velkor {

// The control arrays are filled before designing and wiring, because both steps dereference every
// element.
Velka::Velka(Dienste& dienste, const QString& ordner, Ausgabe a)
    : ausgabe(a), kern(dienste, ordner) {
    // The kern holds pointers to this window and to Gitter; the destructor clears both, so the
    // kern never keeps them beyond the window's life.
    kern.fenster = this;
    for (int i = 0; i < 6; ++i)
        Taste[i] = std::make_unique<Schaltfläche>(QStringLiteral("Taste"), i);
    for (int i = 0; i < ZeilenAnzahl; ++i) {
        Label1[i] = std::make_unique<Beschriftung>(QStringLiteral("Label1"), i);
        TextboxFormel[i] = std::make_unique<Textfeld>(QStringLiteral("TextboxFormel"), i);
        Label2[i] = std::make_unique<Beschriftung>(QStringLiteral("Label2"), i);
        TextboxResultat[i] = std::make_unique<Textfeld>(QStringLiteral("TextboxResultat"), i);
        ComboResultat[i] = std::make_unique<Kombifeld>(QStringLiteral("ComboResultat"), i);
    }
    for (int i = 0; i < RasterFelder; ++i) Combo[i] = std::make_unique<Kombifeld>(QStringLiteral("Combo"), i);
    kern.raster = &Gitter;
    EntwerfeSteuerelemente();
    VerbindeEreignisse();
}

Velka::~Velka() {
    kern.fenster = nullptr;
    kern.raster = nullptr;
}

// The window as designed: element 0 of each array carries the designed values;
// the other elements exist but stay hidden until start-up places them.
void Velka::EntwerfeSteuerelemente() {
    Form.SetWidth(15240);
    // This is the same height that SetzeFensterhöhe gives the non-compact layout at load.
    Form.SetHeight(7300);

    Rahmen6.SetLeft(11810);
    Rahmen7.SetWidth(14940);

    for (int i = 0; i < 6; ++i) {
        Taste[i]->SetContainer(&Rahmen1);
        Taste[i]->SetCaption(QStringLiteral("Taste0"));
        Taste[i]->SetVisible(i == 0);
    }
    TasteNotiereModell.SetCaption(QStringLiteral("Modell &bewahren"));

    TextboxNotiz.SetContainer(&Rahmen2);
    TextboxNotiz.SetBackColor(FarbeWeiss);
    TextboxNotiz.SetForeColor(FarbeSchwarz);
    TextboxStellen.SetContainer(&Rahmen2);
    TextboxStellen.SetAlignment(Ausrichtung::Mitte);
    // "4" matches the digit count that Grundzustand writes back into this box.
    TextboxStellen.SetText(QStringLiteral("4"));

    for (int i = 0; i < ZeilenAnzahl; ++i) {
        Label1[i]->SetContainer(&Rahmen3);
        Label1[i]->SetFontBold(true);
        Label1[i]->SetLeft(120);
        Label1[i]->SetCaption(QStringLiteral("§0 :="));
        TextboxFormel[i]->SetContainer(&Rahmen4);
        TextboxFormel[i]->SetLeft(20);
        Label2[i]->SetContainer(&Rahmen5);
        Label2[i]->SetFontBold(true);
        Label2[i]->SetWidth(255);
        Label2[i]->SetCaption(QStringLiteral("="));
        TextboxResultat[i]->SetContainer(&Rahmen6);
        TextboxResultat[i]->SetAlignment(Ausrichtung::Rechts);
        ComboResultat[i]->SetContainer(&Rahmen6);
        ComboResultat[i]->SetLeft(0);
        ComboResultat[i]->SetText(QStringLiteral("1"));
        ComboResultat[i]->SetVisible(false);
        if (i > 0) {
            Label1[i]->SetVisible(false);
            TextboxFormel[i]->SetVisible(false);
            Label2[i]->SetVisible(false);
            TextboxResultat[i]->SetVisible(false);
        }
    }
    CheckboxWeiter.SetContainer(&Rahmen5);
    CheckboxWeiter.SetCaption(QStringLiteral("&w"));
    CheckboxWeiter.SetWidth(600);
    CheckboxWeiter.SetHeight(200);
    CheckboxWeiter.SetFontSize(8.25);
    ComboWeiter.SetText(QStringLiteral("ComboWeiter"));

    // Every grid field gets the same width and frame, but only Combo[0] is shown; the others wait
    // for start-up to place them.
    for (int i = 0; i < RasterFelder; ++i) {
        Combo[i]->SetContainer(&Rahmen7);
        Combo[i]->SetText(QStringLiteral("Combo"));
        Combo[i]->SetWidth(2175);
        Combo[i]->SetVisible(i == 0);
    }
    TasteEdit.SetContainer(&Rahmen7);
    TasteEdit.SetCaption(QStringLiteral("&o"));
    TasteEdit.SetHeight(375);

    LabelParagraph_a.SetCaption(QStringLiteral("§a:="));
    LabelParagraph_b.SetCaption(QStringLiteral("§b:="));
    for (Beschriftung* l : {&LabelParagraph_a, &LabelParagraph_b}) {
        l->SetFontBold(true);
        l->SetAlignment(Ausrichtung::Rechts);
    }
    const std::array<std::pair<Textfeld*, const char*>, 8> datumsfelder{{
        {&TextboxWochentag_a, "Wochentag_a"}, {&TextboxDatum_a, "Datum_a"},
        {&TextBoxJahreswoche_a, "Wo_a"}, {&TextBoxJahrestag_a, "Jtg_a"},
        {&TextboxWochentag_b, "Wochentag_b"}, {&TextboxDatum_b, "Datum_b"},
        {&TextboxJahreswoche_b, "Wo_b"}, {&TextboxJahrestag_b, "Jtg_b"}}};
    // Each date field starts with a text that names it, in bold and centred.
    for (auto [feld, text] : datumsfelder) {
        feld->SetFontBold(true);
        feld->SetAlignment(Ausrichtung::Mitte);
        feld->SetText(QString::fromUtf8(text));
    }

    const std::array<std::tuple<Beschriftung*, const char*, int>, 5> beschriftungen{{
        {&LabelWochentag, "Wochentag", 1095}, {&LabelDatum, "Datum", 1455},
        {&LabelWoche, "Woche No", 975}, {&LabelTag, "Tag No", 735},
        {&LabelKurs, "Devisenkurse", 2055}}};
    // The widths differ per label, and all five share a height of 255.
    for (auto [label, text, breite] : beschriftungen) {
        label->SetCaption(QString::fromUtf8(text));
        label->SetWidth(breite);
        label->SetHeight(255);
    }

    TasteStart.SetCaption(QStringLiteral("&Istzeit in §a schreiben"));
    TasteStop.SetCaption(QStringLiteral("I&stzeit in §b schreiben"));
    ComboProjektZeitstempel.SetText(QStringLiteral("ComboProjektZeitstempel"));
    TasteZeitstempel.SetCaption(QStringLiteral("&Zeit(§b-§a) buchen"));
    CheckboxHilfstexte.SetCaption(QStringLiteral("Steuerelemente Hilfstext anzeigen"));
    CheckboxHilfstexte.SetTextLinks(true);
    CheckboxZugriff.SetCaption(QStringLiteral("Zugriff auf erst später berechnete Variablen"));
    CheckboxZugriff.SetTextLinks(true);
}

// Only the formula and result boxes are wired here; the button bar is wired by Form_Load through
// VerbindeTastenleiste.
void Velka::VerbindeEreignisse() {
    for (int i = 0; i < ZeilenAnzahl; ++i) {
        TextboxFormel[i]->Change = [this, i] { TextBoxFormel_Change(i); };
        TextboxFormel[i]->KeyDown = [this, i](int& k, int s) { TextBoxFormel_KeyDown(i, k, s); };
        TextboxResultat[i]->Change = [this, i] { TextBoxResultat_Change(i); };
        TextboxResultat[i]->KeyDown = [this, i](int& k, int s) { TextBoxResultat_KeyDown(i, k, s); };
    }
    VerbindeDatumUndBuchung();
    VerbindeRasterEreignisse();
}

// The order is fixed: form, frames, buttons, then five controls per row, then the rest. The
// pointers are owned by the window and are valid only while it exists.
std::vector<Steuerelement*> Velka::AlleSteuerelemente() {
    std::vector<Steuerelement*> v{&Form,    &Rahmen1, &Rahmen2, &Rahmen3, &Rahmen4,
                                  &Rahmen5, &Rahmen6, &Rahmen7};
    for (auto& t : Taste) v.push_back(t.get());
    v.push_back(&TasteNotiereModell);
    v.push_back(&TextboxNotiz);
    v.push_back(&TextboxStellen);
    for (int i = 0; i < ZeilenAnzahl; ++i) {
        v.push_back(Label1[i].get());
        v.push_back(TextboxFormel[i].get());
        v.push_back(Label2[i].get());
        v.push_back(TextboxResultat[i].get());
        v.push_back(ComboResultat[i].get());
    }
    v.push_back(&CheckboxWeiter);
    v.push_back(&ComboWeiter);
    for (auto& c : Combo) v.push_back(c.get());
    for (Steuerelement* s : std::initializer_list<Steuerelement*>{
             &TasteEdit, &LabelParagraph_a, &LabelParagraph_b, &TextboxWochentag_a,
             &TextboxDatum_a, &TextBoxJahreswoche_a, &TextBoxJahrestag_a, &TextboxWochentag_b,
             &TextboxDatum_b, &TextboxJahreswoche_b, &TextboxJahrestag_b, &LabelWochentag,
             &LabelDatum, &LabelWoche, &LabelTag, &LabelKurs, &TasteStart, &TasteStop,
             &ComboProjektZeitstempel, &TasteZeitstempel, &ComboBeispiele, &CheckboxHilfstexte,
             &CheckboxZugriff})
        v.push_back(s);
    return v;
}

// --- services to the engine ---

Formeltexte Velka::AlleFormeltexte() const {
    Formeltexte texte;
    // One text is read per slot of Formeltexte, using the same index into TextboxFormel, so that
    // array must have at least as many rows.
    for (std::size_t n = 0; n < texte.size(); ++n) texte[n] = TextboxFormel[n]->Text();
    return texte;
}

// The engine works out the new numbering from the current texts. Its texts are written under the
// edit lock, so they do not count as user edits.
void Velka::NeueFormelReihenfolge() {
    const Neunummerierung neu = KernNeueFormelReihenfolge(kern, kern.auswertung, AlleFormeltexte());
    if (neu.Geschrieben) {
        ÄnderungenSperren = true;
        for (std::size_t n = 0; n < neu.Formeln.size(); ++n) TextboxFormel[n]->SetText(neu.Formeln[n]);
    }
    // Red marks are applied whether or not the texts were rewritten.
    for (std::size_t n = 0; n < neu.Rot.size(); ++n)
        if (neu.Rot[n]) TextboxFormel[n]->SetBackColor(FarbeRot);
    // The lock is released only when this method set it.
    if (neu.Geschrieben) ÄnderungenSperren = false;
}

// 0 selects the a date box; any other value selects the b box.
void Velka::SetzeDatumstext(int ab, const QString& text) {
    (ab == 0 ? TextboxDatum_a : TextboxDatum_b).SetText(text);
}

void Velka::SetzeResultatfarbe(int n, Farbe farbe) {
    // A row outside 0 to ZeilenAnzahl - 1 is ignored.
    if (n >= 0 && n < ZeilenAnzahl) TextboxResultat[n]->SetBackColor(farbe);
}

}  // namespace velkor
