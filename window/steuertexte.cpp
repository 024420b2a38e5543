// The control-texts file: the window caption, captions and tooltips of the
// controls, the booking texts, the items of the search line, the rate label and
// the texts of the model-editing dialog, each by its line position.
#include "platform/textdatei.h"
#include "window/aufmachung.h"
#include "window/datumsrechnung.h"
#include "window/velka.h"

namespace velkor {

namespace {

// Positions after this one are ignored.
constexpr int LetztePosition = 108;

// The file of the control texts in Definitionen/Aufmachung.
QString fSteuertextdatei(const QString& programmordner) {
    // The file lies under the program folder, so every start reads the copy that an earlier start
    // created or that the user edited.
    return fPfad(programmordner, QStringLiteral("Definitionen/Aufmachung/VELKOR_Steuerelemente.txt"));
}

}  // namespace

// Each line's position p is counted from the first line that starts with "VELKOR:" (p = 0), and p
// alone decides which control the line goes to. The method runs at start-up and again whenever the
// help-texts box is clicked, so it must leave the same result when run twice.
void Velka::LadeSteuerelementTexte() {
    const QString pfad = fSteuertextdatei(kern.Programmordner);
    ErzeugeMitInhaltWennFehlt(pfad, fMitgelieferteSteuertexte());
    const auto zeilen = LiesDefinitionstext(pfad);
    // A file that cannot be read leaves all captions and tooltips as they stand.
    if (!zeilen) return;

    qsizetype erste = -1;
    for (qsizetype i = 0; i < zeilen->size(); ++i) {
        if ((*zeilen)[i].startsWith(QStringLiteral("VELKOR:"))) {
            erste = i;
            break;
        }
    }
    // Without a "VELKOR:" line nothing is changed; lines above it are never read.
    if (erste < 0) return;

    std::array<QString, 7> buchungstexte;
    for (qsizetype i = erste; i < zeilen->size(); ++i) {
        const int p = static_cast<int>(i - erste);
        // Positions 102 to 108 fill the seven entries of EditDialogTexte, so 108 is the last one
        // that has a target.
        if (p > LetztePosition) break;
        QString zeile = (*zeilen)[i];
        // Every line gets this rewrite, not only the title at position 0.
        if (ausgabe.edition == Edition::Voll)
            zeile.replace(QStringLiteral("VELKOR:"), QStringLiteral("VELKOR+:"));
        // With help texts off, every tooltip below is set to empty, so clearing the box removes
        // tooltips that an earlier run had set.
        const QString tipp = HilfstexteAnzeigen ? zeile : QString();

        if (p == 0) {
            Form.SetCaption(zeile + QLatin1Char(' ') + fTitelzeit(kern.dienste.Jetzt()));
        } else if (p <= 12) {
            // Odd positions are captions and even ones are tooltips of buttons 0 to 5: p = 1 and p
            // = 2 go to Taste[0], and p = 11 and p = 12 go to Taste[5].
            if (p % 2 == 1) Taste[static_cast<std::size_t>((p + 1) / 2 - 1)]->SetCaption(zeile);
            else Taste[static_cast<std::size_t>(p / 2 - 1)]->SetToolTipText(tipp);
        } else if (p <= 22) {
            Steuerelement* ziel = nullptr;
            // Positions 13 to 22 form five pairs: (p - 13) / 2 gives 0 for p = 13 and 14, and 4
            // for p = 21 and 22.
            switch ((p - 13) / 2) {
                case 0: ziel = &TasteNotiereModell; break;
                case 1: ziel = &TasteStart; break;
                case 2: ziel = &TasteStop; break;
                case 3: ziel = &TasteZeitstempel; break;
                default: ziel = &CheckboxHilfstexte; break;
            }
            if (p % 2 == 0) {
                ziel->SetToolTipText(tipp);
            } else if (ziel == &CheckboxHilfstexte) {
                CheckboxHilfstexte.SetCaption(zeile);
            } else {
                // The cast relies on the first four targets being Schaltfläche objects; the check
                // box takes the branch above.
                static_cast<Schaltfläche*>(ziel)->SetCaption(zeile);
            }
        } else if (p == 23) {
            ComboBeispiele.SetToolTipText(tipp);
        } else if (p == 24) {
            ComboProjektZeitstempel.SetToolTipText(tipp);
        } else if (p == 25) {
            TextboxNotiz.SetToolTipText(tipp);
        } else if (p == 26) {
            TextboxStellen.SetToolTipText(tipp);
        } else if (p <= 46) {
            // Ten rows: p = 27 and 28 go to row 0, and p = 45 and 46 go to row 9, with the formula
            // tooltip first.
            if (p % 2 == 1) TextboxFormel[static_cast<std::size_t>((p - 27) / 2)]->SetToolTipText(tipp);
            else TextboxResultat[static_cast<std::size_t>((p - 28) / 2)]->SetToolTipText(tipp);
        } else if (p <= 54) {
            const std::array<Steuerelement*, 8> datum{
                &TextboxWochentag_a, &TextboxDatum_a, &TextBoxJahreswoche_a, &TextBoxJahrestag_a,
                &TextboxWochentag_b, &TextboxDatum_b, &TextboxJahreswoche_b, &TextboxJahrestag_b};
            // The a fields are 47 to 50 and the b fields 51 to 54, in the order weekday, date,
            // week, day.
            datum[static_cast<std::size_t>(p - 47)]->SetToolTipText(tipp);
        } else if (p == 55) {
            Combo[Suchzeilenfeld]->SetToolTipText(tipp);
        } else if (p <= 61) {
            // Positions 56 to 61 go to the tooltips of grid fields 0 to 5.
            Combo[static_cast<std::size_t>(p - 56)]->SetToolTipText(tipp);
        } else if (p == 62) {
            // The whole line is kept, even when help texts are off.
            SteuertextZeile62 = zeile;
        } else if (p <= 66) {
            const std::array<Beschriftung*, 4> label{&LabelWochentag, &LabelDatum, &LabelWoche, &LabelTag};
            label[static_cast<std::size_t>(p - 63)]->SetCaption(zeile);
        } else if (p <= 73) {
            // The seven texts are only collected here; the list is rebuilt at p = 73, so a file
            // that ends earlier leaves the booking list unchanged.
            buchungstexte[static_cast<std::size_t>(p - 67)] = zeile;
            if (p == 73) {
                // Items 0 to 5 the six periods of all projects, 6 to 59 those of
                // projects 1 to 9, item 60 the resting text.
                ComboProjektZeitstempel.Clear();
                ComboProjektZeitstempel.SetText(buchungstexte[0]);
                // Example: j = 6 gives "P1 " plus text 1, and j = 59 gives "P9 " plus text 6; with
                // the last item this makes 61 items.
                for (int j = 0; j <= 59; ++j) {
                    if (j <= 5)
                        ComboProjektZeitstempel.AddItem(buchungstexte[static_cast<std::size_t>(j + 1)]);
                    else
                        ComboProjektZeitstempel.AddItem(QLatin1Char('P') + QString::number(j / 6) +
                                                        QLatin1Char(' ') +
                                                        buchungstexte[static_cast<std::size_t>(j % 6 + 1)]);
                }
                ComboProjektZeitstempel.AddItem(buchungstexte[0]);
            }
        } else if (p == 74) {
            // Position 74 clears the search line and sets its text; positions 75 to 97 become its
            // 23 list items.
            Combo[Suchzeilenfeld]->Clear();
            Combo[Suchzeilenfeld]->SetText(zeile);
        } else if (p <= 97) {
            Combo[Suchzeilenfeld]->AddItem(zeile);
        } else if (p == 98) {
            LabelKurs.SetCaption(zeile + kern.dateien.Kursdatum);
        } else if (p == 99) {
            LabelKurs.SetToolTipText(tipp);
        } else if (p == 100) {
            CheckboxWeiter.SetToolTipText(tipp);
        } else if (p == 101) {
            TasteEdit.SetToolTipText(tipp);
        } else {
            // p runs from 102 to 108 here, giving indices 0 to 6; TasteEdit_Click uses its
            // built-in text wherever an entry is empty.
            EditDialogTexte[static_cast<std::size_t>(p - 102)] = zeile;
        }
    }
}

void Velka::CheckboxHilfstexte_Click() {
    // The whole file is read again, so tooltips appear or vanish according to the new value.
    HilfstexteAnzeigen = CheckboxHilfstexte.Value() != 0;
    LadeSteuerelementTexte();
}

}  // namespace velkor
