// The further row: the last visible row shows one of the lines AnzahlZeilen - 1 to
// 27; the check box and list beside it choose which.
#include "window/velka.h"
#include <algorithm>

namespace velkor {

namespace {

// Hides the rows from the further row on and shows line w in its place.
void ZeigeWeiterzeile(Velka& v, int w) {
    const int erste = std::clamp(v.AnzahlZeilen - 1, 0, 27);
    for (int i = erste; i <= LetzteZeile; ++i) {
        v.Label1[i]->SetVisible(false);
        v.TextboxFormel[i]->SetVisible(false);
        v.TextboxResultat[i]->SetVisible(false);
        v.ComboResultat[i]->SetVisible(false);
    }
    w = std::clamp(w, erste, 27);
    v.Label1[w]->SetVisible(true);
    v.TextboxFormel[w]->SetVisible(true);
    if (v.ComboResultat[w]->List(0).isEmpty())
        v.TextboxResultat[w]->SetVisible(true);
    else
        v.ComboResultat[w]->SetVisible(true);
}

}  // namespace

void Velka::Formelwahl() {
    ZeigeWeiterzeile(*this, WeiterZeile);
}

void Velka::FormelwahlGrundzustand() {
    ZeigeWeiterzeile(*this, AnzahlZeilen - 1);
    ComboWeiter.SetVisible(false);
    CheckboxWeiter.SetValue(0);
}

void Velka::CheckboxWeiter_Click() {
    if (CheckboxWeiter.Value() != 0) {
        ComboWeiter.SetText(QStringLiteral("=>"));
        ComboWeiter.SetListIndex(-1);
        ComboWeiter.SetVisible(true);
    } else {
        ComboWeiter.SetVisible(false);
        WeiterZeile = 9;
        Formelwahl();
    }
}

void Velka::ComboWeiter_Click() {
    // Taking back the choice (no item selected) chooses no line.
    if (ComboWeiter.ListIndex() < 0) return;
    WeiterZeile = std::clamp(ComboWeiter.ListIndex() + AnzahlZeilen - 1, AnzahlZeilen - 1, 27);
    Formelwahl();
}

void Velka::TextboxStellen_Change() {
    // Only one digit from 2 to 8 counts ("08" or " 4" do not).
    const QString text = TextboxStellen.Text();
    if (text.size() != 1 || text[0] < QLatin1Char('2') || text[0] > QLatin1Char('8')) {
        TextboxStellen.SetBackColor(FarbeRot);
        return;
    }
    kern.anzeige.AnzahlStammziffern = text.toInt();
    TextboxStellen.SetBackColor(FarbeWeiss);
    Taste_Click(0);
}

void Velka::CheckboxZugriff_Click() {
    kern.zeilen.ZugriffAufSpätere = CheckboxZugriff.Value() != 0;
}

}  // namespace velkor
