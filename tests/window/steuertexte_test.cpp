// The control-texts file, the help-texts switch and the examples file.
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velkor {
namespace {

// Fixture that writes files into Definitionen/Aufmachung under the test folder before the window
// starts. It also switches the help texts through their checkbox.
class AufmachungTest : public FensterTest {
protected:
    // The directory is created first because the file is written inside it. A failed ASSERT here
    // leaves only this helper, not the calling test.
    void Schreibe(const char* name, const QStringList& zeilen) {
        const QString aufmachung = ordner.filePath(u("Definitionen/Aufmachung"));
        ASSERT_TRUE(QDir().mkpath(aufmachung));
        ASSERT_TRUE(SchreibeTextdatei(aufmachung + u("/") + u(name), zeilen));
    }
    // A control-texts file whose position p holds "T" + p (position 0 the caption line).
    void SchreibeSteuertexte(int bisPosition) {
        // The first line comes before the caption line and is not counted, so position p sits at
        // list index p + 1. For example, SchreibeSteuertexte(3) gives "Kommentar…", "VELKOR:
        // Rechner", "T1", "T2", "T3".
        QStringList z{u("Kommentar vor den Positionen"), u("VELKOR: Rechner")};
        for (int p = 1; p <= bisPosition; ++p) z << u("T") + QString::number(p);
        Schreibe("VELKOR_Steuerelemente.txt", z);
    }
    // Goes through the checkbox value rather than a field, so whatever reacts to the box also
    // runs, such as rewriting a removed control-texts file or filling and emptying tooltips.
    void Hilfstexte(bool an) { velka->CheckboxHilfstexte.SetValue(an ? 1 : 0); }
};

// The full edition turns every "VELKOR:" in the caption line into "VELKOR+:", including the one
// inside the text. The basic edition keeps it. Both append the date and time of the test clock,
// separated by three spaces.
TEST_F(AufmachungTest, KopfzeileMitAusgabeUndUhrzeit) {
    Schreibe("VELKOR_Steuerelemente.txt", {u("VELKOR: nur die Kopfzeile, auch VELKOR: hier")});
    Starte({Edition::Voll, Layout::Normal});
    EXPECT_EQ(velka->Form.Caption(), u("VELKOR+: nur die Kopfzeile, auch VELKOR+: hier 14.12.2026   10:30:00"));
    Starte({Edition::Basis, Layout::Normal});
    EXPECT_EQ(velka->Form.Caption(), u("VELKOR: nur die Kopfzeile, auch VELKOR: hier 14.12.2026   10:30:00"));
}

// Only an unindented "VELKOR:" line counts as the caption line. Without one, neither the button
// captions nor the window caption take the file's texts.
TEST_F(AufmachungTest, OhneKopfzeileBleibtAllesWieEntworfen) {
    Schreibe("VELKOR_Steuerelemente.txt", {u("T1"), u("T2"), u(" VELKOR: eingerückt zählt nicht")});
    Starte();
    EXPECT_NE(velka->Taste[0]->Caption(), u("T1"));
    EXPECT_FALSE(velka->Form.Caption().contains(u("eingerückt")));
}

// With neither file present, start-up writes both shipped files byte for byte, and the shipped
// examples are loaded.
TEST_F(AufmachungTest, FehlendeDateienBekommenDenMitgeliefertenInhalt) {
    Starte();
    for (const char* name : {"VELKOR_Steuerelemente.txt", "VELKOR_Beispiele.txt"}) {
        QFile mitgeliefert(u(VELKOR_FIXTURES "/../../window/aufmachung/") + u(name));
        ASSERT_TRUE(mitgeliefert.open(QIODevice::ReadOnly)) << name;
        const auto angelegt = LiesDateiBytes(ordner.filePath(u("Definitionen/Aufmachung/") + u(name)));
        ASSERT_TRUE(angelegt.has_value()) << name;
        EXPECT_EQ(*angelegt, mitgeliefert.readAll()) << name;
    }
    EXPECT_EQ(velka->ComboBeispiele.ListCount(), 12);
    // BeispielZeilen[0] holds 22 per example in these tests: 12 × 22 = 264 here, 4 × 22 = 88 and
    // 36 × 22 = 792 further on.
    EXPECT_EQ(velka->BeispielZeilen[0], u("264"));
    // Removed while the program runs, the control-texts file comes back with the
    // next switch of the help texts.
    const QString steuertexte = ordner.filePath(u("Definitionen/Aufmachung/VELKOR_Steuerelemente.txt"));
    ASSERT_TRUE(QFile::remove(steuertexte));
    Hilfstexte(true);
    // The rewritten file is the shipped one, over 1000 bytes, and its tooltips are applied at
    // once.
    EXPECT_GT(QFileInfo(steuertexte).size(), 1000);
    EXPECT_TRUE(velka->Taste[0]->ToolTipText().startsWith(u("Rechnet alle Formelzeilen")));
}

// The examples file is a symbolic link to a file that does not exist outside the folder. Start-up
// must neither create the target nor replace the link, and loads no examples.
TEST_F(AufmachungTest, VerweisInsLeereWirdNichtVerfolgt) {
    QTemporaryDir draussen;
    const QString ziel = draussen.filePath(u("fremd.txt"));
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Aufmachung"))));
    const QString verweis = ordner.filePath(u("Definitionen/Aufmachung/VELKOR_Beispiele.txt"));
    ASSERT_TRUE(QFile::link(ziel, verweis));
    Starte();
    EXPECT_FALSE(QFileInfo::exists(ziel));
    EXPECT_TRUE(QFileInfo(verweis).isSymLink());
    EXPECT_EQ(velka->ComboBeispiele.ListCount(), 0);
}

// Controls take positions in pairs, caption then tooltip. Taste[k] uses 2k + 1 and 2k + 2
// (Taste[5]: T11, T12). TextboxFormel[n] and TextboxResultat[n] take 27 + 2n and 28 + 2n (n = 9:
// T45, T46). EditDialogTexte[i] takes 102 + i.
TEST_F(AufmachungTest, PositionenSetzenTexteUndHilfstexte) {
    SchreibeSteuertexte(120);
    Starte();
    EXPECT_EQ(velka->Taste[0]->Caption(), u("T1"));
    EXPECT_EQ(velka->Taste[5]->Caption(), u("T11"));
    EXPECT_EQ(velka->TasteNotiereModell.Caption(), u("T13"));
    EXPECT_EQ(velka->CheckboxHilfstexte.Caption(), u("T21"));
    EXPECT_EQ(velka->LabelWochentag.Caption(), u("T63"));
    EXPECT_EQ(velka->LabelTag.Caption(), u("T66"));
    EXPECT_EQ(velka->SteuertextZeile62, u("T62"));
    EXPECT_EQ(velka->LabelKurs.Caption(), u("T98") + velka->kern.dateien.Kursdatum);
    EXPECT_EQ(velka->EditDialogTexte[0], u("T102"));
    EXPECT_EQ(velka->EditDialogTexte[6], u("T108"));

    // Search line: emptied at 74, items 75 to 97; positions after 108 ignored.
    const QStringList such = velka->Combo[42]->Items();
    // Positions 75 to 97 inclusive give 97 − 75 + 1 = 23 items.
    ASSERT_EQ(such.size(), 23);
    EXPECT_EQ(such.first(), u("T75"));
    EXPECT_EQ(such.last(), u("T97"));

    // Booking list: six periods, six per project 1 to 9, the resting text last.
    const Kombifeld& buchung = velka->ComboProjektZeitstempel;
    // 6 periods + 9 projects × 6 + 1 resting item = 61. Index 6 is project 1's first period; index
    // 59 = 6 + 8 × 6 + 5 is project 9's last.
    ASSERT_EQ(buchung.ListCount(), 61);
    EXPECT_EQ(buchung.List(0), u("T68"));
    EXPECT_EQ(buchung.List(5), u("T73"));
    EXPECT_EQ(buchung.List(6), u("P1 T68"));
    EXPECT_EQ(buchung.List(59), u("P9 T73"));
    EXPECT_EQ(buchung.List(60), u("T67"));

    // Start-up ends with help texts off: every tooltip the file addresses is empty.
    EXPECT_FALSE(velka->HilfstexteAnzeigen);
    // The file addresses these tooltips, yet they stay empty until the help texts are switched on.
    EXPECT_EQ(velka->Taste[0]->ToolTipText(), QString());
    EXPECT_EQ(velka->TextboxFormel[0]->ToolTipText(), QString());

    Hilfstexte(true);
    EXPECT_TRUE(velka->HilfstexteAnzeigen);
    const std::vector<std::pair<Steuerelement*, const char*>> tipps{
        {velka->Taste[0].get(), "T2"},          {velka->Taste[5].get(), "T12"},
        {&velka->TasteNotiereModell, "T14"},    {&velka->CheckboxHilfstexte, "T22"},
        {&velka->ComboBeispiele, "T23"},        {&velka->TextboxStellen, "T26"},
        {velka->TextboxFormel[0].get(), "T27"}, {velka->TextboxResultat[0].get(), "T28"},
        {velka->TextboxFormel[9].get(), "T45"}, {velka->TextboxResultat[9].get(), "T46"},
        {&velka->TextboxWochentag_a, "T47"},    {&velka->TextboxJahrestag_b, "T54"},
        {velka->Combo[42].get(), "T55"},        {velka->Combo[0].get(), "T56"},
        {velka->Combo[5].get(), "T61"},         {&velka->LabelKurs, "T99"},
        {&velka->CheckboxWeiter, "T100"},       {&velka->TasteEdit, "T101"}};
    // Combo[n] for n = 0 to 5 takes position 56 + n, so Combo[5] gets T61, while Combo[42] takes
    // T55.
    for (const auto& [element, text] : tipps) EXPECT_EQ(element->ToolTipText(), u(text)) << text;
    // Formula boxes past index 9 have no position: the pairs for formulas end at T45/T46.
    EXPECT_EQ(velka->TextboxFormel[10]->ToolTipText(), QString());

    // A note of a formula box is emptied with the rest.
    velka->TextboxFormel[3]->SetToolTipText(u("^3) Notiz"));
    Hilfstexte(false);
    for (const auto& [element, text] : tipps) EXPECT_EQ(element->ToolTipText(), QString()) << text;
    // Switching off empties every tooltip, including one the user set as a note, not only those
    // the file filled.
    EXPECT_EQ(velka->TextboxFormel[3]->ToolTipText(), QString());
}

// The prompt joins T103 to T108, each followed by CR. T102, held in EditDialogTexte[0], is not
// part of it.
TEST_F(AufmachungTest, EditDialogNimmtTexteDerDatei) {
    SchreibeSteuertexte(108);
    Starte();
    dienste.EingabeAntworten.clear();
    velka->TasteEdit.LöseClickAus();
    ASSERT_EQ(dienste.Eingabeaufforderungen.size(), 1);
    EXPECT_EQ(dienste.Eingabeaufforderungen[0], u("T103\rT104\rT105\rT106\rT107\rT108\r"));
}

// Examples file: junk before the prompt, a full example, a short one followed
// directly by the next, and one that a line with "[__" inside ends early.
QStringList fBeispieldatei() {
    // Lines before the "[]" prompt line and between it and the first "[__" line are skipped. The
    // prompt text is the rest after "[]".
    QStringList z{u("Kommentar"), u("[]Beispiel wählen"), u("vor dem ersten Beispiel"), u("[__Kreis")};
    // Kreis gets 20 lines, a formula and a tip for each m from 0 to 9. The "verborgen" line is its
    // 21st and is still stored; "zu viel" is the 22nd and is dropped.
    for (int m = 0; m <= 9; ++m) z << u("§%1, r%1 = %1 m").arg(m) << u("Tipp %1").arg(m);
    z << u("verborgen") << u("zu viel") << u("[__Kurz") << u("§0, a = 1") << u("[__Abbruch") << u("§0, b = 2")
      << u("x [__ innen") << u("übersprungen") << u("[__Letztes") << u("§0, c = 3");
    return z;
}

// The control-texts file is empty here, so no file tooltips compete with the example's tips.
TEST_F(AufmachungTest, BeispieleWerdenGelesenUndGeladen) {
    Schreibe("VELKOR_Steuerelemente.txt", {});
    Schreibe("VELKOR_Beispiele.txt", fBeispieldatei());
    Starte();
    EXPECT_EQ(velka->BeispielAufforderung, u("Beispiel wählen"));
    EXPECT_EQ(velka->ComboBeispiele.Items(),
              (QStringList{u("1.) Kreis"), u("2.) Kurz"), u("3.) Abbruch"), u("4.) Letztes")}));
    EXPECT_EQ(velka->ComboBeispiele.ListIndex(), -1);
    EXPECT_EQ(velka->BeispielZeilen[0], u("88"));
    EXPECT_EQ(velka->BeispielZeilen[22], u("verborgen"));
    // Each example takes 22 slots, its title then 21 lines, so example k starts at 1 + 22 × (k −
    // 1): Kurz at 23, Abbruch at 45, Letztes at 67. Unused slots hold a single space.
    EXPECT_EQ(velka->BeispielZeilen[23], u("2.) Kurz"));
    EXPECT_EQ(velka->BeispielZeilen[24], u("§0, a = 1"));
    EXPECT_EQ(velka->BeispielZeilen[25], u(" "));
    // The line containing "[__" ends Abbruch, so "übersprungen" is not stored and slot 47 is
    // padding.
    EXPECT_EQ(velka->BeispielZeilen[46], u("§0, b = 2"));
    EXPECT_EQ(velka->BeispielZeilen[47], u(" "));
    EXPECT_EQ(velka->BeispielZeilen[68], u("§0, c = 3"));

    Tippe(15, u("alt = 1"));
    velka->ComboBeispiele.SetListIndex(0);
    EXPECT_EQ(velka->TextboxNotiz.Text(), u("1.) Kreis"));
    EXPECT_EQ(velka->TextboxNotiz.BackColor(), FarbeGelb);
    EXPECT_EQ(Formel(9).Text(), u("§9, r9 = 9 m"));
    EXPECT_EQ(Formel(15).Text(), QString());
    // The help texts were off: checking the box lets the file's tooltips win, and
    // this file has none, so the example's tooltips stay.
    EXPECT_EQ(velka->CheckboxHilfstexte.Value(), 1);
    EXPECT_EQ(Formel(4).ToolTipText(), u("Tipp 4"));

    velka->ComboBeispiele.SetListIndex(1);
    EXPECT_EQ(velka->TextboxNotiz.Text(), u("2.) Kurz"));
    EXPECT_EQ(Formel(0).Text(), u("§0, a = 1"));
    EXPECT_EQ(Formel(1).Text(), u(" "));
    // The padding space fills both the next formula box and the tooltip of formula 0.
    EXPECT_EQ(Formel(0).ToolTipText(), u(" "));
}

TEST_F(AufmachungTest, HilfstexteDerDateiErsetzenDieTippsDesBeispiels) {
    SchreibeSteuertexte(46);
    Schreibe("VELKOR_Beispiele.txt", fBeispieldatei());
    Starte();
    velka->ComboBeispiele.SetListIndex(0);
    // Position 27 + 2 × 4 = 35 is formula 4's tooltip, and it replaces the example's "Tipp 4".
    EXPECT_EQ(Formel(4).ToolTipText(), u("T35"));
}

TEST_F(AufmachungTest, OhneAufforderungKeineBeispiele) {
    QStringList z = fBeispieldatei();
    // Removing the "[]" prompt line leaves no examples at all.
    z.removeAt(1);
    Schreibe("VELKOR_Beispiele.txt", z);
    Starte();
    EXPECT_EQ(velka->ComboBeispiele.ListCount(), 0);
}

TEST_F(AufmachungTest, HoechstensSechsunddreissigBeispiele) {
    // The prompt line is trimmed on both sides, so "  []Wahl  " yields "Wahl".
    QStringList z{u("  []Wahl  ")};
    for (int k = 1; k <= 40; ++k) z << u("[__B%1").arg(k) << u("§0, x = %1").arg(k);
    Schreibe("VELKOR_Beispiele.txt", z);
    Starte();
    EXPECT_EQ(velka->BeispielAufforderung, u("Wahl"));
    // Only the first 36 of 40 examples are kept: 36 × 22 = 792.
    ASSERT_EQ(velka->ComboBeispiele.ListCount(), 36);
    EXPECT_EQ(velka->BeispielZeilen[0], u("792"));
    velka->ComboBeispiele.SetListIndex(35);
    EXPECT_EQ(velka->TextboxNotiz.Text(), u("36.) B36"));
    EXPECT_EQ(Formel(0).Text(), u("§0, x = 36"));
}

}  // namespace
}  // namespace velkor
