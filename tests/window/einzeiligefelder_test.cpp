// A CR or LF in a text that a record takes (a title pasted with its line break, a note,
// a date box) is written as a blank: every record stays the lines it is, in the results
// log, the model file and the time-stamp file alike.
#include "engine/resultateprotokoll.h"
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/text.h"
#include "window/zeitstempeldatei.h"

#include <functional>

namespace velkor {
namespace {

class EinzeiligeFelder : public FensterTest {
protected:
    static void Rechne(Velka& v, const QString& titel) {
        v.TextboxNotiz.SetText(titel);
        v.TextboxNotiz.SetBackColor(FarbeWeiss);
        v.Taste[0]->LöseClickAus();
    }
    static void Bewahre(Velka& v, const QString& titel) {
        v.TextboxNotiz.SetText(titel);
        v.TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
        v.TasteNotiereModell.LöseClickAus();
    }
};

TEST_F(EinzeiligeFelder, ZeilenumbruchWirdLeerzeichen) {
    const QString log = fProtokollName();
    const QString modelle = u("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt");
    const QString stempel = u("VELKOR_Zeitstempel.txt");
    const struct {
        const char* feld;
        QString datei;
        // Writes the record; um is the line break that the text holds.
        std::function<void(Velka& v, const QString& pfad, const QString& um)> schreibe;
        int zeilen;       // lines of the file afterwards
        QString zeile;    // the record's line, with a blank in place of the break
    } fälle[] = {
        {"Titel im Protokoll", log,
         [](Velka& v, const QString&, const QString& um) {
             v.TextboxFormel[0]->SetText(u("§0, a = 2"));
             Rechne(v, u("Erster") + um + u("Versuch"));
         },
         2, u(";Erster Versuch;§0, a = 2;2;;")},
        {"Formel im Protokoll", log,
         [](Velka& v, const QString&, const QString& um) {
             v.TextboxFormel[0]->SetText(u("§0, Breite") + um + u("aussen = 2"));
             Rechne(v, u("Versuch"));
         },
         2, u(";Versuch;§0, Breite aussen = 2;2;;")},
        {"Titel im Modell", modelle,
         [](Velka& v, const QString&, const QString& um) {
             v.TextboxFormel[0]->SetText(u("§0, a = 1"));
             Bewahre(v, u("Erster") + um + u("Versuch"));
         },
         4, u("]§: Erster Versuch./2026_12_14.")},
        {"Formel im Modell", modelle,
         [](Velka& v, const QString&, const QString& um) {
             v.TextboxFormel[0]->SetText(u("§0, Breite") + um + u("aussen = 1"));
             Bewahre(v, u("Versuchsmodell"));
         },
         4, u("§00) Breite aussen = 1")},
        {"Notiz im Modell", modelle,
         [](Velka& v, const QString&, const QString& um) {
             v.TextboxFormel[0]->SetText(u("§0, a = 1"));
             v.TextboxFormel[0]->SetToolTipText(u("^0) Zeile") + um + u("zwei"));
             Bewahre(v, u("Versuchsmodell"));
         },
         5, u("^0) Zeile zwei")},
        {"Achtung im Modell", modelle,
         [](Velka& v, const QString&, const QString& um) {
             v.TextboxFormel[0]->SetText(u("§0, a = 1"));
             v.ZeilenNotizen[0] = u("^00! Vor") + um + u("sicht");
             Bewahre(v, u("Versuchsmodell"));
         },
         5, u("^00! Vor sicht")},
        {"Datum im Modell", modelle,
         [](Velka& v, const QString&, const QString& um) {
             v.TextboxFormel[0]->SetText(u("§0, t = §a"));
             v.TextboxDatum_a.SetText(u("14.12.2026") + um + u("10:30:00"));
             Bewahre(v, u("Versuchsmodell"));
         },
         5, u("§a) Beginn = 14.12.2026 10:30:00")},
        // A date box that holds a line break is no date: the window books none, and the
        // file's writer keeps every booking to its two lines.
        {"Datum der Buchung", stempel,
         [](Velka&, const QString& pfad, const QString& um) {
             ASSERT_TRUE(HängeBuchungAn(pfad, u("1A 14.12.2026 08:00:00") + um, u("1B 14.12.2026") + um + u("09:00:00"),
                                        46005.0 + 8.0 / 24)
                             .Angehängt());
         },
         2, u("1B 14.12.2026 09:00:00")},
    };
    for (const auto& f : fälle) {
        for (const char* um : {"\r", "\n"}) {
            SCOPED_TRACE(std::string(f.feld) + (um[0] == '\r' ? " CR" : " LF"));
            QTemporaryDir frisch;
            ordner.swap(frisch);
            Velka& v = Starte();
            const QString pfad = ordner.filePath(f.datei);
            f.schreibe(v, pfad, u(um));
            const QStringList inhalt = LiesTextdatei(pfad).value_or(QStringList());
            EXPECT_EQ(inhalt.size(), f.zeilen) << inhalt.join(u("\n")).right(400).toStdString();
            EXPECT_TRUE(std::any_of(inhalt.begin(), inhalt.end(), [&](const QString& z) { return z.contains(f.zeile); }))
                << inhalt.join(u("\n")).right(400).toStdString();
        }
    }
}

}  // namespace
}  // namespace velkor
