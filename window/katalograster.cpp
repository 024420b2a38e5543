// Picking an item of the catalogue grid or the search line: its symbol goes into
// the header line, a grid item joins the history of the search line, and a line of
// a model list is applied to the sheet, one line per pick.
#include "catalogue/melder.h"
#include "catalogue/positionscode.h"
#include "engine/zeilenkopf.h"
#include "platform/zahltext.h"
#include "window/velka.h"
#include <algorithm>

namespace velkor {

namespace {

// The symbol part of a list item, as it goes into the header line.
QString fSymbolTeil(const QString& e) {
    QString s = e;
    if (const qsizetype p = e.indexOf(QLatin1Char(':')); p >= 0) s = e.mid(p + 1);
    else if (const qsizetype q = e.indexOf(QLatin1Char(';')); q >= 0) s = e.mid(q + 1);
    if (const qsizetype k = s.indexOf(QLatin1Char('[')); k >= 0) s = s.left(k);
    if (e.contains(QStringLiteral("Eckige Klammern"))) s = QStringLiteral("[ ]");
    return s;
}

}  // namespace

void Velka::Combo_Click(int Index) {
    if (Index < 0 || Index > Suchzeilenfeld) return;
    Kombifeld& liste = *Combo[static_cast<std::size_t>(Index)];
    liste.SetBackColor(FarbeWeiss);
    const int k = liste.ListIndex();
    if (Index != Suchzeilenfeld) Combo[Suchzeilenfeld]->SetFontSize(kern.anzeige.Schriftgrösse1);
    const QString e = liste.List(k);
    QString s = fSymbolTeil(e);
    // The list's head, or no item at all.
    if (k <= 0) return;

    s = fOhneRandBlanks(s);
    if (!s.contains(QLatin1Char('<'))) s.remove(QChar(0x00A6));   // "¦"
    if (s.contains(QStringLiteral("XXXXXX"))) s.remove(QLatin1Char('X'));
    if (s.startsWith(QLatin1Char('='))) s = s.mid(1);
    if (!e.startsWith(QLatin1Char(':'))) TextboxNotiz.SetText(s + QLatin1Char(' '));

    if (Index == Suchzeilenfeld) {
        liste.SetFocus();
        return;
    }

    // The history of the search line.
    Combo[Suchzeilenfeld]->AddItem(e);
    Combo[Suchzeilenfeld]->SetListIndex(Combo[Suchzeilenfeld]->ListCount() - 1);
    TextboxDatum_a.SetBackColor(FarbeWeiss);
    TextboxDatum_b.SetBackColor(FarbeWeiss);

    const QString code = fnCombopos(kern, Index);
    if (!code.startsWith(QLatin1Char('6'))) {
        liste.SetFocus();
        return;
    }

    // A line of a model file.
    const qsizetype kopf = e.indexOf(QStringLiteral("[__"));
    if (kopf >= 1 && kopf <= 4) {
        // A numbered model head: the sheet is cleared for the model.
        Taste_Click(6);
        // The kept notes belong to the model loaded before.
        ZeilenNotizen.fill(QString());
        ModellDatumszeilen.fill(QString());
        kern.listen.ComboposAktuell = code;
        kern.dateien.Modellnummer = e.left(kopf);
        liste.SetFocus();
        return;
    }
    if (e.startsWith(QLatin1Char('^'))) {
        if (e.size() < 2 || !fIstDezimalziffer(e[1])) {
            MeldeFehler(kern, QStringLiteral("Combo_Click"), 321,
                        QStringLiteral("Unbekannter Zeilenbezeichner") + e.left(5));
            return;
        }
        int n = e[1].digitValue();
        if (e.size() > 2 && fIstDezimalziffer(e[2])) n = n * 10 + e[2].digitValue();
        const auto an3oder4 = [&e](QChar c) {
            return (e.size() > 2 && e[2] == c) || (e.size() > 3 && e[3] == c);
        };
        if (an3oder4(QLatin1Char('!'))) {
            ZeilenNotizen[static_cast<std::size_t>(n)] = e;
            MeldeFehler(kern, QStringLiteral("™Combo_Click"), 308, QStringLiteral("Achtung¸ ") + e.mid(3));
        } else if (an3oder4(QLatin1Char(')')) || an3oder4(QLatin1Char(','))) {
            if (n > LetzteZeile) ZeilenNotizen[static_cast<std::size_t>(n)] = e;
            else TextboxFormel[static_cast<std::size_t>(n)]->SetToolTipText(e);
        }
    } else if (e.startsWith(QStringLiteral("]§:"))) {
        MeldeFehler(kern, QStringLiteral("™Combo_Click"), 309, QStringLiteral("Ende der Verbundanweisung!"));
        CheckboxWeiter.SetBackColor(SystemfarbeBildlaufleiste);
        CheckboxWeiter.SetVisible(true);
        for (int z = std::max(AnzahlZeilen, 0); z <= LetzteZeile; ++z) {
            if (!TextboxFormel[static_cast<std::size_t>(z)]->Text().isEmpty()) {
                CheckboxWeiter.SetBackColor(FarbeGrün);
                break;
            }
        }
        return;
    } else {
        const QString v = fZeilenVariable(fZeilenKopfForm(e, 0));
        if (v == QStringLiteral("a") || v == QStringLiteral("b")) {
            const qsizetype gleich = e.indexOf(QLatin1Char('='));
            QString datum = gleich >= 0 ? e.mid(gleich + 1) : QString();
            datum.remove(QLatin1Char('"'));
            Textfeld& feld = v == QStringLiteral("a") ? TextboxDatum_a : TextboxDatum_b;
            ModellDatumszeilen[v == QStringLiteral("a") ? 0 : 1] = e;
            feld.SetText(datum);
            feld.SetBackColor(FarbeGelb);
            if (v == QStringLiteral("a"))
                MeldeFehler(kern, QStringLiteral("™Combo_Click"), 311,
                            QStringLiteral("Bitte gelbes Datum in §a ändern oder quittieren!"));
            else
                MeldeFehler(kern, QStringLiteral("™Combo_Click"), 312,
                            QStringLiteral("Bitte gelbes Datum in §b ändern oder quittieren!"));
        } else if (!v.isEmpty()) {
            bool ok = false;
            const int zeile = v.toInt(&ok);
            if (ok && zeile >= 0 && zeile <= LetzteZeile) TextboxFormel[static_cast<std::size_t>(zeile)]->SetText(e);
        }
    }
    liste.SetFocus();
}

}  // namespace velkor
