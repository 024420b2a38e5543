/*
 * Runs a worksheet without a window. fLiesBlattoptionen turns command-line arguments into
 * Blattoptionen: flags, values, and actions in argument order. FühreBlattAus builds a Velka over a
 * folder with printing scripted services, types the lines into formula rows, runs the actions,
 * optionally calculates and sets units. It then writes tab-separated records of each used row and,
 * on request, of the grid lists through the ausgabe callback. It returns 0 when done, 3 when no
 * folder can be had and 4 when an action fails.
 */
#include "tools/blattlauf.h"
#include "catalogue/positionscode.h"
#include "testhilfe/skriptdienste.h"
#include "window/velka.h"
#ifdef VELKOR_ZAHLENANALYSE
#include "numberlist/zahlenanalyse.h"
#endif
#include <QDir>
#include <QTemporaryDir>

namespace velkor {

namespace {

// Scripted services that print every message box as it is shown; Yes/No boxes
// are answered No and input boxes with "".
class BlattDienste : public SkriptDienste {
public:
    explicit BlattDienste(const std::function<void(const QString&)>& ausgabe) : ausgabe_(ausgabe) {}
    // The text is printed before the base class records it and delivers due program ends.
    void Meldung(const QString& text, const QString& titel) override {
        ausgabe_(QStringLiteral("Meldung\t") + text);
        SkriptDienste::Meldung(text, titel);
    }
    bool Frage(const QString& text, const QString& titel) override {
        ausgabe_(QStringLiteral("Meldung\t") + text);
        return SkriptDienste::Frage(text, titel);
    }
private:
    std::function<void(const QString&)> ausgabe_;
};

// Code of grid list i: the digit for the column, the letter for the row.
QString fRastercode(int i) {
    // Six columns per row: i = 0 gives "1A", i = 13 gives 13 % 6 + 1 = 2 and 13 / 6 = 2, so "2C";
    // i = 41 gives "6G".
    return QString::number(i % 6 + 1) + QChar(u'A' + i / 6);
}

// Display texts end in one blank that only pads the right-aligned box; it is left
// out of the record, everything before it stays as shown.
QString fOhnePolsterblank(const QString& text) {
    // Only one blank goes: "12,5  " becomes "12,5 ".
    return text.endsWith(QLatin1Char(' ')) ? text.chopped(1) : text;
}

// Walks the newest model of list 6A whose head title begins with titel, item by item
// from its head to its end line, as the arrow keys would; the date rows the model
// filled are then confirmed with Enter, as its messages ask. False when list 6A
// holds no such model.
bool LadeModell(Velka& v, const QString& titel) {
    const int index = fnCombo(v.kern, QStringLiteral("6A"));
    // A negative index means no list has this code.
    if (index < 0) return false;
    Kombifeld& liste = *v.Combo[static_cast<std::size_t>(index)];
    int kopf = -1;
    for (int i = 0; i < liste.ListCount(); ++i) {
        const QString e = liste.List(i);
        const qsizetype p = e.indexOf(QStringLiteral("[__"));
        // A head item carries "[__" at position 1 to 4 with the title right after it, e.g.
        // "12[__Reise" has p = 2. The loop keeps the last match, the one lowest in the list.
        if (p >= 1 && p <= 4 && e.mid(p + 3).startsWith(titel)) kopf = i;
    }
    if (kopf < 0) return false;
    // The dates are saved before the walk so that only rows the model changed get Enter.
    const QString datumA = v.TextboxDatum_a.Text();
    const QString datumB = v.TextboxDatum_b.Text();
    for (int i = kopf; i < liste.ListCount(); ++i) {
        liste.SetListIndex(i);
        // The end line is selected before the loop stops; without one the walk runs to the last
        // item.
        if (liste.List(i).startsWith(QStringLiteral("]§:"))) break;
    }
    if (v.TextboxDatum_a.Text() != datumA) v.TextboxDatum_a.LöseKeyDownAus(TasteEnter, 0);
    if (v.TextboxDatum_b.Text() != datumB) v.TextboxDatum_b.LöseKeyDownAus(TasteEnter, 0);
    return true;
}

// Carries out one step of a journey; false (with a record saying why) when it cannot.
bool FühreAktionAus(Velka& v, SkriptDienste& dienste, const Blattaktion& a,
                    const std::function<void(const QString&)>& ausgabe) {
    using Art = Blattaktion::Art;
    switch (a.art) {
    case Art::Titel:
        v.TextboxNotiz.SetText(a.text);
        v.TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
        break;
    // The scripted clock moves on by zahl seconds, with no real waiting.
    case Art::Weiter: dienste.Uhr = dienste.Uhr.addSecs(a.zahl); break;
    case Art::Start: v.TasteStart.LöseClickAus(); break;
    case Art::Stop: v.TasteStop.LöseClickAus(); break;
    case Art::Buchen:
        // The project's item of today's total chooses the project, then the booking button.
        v.ComboProjektZeitstempel.SetListIndex(a.zahl * 6);
        v.TasteZeitstempel.LöseClickAus();
        break;
    case Art::Summe:
        // Here zahl is the raw item index, 0 to 59.
        v.ComboProjektZeitstempel.SetListIndex(a.zahl);
        ausgabe(QStringLiteral("Summe\t") + v.Combo[Suchzeilenfeld]->Text());
        break;
    case Art::Bewahren: v.TasteNotiereModell.LöseClickAus(); break;
    case Art::Suche: {
        // What the search line shows after Enter, and in the full edition what a number
        // list put on the clipboard; the folder's report files are left out (the scripted
        // answer No deletes them).
        Kombifeld& suchzeile = *v.Combo[Suchzeilenfeld];
        // Cleared first so that an earlier clipboard text is not reported as this search's.
        dienste.Zwischenablage.clear();
        suchzeile.SetText(a.text);
        suchzeile.LöseKeyDownAus(TasteEnter, 0);
        ausgabe(QStringLiteral("Suche\t") + fFarbwort(suchzeile.BackColor()) + QStringLiteral("\t") +
                suchzeile.Items().join(QLatin1Char('|')));
        if (!dienste.Zwischenablage.isEmpty()) ausgabe(QStringLiteral("Zwischenablage\t") + dienste.Zwischenablage);
        break;
    }
    case Art::Laden:
        if (!LadeModell(v, a.text)) {
            ausgabe(QStringLiteral("Fehler\tkein Modell '") + a.text + QStringLiteral("' in der Liste 6A"));
            // False stops the remaining actions, and FühreBlattAus returns 4.
            return false;
        }
        break;
    }
    return true;
}

}  // namespace

bool fLiesBlattoptionen(const QStringList& argumente, Blattoptionen& o, QString& fehler) {
    using Art = Blattaktion::Art;
    // A whole number from von to bis, or false with a reason.
    const auto zahl = [&fehler](const QString& option, const QString& wert, int von, int bis, int& ergebnis) {
        bool ok = false;
        ergebnis = wert.toInt(&ok);
        if (ok && ergebnis >= von && ergebnis <= bis) return true;
        fehler = option + QStringLiteral(" erwartet eine Zahl von %1 bis %2: ").arg(von).arg(bis) + wert;
        return false;
    };
    for (int i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        // Flags only set options; action options append in argument order, which is the order in
        // which they run.
        if (a == QLatin1String("--basis")) {
            o.basis = true;
        } else if (a == QLatin1String("--kompakt")) {
            o.kompakt = true;
        } else if (a == QLatin1String("--raster")) {
            o.raster = true;
        } else if (a == QLatin1String("--anzeige")) {
            o.anzeige = true;
        } else if (a == QLatin1String("--berechnen")) {
            o.berechnen = true;
        } else if (a == QLatin1String("--start")) {
            o.aktionen.append({Art::Start, {}, 0});
        } else if (a == QLatin1String("--stop")) {
            o.aktionen.append({Art::Stop, {}, 0});
        } else if (a == QLatin1String("--bewahren")) {
            o.aktionen.append({Art::Bewahren, {}, 0});
        } else if (QStringList{"--notiz", "--stellen", "--ordner", "--einheit", "--uhr", "--weiter", "--titel",
                               "--buchen", "--summe", "--laden", "--suche"}
                       .contains(a)) {
            // A value option without a following argument fails here; the index then steps past
            // the value.
            if (i + 1 >= argumente.size()) {
                fehler = a + QStringLiteral(" braucht einen Wert");
                return false;
            }
            const QString wert = argumente[++i];
            int n = 0;
            if (a == QLatin1String("--notiz")) {
                o.notiz = wert;
            } else if (a == QLatin1String("--stellen")) {
                o.stellen = wert;
            } else if (a == QLatin1String("--ordner")) {
                o.ordner = wert;
            } else if (a == QLatin1String("--uhr")) {
                // The text must match this format exactly, or the clock is invalid and parsing
                // fails.
                o.uhr = QDateTime::fromString(wert, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
                if (!o.uhr.isValid()) {
                    fehler = QStringLiteral("--uhr erwartet TT.MM.JJJJ hh:mm:ss: ") + wert;
                    return false;
                }
            } else if (a == QLatin1String("--weiter")) {
                // Up to ten years in seconds: enough for any journey.
                if (!zahl(a, wert, 0, 315360000, n)) return false;
                o.aktionen.append({Art::Weiter, {}, n});
            } else if (a == QLatin1String("--titel")) {
                o.aktionen.append({Art::Titel, wert, 0});
            } else if (a == QLatin1String("--buchen")) {
                // Projects 0 to 9 times six reach item 54 at most.
                if (!zahl(a, wert, 0, 9, n)) return false;
                o.aktionen.append({Art::Buchen, {}, n});
            } else if (a == QLatin1String("--summe")) {
                if (!zahl(a, wert, 0, 59, n)) return false;
                o.aktionen.append({Art::Summe, {}, n});
            } else if (a == QLatin1String("--laden")) {
                if (wert.trimmed().isEmpty()) {
                    fehler = QStringLiteral("--laden braucht einen Modelltitel");
                    return false;
                }
                o.aktionen.append({Art::Laden, wert, 0});
            } else if (a == QLatin1String("--suche")) {
                o.aktionen.append({Art::Suche, wert, 0});
            } else {
                // "3=km" gives row 3 and unit "km". A leading "=" or a non-number before it fails,
                // while "3=" gives an empty unit.
                const qsizetype gleich = wert.indexOf(QLatin1Char('='));
                bool ok = false;
                const int zeile = gleich > 0 ? wert.left(gleich).toInt(&ok) : -1;
                if (!ok || zeile < 0 || zeile > 27) {
                    fehler = QStringLiteral("--einheit erwartet N=EINHEIT mit N von 0 bis 27: ") + wert;
                    return false;
                }
                o.einheiten.append({zeile, wert.mid(gleich + 1)});
            }
        } else {
            fehler = QStringLiteral("unbekannte Option: ") + a;
            return false;
        }
    }
    return true;
}

QString fFarbwort(Farbe f) {
    switch (f) {
    case FarbeWeiss:
    case SystemfarbeFenster: return QStringLiteral("weiss");
    case FarbeGelb: return QStringLiteral("gelb");
    case FarbeRot: return QStringLiteral("rot");
    case FarbeGrün: return QStringLiteral("gruen");
    case FarbeCyan: return QStringLiteral("cyan");
    case SystemfarbeMenü: return QStringLiteral("menue");
    case SystemfarbeAktiverRahmen: return QStringLiteral("aktiv");
    // Other colours are written as six zero-padded hex digits: 0xFF gives "#0000ff".
    default: return QStringLiteral("#%1").arg(f, 6, 16, QLatin1Char('0'));
    }
}

int FühreBlattAus(const Blattoptionen& o, const QStringList& zeilen,
                  const std::function<void(const QString&)>& ausgabe) {
    // The temporary folder is made in any case but used only when no folder is given; it is
    // removed when the function returns.
    QTemporaryDir temporär;
    QString ordner = o.ordner;
    if (ordner.isEmpty()) {
        if (!temporär.isValid()) return 3;
        ordner = temporär.path();
    } else if (!QDir().mkpath(ordner)) {
        return 3;
    }

    BlattDienste dienste(ausgabe);
    if (o.uhr.isValid()) dienste.Uhr = o.uhr;
    // The window gets the absolute path even when a relative folder was given.
    Velka velka(dienste, QDir(ordner).absolutePath(),
                Ausgabe{o.basis ? Edition::Basis : Edition::Voll,
                        o.kompakt ? Layout::Kompakt : Layout::Normal});
#ifdef VELKOR_ZAHLENANALYSE
    if (!o.basis) RüsteZahlenanalyseAus(velka);
#endif
    velka.Form_Load();

    if (!o.notiz.isEmpty()) {
        velka.TextboxNotiz.SetText(o.notiz);
        velka.TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
    }
    if (!o.stellen.isEmpty()) velka.TextboxStellen.SetText(o.stellen);

    // At most 28 lines are used. An empty line leaves its row untouched, so a line's position is
    // its row number.
    const int anzahl = std::min<int>(static_cast<int>(zeilen.size()), 28);
    for (int i = 0; i < anzahl; ++i) {
        if (zeilen[i].isEmpty()) continue;
        velka.TextboxFormel[i]->SetText(zeilen[i]);
        velka.TextboxFormel[i]->LöseKeyDownAus(TasteEnter, 0);
    }
    for (const Blattaktion& a : o.aktionen)
        if (!FühreAktionAus(velka, dienste, a, ausgabe)) return 4;
    // Calculation runs after all actions, and units are set after calculation.
    if (o.berechnen) velka.Taste[0]->LöseClickAus();
    for (const auto& [zeile, einheit] : o.einheiten) {
        // The unit is typed into the result box and confirmed as a user would.
        velka.TextboxResultat[zeile]->SetText(einheit);
        velka.TextboxResultat[zeile]->LöseKeyDownAus(TasteEnter, 0);
    }

    for (int n = 0; n < 28; ++n) {
        const Textfeld& formel = *velka.TextboxFormel[n];
        const Textfeld& resultat = *velka.TextboxResultat[n];
        // A row with empty formula and result boxes gets no record.
        if (formel.Text().isEmpty() && resultat.Text().isEmpty()) continue;
        const Kombifeld& liste = *velka.ComboResultat[n];
        // The fields are §n, the formula, the result without its pad blank, the row's first
        // measure and unit from the engine, the formula colour, and the list items when the list
        // is shown. anzeige adds the result colour, lock state and list visibility.
        QStringList felder{
            QStringLiteral("§") + QString::number(n), formel.Text(), fOhnePolsterblank(resultat.Text()),
            velka.kern.zeilen.ZeilenMasszahl[n][0], velka.kern.zeilen.ZeilenEinheit[n][0],
            fFarbwort(formel.BackColor()),
            liste.Visible() ? liste.Items().join(QLatin1Char('|')) : QString()};
        if (o.anzeige)
            felder << fFarbwort(resultat.BackColor())
                   << (resultat.Locked() ? QStringLiteral("gesperrt") : QStringLiteral("offen"))
                   << (liste.Visible() ? QStringLiteral("Liste") : QStringLiteral("ohneListe"));
        ausgabe(felder.join(QLatin1Char('\t')));
    }

    if (o.raster) {
        // Lists 0 to 41 are the grid, and 42 is the search line; empty lists are skipped.
        for (int i = 0; i <= 42; ++i) {
            const Kombifeld& c = *velka.Combo[i];
            if (c.ListCount() == 0) continue;
            ausgabe(QStringLiteral("Liste\t") + (i == 42 ? QStringLiteral("Suche") : fRastercode(i)) +
                    QStringLiteral("\t") + c.Items().join(QLatin1Char('|')));
        }
    }
    return 0;
}

}  // namespace velkor
