#pragma once
// VELKA, the one window of the main program: its controls, its state, and what it
// shows for the formula engine.
#include "engine/rechenkern.h"
#include "window/gitteranzeige.h"
#include "window/zahlenliste.h"
#include "platform/steuerelemente.h"
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace velkor {

struct Zeilenlauf;

// The two build switches of the main program, passed in by each deliverable.
enum class Edition { Voll, Basis };      // VELKOR+ / VELKOR
enum class Layout { Normal, Kompakt };   // VELKOR / VELKORw8
struct Ausgabe {
    Edition edition = Edition::Voll;
    Layout layout = Layout::Normal;
};

// Height in twips that a combo box takes with a font of this size in points:
// the line height of the font (1.15 times its pixel size at 96 dpi) plus 8 pixels
// of frame, in whole pixels of 15 twips.
int fKombiHöhe(double punkte);

// Names of the folders created at start-up, relative to the program folder.
QStringList fDefinitionsordner();

class Velka : public Fenster {
public:
    Velka(Dienste& dienste, const QString& ordner, Ausgabe ausgabe);
    ~Velka() override;
    Velka(const Velka&) = delete;
    Velka& operator=(const Velka&) = delete;

    // The load event: prepares everything before the window is first shown.
    void Form_Load();

    // --- services to the engine ---
    void ZeigeResultat(qint16 nIndex, const QString& ResultatText) override;
    void SetzeDatumstext(int ab, const QString& text) override;
    void SetzeResultatfarbe(int n, Farbe farbe) override;
    void ZeigeDatumszeile(int ab, const QString& Datumstext, bool fehlerfrei) override;

    // --- one line evaluated by the engine ---
    // Line nIndex evaluated from its formula box and shown (a negative nIndex resets one
    // computation); after a false plain condition nIndex is 27.
    void RechneFormel(qint16& nIndex);
    // A line's evaluation shown: line n's boxes and the later lines it emptied. Sets the
    // lock against the formula boxes' own Change events and leaves it set.
    void ZeigeLauf(int n, const Zeilenlauf& lauf);
    // The initial value of line n, whose formula text is Formeltext, shown.
    void InitialisiereZeile(int n, const QString& Formeltext);
    // What the boxes of line n show, as the engine is given it, and a returned record shown:
    // only what differs is written, texts before colours.
    Zeilenanzeige AnzeigeVon(int n) const;
    void ZeigeAn(int n, const Zeilenanzeige& anzeige);
    // The lines from ab to the last emptied after a false plain condition.
    void LeereZeilenAb(int ab);

    // --- event handlers of the sheet ---
    void TextBoxFormel_Change(int n);
    void TextBoxFormel_KeyDown(int n, int& KeyCode, int Shift);
    void TextBoxResultat_Change(int n);
    void TextBoxResultat_KeyDown(int n, int& KeyCode, int Shift);

    // The texts of the 28 formula boxes, as the engine is given them.
    Formeltexte AlleFormeltexte() const;
    // Renumbering on the title's Enter and "Neu einpassen": the engine rewrites the
    // texts of the formula boxes, which are written back with their change handling
    // switched off; lines whose references have no line turn red.
    void NeueFormelReihenfolge();

    // Every control, containers before their children, the window first.
    std::vector<Steuerelement*> AlleSteuerelemente();

    const Ausgabe ausgabe;
    Rechenkern kern;

    // The number-list analysis of the full edition, started from the search line
    // with a text beginning "?="; empty in the base edition.
    std::function<void(const QString& liste)> Zahlenanalyse;

    // --- window state ---
    // The program itself rewrites formula texts: the formula boxes' change handling
    // takes no write for an edit while it is set. The line evaluation sets it and
    // leaves it set; start-up, Enter, the whole-sheet run and the renumbering put it back.
    bool ÄnderungenSperren = false;
    bool FormGeladen = false;
    int AnzahlZeilen = SichtbareZeilen;     // visible formula rows, 1 to 10
    int WeiterZeile = 9;       // the line shown in the last visible row
    bool Combo42Bereit = false;
    QString Startzeit;

    // --- controls ---
    Formular Form{QStringLiteral("VELKA")};
    Rahmen Rahmen1{QStringLiteral("Rahmen1")};
    Rahmen Rahmen2{QStringLiteral("Rahmen2")};
    Rahmen Rahmen3{QStringLiteral("Rahmen3")};
    Rahmen Rahmen4{QStringLiteral("Rahmen4")};
    Rahmen Rahmen5{QStringLiteral("Rahmen5")};
    Rahmen Rahmen6{QStringLiteral("Rahmen6")};
    Rahmen Rahmen7{QStringLiteral("Rahmen7")};
    std::array<std::unique_ptr<Schaltfläche>, 6> Taste;
    Schaltfläche TasteNotiereModell{QStringLiteral("TasteNotiereModell")};
    Textfeld TextboxNotiz{QStringLiteral("TextboxNotiz")};
    Textfeld TextboxStellen{QStringLiteral("TextboxStellen")};
    std::array<std::unique_ptr<Beschriftung>, ZeilenAnzahl> Label1;
    std::array<std::unique_ptr<Textfeld>, ZeilenAnzahl> TextboxFormel;
    std::array<std::unique_ptr<Beschriftung>, ZeilenAnzahl> Label2;
    Kontrollkästchen CheckboxWeiter{QStringLiteral("CheckboxWeiter")};
    std::array<std::unique_ptr<Textfeld>, ZeilenAnzahl> TextboxResultat;
    std::array<std::unique_ptr<Kombifeld>, ZeilenAnzahl> ComboResultat;
    Kombifeld ComboWeiter{QStringLiteral("ComboWeiter")};
    std::array<std::unique_ptr<Kombifeld>, RasterFelder> Combo;
    // The grid lists as the catalogue fills them (the catalogue holds no control).
    Gitteranzeige Gitter{Combo, kern.dienste, kern.anzeige};
    Schaltfläche TasteEdit{QStringLiteral("TasteEdit")};
    // "Label§a" and "Label§b" (the paragraph sign cannot stand in a C++ name).
    Beschriftung LabelParagraph_a{QStringLiteral("Label§a")};
    Beschriftung LabelParagraph_b{QStringLiteral("Label§b")};
    Textfeld TextboxWochentag_a{QStringLiteral("TextboxWochentag_a")};
    Textfeld TextboxDatum_a{QStringLiteral("TextboxDatum_a")};
    Textfeld TextBoxJahreswoche_a{QStringLiteral("TextBoxJahreswoche_a")};
    Textfeld TextBoxJahrestag_a{QStringLiteral("TextBoxJahrestag_a")};
    Textfeld TextboxWochentag_b{QStringLiteral("TextboxWochentag_b")};
    Textfeld TextboxDatum_b{QStringLiteral("TextboxDatum_b")};
    Textfeld TextboxJahreswoche_b{QStringLiteral("TextboxJahreswoche_b")};
    Textfeld TextboxJahrestag_b{QStringLiteral("TextboxJahrestag_b")};
    Beschriftung LabelWochentag{QStringLiteral("LabelWochentag")};
    Beschriftung LabelDatum{QStringLiteral("LabelDatum")};
    Beschriftung LabelWoche{QStringLiteral("LabelWoche")};
    Beschriftung LabelTag{QStringLiteral("LabelTag")};
    Beschriftung LabelKurs{QStringLiteral("LabelKurs")};
    Schaltfläche TasteStart{QStringLiteral("TasteStart")};
    Schaltfläche TasteStop{QStringLiteral("TasteStop")};
    Kombifeld ComboProjektZeitstempel{QStringLiteral("ComboProjektZeitstempel")};
    Schaltfläche TasteZeitstempel{QStringLiteral("TasteZeitstempel")};
    Kombifeld ComboBeispiele{QStringLiteral("ComboBeispiele")};
    Kontrollkästchen CheckboxHilfstexte{QStringLiteral("CheckboxHilfstexte")};
    Kontrollkästchen CheckboxZugriff{QStringLiteral("CheckboxZugriff")};

    // --- date rows and project time booking ---
    // Start-up: both date boxes get the present moment and are confirmed (§a, then §b).
    void SetzeDatumsfelderAufJetzt();
    // Start-up: the 61 items of the booking list; item 0 is selected once, which shows
    // today's total, and the list then rests on item 60.
    void FülleBuchungsliste();
    // Change of a box of a date row: it turns yellow.
    void TextboxDatum_a_Change();
    void TextboxWochentag_a_Change();
    void TextBoxJahreswoche_a_Change();
    void TextBoxJahrestag_a_Change();
    void TextboxDatum_b_Change();
    void TextboxWochentag_b_Change();
    void TextboxJahreswoche_b_Change();
    void TextboxJahrestag_b_Change();
    // Enter in the date box (normalise, fill the row), the day box (move by days),
    // the week box (move by weeks) and the weekday box (confirm again).
    void TextBoxdatum_a_KeyDown(int KeyCode, int Shift);
    void TextBoxJahrestag_a_KeyDown(int KeyCode, int Shift);
    void TextBoxJahreswoche_a_KeyDown(int KeyCode, int Shift);
    void TextBoxWochentag_a_KeyDown(int KeyCode, int Shift);
    void TextBoxdatum_b_KeyDown(int KeyCode, int Shift);
    void TextBoxJahrestag_b_KeyDown(int KeyCode, int Shift);
    void TextBoxJahreswoche_b_KeyDown(int KeyCode, int Shift);
    void TextBoxWochentag_b_KeyDown(int KeyCode, int Shift);
    // Booking: present moment into §a / §b, book the span §a to §b, totals per item.
    void TasteStart_Click();
    void TasteStop_Click();
    void TasteZeitstempel_Click();
    void ComboProjektZeitstempel_Click();
    // Project (0 to 9) that a booking carries: the project of the last total asked for,
    // kept because the booking list returns to its resting item after every total.
    int BuchungsProjekt = 0;
    // --- end of date rows and project time booking ---

    // --- catalogue grid, search line, models, examples and control texts ---
    // Events of the grid lists and the search line Combo(0..42).
    void Combo_Click(int Index);
    void Combo_KeyDown(int Index, int& KeyCode, int Shift);
    void Combo_Change(int Index);
    // The search line takes the focus: its start text "¿" is selected, so that the first
    // key the user types replaces it.
    void Combo_GotFocus(int Index);
    // Fills the search line with the separator lines and the hits of a query in Suchtext.
    void SucheImSuchtext(const QString& text);
    // The title box (Kopfzeile): yellow while edited, Enter confirms the title.
    void TextboxNotiz_Change();
    void TextboxNotiz_KeyDown(int& KeyCode, int Shift);
    // "Modell &bewahren": appends the sheet as a model to the model file 6A.
    void TasteNotiereModell_Click();
    // "&o": opens a model file 6A to 6G in the text editor.
    void TasteEdit_Click();
    // The text with a model number inserted after every "|" that stands before "[__".
    QString fSetzeModellnummer(const QString& Text);
    // Start-up: the control-texts file and the examples file.
    void LadeSteuerelementTexte();
    void LadeBeispiele();
    void ComboBeispiele_Click();
    void CheckboxHilfstexte_Click();

    bool HilfstexteAnzeigen = false;            // tooltips of the control-texts file shown
    std::array<QString, 801> BeispielZeilen;    // examples in blocks of 22 places; 0 = places filled
    QString BeispielAufforderung;               // text of the examples list while none is chosen
    std::array<QString, 7> EditDialogTexte;     // title and prompt lines of the edit dialog
    QString SteuertextZeile62;                  // kept line of the control-texts file
    std::array<QString, NotizPlätze> ZeilenNotizen;     // kept notes of lines (warnings, lines 28 to 99)
    // The date lines (§a, §b) of the model loaded last, as its file holds them; saving
    // writes the dates in their form.
    std::array<QString, 2> ModellDatumszeilen;
    // The editor a model file is opened in; the desktop's opener when empty.
    QString Editorprogramm;
    // --- end of catalogue grid, search line, models, examples and control texts ---

    // --- component lists of complex and vector results ---
    // Click stores the item chosen; Enter shows that component in the unit typed
    // into the list, any other key marks the list as edited.
    void ComboResultat_Click(int n);
    void ComboResultat_KeyDown(int n, int& KeyCode, int Shift);
    int ResultatListIndex = 0;   // item last clicked in any component list: 0 r, 1 w, 2 x, 3 y
    // --- end of component lists ---

    // --- button bar, sheet run, further row, settings file and closing ---
    // The button bar: 0 calculates the whole sheet, 1 clears the header line, 2 the
    // results, 3 renumbers the labels, 4 forgets the desired units, 5 the initial
    // state, 6 (no button) clears the sheet for a model.
    void Taste_Click(int Index);
    // Click into a formula box: double blanks and "? =" tidied, caret to the end
    // after a lone closing "=".
    void Textboxformel_Click(int n);
    // The further row: which of the lines AnzahlZeilen - 1 to 27 the last visible row shows.
    void Formelwahl();
    void FormelwahlGrundzustand();
    void ComboWeiter_Click();
    void CheckboxWeiter_Click();
    void TextboxStellen_Change();
    void CheckboxZugriff_Click();
    // The window's unload event: keeps the program loaded (initial state) or writes
    // the settings file and lets the window close (Cancel stays 0).
    void Form_Unload(int& Cancel);

    // Folder of the running program, beside which the companion Kurse lies;
    // "" = the folder of the executable of this process.
    QString Begleiterordner;
    QString ComboGrundText;     // text of Combo(0) at the end of start-up

private:
    // The Enter handling of line n's formula box.
    void ZeilenEnter(int n);
    void VerbindeTastenleiste();        // events of the button bar, further row, digits and closing
    void BerechneBlatt();               // Taste_Click(0)
    void LöscheKopfzeile();             // Taste_Click(1)
    void LöscheResultate(bool neuEinpassen);   // Taste_Click(2) and (3)
    void Grundzustand();                // Taste_Click(5)
    void LeereZeile(int n);             // one line cleared for the initial state or a model
    void SchliessendeRunde();           // after every case of Taste_Click
    bool fKurseVeraltet();
    void StarteKurseWennNötig();        // start-up: fresh rates are fetched by Kurse
    void LiesEinstellungen();           // start-up: AnzahlZeilen from the settings file
    void SchreibeEinstellungen();       // closing: count and presence time
    // The settings file's four lines after this run, from the lines it holds.
    QStringList fNeueEinstellungen(const QStringList& zeilen) const;
    void EntferneVerwaisteEinstellungsreste();   // start-up: temporary files of killed rewrites
    void SetzeKursbeschriftung();       // start-up: rate label text
    void FärbeKursbeschriftung();       // start-up: rate label red when the rates are old
public:
    // --- end of button bar, sheet run, further row, settings file and closing ---

    // --- number-list analysis of the full edition (numberlist/) ---
    Zahlenlistenstand zahlen;
    // --- end of number-list analysis ---

private:
    // Design values of every control (what the window holds before start-up).
    void EntwerfeSteuerelemente();
    void VerbindeEreignisse();
    void VerbindeRasterEreignisse();   // events of the grid, search line, models, examples
    void VerbindeDatumUndBuchung();   // events of the date rows and the booking controls

    // Start-up steps, in the order of the load event.
    void SetzeFensterhöhe();
    void SetzeSchriftgrössen();
    void ErzeugeDefinitionsordner();
    void BaueFensterAuf();
    void LadeKatalogeBeimStart();
    void PlatziereBeispielliste();
    void PlatziereDatumsbeschriftungen();
    void SetzeTabReihenfolge();

    // Layout pieces of BaueFensterAuf.
    void BaueTastenleisteAuf();
    void BaueFormelzeilenAuf();
    void BaueKatalograsterAuf();
    void BaueDatumszeilenAuf();
};

}  // namespace velkor
