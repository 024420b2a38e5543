// Picking items of the catalogue grid, walking through a model, and the search line.
#include "catalogue/positionscode.h"
#include "platform/textdatei.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/text.h"

#include <QDir>

namespace velkor {
namespace {

// Fixture over FensterTest that writes model file 6A, finds and picks items in the grid lists, and
// drives the search line, Combo[42], whose hit lines sit between separator lines that contain
// "XXXXX".
class RasterTest : public FensterTest {
protected:
    // Writes the model file 6A before the window starts.
    void Schreibe6A(const QStringList& zeilen) {
        // The folder is created first because the file sits two levels below the test folder. A
        // failed ASSERT here returns only from this helper, so the test goes on to Starte.
        const QString modelle = ordner.filePath(QStringLiteral("Definitionen/Modelle"));
        ASSERT_TRUE(QDir().mkpath(modelle));
        ASSERT_TRUE(SchreibeTextdatei(modelle + u("/6A Neuere Modelle, chronologisch.txt"), zeilen));
    }
    // fnCombo turns a list code such as "6A" into the index of its Combo.
    Kombifeld& Liste(const char* code) { return *velka->Combo[fnCombo(velka->kern, u(code))]; }
    // The grid list that holds the item.
    Kombifeld& ListeMit(const QString& item) {
        // Only indices 0 to 41 are searched, because 42 is the search line. The first list holding
        // the item wins. If none holds it, a failure is recorded and Combo[0] is returned so the
        // caller still has a reference.
        for (int i = 0; i < 42; ++i)
            if (velka->Combo[i]->Items().contains(item)) return *velka->Combo[i];
        ADD_FAILURE() << "no list holds " << item.toStdString();
        return *velka->Combo[0];
    }
    // Picks the item of the list that is equal to the text.
    void Wähle(Kombifeld& liste, const QString& item) {
        // indexOf gives -1 for a missing item, and the ASSERT stops the helper before
        // SetListIndex(-1). For duplicate items the first one is picked.
        const int i = static_cast<int>(liste.Items().indexOf(item));
        ASSERT_GE(i, 0) << item.toStdString();
        liste.SetListIndex(i);
    }
    void Suche(const QString& text) {
        Kombifeld& s = *velka->Combo[42];
        s.SetText(text);
        int taste = 'a';
        // An ordinary key first, then Enter; the tests below expect the search to run after Enter.
        s.LöseKeyDownAus(taste, 0);
        s.LöseKeyDownAus(TasteEnter, 0);
    }
    // The hit lines of the search line (without the separators).
    QStringList Treffer() {
        QStringList t;
        // With no hits, only the two separator lines remain, so the result is empty (see
        // OhneTrefferNurTrennzeilen).
        for (const QString& z : velka->Combo[42]->Items())
            if (!z.contains(u("XXXXX"))) t << z;
        return t;
    }
};

TEST_F(RasterTest, SymbolTeilGehtInDieKopfzeileUndInDenVerlauf) {
    Starte();
    Kombifeld& einheiten = ListeMit(u(";Länge(l, s, r): m = ¦Meter [m] 1 « » ve"));
    // The count is read before the pick, so the check at 57 proves that exactly one line was
    // appended.
    const int vorher = velka->Combo[42]->ListCount();
    Wähle(einheiten, u(";Länge(l, s, r): m = ¦Meter [m] 1 « » ve"));
    // In the expected text, "m = ¦Meter [m] 1 « » ve" becomes "m = Meter ": the "¦" is removed and
    // the text from "[" on is dropped.
    EXPECT_EQ(velka->TextboxNotiz.Text(), u("m = Meter "));
    EXPECT_EQ(velka->Combo[42]->ListCount(), vorher + 1);
    EXPECT_EQ(velka->Combo[42]->Text(), u(";Länge(l, s, r): m = ¦Meter [m] 1 « » ve"));
    EXPECT_EQ(velka->TextboxNotiz.BackColor(), FarbeGelb);

    // The head of a list only turns the list white.
    einheiten.SetBackColor(FarbeGelb);
    velka->TextboxNotiz.SetText(u("Titel"));
    einheiten.SetListIndex(0);
    EXPECT_EQ(einheiten.BackColor(), FarbeWeiss);
    EXPECT_EQ(velka->TextboxNotiz.Text(), u("Titel"));
}

TEST_F(RasterTest, FunktionOhneGleichheitszeichenUndEckigeKlammern) {
    Starte();
    // A function's symbol part begins with "=", which does not go into the header line.
    const QString maxi = u("Maximalzahl: = <maxi(\\)> [1]");
    Wähle(ListeMit(maxi), maxi);
    // "= <maxi(\\)> [1]" becomes " <maxi(\\)> ": the leading "=" and the bracketed "[1]" are
    // dropped, and the surrounding blanks are kept.
    EXPECT_EQ(velka->TextboxNotiz.Text(), u(" <maxi(\\)> "));
    for (int i = 0; i < 42; ++i) {
        Kombifeld& liste = *velka->Combo[i];
        // k starts at 1 to skip each list's head item at index 0.
        for (int k = 1; k < liste.ListCount(); ++k)
            if (liste.List(k).contains(u("Eckige Klammern"))) {
                liste.SetListIndex(k);
                EXPECT_EQ(velka->TextboxNotiz.Text(), u("[ ] "));
                // The first match ends the test, so ADD_FAILURE is reached only when no list has
                // such an item.
                return;
            }
    }
    ADD_FAILURE() << "no item with square brackets";
}

TEST_F(RasterTest, ModellZeileFuerZeileInsBlatt) {
    // In list 6A the head shows as "1[__Garten." and the end line as "]§: 1 Garten.", which is why
    // 97 and 140 pick those texts.
    Schreibe6A({u(""), u("[__Garten."), u("^3) Hinweis"), u("^30) Weit weg"), u("^03! Vorsicht"),
                u("§03) Breite = 3 m"), u("§a) Beginn = \"01.01.2024\""), u("§a = 02.02.2024"),
                u("^x) falsch"), u("§12) Fläche = 5 m^2"), u("]§: Garten.")});
    // Five visible formula rows, so row 12 at 137 lies outside the sheet.
    Starte({}, 5);
    Kombifeld& modelle = Liste("6A");
    // The sheet, date box and note 40 are filled before the head is picked, so that 100–101 can
    // show that picking the head clears the formulas and the notes.
    Tippe(7, u("alt = 1"));
    velka->TextboxDatum_a.SetText(u("05.05.2025"));
    velka->ZeilenNotizen[40] = u("^40) vom vorigen Modell");

    Wähle(modelle, u("1[__Garten."));
    EXPECT_EQ(velka->kern.dateien.Modellnummer, u("1"));
    EXPECT_EQ(velka->kern.listen.ComboposAktuell, u("6A"));
    EXPECT_EQ(Formel(7).Text(), QString());   // the sheet is cleared for the model
    EXPECT_EQ(velka->ZeilenNotizen[40], QString());

    // In this case the "^3)" note lands in row 3's tooltip, "^30)" lands in ZeilenNotizen[30], and
    // the "!" form "^03!" lands in ZeilenNotizen[3] and also raises exactly one message.
    Wähle(modelle, u("^3) Hinweis"));
    EXPECT_EQ(Formel(3).ToolTipText(), u("^3) Hinweis"));
    Wähle(modelle, u("^30) Weit weg"));
    EXPECT_EQ(velka->ZeilenNotizen[30], u("^30) Weit weg"));
    dienste.Meldungen.clear();
    Wähle(modelle, u("^03! Vorsicht"));
    EXPECT_EQ(velka->ZeilenNotizen[3], u("^03! Vorsicht"));
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("! Vorsicht"))) << dienste.Meldungen[0].toStdString();

    Wähle(modelle, u("§03) Breite = 3 m"));
    EXPECT_EQ(Formel(3).Text(), u("§03) Breite = 3 m"));

    dienste.Meldungen.clear();
    Wähle(modelle, u("§a) Beginn = \"01.01.2024\""));
    // The quoted date arrives with a leading blank and no quotes, and the box turns yellow until
    // it is confirmed.
    EXPECT_EQ(velka->TextboxDatum_a.Text(), u(" 01.01.2024"));
    EXPECT_EQ(velka->TextboxDatum_a.BackColor(), FarbeGelb);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("Bitte gelbes Datum in §a"))) << dienste.Meldungen[0].toStdString();

    // A date line without "," or ")" after its label changes nothing.
    Wähle(modelle, u("§a = 02.02.2024"));
    EXPECT_EQ(velka->TextboxDatum_a.Text(), u(" 01.01.2024"));

    dienste.Meldungen.clear();
    // The count is kept so the check at 130 is relative: one more error, whatever came before.
    const int fehler = velka->kern.melder.FehlerAnzahl;
    Wähle(modelle, u("^x) falsch"));
    EXPECT_EQ(velka->kern.melder.FehlerAnzahl, fehler + 1);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("Unbekannter Zeilenbezeichner^x) f")))
        << dienste.Meldungen[0].toStdString();

    // Line 12 lies below the five visible rows: the end of the model turns the
    // further-row check box green.
    Wähle(modelle, u("§12) Fläche = 5 m^2"));
    EXPECT_EQ(Formel(12).Text(), u("§12) Fläche = 5 m^2"));
    dienste.Meldungen.clear();
    Wähle(modelle, u("]§: 1 Garten."));
    EXPECT_TRUE(velka->CheckboxWeiter.Visible());
    EXPECT_EQ(velka->CheckboxWeiter.BackColor(), FarbeGrün);
    ASSERT_EQ(dienste.Meldungen.size(), 1);
    EXPECT_TRUE(dienste.Meldungen[0].contains(u("Ende der Verbundanweisung!")));
}

TEST_F(RasterTest, SucheNachTextOhneUndMitGrossschreibung) {
    Starte();
    // The lower-case query also finds "Meter", so the search ignores case. Every hit ends with "[
    // Fragetext '<query>' ]".
    Suche(u("meter"));
    const QStringList t = Treffer();
    EXPECT_EQ(velka->Combo[42]->BackColor(), FarbeGrün);
    EXPECT_TRUE(velka->Combo42Bereit);
    EXPECT_EQ(t.filter(u("; ;Länge(l s r): m = ¦Meter [m] 1 « » ve [ Fragetext 'meter' ]")).size(), 1)
        << t.join('\n').toStdString();
    for (const QString& z : t) EXPECT_TRUE(z.toUpper().contains(u("METER")));

    // With a leading "=", each hit must hold "Meter" in this exact case after its first "; ". So
    // there can be no more hits than in the case-free search at 149.
    Suche(u("=Meter"));
    const QStringList genau = Treffer();
    ASSERT_FALSE(genau.isEmpty());
    EXPECT_LT(genau.size(), t.size() + 1);
    for (const QString& z : genau) {
        EXPECT_TRUE(z.section(u("; "), 1).contains(u("Meter"))) << z.toStdString();
        EXPECT_TRUE(z.endsWith(u(" [ Fragetext '=Meter' ]")));
    }
    // Separator lines frame the hits; none stands twice in a row.
    const QStringList alle = velka->Combo[42]->Items();
    EXPECT_TRUE(alle.first().startsWith(u("XXXXX")));
    EXPECT_TRUE(alle.last().startsWith(u("XXXXX")));
    // Checks that no two separators are adjacent inside the list; the last pair is excluded by i +
    // 1 < size - 1.
    for (int i = 1; i < alle.size() - 1; ++i)
        EXPECT_FALSE(alle[i].contains(u("XXXXX")) && alle[i + 1].contains(u("XXXXX")) && i + 1 < alle.size() - 1);
}

TEST_F(RasterTest, GruppenabfrageSuchtHinterDemDoppelGleich) {
    Starte();
    // Only the text after "==" is searched, as the Fragetext 'v_' on every hit shows.
    Suche(u("Gruppenabfrage Vorsätze == v_"));
    const QStringList t = Treffer();
    ASSERT_FALSE(t.isEmpty());
    for (const QString& z : t) EXPECT_TRUE(z.endsWith(u(" [ Fragetext 'v_' ]"))) << z.toStdString();
}

TEST_F(RasterTest, OhneTrefferNurTrennzeilen) {
    Starte();
    Suche(u("qqqzzzkeintreffer"));
    EXPECT_TRUE(Treffer().isEmpty());
    // The list still holds the two separator lines, and the line turns green as after a search
    // with hits.
    EXPECT_EQ(velka->Combo[42]->ListCount(), 2);
    EXPECT_EQ(velka->Combo[42]->BackColor(), FarbeGrün);
}

TEST_F(RasterTest, NummerierterModellkopfUndKategorien) {
    Schreibe6A({u(""), u("[__Garten."), u("§00) a = 1"), u("]§: Garten."), u(""),
                u("[__3) Werkstatt."), u("]§: Werkstatt.")});
    Starte();
    Suche(u("garten"));
    // A hit names its window list, model number and row ("Fenster 6A, 1 ®  Zeile 0; "), followed
    // by the numbered head.
    EXPECT_TRUE(Treffer().contains(u("Fenster 6A, 1 ®  Zeile 0; 1[__Garten. [ Fragetext 'garten' ]")))
        << Treffer().join('\n').toStdString();
    // A query with a model head ignores the category of the heads it compares.
    Suche(u("[__ Werkstatt"));
    EXPECT_EQ(Treffer().size(), 1) << Treffer().join('\n').toStdString();
    // The category "3)" is ignored in the compared head too, so "[__3) Werk" matches only
    // "Werkstatt".
    Suche(u("[__3) Werk"));
    EXPECT_EQ(Treffer().size(), 1);
}

TEST_F(RasterTest, ZahlenlisteNurInDerVollausgabe) {
    for (Edition e : {Edition::Voll, Edition::Basis}) {
        Starte({e, Layout::Normal});
        QStringList übergeben;
        // The callback is replaced so the test sees what the search passes on; Basis must pass
        // nothing.
        velka->Zahlenanalyse = [&](const QString& liste) { übergeben << liste; };
        // "?=" followed by a number list goes only to Zahlenanalyse in the full edition, turns the
        // line yellow there, and produces no hit lines.
        Suche(u("?=1,2,3"));
        if (e == Edition::Voll) {
            EXPECT_EQ(übergeben, QStringList{u("1,2,3")});
            EXPECT_EQ(velka->Combo[42]->BackColor(), FarbeGelb);
        } else {
            EXPECT_TRUE(übergeben.isEmpty());
            EXPECT_EQ(velka->Combo[42]->BackColor(), FarbeGrün);
            EXPECT_TRUE(Treffer().isEmpty());
        }
    }
}

TEST_F(RasterTest, LangerSuchtextVerkleinertDieSchrift) {
    Starte();
    Kombifeld& s = *velka->Combo[42];
    const double normal = velka->kern.anzeige.Schriftgrösse1;
    // The font is set to size 1 first, so the shrink at 226 is measured from the largest size.
    s.SetFontSize(normal);
    s.SetText(QString(100, QLatin1Char('w')));
    const double klein = s.FontSize();
    EXPECT_LT(klein, normal);
    // The shrink stops at size 5, the floor that SuchschriftBleibtLesbar also checks.
    EXPECT_GE(klein, velka->kern.anzeige.Schriftgrösse5);
    EXPECT_LE(dienste.Textbreite(s.Text(), klein + 1, false), s.Width() - 1000);
    // A short text does not enlarge it again; Enter does.
    s.SetText(u("kurz"));
    EXPECT_EQ(s.FontSize(), klein);
    int enter = TasteEnter;
    s.LöseKeyDownAus(enter, 0);
    EXPECT_EQ(s.FontSize(), normal);
}

// However long the text, typed at once or bit by bit, the font stops at the fifth size,
// the floor of the formula boxes; the line scrolls the rest.
TEST_F(RasterTest, SuchschriftBleibtLesbar) {
    for (const Layout layout : {Layout::Normal, Layout::Kompakt}) {
        Starte({Edition::Voll, layout});
        Kombifeld& s = *velka->Combo[42];
        const double boden = velka->kern.anzeige.Schriftgrösse5;
        // A text far too wide for any size stays at the floor, and so does one more character.
        s.SetText(QString(100000, QLatin1Char('w')));
        EXPECT_EQ(s.FontSize(), boden);
        s.SetText(s.Text() + u("w"));
        EXPECT_EQ(s.FontSize(), boden);

        s.SetText(QString());
        // Back to size 1, so the 400 single-character steps shrink from the top and must also stop
        // at the floor.
        s.SetFontSize(velka->kern.anzeige.Schriftgrösse1);
        for (int i = 0; i < 400; ++i) s.SetText(s.Text() + u("w"));
        EXPECT_EQ(s.FontSize(), boden);
    }
}

}  // namespace
}  // namespace velkor
