#pragma once
// VELKA, the one window of the main program: its controls, its state, and the
// evaluation service it offers the formula engine.
#include "engine/rechenkern.h"
#include "platform/steuerelemente.h"
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace velkor {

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
    void RechneFormel(qint16& nIndex) override;
    void ZeigeResultat(qint16 nIndex, const QString& ResultatText) override;
    QString Formeltext(int n) const override;
    void SetzeFormeltext(int n, const QString& text) override;
    QString Datumstext(int ab) const override;
    void SetzeDatumstext(int ab, const QString& text) override;
    QString Resultattext(int n) const override;
    void SetzeResultattext(int n, const QString& text) override;
    void SetzeResultatfarbe(int n, Farbe farbe) override;
    bool ResultatSichtbar(int n) const override;
    bool ResultatGesperrt(int n) const override;
    void DatumEnter(int ab) override;

    // --- event handlers of the sheet ---
    void TextBoxFormel_Change(int n);
    void TextBoxFormel_KeyDown(int n, int& KeyCode, int Shift);
    void TextBoxResultat_Change(int n);
    void TextBoxResultat_KeyDown(int n, int& KeyCode, int Shift);

    // Every control, containers before their children, the window first.
    std::vector<Steuerelement*> AlleSteuerelemente();

    const Ausgabe ausgabe;
    Rechenkern kern;

    // The number-list analysis of the full edition, started from the search line
    // with a text beginning "?="; empty in the base edition.
    std::function<void(const QString& liste)> Zahlenanalyse;

    // --- window state ---
    bool FormGeladen = false;
    int AnzahlZeilen = 10;     // visible formula rows, 1 to 10
    int WeiterZeile = 9;       // the line shown in the last visible row
    bool Combo42Bereit = false;
    QString Startzeit;
    // Own state of the line evaluation.
    QString BedingungMerker;   // the line's condition, kept for the complex lexer
    QString ResultatMerker;    // the result box text, kept around substitute formulas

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
    std::array<std::unique_ptr<Beschriftung>, 28> Label1;
    std::array<std::unique_ptr<Textfeld>, 28> TextboxFormel;
    std::array<std::unique_ptr<Beschriftung>, 28> Label2;
    Kontrollkästchen CheckboxWeiter{QStringLiteral("CheckboxWeiter")};
    std::array<std::unique_ptr<Textfeld>, 28> TextboxResultat;
    std::array<std::unique_ptr<Kombifeld>, 28> ComboResultat;
    Kombifeld ComboWeiter{QStringLiteral("ComboWeiter")};
    std::array<std::unique_ptr<Kombifeld>, 43> Combo;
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

private:
    // Design values of every control (what the window holds before start-up).
    void EntwerfeSteuerelemente();
    void VerbindeEreignisse();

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
