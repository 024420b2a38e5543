// Confirming the title, saving the sheet as a model into 6A, and the edit dialog.
#include "catalogue/positionscode.h"
#include "catalogue/tabellenundmodelle.h"
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <tuple>

namespace velkor {
namespace {

class ModellTest : public FensterTest {
protected:
    QString Pfad6A() {
        return ordner.filePath(QStringLiteral("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt"));
    }
    QStringList Inhalt6A() { return LiesTextdatei(Pfad6A()).value_or(QStringList{u("<fehlt>")}); }
    void Titel(const QString& titel) {
        velka->TextboxNotiz.SetText(titel);
        velka->TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
    }
    void Bewahre() {
        dienste.Meldungen.clear();
        velka->TasteNotiereModell.LöseClickAus();
    }
    // Walks the model with this head in list 6A item by item, as the arrow keys do,
    // and confirms the date rows.
    void Lade(const QString& kopf) {
        Kombifeld& liste = *velka->Combo[fnCombo(velka->kern, u("6A"))];
        const int von = static_cast<int>(liste.Items().indexOf(kopf));
        ASSERT_GE(von, 0) << kopf.toStdString();
        for (int i = von; i < liste.ListCount(); ++i) {
            liste.SetListIndex(i);
            if (liste.List(i).startsWith(u("]§:"))) break;
        }
        velka->TextboxDatum_a.LöseKeyDownAus(TasteEnter, 0);
        velka->TextboxDatum_b.LöseKeyDownAus(TasteEnter, 0);
    }
    void Datum(Textfeld& box, const QString& text) {
        box.SetText(text);
        box.LöseKeyDownAus(TasteEnter, 0);
    }
};

TEST_F(ModellTest, TitelBrauchtMehrAlsSechsZeichen) {
    Starte();
    Titel(u("Garten"));
    EXPECT_EQ(velka->TextboxNotiz.BackColor(), FarbeGelb);
    Bewahre();
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("Titel ist nicht quittiert"))) << dienste.Meldungen[0].toStdString();
    EXPECT_EQ(velka->kern.melder.FehlerAnzahl, 0);
    EXPECT_EQ(Inhalt6A(), QStringList());   // created empty at start-up, nothing appended

    Titel(u("Gartens"));
    EXPECT_EQ(velka->TextboxNotiz.BackColor(), SystemfarbeAktiverRahmen);
    // An edit unconfirms the title.
    velka->TextboxNotiz.SetText(u("Gartenhaus"));
    Bewahre();
    EXPECT_EQ(Inhalt6A(), QStringList());
}

TEST_F(ModellTest, BlattWirdAlsModellAngehaengt) {
    Starte();
    Titel(u("3.) Garten  Modell"));   // confirmed before the lines are typed, so they stay as typed
    Tippe(0, u("§0, Breite = 3 m"));
    Tippe(1, u("§03) Länge = 4 m"));   // a file-form label typed into the sheet
    Tippe(2, u("  §2,   Fläche =  §0*2 "));
    Tippe(4, u("17"));                   // no title
    Tippe(5, u("§5, Reihe = <summe(§0...,§2)>"));
    Formel(3).SetToolTipText(u("^3) Hinweis"));
    Formel(6).SetToolTipText(u("^06! Warnung im Tipp"));
    velka->ZeilenNotizen[5] = u("^05! Vorsicht");
    velka->ZeilenNotizen[40] = u("^40) Weit");
    Bewahre();

    const QStringList erwartet{u(""),
                               u("[__Garten Modell./2026_12_14."),
                               u("^3) Hinweis"),
                               u("^40) Weit"),
                               u("§00) Breite = 3 m"),
                               u("§01) Länge = 4 m"),
                               u("§02) Fläche = §0*2"),
                               u("§04)  = 17"),
                               u("^05! Vorsicht"),
                               u("§05) Reihe = <summe(§0…,§2)>"),
                               u("]§: Garten Modell./2026_12_14.")};
    EXPECT_EQ(Inhalt6A(), erwartet) << Inhalt6A().join('\n').toStdString();
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("No. 1 in Datei '6A Neuere Modelle, chronologisch.txt' aufgenommen")))
        << dienste.Meldungen[0].toStdString();
    EXPECT_FALSE(dienste.Meldungen[0].contains(u("Version")));
    EXPECT_EQ(velka->kern.melder.FehlerAnzahl, 0);
    // Saving leaves the sheet as it was.
    EXPECT_EQ(Formel(0).Text(), u("§0, Breite = 3 m"));
}

TEST_F(ModellTest, ZweitesBewahrenIstVersionUndErscheintEinmalImRaster) {
    Starte();
    Tippe(0, u("§0, a = 1"));
    Titel(u("Versuchsmodell"));
    Bewahre();
    Bewahre();
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("No. 2, als Version, in Datei"))) << dienste.Meldungen[0].toStdString();
    const QStringList inhalt = Inhalt6A();
    EXPECT_EQ(inhalt.filter(u("[__Versuchsmodell./2026_12_14.")).size(), 2);
    EXPECT_EQ(inhalt.size(), 8);

    // The 6A list holds each saved model once, numbered.
    const QStringList liste = velka->Combo[fnCombo(velka->kern, u("6A"))]->Items();
    EXPECT_EQ(liste.filter(u("[__Versuchsmodell")), (QStringList{u("1[__Versuchsmodell./2026_12_14."),
                                                                 u("2[__Versuchsmodell./2026_12_14.")}));
    EXPECT_EQ(liste.filter(u("§00) a = 1")).size(), 2);

    // The search finds the saved models.
    velka->Combo[42]->SetText(u("versuchsmodell"));
    velka->Combo[42]->LöseKeyDownAus(TasteEnter, 0);
    EXPECT_EQ(velka->Combo[42]->Items().filter(u("[__Versuchsmodell")).size(), 2)
        << velka->Combo[42]->Items().join('\n').toStdString();
}

TEST_F(ModellTest, BewahrenHaengtAnVorhandeneModelleAn) {
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Modelle"))));
    const QStringList alt{u(""), u("[__Altes Modell."), u("§00) x = 2"), u("]§: Altes Modell.")};
    QString pfad = ordner.filePath(u("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt"));
    ASSERT_TRUE(SchreibeTextdatei(pfad, alt));
    // A file with a second model list after 6A: the search text keeps it.
    ASSERT_TRUE(SchreibeTextdatei(ordner.filePath(u("Definitionen/Modelle/6B Sammlung.txt")),
                                  {u("[__Sammelmodell."), u("]§: Sammelmodell.")}));
    Starte();
    Tippe(0, u("§0, y = 3"));
    Titel(u("Altes Modell"));
    Bewahre();
    EXPECT_TRUE(dienste.Meldungen.value(0).contains(u("No. 2, als Version,"))) << dienste.Meldungen.value(0).toStdString();
    EXPECT_EQ(Inhalt6A().mid(0, 4), alt);
    EXPECT_EQ(Inhalt6A().size(), 8);
    const QString& such = velka->kern.listen.Suchtext;
    EXPECT_EQ(such.count(u("[__Altes Modell.|")), 1);
    EXPECT_EQ(such.count(u("2[__Altes Modell./2026_12_14.|")), 1);
    EXPECT_EQ(such.count(u("Sammelmodell")), 2);
    EXPECT_LT(such.indexOf(u("2[__Altes Modell./")), such.indexOf(u("6B\\\\\\")));
}

TEST_F(ModellTest, BewahrenSchreibtIn6ADieKodierungDerDatei) {
    // 6A as another editor saved it (UTF-8, its last line without line end) and as
    // the program writes it (Windows-1252): each stays readable in its own encoding.
    const QString alt = u("[__Maße./2026_12_13.\r\n§00) Länge = 2 m\r\n]§: Maße./2026_12_13.");
    for (const bool utf8 : {true, false}) {
        ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Modelle"))));
        QFile f(Pfad6A());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QByteArray altBytes = utf8 ? alt.toUtf8() : fAlsAnsi(alt);
        f.write(altBytes);
        f.close();
        Starte();
        StelleModelleBereit(velka->kern);   // the search text as a search finds it
        EXPECT_TRUE(velka->kern.listen.Suchtext.contains(u("1[__Maße./2026_12_13.|§00) Länge = 2 m|]§: 1 Maße./2026_12_13.|")))
            << utf8;
        Tippe(0, u("§0, Fläche = 4 m^2"));
        Titel(u("Gärten µ-Modell"));
        Bewahre();

        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.close();
        const QStringList neu{u(""), u("[__Gärten µ-Modell./2026_12_14."), u("§00) Fläche = 4 m^2"),
                              u("]§: Gärten µ-Modell./2026_12_14.")};
        const QString erwartet = alt + u("\r\n") + neu.join(u("\r\n")) + u("\r\n");
        EXPECT_EQ(bytes, utf8 ? erwartet.toUtf8() : fAlsAnsi(erwartet)) << utf8;
        EXPECT_TRUE(velka->kern.listen.Suchtext.contains(u("2[__Gärten µ-Modell./2026_12_14.|§00) Fläche = 4 m^2|")))
            << utf8;
        EXPECT_TRUE(dienste.Meldungen.value(0).contains(u("No. 2 in Datei"))) << dienste.Meldungen.value(0).toStdString();
    }
}

// A loaded model's dates go with it when it is saved again: loaded once more, it
// computes its span from them and not from whatever the date rows hold by then.
TEST_F(ModellTest, GeladenesModellBehältSeineDaten) {
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Modelle"))));
    ASSERT_TRUE(SchreibeTextdatei(Pfad6A(), {u(""), u("[__Projektdauer."), u("§a) Beginn = \"01.01.2024\""),
                                             u("§b, Ende = 03.01.2024 12:00"), u("§00) Dauer = §b-§a"),
                                             u("]§: Projektdauer.")}));
    Starte();
    Lade(u("1[__Projektdauer."));
    velka->Taste[0]->LöseClickAus();
    ASSERT_EQ(velka->kern.zeilen.ZeilenMasszahl[0][0], u("216000"));
    Titel(u("Projektdauer Kopie"));
    Bewahre();
    EXPECT_EQ(Inhalt6A().mid(6), (QStringList{u(""), u("[__Projektdauer Kopie./2026_12_14."),
                                              u("§a) Beginn = 01.01.2024 00:00:00"),
                                              u("§b) Ende = 03.01.2024 12:00:00"), u("§00) Dauer = §b-§a"),
                                              u("]§: Projektdauer Kopie./2026_12_14.")}))
        << Inhalt6A().join('\n').toStdString();

    Datum(velka->TextboxDatum_a, u("05.05.2025"));
    Datum(velka->TextboxDatum_b, u("06.05.2025"));
    Lade(u("2[__Projektdauer Kopie./2026_12_14."));
    velka->Taste[0]->LöseClickAus();
    EXPECT_EQ(velka->kern.zeilen.ZeilenMasszahl[0][0], u("216000"));
}

// A sheet typed by hand keeps the dates its formulas refer to, under the titles a
// loaded model would give them; a sheet without such references keeps none.
TEST_F(ModellTest, DatumszeilenNurMitBezug) {
    const struct {
        const char* formel;
        QStringList datumszeilen;
    } fälle[] = {{"§0, t = §b-§a", {u("§a) Beginn = 14.12.2026 10:30:00"), u("§b) Ende = 14.12.2026 10:30:00")}},
                 {"§0, t = §b*2", {u("§b) Ende = 14.12.2026 10:30:00")}},
                 {"§0, t = 5 s", {}}};
    for (const auto& f : fälle) {
        QFile::remove(Pfad6A());
        Starte();
        Tippe(0, u(f.formel));
        Titel(u("Zeitmodell"));
        Bewahre();
        const QStringList inhalt = Inhalt6A();
        ASSERT_GE(inhalt.size(), 4) << f.formel;
        EXPECT_EQ(inhalt.mid(2, inhalt.size() - 4), f.datumszeilen) << f.formel;
    }
}

// A ";" in the title is saved as the results log writes it: a model table takes ";"
// as its field separator.
TEST_F(ModellTest, SemikolonImTitelWieImProtokoll) {
    Starte();
    Tippe(0, u("§0, a = 1"));
    Titel(u("Versuch; zweiter Teil"));
    Bewahre();
    EXPECT_EQ(Inhalt6A(), (QStringList{u(""), u("[__Versuch¸ zweiter Teil./2026_12_14."), u("§00) a = 1"),
                                       u("]§: Versuch¸ zweiter Teil./2026_12_14.")}));
}

// A save killed while it was written leaves a model without its closing line; the
// next save removes it. What the user wrote stays.
TEST_F(ModellTest, AbgebrochenesBewahrenWirdEntfernt) {
    const QString ganz = u("\r\n[__Altes Modell./2026_12_13.\r\n§00) a = 1 m\r\n]§: Altes Modell./2026_12_13.\r\n");
    const QString neu = u("\r\n[__Gartenmodell./2026_12_14.\r\n§00) a = 2 m\r\n]§: Gartenmodell./2026_12_14.\r\n");
    const struct {
        const char* fall;
        const char* rest;
        const char* bleibt;
    } fälle[] = {
        {"Kopf abgerissen", "\r\n[__Garten", ""},
        {"Zeile abgerissen", "\r\n[__Gartenmodell./2026_12_14.\r\n§00) a = 2", ""},
        {"ohne Schlusszeile", "\r\n[__Gartenmodell./2026_12_14.\r\n§00) a = 2 m\r\n", ""},
        {"Schlusszeile abgerissen", "\r\n[__Gartenmodell./2026_12_14.\r\n§00) a = 2 m\r\n]§: Gartenmod", ""},
        {"Benutzermodell ohne Schlusszeile", "\r\n[__2)Eigenes\r\n§00) b = 1\r\n", "\r\n[__2)Eigenes\r\n§00) b = 1\r\n"},
        // An editor that drops the last line end leaves whole models: they stay.
        {"Benutzermodell ohne Zeilenende", "\r\n[__2)Eigenes\r\n§00) b = 1", "\r\n[__2)Eigenes\r\n§00) b = 1\r\n"},
        {"Schlusszeile ohne Zeilenende", "\r\n[__Gartenmodell./2026_12_14.\r\n§00) a = 2 m\r\n]§: Gartenmodell./2026_12_14.",
         "\r\n[__Gartenmodell./2026_12_14.\r\n§00) a = 2 m\r\n]§: Gartenmodell./2026_12_14.\r\n"},
        // A head without line end may be one cut off, whatever it reads.
        {"Kopf ohne Zeilenende", "\r\n[__2)Eig", ""},
        // A save cut within its first bytes: the empty line before its head, and the
        // head's first one or two characters.
        {"Leerzeile abgerissen", "\r", ""},
        {"nur Leerzeile", "\r\n", ""},
        {"Kopf nach einem Zeichen abgerissen", "\r\n[", ""},
        {"Kopf nach zwei Zeichen abgerissen", "\r\n[_", ""},
        {"Kopfanfang ohne Leerzeile", "[_", ""},
        {"Notiz ohne Zeilenende", "Notiz", "Notiz\r\n"},
    };
    for (const auto& f : fälle) {
        ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Modelle"))));
        QFile datei(Pfad6A());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(fAlsAnsi(ganz + u(f.rest)));
        datei.close();
        Starte();
        Tippe(0, u("§0, a = 2 m"));
        Titel(u("Gartenmodell"));
        Bewahre();
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(fAusAnsi(datei.readAll()), ganz + u(f.bleibt) + neu) << f.fall;
        datei.close();
    }
}

// After saving, the model lists, the search text and the numbers are those a new start
// over the same folder reads. When nothing but the program wrote 6A since it was read,
// its grid list is only extended; otherwise it is filled anew from the whole file.
TEST_F(ModellTest, BewahrenLiestWieEinNeuerStart) {
    const QByteArray ansi = fAlsAnsi(u("[__Maße./2026_12_13.\r\n§00) Länge = 2 m\r\n]§: Maße./2026_12_13.\r\n"));
    const QByteArray utf8 = u("[__Maße./2026_12_13.\r\n§00) Länge = 2 m\r\n]§: Maße./2026_12_13.\r\n").toUtf8();
    const QByteArray abgerissen = "\r\n[__Garten./2026_12_13.\r\n§00) a = 2 m\r\n";
    QByteArray viele;
    for (int i = 0; i < 3000; ++i)
        viele += "\r\n[__Modell " + QByteArray::number(i) + "./2026_12_13.\r\n§00) a = " + QByteArray::number(i) +
                 " m\r\n]§: Modell " + QByteArray::number(i) + "./2026_12_13.\r\n";
    const struct {
        const char* fall;
        QByteArray vorher;         // 6A before the start ("-": none)
        QByteArray sammlung;       // 6B ("": none)
        const char* titel;         // of both saves
        QByteArray dazwischen;     // written to 6A by hand between the saves ("": nothing)
        bool neuGefüllt;           // the second save fills the grid list anew
    } fälle[] = {
        {"keine Datei", "-", "", "Gärten µ-Modell", "", false},
        {"Windows-1252", ansi, "", "Gärten µ-Modell", "", false},
        {"UTF-8", utf8, "", "Gärten µ-Modell", "", false},
        {"UTF-8 mit Marke", "\xEF\xBB\xBF" + utf8, "", "Gärten µ-Modell", "", false},
        {"nur LF", "[__Alt.\n]§: Alt.\n", "", "Gärten µ-Modell", "", false},
        {"nur CR", "[__Alt.\r]§: Alt.\r", "", "Gärten µ-Modell", "", false},
        // The title in Windows-1252 makes the ASCII file valid UTF-8: read as such.
        {"ASCII wird UTF-8", "[__Alt.\r\n]§: Alt.\r\n", "", "Ã¤rger Modell", "", false},
        {"mit 6B", ansi, "[__Sammlung.\r\n]§: Sammlung.\r\n", "Gärten µ-Modell", "", false},
        {"ohne Zeilenende", "[__Alt.\r\n]§: Alt.", "", "Gärten µ-Modell", "", false},
        {"von Hand ergänzt", ansi, "", "Gärten µ-Modell", "^07) Notiz von Hand\r\n", true},
        // A save killed earlier left a model without its end: the first save cuts it off,
        // and the lists no longer show it. Behind thousands of models it is found from
        // the file's end.
        {"abgerissenes Modell", ansi + abgerissen, "", "Gärten µ-Modell", "", false},
        {"abgerissen nach vielen", viele + abgerissen, "", "Gärten µ-Modell", "", false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        QTemporaryDir frisch;
        ordner.swap(frisch);
        const QString modelle = ordner.filePath(u("Definitionen/Modelle"));
        ASSERT_TRUE(QDir().mkpath(modelle));
        auto schreibe = [](const QString& pfad, const QByteArray& bytes, QIODevice::OpenMode art) {
            QFile datei(pfad);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | art));
            datei.write(bytes);
        };
        if (f.vorher != "-") schreibe(Pfad6A(), f.vorher, QIODevice::Truncate);
        if (!f.sammlung.isEmpty()) schreibe(modelle + u("/6B Sammlung.txt"), f.sammlung, QIODevice::Truncate);
        Starte();
        Kombifeld& liste6A = *velka->Combo[fnCombo(velka->kern, u("6A"))];
        int geleert = 0;
        liste6A.ListenBeobachter = [&](Listenschritt schritt, int) { geleert += schritt == Listenschritt::Geleert; };
        Tippe(0, u("§0, Fläche = 4 m^2"));
        Titel(u(f.titel));
        Bewahre();
        if (!f.dazwischen.isEmpty()) schreibe(Pfad6A(), f.dazwischen, QIODevice::Append);
        liste6A.SetListIndex(2);   // a model picked from the list, which clears the sheet
        Tippe(0, u("§0, Fläche = 5 m^2"));
        Titel(u(f.titel));
        geleert = 0;
        Bewahre();
        EXPECT_TRUE(dienste.Meldungen.value(0).contains(u("als Version"))) << dienste.Meldungen.value(0).toStdString();
        EXPECT_EQ(geleert, f.neuGefüllt ? 1 : 0);

        SkriptDienste andere;
        Velka neu(andere, ordner.path(), Ausgabe{});
        neu.Form_Load();
        const Kombifeld& neu6A = *neu.Combo[fnCombo(neu.kern, u("6A"))];
        EXPECT_EQ(liste6A.Items(), neu6A.Items());
        EXPECT_EQ(liste6A.ListIndex(), -1);
        EXPECT_EQ(liste6A.Text(), neu6A.Text());
        EXPECT_TRUE(velka->kern.listen.Suchtext == neu.kern.listen.Suchtext);
        // The model lists are 6A alone after saving, the numbers those of its last model.
        EXPECT_TRUE(neu.kern.listen.FormelnListe.startsWith(velka->kern.listen.FormelnListe));
        EXPECT_EQ(neu.kern.listen.FormelnListe.mid(velka->kern.listen.FormelnListe.size()).left(5),
                  f.sammlung.isEmpty() ? QString() : u("6B\\\\\\"));
        if (f.sammlung.isEmpty()) {
            EXPECT_EQ(velka->kern.dateien.Modellnummer, neu.kern.dateien.Modellnummer);
        }
    }
}

// Two windows in one folder save at once: the second one's model is appended right after
// the first one's, before the first reads 6A back. Each reports the number of its own
// model, its place in 6A as a new start numbers it, and keeps it as its model number.
TEST_F(ModellTest, ZweiFensterNennenJeDieNummerIhresModells) {
    const QString zwei = u("\r\n[__Alt 1./2026_12_13.\r\n§00) a = 1\r\n]§: Alt 1./2026_12_13.\r\n"
                             "\r\n[__Alt 2./2026_12_13.\r\n§00) a = 2\r\n]§: Alt 2./2026_12_13.\r\n");
    const struct {
        const char* fall;
        QByteArray vorher;       // 6A before the windows start ("-": none)
        QByteArray dazwischen;   // appended to 6A by hand after they started
    } fälle[] = {
        {"keine Datei", "-", ""},
        {"wie gelesen", fAlsAnsi(zwei), ""},
        {"UTF-8", zwei.toUtf8(), ""},
        {"von Hand ergänzt", fAlsAnsi(zwei), "\r\n[__Hand./2026_12_13.\r\n]§: Hand./2026_12_13.\r\n"},
        // Both windows read the rest of a killed save as a model; the first save cuts it off.
        {"abgerissener Rest", fAlsAnsi(zwei) + "\r\n[__Rest./2026_12_13.\r\n§00) a = 3\r\n", ""},
        {"Kopf mit Rückstrichen", "\\\\\\[__Alt./2026_12_13.\r\n]§: Alt./2026_12_13.\r\n", ""},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.fall);
        QTemporaryDir frisch;
        ordner.swap(frisch);
        ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Modelle"))));
        if (f.vorher != "-") {
            QFile datei(Pfad6A());
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(f.vorher);
        }
        SkriptDienste diensteA, diensteB;
        Velka a(diensteA, ordner.path(), Ausgabe{});
        Velka b(diensteB, ordner.path(), Ausgabe{});
        for (Velka* v : {&a, &b}) {
            v->Form_Load();
            v->TextboxFormel[0]->SetText(v == &a ? u("§0, a = 10") : u("§0, b = 20"));
            v->TextboxNotiz.SetText(v == &a ? u("Fenster A") : u("Fenster B"));
            v->TextboxNotiz.LöseKeyDownAus(TasteEnter, 0);
        }
        if (!f.dazwischen.isEmpty()) {
            QFile datei(Pfad6A());
            ASSERT_TRUE(datei.open(QIODevice::Append));
            datei.write(f.dazwischen);
        }
        // Window B saves as soon as window A has appended its model and let go of 6A.
        diensteA.BeimAnhängen = [&](const QString&) {
            diensteA.BeimAnhängen = nullptr;
            b.TasteNotiereModell.LöseClickAus();
        };
        a.TasteNotiereModell.LöseClickAus();
        ASSERT_EQ(diensteB.Meldungen.size(), 1);
        ASSERT_EQ(diensteA.Meldungen.size(), 1);

        SkriptDienste andere;
        Velka neu(andere, ordner.path(), Ausgabe{});
        neu.Form_Load();
        const QStringList liste = neu.Combo[fnCombo(neu.kern, u("6A"))]->Items();
        for (const auto& [v, meldung, titel] : {std::tuple{&a, diensteA.Meldungen[0], "Fenster A"},
                                                std::tuple{&b, diensteB.Meldungen[0], "Fenster B"}}) {
            const QStringList köpfe = liste.filter(u("[__%1./2026_12_14.").arg(u(titel)));
            ASSERT_EQ(köpfe.size(), 1) << titel;
            const QString nummer = köpfe[0].section(u("[__"), 0, 0);
            EXPECT_TRUE(meldung.contains(u("No. %1 in Datei").arg(nummer))) << titel << ": " << meldung.toStdString();
            EXPECT_EQ(v->kern.dateien.Modellnummer, nummer) << titel;
        }
    }
}

// Saving into a 6A of many models grows the search text where it stands, while the grid
// lists and the models gathered share its characters: each keeps what it held, the search
// finds old and new models, and a list opened shows what a new start shows.
TEST_F(ModellTest, BewahrenNachDemStartKopiertDenSuchtextNicht) {
    QStringList viele;
    for (int i = 0; i < 2000; ++i)
        viele << QString() << u("[__Kreis %1./2026_12_13.").arg(i) << u("§00) r = %1 m").arg(i)
              << u("]§: Kreis %1./2026_12_13.").arg(i);
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Modelle"))));
    ASSERT_TRUE(SchreibeTextdatei(Pfad6A(), viele));
    Starte();
    const Kombifeld& liste6A = *velka->Combo[fnCombo(velka->kern, u("6A"))];
    const QStringList vorher = liste6A.Items();
    const QString gesammelt = velka->kern.dateien.GesammelteModelle;
    const QChar* zeichen = velka->kern.listen.Suchtext.constData();

    Tippe(0, u("§0, Fläche = 4 m^2"));
    Titel(u("Scheibe neu"));
    Bewahre();
    EXPECT_EQ(velka->kern.listen.Suchtext.constData(), zeichen);   // grown in place, not copied
    EXPECT_EQ(liste6A.Items().mid(0, vorher.size()), vorher);
    EXPECT_EQ(velka->kern.dateien.GesammelteModelle, gesammelt);

    // The titles gathered: read, saved since, or reaching from the one into the other.
    const struct {
        const char* titel;
        bool version;
    } titel[] = {{"Kreis 1999", true},
                 {"scheibe NEU", true},
                 {"Kreis 1999./2026_12_13.|Scheibe", true},
                 {"Scheibe alt", false}};
    for (const auto& t : titel) {
        SCOPED_TRACE(t.titel);
        Titel(u(t.titel));
        Bewahre();
        EXPECT_EQ(dienste.Meldungen.value(0).contains(u("als Version")), t.version)
            << dienste.Meldungen.value(0).toStdString();
    }

    // Head and end of a model read, of the model saved and of its version.
    for (const auto& [such, treffer] : {std::pair{"kreis 17./", 2}, std::pair{"scheibe neu", 4}}) {
        velka->Combo[42]->SetText(u(such));
        velka->Combo[42]->LöseKeyDownAus(TasteEnter, 0);
        EXPECT_EQ(velka->Combo[42]->Items().filter(u(such), Qt::CaseInsensitive).size(), treffer) << such;
    }
    SkriptDienste andere;
    Velka neu(andere, ordner.path(), Ausgabe{});
    neu.Form_Load();
    EXPECT_EQ(liste6A.Items(), neu.Combo[fnCombo(neu.kern, u("6A"))]->Items());
    EXPECT_TRUE(velka->kern.listen.Suchtext == neu.kern.listen.Suchtext);
}

// Start-up over many models of every kind of line the loaders treat apart fills the grid
// lists (items and shown texts) and the search text exactly as it always did: the
// fingerprint was taken from the loaders before they were made cheaper (and again when
// list 1A's help lines on the condition marks were put right). The models' texts
// and items are built when first asked for; whichever is asked first, every list and the
// search text come out the same.
TEST_F(ModellTest, StartMitVielenModellenFuelltDasRasterWieBisher) {
    QStringList a, b;
    for (int i = 0; i < 6000; ++i) {
        a << QString() << u("[__Modell %1 Kreisfläche (neu)./2026_03_14.").arg(i)
          << u("^02) Hinweis: µ und € in §0, chr(58) als Doppelpunkt")
          << u("§00) Radius ¨cm¨ = %1 m").arg(i % 97 + 1) << u("§01) Fläche = <pi>*(§0^2)")
          << u("§02) a || b \\ c") << u("  [__eingerückt %1").arg(i) << u("x[__davor")
          << u("§03) Dicke = 2.5 mm|§04) zwei Einträge in einer Zeile")
          << u("]§: Modell %1 Kreisfläche (neu)./2026_03_14.").arg(i);
        if (i % 500 == 0) b << u("[__Ältere %1./2020_01_01.").arg(i) << u("§00) m = %1 kg").arg(i) << u("]§: Ältere");
    }
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Modelle"))));
    ASSERT_TRUE(SchreibeTextdatei(Pfad6A(), a));
    ASSERT_TRUE(SchreibeTextdatei(ordner.filePath(u("Definitionen/Modelle/6B Ältere Modelle.txt")), b));
    const struct {
        const char* zuerst;
        std::function<void(Velka&)> frage;
    } fälle[] = {
        {"die Listen der Reihe nach", [](Velka&) {}},
        {"Liste 6B", [](Velka& v) { v.Combo[fnCombo(v.kern, u("6B"))]->ListCount(); }},
        {"ein Eintrag von 6A", [](Velka& v) { v.Combo[fnCombo(v.kern, u("6A"))]->List(86400); }},
        {"der Suchtext", [](Velka& v) { StelleModelleBereit(v.kern); }},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.zuerst);
        Starte();
        // Before anything is asked, the lists show their heads as always.
        EXPECT_EQ(velka->Combo[fnCombo(velka->kern, u("6A"))]->Text().toStdString(), " 6A  Neuere Modelle, chronologisch.");
        EXPECT_EQ(velka->Combo[fnCombo(velka->kern, u("6B"))]->Text().toStdString(), " 6B  Ältere Modelle.");
        f.frage(*velka);
        QCryptographicHash summe(QCryptographicHash::Sha1);
        const auto nimm = [&](QStringView t) {
            summe.addData(QByteArrayView(reinterpret_cast<const char*>(t.utf16()), t.size() * 2));
            summe.addData(QByteArrayView("\1", 1));
        };
        for (const auto& c : velka->Combo) {
            nimm(c->Text());
            for (const QString& item : c->Items()) nimm(item);
            summe.addData(QByteArrayView("\2", 1));
        }
        nimm(velka->kern.listen.Suchtext);
        nimm(velka->kern.listen.FormelnListe);
        EXPECT_EQ(velka->Combo[fnCombo(velka->kern, u("6A"))]->ListCount(), 86401);
        EXPECT_EQ(velka->Combo[fnCombo(velka->kern, u("6A"))]->Text().toStdString(), " 6A  Neuere Modelle, chronologisch.");
        EXPECT_EQ(summe.result().toHex().toStdString(), "8ca092da541285c21d66989fd37a12b9cf23f30a");
        // As the reading of the last list leaves them.
        EXPECT_EQ(velka->kern.dateien.Modellnummer, u("12"));
        EXPECT_EQ(velka->kern.listen.ComboposAktuell, u("6B"));
        EXPECT_EQ(velka->kern.listen.EintragZähler, 36);
    }
}

// A model list that the user typed into before he opened it keeps his text when it
// takes its items; its models are picked as always.
TEST_F(ModellTest, GetipptesBleibtWennDieListeIhreEintraegeNimmt) {
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Modelle"))));
    ASSERT_TRUE(SchreibeTextdatei(Pfad6A(), {u(""), u("[__Kreis."), u("§00) r = 2 m"), u("]§: Kreis.")}));
    Starte();
    Kombifeld& liste = *velka->Combo[fnCombo(velka->kern, u("6A"))];
    EXPECT_TRUE(liste.NachlieferungAussteht());
    liste.SetText(u("meins"));
    EXPECT_EQ(liste.ListCount(), 5);
    EXPECT_EQ(liste.Text(), u("meins"));
    liste.SetListIndex(2);
    liste.SetListIndex(3);
    EXPECT_EQ(velka->kern.dateien.Modellnummer, u("1"));
    EXPECT_EQ(velka->TextboxFormel[0]->Text(), u("§00) r = 2 m"));
}

TEST_F(ModellTest, ModellnummernImListentext) {
    Starte();
    EXPECT_EQ(velka->fSetzeModellnummer(u("x|[__A.|§00) a = 1|[__B.|")), u("x|1[__A.|§00) a = 1|2[__B.|"));
    EXPECT_EQ(velka->fSetzeModellnummer(u("[__A.|")), u("[__A.|"));
}

TEST_F(ModellTest, EditDialogFragtBisZumGueltigenCode) {
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Modelle"))));
    // An empty control-texts file of the user's: the dialog keeps its built-in texts.
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(u("Definitionen/Aufmachung"))));
    ASSERT_TRUE(ErzeugeWennFehlt(ordner.filePath(u("Definitionen/Aufmachung/VELKOR_Steuerelemente.txt"))));
    ASSERT_TRUE(SchreibeTextdatei(ordner.filePath(u("Definitionen/Modelle/6B Sammlung.txt")), {u("x")}));
    Starte({Edition::Voll, Layout::Kompakt});
    velka->Editorprogramm = u("meineditor");
    dienste.Starts.clear();
    dienste.EingabeAntworten = {u("6H"), u("6AB"), u("6b")};
    velka->TasteEdit.LöseClickAus();
    EXPECT_EQ(dienste.Eingabeaufforderungen.size(), 3);
    EXPECT_TRUE(dienste.Eingabeaufforderungen.value(0).startsWith(
        u("Wählen Sie die Nummer der eingelesenen Modelldatei,\rdie Sie")));
    EXPECT_TRUE(dienste.Eingabeaufforderungen.value(0).endsWith(u("mit den korrigierten überschrieben!")));
    ASSERT_EQ(dienste.Starts.size(), 1);
    EXPECT_EQ(dienste.Starts[0].programm, u("meineditor"));
    // One argument, the path, however many blanks and commas it holds.
    EXPECT_EQ(dienste.Starts[0].argumente,
              QStringList{velka->kern.Programmordner + u("/Definitionen/Modelle/6B Sammlung.txt")});
    EXPECT_EQ(velka->Form.Height(), 5550);

    // Lower case is accepted; an empty answer ends the dialog.
    dienste.Starts.clear();
    velka->Editorprogramm.clear();
    dienste.EingabeAntworten = {u("6a")};
    velka->TasteEdit.LöseClickAus();
    ASSERT_EQ(dienste.Starts.size(), 1);
    EXPECT_FALSE(dienste.Starts[0].programm.isEmpty());
    EXPECT_TRUE(dienste.Starts[0].argumente.value(0).endsWith(u("/6A Neuere Modelle, chronologisch.txt")));
    dienste.Starts.clear();
    velka->TasteEdit.LöseClickAus();
    EXPECT_TRUE(dienste.Starts.isEmpty());
}

// An editor that does not start, or ends with an error (the opener finds no program),
// is reported with the file it was to show, apart from any computation; the file stays.
struct Editorfall {
    const char* name;
    bool startGelingt;
    bool endetGut;
    bool gemeldet;
};

void PrintTo(const Editorfall& f, std::ostream* os) { *os << f.name; }

class EditorTest : public ModellTest, public ::testing::WithParamInterface<Editorfall> {};

TEST_P(EditorTest, FehlschlagNenntDieModelldatei) {
    const Editorfall& f = GetParam();
    Starte();
    dienste.Starts.clear();
    dienste.Meldungen.clear();
    velka->kern.melder.FehlerAnzahl = 2;   // an earlier computation's errors hide no such message
    dienste.StartGelingt = f.startGelingt;
    dienste.EingabeAntworten = {u("6A")};
    velka->TasteEdit.LöseClickAus();
    ASSERT_EQ(dienste.Starts.size(), 1);
    if (f.startGelingt) {
        EXPECT_TRUE(dienste.Meldungen.isEmpty());   // the window goes on while the editor runs
        dienste.BeendeProgramm(0, f.endetGut);
    }
    const QString meldung = u("329: Kein Programm zeigt die Datei an, sie bleibt, wo sie ist¸ «") + Pfad6A() + u("».");
    EXPECT_EQ(dienste.Meldungen, f.gemeldet ? QStringList{meldung} : QStringList{})
        << dienste.Meldungen.join(u'|').toStdString();
    EXPECT_EQ(velka->kern.melder.FehlerAnzahl, 2);
    EXPECT_TRUE(QFile::exists(Pfad6A()));
}

INSTANTIATE_TEST_SUITE_P(Fälle, EditorTest,
                         ::testing::Values(Editorfall{"StartetNicht", false, false, true},
                                           Editorfall{"EndetMitFehler", true, false, true},
                                           Editorfall{"Zeigt", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkor
