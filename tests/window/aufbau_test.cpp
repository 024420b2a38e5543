// Layout of the main window at start-up: rows, frames, grid, date rows, both layouts.
#include "testhilfe/fensterhilfe.h"
#include <QDir>
#include <QFile>

namespace velkor {
namespace {

// Adds nothing to FensterTest; each test starts the window through its Starte, and some first
// prepare files below its folder ordner.
class Aufbau : public FensterTest {};

// With the default start ten of the 28 rows are shown, 473 apart, and the frames fit end to end:
// Rahmen2's top 490 plus its height 493 gives Rahmen3's top 983, and Rahmen3's 4930 is ten rows of
// 493.
TEST_F(Aufbau, ZehnZeilenNormal) {
    Velka& v = Starte();
    EXPECT_EQ(v.Form.Height(), 7300);
    EXPECT_EQ(v.Rahmen1.Height(), 440);
    EXPECT_EQ(v.Rahmen2.Top(), 490);
    EXPECT_EQ(v.Rahmen2.Height(), 493);
    EXPECT_EQ(v.Rahmen3.Top(), 983);
    EXPECT_EQ(v.Rahmen3.Height(), 4930);
    EXPECT_EQ(v.Rahmen4.Left(), 1055);
    EXPECT_EQ(v.Rahmen5.Left(), 11455);
    EXPECT_EQ(v.Rahmen6.Left(), 11810);
    for (int i = 0; i < 28; ++i) {
        SCOPED_TRACE(i);
        // Rows 0 to 9 step down by 473, so row 3 is at 1419; every row from 10 on shares row 9's
        // top, 4257 = 9 × 473.
        const int oben = i < 10 ? 473 * i : 4257;
        EXPECT_EQ(v.TextboxFormel[i]->Top(), oben);
        EXPECT_EQ(v.TextboxResultat[i]->Top(), oben);
        EXPECT_EQ(v.ComboResultat[i]->Top(), oben);
        // Labels sit 50 below the top of their row's boxes, and row 3's caption reads "§3:=".
        EXPECT_EQ(v.Label1[i]->Top(), oben + 50);
        EXPECT_EQ(v.Label2[i]->Top(), oben + 50);
        EXPECT_EQ(v.Label1[i]->Caption(), QStringLiteral("§%1:=").arg(i));
        EXPECT_EQ(v.TextboxFormel[i]->Visible(), i < 10);
        EXPECT_EQ(v.TextboxResultat[i]->Visible(), i < 10);
        EXPECT_EQ(v.Label1[i]->Visible(), i < 10);
        // The result combo is hidden in every row at start, while the formula box, result box and
        // label show only in rows below 10.
        EXPECT_FALSE(v.ComboResultat[i]->Visible());
        EXPECT_EQ(v.TextboxFormel[i]->FontSize(), 17);
        EXPECT_EQ(v.Label1[i]->FontSize(), 13);
    }
    // The further-row controls lie at row 9.
    EXPECT_EQ(v.ComboWeiter.Top(), 5360);
    // The 5360 above is 983 (Rahmen3's top) + 4257 (row 9's top) + 120, the same sum EineZeile
    // checks for row 0 as 983 + 120.
    EXPECT_FALSE(v.ComboWeiter.Visible());
    EXPECT_EQ(v.ComboWeiter.Text(), QStringLiteral("=>"));
    // 19 entries with "9" first, as many as the rows 9 to 27; none is selected.
    EXPECT_EQ(v.ComboWeiter.ListCount(), 19);
    EXPECT_EQ(v.ComboWeiter.List(0), QStringLiteral("9"));
    EXPECT_EQ(v.ComboWeiter.ListIndex(), -1);
    EXPECT_EQ(v.CheckboxWeiter.Top(), 4537);
    EXPECT_EQ(v.CheckboxWeiter.Left(), 0);
    EXPECT_TRUE(v.CheckboxWeiter.Visible());
    EXPECT_EQ(v.CheckboxWeiter.Value(), 0);
}

TEST_F(Aufbau, TastenTitelzeileUndDatumszeilen) {
    Velka& v = Starte();
    for (int i = 0; i < 6; ++i) {
        // Six buttons, 2200 apart from 0, so the last one, "&Grundzustand", stands at 11000.
        EXPECT_EQ(v.Taste[i]->Left(), 2200 * i);
        EXPECT_TRUE(v.Taste[i]->Visible());
    }
    EXPECT_EQ(v.Taste[5]->Caption(), QStringLiteral("&Grundzustand"));
    EXPECT_EQ(v.TasteNotiereModell.Left(), 13520);
    EXPECT_EQ(v.TextboxNotiz.Width(), 14275);
    EXPECT_EQ(v.TextboxStellen.Left(), 14315);
    EXPECT_EQ(v.TextboxStellen.Text(), QStringLiteral("4"));

    // The date rows start at Rahmen7's bottom edge, the second 493 lower and the weekday label a
    // further 493 below that.
    const int datumsoben = v.Rahmen7.Top() + v.Rahmen7.Height();
    EXPECT_EQ(v.LabelParagraph_a.Top(), datumsoben);
    EXPECT_EQ(v.LabelParagraph_a.Left(), 420);
    EXPECT_EQ(v.LabelParagraph_b.Top(), datumsoben + 493);
    // Rows a and b put their four fields at the same left positions.
    const std::pair<Textfeld*, int> felder[] = {{&v.TextboxWochentag_a, 1060}, {&v.TextboxDatum_a, 2550},
                                                {&v.TextBoxJahreswoche_a, 5090}, {&v.TextBoxJahrestag_a, 5830},
                                                {&v.TextboxWochentag_b, 1060}, {&v.TextboxDatum_b, 2550},
                                                {&v.TextboxJahreswoche_b, 5090}, {&v.TextboxJahrestag_b, 5830}};
    for (auto [feld, links] : felder) {
        // The field's name goes with a failure, since otherwise the loop cannot tell which field
        // broke.
        EXPECT_EQ(feld->Left(), links) << feld->Name.toStdString();
        EXPECT_EQ(feld->FontSize(), 15);
        EXPECT_TRUE(feld->FontBold());
    }
    EXPECT_EQ(v.TasteStart.Left(), 6510);
    EXPECT_EQ(v.ComboProjektZeitstempel.Left(), 9010);
    EXPECT_EQ(v.TasteZeitstempel.Caption(), QStringLiteral("&Zeiten(§b-§a) buchen"));
    EXPECT_EQ(v.CheckboxHilfstexte.Left(), 11285);
    EXPECT_EQ(v.CheckboxZugriff.Left(), 13390);
    EXPECT_EQ(v.ComboBeispiele.Left(), 11185);
    EXPECT_EQ(v.LabelWochentag.Top(), datumsoben + 2 * 493);
    EXPECT_EQ(v.LabelKurs.Left(), 5980 + 735 + 100);
}

// mkpath builds the missing folders first, because the empty control-texts file is created inside
// them before start.
TEST_F(Aufbau, Katalograster) {
    // A user's own, empty control-texts file leaves the search line as built.
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(QStringLiteral("Definitionen/Aufmachung"))));
    ASSERT_TRUE(ErzeugeWennFehlt(ordner.filePath(QStringLiteral("Definitionen/Aufmachung/VELKOR_Steuerelemente.txt"))));
    Velka& v = Starte();
    EXPECT_EQ(v.Rahmen7.Top(), 5893);
    EXPECT_EQ(v.Rahmen7.Height(), 7 * fKombiHöhe(13) + 493);
    const int zeile = fKombiHöhe(11);
    for (int i = 0; i < 42; ++i) {
        SCOPED_TRACE(i);
        // 42 combos in six columns 2175 apart and seven rows of fKombiHöhe(11) below a first
        // offset of fKombiHöhe(17); e.g. i = 13 lies in column 1, row 2, at left 2175.
        EXPECT_EQ(v.Combo[i]->Left(), (i % 6) * 2175);
        EXPECT_EQ(v.Combo[i]->Top(), fKombiHöhe(17) + (i / 6) * zeile);
        EXPECT_TRUE(v.Combo[i]->Visible());
    }
    // The catalogue shows its lists in this window's grid.
    EXPECT_EQ(v.kern.raster, &v.Gitter);
    // 6A: grey, narrower, with the edit button at its right end.
    EXPECT_EQ(v.Combo[5]->BackColor(), SystemfarbeMenü);
    // Combo[5] starts at 5 × 2175 = 10875 and is 3760 wide against 3950 for Combo[11], so the edit
    // button at 10875 + 3760 - 30 = 14605 overlaps its last 30 units on the same top.
    EXPECT_EQ(v.Combo[5]->Width(), 3760);
    EXPECT_EQ(v.Combo[11]->Width(), 3950);
    EXPECT_EQ(v.TasteEdit.Left(), 10875 + 3760 - 30);
    EXPECT_EQ(v.TasteEdit.Top(), v.Combo[5]->Top());
    EXPECT_EQ(v.TasteEdit.Caption(), QStringLiteral("&o"));
    EXPECT_TRUE(v.TasteEdit.Visible());
    // The search line above the grid; its first item "¿" as built (the shipped
    // control texts give it other items, Katalograster starts without them).
    EXPECT_EQ(v.Combo[42]->Top(), 0);
    // The search line spans 14825 at the very top of its frame, and its first item is the selected
    // one.
    EXPECT_EQ(v.Combo[42]->Width(), 14825);
    EXPECT_EQ(v.Combo[42]->List(0), QStringLiteral("¿"));
    EXPECT_EQ(v.Combo[42]->ListIndex(), 0);
}

// Started with 1 as the second argument of Starte, the window has one row: Rahmen3 is one 493 row
// high and all 28 boxes lie at 0, with only row 0 shown.
TEST_F(Aufbau, EineZeile) {
    Velka& v = Starte({}, 1);
    EXPECT_EQ(v.Rahmen3.Height(), 493);
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(v.TextboxFormel[i]->Top(), 0) << i;
        EXPECT_EQ(v.TextboxFormel[i]->Visible(), i == 0) << i;
    }
    // The further-row list then offers every row, "0" to "27", and sits at row 0 (983 + 120),
    // while WeiterZeile still reads 9.
    ASSERT_EQ(v.ComboWeiter.ListCount(), 28);
    EXPECT_EQ(v.ComboWeiter.List(0), QStringLiteral("0"));
    EXPECT_EQ(v.ComboWeiter.List(27), QStringLiteral("27"));
    EXPECT_EQ(v.ComboWeiter.Top(), 983 + 120);
    EXPECT_EQ(v.WeiterZeile, 9);
}

// The compact layout of the full edition shrinks heights: rows step by 328, Rahmen3 is 10 × 348 +
// 90 = 3570 high, and Rahmen7 starts 20 above Rahmen6's bottom, overlapping it.
TEST_F(Aufbau, Kompakt) {
    Velka& v = Starte({Edition::Voll, Layout::Kompakt});
    EXPECT_EQ(v.Form.Height(), 5500);
    EXPECT_EQ(v.Rahmen1.Height(), 360);
    EXPECT_EQ(v.Rahmen2.Height(), 348);
    EXPECT_EQ(v.Rahmen3.Height(), 10 * 348 + 90);
    EXPECT_EQ(v.Rahmen7.Height(), 7 * fKombiHöhe(10) + 348 + 100);
    EXPECT_EQ(v.Rahmen7.Top(), v.Rahmen6.Top() + v.Rahmen6.Height() - 20);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(v.TextboxFormel[i]->Top(), 328 * i);
    // Hidden row 27 again shares row 9's top, here 9 × 328 = 2952.
    EXPECT_EQ(v.TextboxFormel[27]->Top(), 328 * 9);
    EXPECT_EQ(v.TextboxFormel[0]->FontSize(), 12);
    EXPECT_EQ(v.Combo[0]->FontSize(), 9);
    EXPECT_EQ(v.TasteEdit.FontSize(), 8);
    EXPECT_EQ(v.Combo[5]->Width(), 3760);
    EXPECT_EQ(v.kern.anzeige.Schriftgrösse2, 11);
}

// The expected tab order is built as a list; each control needs a strictly larger TabIndex than
// the one before, gaps allowed, with the search line Combo[42] ahead of the 42 grid combos.
TEST_F(Aufbau, Tabreihenfolge) {
    Velka& v = Starte();
    std::vector<Steuerelement*> reihe;
    for (auto& t : v.Taste) reihe.push_back(t.get());
    reihe.push_back(&v.TasteNotiereModell);
    reihe.push_back(&v.TextboxNotiz);
    reihe.push_back(&v.TextboxStellen);
    for (int i = 0; i < 28; ++i) {
        reihe.push_back(v.TextboxFormel[i].get());
        reihe.push_back(v.TextboxResultat[i].get());
    }
    reihe.push_back(v.Combo[42].get());
    for (int i = 0; i < 42; ++i) reihe.push_back(v.Combo[i].get());
    reihe.push_back(&v.TextboxWochentag_a);
    reihe.push_back(&v.CheckboxZugriff);
    for (size_t i = 1; i < reihe.size(); ++i)
        EXPECT_LT(reihe[i - 1]->TabIndex(), reihe[i]->TabIndex()) << reihe[i]->Name.toStdString();
}

// After start every folder named by fDefinitionsordner exists below ordner.
TEST_F(Aufbau, Definitionsordner) {
    Starte();
    for (const QString& name : fDefinitionsordner())
        EXPECT_TRUE(QDir(ordner.filePath(name)).exists()) << name.toStdString();
}

TEST_F(Aufbau, DefinitionsordnerNichtAnlegbar) {
    // A file in the place of the folder: nothing can be created below it, start-up goes on.
    QFile f(ordner.filePath(QStringLiteral("Definitionen")));
    // The empty file is created and closed before start, so it stands where the folder would be.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Velka& v = Starte();
    EXPECT_FALSE(QDir(ordner.filePath(QStringLiteral("Definitionen/Modelle"))).exists());
    // FormGeladen being set and row 9 at its normal 4257 show that the layout was still finished.
    EXPECT_TRUE(v.FormGeladen);
    EXPECT_EQ(v.TextboxFormel[9]->Top(), 4257);
}

}  // namespace
}  // namespace velkor
