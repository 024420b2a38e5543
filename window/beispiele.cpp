// The examples file: example sheets picked from the examples list.
#include "platform/textdatei.h"
#include "window/aufmachung.h"
#include "platform/zahltext.h"
#include "window/velka.h"

namespace velkor {

namespace {

constexpr int PlätzeJeBeispiel = 22;
constexpr int HöchstzahlBeispiele = 36;
// Places of an example after its title: formula and tooltip of lines 0 to 9 and
// one line that is kept but never shown.
constexpr int ZeilenJeBeispiel = 21;

QString fBeispieldatei(const QString& programmordner) {
    return fPfad(programmordner, QStringLiteral("Definitionen/Aufmachung/VELKOR_Beispiele.txt"));
}

}  // namespace

void Velka::LadeBeispiele() {
    CheckboxHilfstexte.SetValue(1);

    const QString pfad = fBeispieldatei(kern.Programmordner);
    ErzeugeMitInhaltWennFehlt(pfad, fMitgelieferteBeispiele());
    const auto zeilen = LiesDefinitionstext(pfad).value_or(QStringList());
    const qsizetype anzahl = zeilen.size();

    // The prompt line; the first line of the file is tested without its blanks.
    qsizetype i = 0;
    for (; i < anzahl; ++i) {
        const QString z = i == 0 ? fOhneRandBlanks(zeilen[i]) : zeilen[i];
        if (z.startsWith(QStringLiteral("[]"))) {
            BeispielAufforderung = z.mid(2);
            ComboBeispiele.SetText(BeispielAufforderung);
            // The prompt is shown whole where a smaller font lets it.
            ComboBeispiele.SetFontSize(fKombiSchrift(kern.dienste, BeispielAufforderung, ComboBeispiele.Width(),
                                                     kern.anzeige.Schriftgrösse4, kern.anzeige.Schriftgrösse5));
            break;
        }
    }

    const QString kopf = QStringLiteral("[__");
    int beispiele = 0;
    if (i < anzahl) {
        ++i;
        while (i < anzahl && !zeilen[i].startsWith(kopf)) ++i;
        // Each round begins at a line that begins with "[__".
        while (i < anzahl && beispiele < HöchstzahlBeispiele) {
            ++beispiele;
            const int basis = PlätzeJeBeispiel * (beispiele - 1);
            const QString titel = QString::number(beispiele) + QStringLiteral(".) ") + zeilen[i].mid(3);
            BeispielZeilen[static_cast<std::size_t>(basis + 1)] = titel;
            ComboBeispiele.AddItem(titel);
            ++i;
            bool beendet = false;
            for (int platz = 2; platz <= PlätzeJeBeispiel; ++platz) {
                QString& ziel = BeispielZeilen[static_cast<std::size_t>(basis + platz)];
                if (!beendet && i < anzahl && !zeilen[i].contains(kopf)) {
                    ziel = zeilen[i];
                    ++i;
                } else {
                    beendet = true;
                    ziel = QStringLiteral(" ");
                }
            }
            static_assert(ZeilenJeBeispiel == PlätzeJeBeispiel - 1);
            // Lines beyond the 21st, and the rest after a line that holds "[__"
            // inside it, are skipped up to the next example.
            while (i < anzahl && !zeilen[i].startsWith(kopf)) ++i;
        }
        // Examples after the 36th are not read; the table holds 36.
    }
    BeispielZeilen[0] = QString::number(PlätzeJeBeispiel * beispiele);
}

void Velka::ComboBeispiele_Click() {
    // The program deselecting the list is no choice of an example.
    const int n = ComboBeispiele.ListIndex();
    if (n < 0) return;
    const int basis = PlätzeJeBeispiel * n;
    if (basis + PlätzeJeBeispiel >= static_cast<int>(BeispielZeilen.size())) return;

    Taste_Click(5);
    TextboxNotiz.SetText(BeispielZeilen[static_cast<std::size_t>(basis + 1)]);
    for (int m = 0; m <= 9; ++m) {
        TextboxFormel[static_cast<std::size_t>(m)]->SetText(
            BeispielZeilen[static_cast<std::size_t>(basis + 2 + 2 * m)]);
        TextboxFormel[static_cast<std::size_t>(m)]->SetToolTipText(
            BeispielZeilen[static_cast<std::size_t>(basis + 3 + 2 * m)]);
    }
    CheckboxHilfstexte.SetValue(1);
}

}  // namespace velkor
