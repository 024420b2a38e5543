// Building and placing the controls of the window at start-up. All positions
// and sizes in twips; controls inside a frame are placed relative to it.
#include "window/velka.h"
#include <cmath>
#include <set>

namespace velkor {

// Gives the height of a combo box in twips for a font of this many points: points become pixels at
// 96 dpi, 1.15 times that is rounded up for the line, 8 pixels are added, and each pixel is 15
// twips. For 9 points: 12 px, 13.8 rounded up to 14, (14 + 8) × 15 = 330. The 1e-9 keeps a product
// that should be whole from rounding up one pixel too far.
int fKombiHöhe(double punkte) {
    const double pixel = punkte * 96.0 / 72.0;
    const int zeile = static_cast<int>(std::ceil(pixel * 1.15 - 1e-9));
    return (zeile + 8) * 15;
}

// The order matters: the formula rows take their height from Rahmen2, the grid sits under Rahmen6,
// the date rows sit under Rahmen7 and read Combo[0] and Combo[1], and the tab order needs every
// control in place.
void Velka::BaueFensterAuf() {
    BaueTastenleisteAuf();
    BaueFormelzeilenAuf();
    BaueKatalograsterAuf();
    BaueDatumszeilenAuf();
    SetzeTabReihenfolge();
}

// Button bar and title row.
void Velka::BaueTastenleisteAuf() {
    const double S1 = kern.anzeige.Schriftgrösse1, S4 = kern.anzeige.Schriftgrösse4;
    // The bar is S4 × 40 twips high, rounded.
    Rahmen1.Move(320, 50, 14775, static_cast<int>(std::lround(S4 * 40)));

    Schaltfläche& t0 = *Taste[0];
    t0.SetFontSize(S4);
    t0.Move(0, 0, 2175, static_cast<int>(std::lround(S4 * 40)));
    t0.SetCaption(QStringLiteral("&Modell berechnen"));
    static constexpr const char* texte[] = {"", "&Kopfzeile löschen", "&Resultate löschen",
                                            "&Variable neu einpassen", "&Ansatz-Einheiten",
                                            "&Grundzustand"};
    for (int i = 1; i <= 5; ++i) {
        Schaltfläche& t = *Taste[i];
        t.SetFontName(t0.FontName());
        t.SetFontSize(t0.FontSize());
        // Each button sits one width plus 25 further on: Taste[i] starts at 2200 × i, so Taste[5]
        // spans 11000 to 13175.
        t.Move((t0.Width() + 25) * i, t0.Top(), t0.Width(), t0.Height());
        t.SetCaption(QString::fromUtf8(texte[i]));
        t.SetVisible(true);
    }

    // S1 × 29 twips is the row height that the formula and date rows reuse.
    Rahmen2.Move(Rahmen1.Left(), Rahmen1.Top() + Rahmen1.Height(), Rahmen1.Width(),
                 static_cast<int>(std::lround(S1 * 29)));
    TextboxNotiz.SetFontSize(S1);
    // The places box is 500 wide and starts 40 past the notes box.
    TextboxNotiz.Move(0, 0, Rahmen2.Width() - 500, Rahmen2.Height());
    TextboxStellen.SetFontSize(S1);
    TextboxStellen.Move(TextboxNotiz.Left() + TextboxNotiz.Width() + 40, TextboxNotiz.Top(), 500,
                        TextboxNotiz.Height());

    TasteNotiereModell.SetFontName(t0.FontName());
    TasteNotiereModell.SetFontSize(t0.FontSize());
    TasteNotiereModell.SetCaption(QStringLiteral("Modell &bewahren"));
    // Rahmen1.Left() is added to the button positions, which are relative to Rahmen1: 320 + 11000
    // + 2175 + 25 = 13520.
    TasteNotiereModell.Move(Rahmen1.Left() + Taste[5]->Left() + Taste[5]->Width() + 25,
                            Rahmen1.Top(), 1600, t0.Height());
}

// The 28 formula rows, the further-row controls.
void Velka::BaueFormelzeilenAuf() {
    const double S1 = kern.anzeige.Schriftgrösse1, S3 = kern.anzeige.Schriftgrösse3;
    const bool kompakt = ausgabe.layout == Layout::Kompakt;
    const int n = AnzahlZeilen;
    const int zeilenhöhe = Rahmen2.Height();

    Rahmen3.Move(Rahmen1.Left(), Rahmen2.Top() + zeilenhöhe, 735,
                 n * zeilenhöhe + (kompakt ? 90 : 0));
    Beschriftung& l0 = *Label1[0];
    l0.SetAlignment(Ausrichtung::Rechts);
    l0.SetFontSize(S3);
    l0.Move(l0.Left(), 50, 600, zeilenhöhe);
    l0.SetCaption(QStringLiteral("§0:="));

    Rahmen4.Move(Rahmen3.Left() + Rahmen3.Width(), Rahmen3.Top(), 10400, Rahmen3.Height());
    Textfeld& f0 = *TextboxFormel[0];
    f0.SetFontSize(S1);
    f0.Move(f0.Left(), 0, Rahmen4.Width(), zeilenhöhe);

    Rahmen5.Move(Rahmen4.Left() + Rahmen4.Width(), Rahmen3.Top(), 400, Rahmen3.Height());
    Rahmen6.Move(Rahmen6.Left(), Rahmen5.Top(), 3300, Rahmen3.Height());

    Beschriftung& g0 = *Label2[0];
    g0.SetFontSize(l0.FontSize());
    g0.Move(250, l0.Top(), g0.Width(), l0.Height());
    g0.SetCaption(QStringLiteral("="));

    Textfeld& r0 = *TextboxResultat[0];
    r0.SetFontSize(S1);
    r0.Move(r0.Left(), 0, Rahmen6.Width(), f0.Height());
    Kombifeld& k0 = *ComboResultat[0];
    k0.SetFontSize(S1);
    k0.Move(k0.Left(), r0.Top(), Rahmen6.Width(), fKombiHöhe(S1));
    k0.SetVisible(false);

    // All ZeilenAnzahl rows get fonts and places, but only the first n are shown. Each row sits 20
    // twips higher than a full row height would put it, so neighbouring boxes overlap by 20. Rows
    // from n on are stacked at row n-1, whose top is set before the loop reaches them.
    for (int i = 1; i < ZeilenAnzahl; ++i) {
        Textfeld& f = *TextboxFormel[i];
        Textfeld& r = *TextboxResultat[i];
        Beschriftung& l = *Label1[i];
        Beschriftung& g = *Label2[i];
        Kombifeld& k = *ComboResultat[i];
        f.SetFontSize(f0.FontSize());
        r.SetFontSize(r0.FontSize());
        r.SetAlignment(r0.Alignment());
        l.SetFontSize(l0.FontSize());
        l.SetAlignment(l0.Alignment());
        g.SetFontSize(g0.FontSize());

        const int oben = i < n ? (zeilenhöhe - 20) * i + f0.Top() : TextboxFormel[n - 1]->Top();
        f.Move(f0.Left(), oben, f0.Width(), f0.Height());
        r.Move(r0.Left(), oben, r0.Width(), r0.Height());
        // Labels sit 50 lower than their boxes, as the label of row 0 does.
        l.Move(l0.Left(), oben + 50, l0.Width(), l0.Height());
        g.Move(g0.Left(), oben + 50, g0.Width(), g0.Height());
        l.SetCaption(QStringLiteral("§") + QString::number(i) + QStringLiteral(":="));

        const bool sichtbar = i < n;
        l.SetVisible(sichtbar);
        f.SetVisible(sichtbar);
        g.SetVisible(sichtbar);
        r.SetVisible(sichtbar);

        k.SetFontSize(k0.FontSize());
        // Each list covers its result box and starts hidden.
        k.Move(k0.Left(), r.Top(), k0.Width(), k0.Height());
        k.SetVisible(false);
    }

    ComboWeiter.SetFontName(Taste[0]->FontName());
    ComboWeiter.SetFontSize(S3);
    // Row 9's top plus Rahmen4's top plus 120; this needs at least 10 rows.
    ComboWeiter.Move(0, TextboxFormel[9]->Top() + Rahmen4.Top() + 120, 600, fKombiHöhe(S3));
    ComboWeiter.SetToolTipText(QStringLiteral("weitere"));
    ComboWeiter.Clear();
    ComboWeiter.SetText(QStringLiteral("=>"));
    // One entry for each row number from n-1 to LetzteZeile inclusive.
    for (int z = n - 1; z <= LetzteZeile; ++z) ComboWeiter.AddItem(QString::number(z));
    ComboWeiter.SetVisible(false);

    CheckboxWeiter.SetLeft(Label2[n - 1]->Left() - 250);
    CheckboxWeiter.SetTop(TextboxFormel[9]->Top() + 280);
    CheckboxWeiter.SetCaption(QStringLiteral("&w"));
}

// The catalogue grid 1A to 6G with the search line above it.
void Velka::BaueKatalograsterAuf() {
    const double S1 = kern.anzeige.Schriftgrösse1, S3 = kern.anzeige.Schriftgrösse3, S4 = kern.anzeige.Schriftgrösse4,
                 S5 = kern.anzeige.Schriftgrösse5;
    const bool kompakt = ausgabe.layout == Layout::Kompakt;

    // Starts 20 twips above the bottom of Rahmen6; its height holds seven list heights at S3, one
    // row height, and 100 more when compact.
    Rahmen7.Move(Rahmen1.Left(), Rahmen6.Top() + Rahmen6.Height() - 20, Rahmen7.Width(),
                 7 * fKombiHöhe(S3) + Rahmen2.Height() + (kompakt ? 100 : 0));

    Kombifeld& c0 = *Combo[0];
    c0.SetFontSize(S4);
    // Row 0 of the grid starts one search-line height down, leaving the top to the search line.
    c0.Move(0, fKombiHöhe(S1), c0.Width(), fKombiHöhe(S4));
    c0.SetText(QStringLiteral("0"));

    // The grid position comes from the index: column i % 6 at 2175 each, row i / 6 at one list
    // height each, and column 5 is 3950 wide. Index 7 gives column 1, row 1. The loop also reaches
    // Suchzeilenfeld, which is placed again below.
    for (int i = 1; i <= Suchzeilenfeld; ++i) {
        Kombifeld& c = *Combo[i];
        c.SetFontSize(c0.FontSize());
        const int breite = i % 6 == 5 ? 3950 : 2175;
        c.Move((i % 6) * 2175, (i / 6) * fKombiHöhe(S4) + c0.Top(), breite, c0.Height());
        c.SetText(QString());
        c.SetVisible(true);
    }
    Kombifeld& c5 = *Combo[5];
    c5.SetBackColor(SystemfarbeMenü);
    // Narrowed by 190 so the edit button fits at its right edge, overlapping it by 30.
    c5.SetWidth(c5.Width() - 190);
    TasteEdit.SetFontSize(S5);
    TasteEdit.Move(c5.Left() + c5.Width() - 30, c5.Top(), 200, TasteEdit.Height());
    TasteEdit.SetCaption(QStringLiteral("&o"));
    TasteEdit.SetVisible(true);

    // The search line spans the top of the frame; its list holds only ¿, selected.
    Kombifeld& such = *Combo[Suchzeilenfeld];
    such.SetFontSize(S1);
    such.Move(0, 0, 14825, fKombiHöhe(S1));
    such.Clear();
    such.AddItem(QStringLiteral("¿"));
    such.SetListIndex(0);
}

// Date rows, booking controls and the two check boxes.
void Velka::BaueDatumszeilenAuf() {
    const double S2 = kern.anzeige.Schriftgrösse2, S4 = kern.anzeige.Schriftgrösse4, S5 = kern.anzeige.Schriftgrösse5;
    const int zeilenhöhe = Rahmen2.Height();

    LabelParagraph_a.SetFontSize(Label1[0]->FontSize());
    // Placed from the frame positions, just under Rahmen7; label b goes one row lower.
    LabelParagraph_a.Move(Rahmen1.Left() + 100, Rahmen7.Top() + Rahmen7.Height(), 600, zeilenhöhe);
    LabelParagraph_b.SetFontSize(LabelParagraph_a.FontSize());
    LabelParagraph_b.Move(LabelParagraph_a.Left(), LabelParagraph_a.Top() + zeilenhöhe,
                          LabelParagraph_a.Width(), LabelParagraph_a.Height());

    const std::array<std::pair<int, std::pair<Textfeld*, Textfeld*>>, 4> felder{{
        {1450, {&TextboxWochentag_a, &TextboxWochentag_b}},
        {2500, {&TextboxDatum_a, &TextboxDatum_b}},
        {700, {&TextBoxJahreswoche_a, &TextboxJahreswoche_b}},
        {700, {&TextBoxJahrestag_a, &TextboxJahrestag_b}}}};
    // The four pairs run side by side, 40 apart, from just right of the label: 320 + 100 + 600 +
    // 40 = 1060 for the weekday, then 2550, 5090 and 5830.
    int links = LabelParagraph_a.Left() + LabelParagraph_a.Width() + 40;
    for (auto [breite, paar] : felder) {
        auto [a, b] = paar;
        a->SetFontSize(S2);
        a->Move(links, LabelParagraph_a.Top(), breite, zeilenhöhe);
        b->SetFontSize(a->FontSize());
        b->Move(a->Left(), LabelParagraph_b.Top(), a->Width(), a->Height());
        links += breite + 40;
    }

    TasteStart.SetFontSize(S4);
    TasteStart.Move(6510, LabelParagraph_a.Top(), 2500, LabelParagraph_a.Height());
    TasteStop.SetFontSize(TasteStart.FontSize());
    TasteStop.Move(TasteStart.Left(), LabelParagraph_b.Top(), TasteStart.Width(),
                   TasteStart.Height());
    // Takes Combo[0]'s font and Combo[1]'s width (2175), so the grid must be built first.
    ComboProjektZeitstempel.SetFontSize(Combo[0]->FontSize());
    ComboProjektZeitstempel.Move(TasteStart.Left() + TasteStart.Width(), LabelParagraph_a.Top(),
                                 Combo[1]->Width(), fKombiHöhe(Combo[0]->FontSize()));
    TasteZeitstempel.SetFontSize(TasteStart.FontSize());
    TasteZeitstempel.SetCaption(QStringLiteral("&Zeiten(§b-§a) buchen"));
    TasteZeitstempel.Move(ComboProjektZeitstempel.Left(), LabelParagraph_b.Top(),
                          ComboProjektZeitstempel.Width(), TasteStart.Height());

    CheckboxHilfstexte.SetFontSize(S5);
    CheckboxHilfstexte.SetCaption(QStringLiteral("&Hilfstexte anzeigen"));
    // A row height plus 100 high.
    CheckboxHilfstexte.Move(TasteZeitstempel.Left() + TasteZeitstempel.Width() + 100,
                            TasteZeitstempel.Top(), 1630, LabelParagraph_b.Height() + 100);
    CheckboxZugriff.SetFontSize(S5);
    // Its height is not laid out; it takes that of its neighbour.
    CheckboxZugriff.Move(CheckboxHilfstexte.Left() + CheckboxHilfstexte.Width() + 475,
                         CheckboxHilfstexte.Top(), 1700, CheckboxHilfstexte.Height());
}

// The examples list beside the booking list (placed after the list is filled).
// Its size is that of the grid lists as laid out, not of list 2A, whose head may have
// taken a smaller font to fit.
void Velka::PlatziereBeispielliste() {
    const double S4 = kern.anzeige.Schriftgrösse4;
    ComboBeispiele.SetFontSize(S4);
    // Reads ComboProjektZeitstempel, so BaueDatumszeilenAuf must have run; 3950 matches the wide
    // column of the grid.
    ComboBeispiele.Move(ComboProjektZeitstempel.Left() + ComboProjektZeitstempel.Width(),
                        ComboProjektZeitstempel.Top(), 3950, fKombiHöhe(S4));
}

// The captions under the date rows and the rate label (placed after its text is set).
void Velka::PlatziereDatumsbeschriftungen() {
    const double S5 = kern.anzeige.Schriftgrösse5;
    // Just below the b row of dates, each label is shifted right of its box by its own offset;
    // widths and heights stay as they are.
    const int oben = TextboxWochentag_b.Top() + TextboxWochentag_b.Height();
    const std::array<std::pair<Beschriftung*, int>, 4> beschriftungen{{
        {&LabelWochentag, TextboxWochentag_b.Left() + 300},
        {&LabelDatum, TextboxDatum_b.Left() + 1000},
        {&LabelWoche, TextboxJahreswoche_b.Left() + 50},
        {&LabelTag, TextboxJahrestag_b.Left() + 150}}};
    for (auto [label, links] : beschriftungen) {
        label->SetFontSize(S5);
        label->Move(links, oben, label->Width(), label->Height());
    }
    LabelKurs.SetFontSize(LabelTag.FontSize());
    LabelKurs.Move(LabelTag.Left() + LabelTag.Width() + 100, LabelTag.Top(), LabelKurs.Width(),
                   LabelTag.Height());
}

void Velka::SetzeTabReihenfolge() {
    // Numbers count up from 0 in the order of the setze calls; gesetzt remembers each control
    // numbered, so the last loop skips it.
    int nummer = 0;
    std::set<const Steuerelement*> gesetzt;
    auto setze = [&](Steuerelement& s) {
        s.SetTabIndex(nummer++);
        gesetzt.insert(&s);
    };
    for (auto& t : Taste) setze(*t);
    setze(TasteNotiereModell);
    setze(TextboxNotiz);
    setze(TextboxStellen);
    for (int i = 0; i < ZeilenAnzahl; ++i) {
        setze(*TextboxFormel[i]);
        setze(*TextboxResultat[i]);
    }
    // The search line comes before the grid, and the grid loop stops short of Suchzeilenfeld so
    // that it is numbered only once.
    setze(*Combo[Suchzeilenfeld]);
    for (int i = 0; i < Suchzeilenfeld; ++i) setze(*Combo[i]);
    for (Steuerelement* s : std::initializer_list<Steuerelement*>{
             &TextboxWochentag_a, &TextboxDatum_a, &TextBoxJahreswoche_a, &TextBoxJahrestag_a,
             &TextboxWochentag_b, &TextboxDatum_b, &TextboxJahreswoche_b, &TextboxJahrestag_b,
             &TasteStart, &TasteStop, &ComboProjektZeitstempel, &TasteZeitstempel,
             &ComboBeispiele, &CheckboxHilfstexte, &CheckboxZugriff})
        setze(*s);
    // The other controls follow in the order of creation.
    for (Steuerelement* s : AlleSteuerelemente())
        if (!gesetzt.count(s)) setze(*s);
}

}  // namespace velkor
