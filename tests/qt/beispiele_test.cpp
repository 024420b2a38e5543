// The shipped control texts and example sheets, as a new user meets them: the
// program started in an empty folder, help texts switched on and off, every example
// picked from the examples list and calculated with "Modell berechnen".
#include "qt/bindung.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/gezeigtesfenster.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace velkor {
namespace {

// The file as the repository ships it.
QByteArray fMitgelieferteDatei(const char* name) {
    QFile f(QStringLiteral(VELKOR_FIXTURES "/../../window/aufmachung/") + QString::fromUtf8(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Rates of a day, in the layout Kurse writes: 1.0725 EUR and 1.1245 USD per franc.
const QByteArray KurseFürBeispiele =
    "Devisenkurse in Franken;Stand;\r\n"
    "CHFAED;Vereinigte Arabische Emirate;Dirham;1 AED;4.1234;14.12.2026 17:30:00;\r\n"
    "CHFEUR;Euroraum;Euro;1 EUR;1.0725;14.12.2026 17:30:00;\r\n"
    "CHFUSD;Vereinigte Staaten;US-Dollar;1 USD;1.1245;14.12.2026 17:30:00;\r\n"
    "Ende.\r\n";

class Mitgeliefert : public GezeigtesFenster {
protected:
    QWidget* Bild(const Steuerelement& s) { return bindung->Widget(&s); }
    QString Datei(const char* name) {
        return ordner.filePath(QStringLiteral("Definitionen/Aufmachung/") + QString::fromUtf8(name));
    }
    // Opens the examples list and clicks the item, as the user picks an example.
    void WähleBeispiel(int index) {
        auto* liste = qobject_cast<QComboBox*>(Bild(velka->ComboBeispiele));
        ASSERT_NE(liste, nullptr);
        liste->showPopup();
        QAbstractItemView* ansicht = liste->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht->window()));
        const QModelIndex eintrag = ansicht->model()->index(index, 0);
        ansicht->scrollTo(eintrag);
        QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, ansicht->visualRect(eintrag).center());
    }
    void DrückeModellBerechnen() { QTest::mouseClick(Bild(*velka->Taste[0]), Qt::LeftButton); }

};

TEST_F(Mitgeliefert, LeererOrdnerBekommtBeideDateienUndHilfstexteSchalten) {
    Velka& v = Zeige();
    for (const char* name : {"VELKOR_Steuerelemente.txt", "VELKOR_Beispiele.txt"}) {
        const QByteArray mitgeliefert = fMitgelieferteDatei(name);
        ASSERT_FALSE(mitgeliefert.isEmpty()) << name;
        QFile f(Datei(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(f.readAll(), mitgeliefert) << name;
    }
    EXPECT_EQ(v.ComboBeispiele.ListCount(), 12);
    EXPECT_TRUE(v.Form.Caption().startsWith(QStringLiteral("VELKOR+: Rechner für Formeln mit physikalischen Grössen. ")));

    // Start-up ends with the help texts off.
    auto* knopf = Bild(*v.Taste[0]);
    auto* formel = Bild(*v.TextboxFormel[3]);
    auto* hilfe = qobject_cast<QCheckBox*>(Bild(v.CheckboxHilfstexte));
    ASSERT_NE(hilfe, nullptr);
    EXPECT_FALSE(hilfe->isChecked());
    EXPECT_TRUE(knopf->toolTip().isEmpty());
    EXPECT_TRUE(formel->toolTip().isEmpty());

    QTest::mouseClick(hilfe, Qt::LeftButton, Qt::NoModifier, QPoint(hilfe->width() - 6, hilfe->height() / 2));
    ASSERT_TRUE(hilfe->isChecked());
    EXPECT_TRUE(knopf->toolTip().startsWith(QStringLiteral("Rechnet alle Formelzeilen"))) << knopf->toolTip().toStdString();
    EXPECT_TRUE(formel->toolTip().startsWith(QStringLiteral("Formelzeile: §n, Titel = Formel")))
        << formel->toolTip().toStdString();
    EXPECT_FALSE(Bild(*v.Combo[42])->toolTip().isEmpty());

    QTest::mouseClick(hilfe, Qt::LeftButton, Qt::NoModifier, QPoint(hilfe->width() - 6, hilfe->height() / 2));
    ASSERT_FALSE(hilfe->isChecked());
    EXPECT_TRUE(knopf->toolTip().isEmpty());
    EXPECT_TRUE(formel->toolTip().isEmpty());
    EXPECT_TRUE(Bild(*v.Combo[42])->toolTip().isEmpty());
}

TEST_F(Mitgeliefert, BasisausgabeBehältIhrenNamen) {
    Velka& v = Starte({Edition::Basis, Layout::Normal});
    EXPECT_TRUE(v.Form.Caption().startsWith(QStringLiteral("VELKOR: Rechner für Formeln mit physikalischen Grössen. ")))
        << v.Form.Caption().toStdString();
}

TEST_F(Mitgeliefert, DateienDesBenutzersBleibenUnverändert) {
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(QStringLiteral("Definitionen/Aufmachung"))));
    const QByteArray eigeneTexte = "Meine Notiz\nVELKOR: Mein Rechner\r\n&Los\r\n";
    const QByteArray eigeneBeispiele = "";
    for (auto [name, inhalt] : {std::pair{"VELKOR_Steuerelemente.txt", eigeneTexte},
                                std::pair{"VELKOR_Beispiele.txt", eigeneBeispiele}}) {
        QFile f(Datei(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    Velka& v = Zeige();
    auto* hilfe = qobject_cast<QCheckBox*>(Bild(v.CheckboxHilfstexte));
    hilfe->click();
    hilfe->click();
    EXPECT_EQ(v.Taste[0]->Caption(), QStringLiteral("&Los"));
    EXPECT_EQ(v.ComboBeispiele.ListCount(), 0);
    for (auto [name, inhalt] : {std::pair{"VELKOR_Steuerelemente.txt", eigeneTexte},
                                std::pair{"VELKOR_Beispiele.txt", eigeneBeispiele}}) {
        QFile f(Datei(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), inhalt) << name;
    }
    // Nothing left behind from writing.
    for (const QString& datei : QDir(ordner.filePath(QStringLiteral("Definitionen/Aufmachung"))).entryList(QDir::Files))
        EXPECT_TRUE(datei.startsWith(QStringLiteral("VELKOR_")) && datei.endsWith(QStringLiteral(".txt")))
            << datei.toStdString();
}

// What one line shows after the calculation: its result box, or, for a complex or
// vector value, the items of its component list joined by "|"; cyan for a false condition.
struct Zeilenbild {
    const char* resultat;
    const char* komponenten = "";
    bool cyan = false;
};
struct Beispielbild {
    const char* titel;
    std::vector<Zeilenbild> zeilen;   // lines 0, 1, ...; the lines after them stay empty
};

// Hand-computed; the display keeps 4 significant digits (one fewer where the rounded
// mantissa would need a fifth character, as in 859.8 but 0.785 for 0.7854).
const std::vector<Beispielbild> HandgerechneteBeispiele{
    {"1.) Einheiten umrechnen: Wunscheinheiten und Vorsätze",
     {{"42.16 km"}, {"3.417 h"}, {"12.34 km/h"}, {"859.8 kcal"}, {"110.3 kW"}, {"3 ha"}, {"2.5 bar"}, {"35 µm"},
      {"60 l"}, {"68 °F"}}},
    {"2.) Mechanik: Stein fällt vom Turm (Bezüge §n)",
     {{"20 m"}, {"9.81 N/kg"}, {"80 kg"}, {"2.019 s"}, {"71.31 km/h"}, {"15.7 kJ"}, {"15.7 kJ"}, {"1.585 kN•s"}}},
    {"3.) Bedingungen mit @ und @¨: Versandkosten",
     {{"2.4 kg"}, {"", "", true}, {"9.7 Fr"}, {"1.5 Fr"}, {"11.2 Fr"}, {"", "", true}, {""}}},
    {"4.) Iteration mit Anfangswert ~…~: Wurzel aus 2 und Zinseszins",
     {{"2"}, {"1.5"}, {"0.25"}, {"1"}, {"1 050 Fr"}}},
    {"5.) Komplexe Zahlen und Polarform: Wechselstromkreis",
     {{"30 E"},
      {"40 E"},
      {"", " r = 50 E | w = 53.130102354 °| x = 30 E | y = 40 E "},
      {"", " r = 4.6 A | w = -53.130102354 °| x = 2.76 A | y = -3.68 A "},
      {"4.6 A"},
      {"-53.13 °"},
      {"", " r = 10 V | w = 30 °| x = 8.66 V | y = 5 V "},
      {"", " r = 5 V | w = 53.130102354 °| x = 3 V | y = 4 V "}}},
    {"6.) Vektoren: zwei Seile ziehen an einem Haken",
     {{"", " r = 100 N | w = 30 °| x = 86.6 N | y = 50 N "},
      {"", " r = 50 N | w = 120 °| x = -25 N | y = 43.3 N "},
      {"", " r = 111.8 N | w = 56.565051177 °| x = 61.6 N | y = 93.3 N "},
      {"111.8 N"},
      {"56.57 °"},
      {"", " r = 10 N | w = 53.130102354 °| x = 6 N | y = 8 N "}}},
    {"7.) Datum und Dauer mit §a und §b: Projektzeit",
     {{"3.92 Gs"}, {"3.94 Gs"}, {"298.4 d"}, {"42w+4d+09h+30i+00s"}, {"42.63 w"}, {"37.5 h"}, {"298"}}},
    {"8.) Währungen: Reisekasse (braucht Devisenkurse)",
     {{"335.7 Fr"}, {"75.59 Fr"}, {"28.5 Fr"}, {"439.8 Fr"}, {"471.6 €"}}},
    {"9.) Naturkonstanten: Licht, Gas und Erde",
     {{"500 nm"}, {"599.6 THz"}, {"2.48 eV"}, {"22.41 l"}, {"0.785 m^2"}, {"9.795 N/kg"}}},
    {"10.) Funktionen, Winkel und rund: Rampe mit 12 % Steigung",
     {{"0.12"}, {"6.843 °"}, {"8 m"}, {"953 mm"}, {"0.95"}, {"6.928 m"}, {"30°+00'+00''"}, {"1.414"}}},
    {"11.) Nachschlagen im Raster: Segeltörn",
     {{"222.2 km"}, {"7.5 h"}, {"29.63 km/h"}, {"16 kn"}, {"68.58 cm"}, {"66.19 kW"}, {"734.4 N"}}},
    {"12.) Zahlenliste ?= in der Suchzeile: Messreihe (Vollversion)",
     {{"60"}, {"12"}, {"0.7"}, {"0.3"}, {"0.273 9"}}},
};

class MitgelieferteBeispiele : public Mitgeliefert, public ::testing::WithParamInterface<Edition> {};

TEST_P(MitgelieferteBeispiele, JedesBeispielRechnetWieVonHand) {
    {
        QFile kurse(ordner.filePath(QStringLiteral("Kurse.csv")));
        ASSERT_TRUE(kurse.open(QIODevice::WriteOnly));
        kurse.write(KurseFürBeispiele);
    }
    Velka& v = Zeige({GetParam(), Layout::Normal});
    ASSERT_EQ(v.ComboBeispiele.ListCount(), static_cast<int>(HandgerechneteBeispiele.size()));
    for (int k = 0; k < static_cast<int>(HandgerechneteBeispiele.size()); ++k) {
        const Beispielbild& bsp = HandgerechneteBeispiele[static_cast<std::size_t>(k)];
        SCOPED_TRACE(bsp.titel);
        dienste.Meldungen.clear();
        WähleBeispiel(k);
        EXPECT_EQ(v.TextboxNotiz.Text(), QString::fromUtf8(bsp.titel));
        DrückeModellBerechnen();
        EXPECT_TRUE(dienste.Meldungen.isEmpty()) << dienste.Meldungen.join(u'\n').toStdString();
        for (int n = 0; n <= 27; ++n) {
            SCOPED_TRACE("Zeile " + std::to_string(n));
            const Zeilenbild leer{""};
            const Zeilenbild& soll = n < static_cast<int>(bsp.zeilen.size()) ? bsp.zeilen[static_cast<std::size_t>(n)] : leer;
            const bool komplex = *soll.komponenten != '\0';
            // A result with a unit ends in a blank, which the table leaves out.
            QString gezeigt = v.TextboxResultat[n]->Text();
            if (gezeigt.endsWith(u' ')) gezeigt.chop(1);
            EXPECT_EQ(gezeigt, QString::fromUtf8(soll.resultat));
            EXPECT_EQ(v.ComboResultat[n]->Visible(), komplex);
            if (komplex) {
                EXPECT_EQ(v.ComboResultat[n]->Items().join(u'|'), QString::fromUtf8(soll.komponenten));
            }
            EXPECT_EQ(v.TextboxFormel[n]->BackColor() == FarbeCyan, soll.cyan);
            // No shipped example shows an error.
            EXPECT_NE(v.TextboxFormel[n]->BackColor(), FarbeRot);
            EXPECT_NE(v.TextboxResultat[n]->BackColor(), FarbeRot);
            // Picked while the help texts were off (the first example), the lines show the
            // general help of the control texts; afterwards each line its own explanation.
            if (n <= 9) {
                const QString tipp = Bild(*v.TextboxFormel[n])->toolTip();
                if (k == 0) {
                    EXPECT_TRUE(tipp.startsWith(QStringLiteral("Formelzeile: §n, Titel = Formel"))) << tipp.toStdString();
                } else {
                    EXPECT_EQ(tipp, v.BeispielZeilen[static_cast<std::size_t>(22 * k + 3 + 2 * n)]);
                    EXPECT_EQ(tipp.isEmpty(), n >= static_cast<int>(bsp.zeilen.size()));
                }
            }
        }
        if (k == 6) {
            EXPECT_EQ(v.TextboxDatum_a.Text(), QStringLiteral("01.03.2024 08:00:00"));
            EXPECT_EQ(v.TextboxDatum_b.Text(), QStringLiteral("24.12.2024 17:30:00"));
        }
    }
}

// The number list that example 12 tells the user to type into the search line:
// the full edition hands it to its analysis, the base edition searches it as text.
TEST_P(MitgelieferteBeispiele, ZahlenlisteDesBeispielsInDerSuchzeile) {
    Velka& v = Zeige({GetParam(), Layout::Normal});
    QStringList übergeben;
    v.Zahlenanalyse = [&](const QString& liste) { übergeben << liste; };
    qobject_cast<QCheckBox*>(Bild(v.CheckboxHilfstexte))->click();
    WähleBeispiel(11);
    ASSERT_TRUE(v.TextboxFormel[0]->ToolTipText().contains(QStringLiteral("?=12.1, 11.8, 12.4, 12.0, 11.7")));
    auto* suche = qobject_cast<QComboBox*>(Bild(*v.Combo[42]))->lineEdit();
    // A click into the line, as the example tells the user, selects its start text "¿".
    ASSERT_EQ(v.Combo[42]->Text(), QStringLiteral("¿"));
    QTest::mouseClick(suche, Qt::LeftButton, Qt::NoModifier, QPoint(suche->width() / 2, suche->height() / 2));
    QTest::keyClicks(suche, QStringLiteral("?=12.1, 11.8, 12.4, 12.0, 11.7"));
    QTest::keyClick(suche, Qt::Key_Return);
    if (GetParam() == Edition::Voll) {
        EXPECT_EQ(übergeben, QStringList{QStringLiteral("12.1, 11.8, 12.4, 12.0, 11.7")});
    } else {
        EXPECT_TRUE(übergeben.isEmpty());
        EXPECT_EQ(v.Combo[42]->BackColor(), FarbeGrün);
    }
}

INSTANTIATE_TEST_SUITE_P(Ausgaben, MitgelieferteBeispiele, ::testing::Values(Edition::Voll, Edition::Basis),
                         [](const auto& info) { return std::string(info.param == Edition::Voll ? "Voll" : "Basis"); });

}  // namespace
}  // namespace velkor
