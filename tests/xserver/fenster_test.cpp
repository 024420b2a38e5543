// The windows on a real X server with a window manager, as the offscreen platform cannot
// show them: the state the window manager gives a window, and the lists as they open.
// Input is real X input (xdotool), states are read as xprop and xwininfo show them, and
// every step waits for a condition, never for a fixed time.
#include "companions/kurse/kurse.h"
#include "numberlist/zahlenanalyse.h"
#include "platform/textdatei.h"
#include "qt/anwendung.h"
#include "qt/bindung.h"
#include "qt/qtdienste.h"
#include "testhilfe/skriptdienste.h"
#include "window/velka.h"
#include "xserver/xsitzung.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>
#include <csignal>
#include <iostream>
#include <memory>

namespace velkor {
namespace {

// Scripted services that measure texts in this desktop's fonts when a test asks for it.
class XDienste : public SkriptDienste {
public:
    bool echteBreiten = false;
    int Textbreite(const QString& text, double punktgrösse, bool fett) override {
        return echteBreiten ? desktop.Textbreite(text, punktgrösse, fett)
                            : SkriptDienste::Textbreite(text, punktgrösse, fett);
    }
    QtDienste desktop;
};

// Counts the mouse releases a widget receives (before the widget and the binding see them).
class Freigaben : public QObject {
public:
    int anzahl = 0;
protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::MouseButtonRelease) ++anzahl;
        return false;
    }
};

class XServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sitzung = std::make_unique<XSitzung>();
        ASSERT_TRUE(sitzung->Bereit()) << sitzung->Fehler().toStdString();
        // This test's own windows go to the same display, on Qt's X11 platform.
        qputenv("DISPLAY", sitzung->Anzeige().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        app = std::make_unique<QApplication>(argc, argv);
        RichteAnwendungEin();
    }
    void TearDown() override {
        bindung.reset();
        velka.reset();
        // What the programs under test started ends with them, before their X server.
        for (long long pid : gestartet) ::kill(static_cast<pid_t>(pid), SIGTERM);
        if (hauptprogramm.state() != QProcess::NotRunning) {
            hauptprogramm.kill();
            hauptprogramm.waitForFinished();
        }
        app.reset();
        sitzung.reset();
    }

    // The main window in this process over the test folder, shown and active.
    QWidget* ZeigeHauptfenster(Layout layout = Layout::Normal) {
        velka = std::make_unique<Velka>(dienste, ordner.path(), Ausgabe{Edition::Voll, layout});
        velka->Form_Load();
        bindung = std::make_unique<QtBindung>(velka->Form, velka->AlleSteuerelemente());
        QWidget* f = bindung->Fenster();
        f->show();
        EXPECT_TRUE(XSitzung::WarteBis([&] {
            return f->windowHandle() && f->windowHandle()->isExposed() && sitzung->AktivesFenster() == f->winId();
        })) << "Das Hauptfenster erscheint nicht aktiv";
        return f;
    }
    // A real click of the left button at a point of a widget.
    void Klicke(QWidget* w, QPoint punkt) {
        const QPoint p = w->mapToGlobal(punkt);
        ASSERT_TRUE(sitzung->Werkzeug(QStringLiteral("xdotool"),
                                      {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                                       QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")}));
    }
    void Taste(const QString& taste) {
        ASSERT_TRUE(sitzung->Werkzeug(QStringLiteral("xdotool"), {QStringLiteral("key"), taste}));
    }
    QString Datei(const QString& name) { return fPfad(ordner.path(), name); }

    int argc = 1;
    char name[16] = "tests_xserver";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<XSitzung> sitzung;
    std::unique_ptr<QApplication> app;
    QTemporaryDir ordner;
    XDienste dienste;
    std::unique_ptr<Velka> velka;
    std::unique_ptr<QtBindung> bindung;
    QProcess hauptprogramm;
    QList<long long> gestartet;
};

// The main program, started in a folder without exchange rates, starts Kurse with the
// wish "minimised"; once Kurse has laid out its window, the window manager keeps it
// as an icon.
TEST_F(XServerTest, KurseStartetAlsSymbol) {
    EndetMitDemTest(hauptprogramm);
    hauptprogramm.setProcessEnvironment(sitzung->Umgebung());
    hauptprogramm.setWorkingDirectory(ordner.path());
    hauptprogramm.setProcessChannelMode(QProcess::ForwardedChannels);
    hauptprogramm.start(QStringLiteral(VELKOR_BIN "/VELKOR+"), {});
    ASSERT_TRUE(hauptprogramm.waitForStarted());

    // The size Kurse's window has once its program has set it.
    Kurse entwurf(dienste, ordner.path());
    entwurf.GestalteFenster();
    const QSize grösse(entwurf.Devisenkurse.Width() / TwipsProPixel, entwurf.Devisenkurse.Height() / TwipsProPixel);

    XFenster kurse = 0;
    ASSERT_TRUE(XSitzung::WarteBis([&] {
        kurse = sitzung->FensterVon(QStringLiteral("Kurse"));
        return kurse != 0 && !sitzung->Zustand(kurse).isEmpty() && sitzung->Grösse(kurse) == grösse;
    })) << "Kein Fenster von Kurse in seiner Grösse";
    gestartet << sitzung->Zahl(kurse, QStringLiteral("_NET_WM_PID"));
    ASSERT_TRUE(sitzung->Schranke());
    EXPECT_EQ(sitzung->Zustand(kurse).toStdString(), "Iconic");
    EXPECT_NE(sitzung->AktivesFenster(), kurse);
}

// A window the user maximised stays maximised when a click gives it a new caption
// (the control-texts file sets it at every click of "Hilfstexte anzeigen").
TEST_F(XServerTest, MaximiertBleibtBeimHilfstext) {
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung")));
    ASSERT_TRUE(SchreibeTextdatei(Datei(QStringLiteral("Definitionen/Aufmachung/VELKOR_Steuerelemente.txt")),
                                  {QStringLiteral("VELKOR: Rechner im Test")}));
    QWidget* f = ZeigeHauptfenster();
    const XFenster x = f->winId();
    Taste(QStringLiteral("super+Up"));
    ASSERT_TRUE(XSitzung::WarteBis([&] { return sitzung->Maximiert(x) && f->isMaximized(); }));
    const QSize maximal = sitzung->Grösse(x);

    QWidget* kästchen = bindung->Widget(&velka->CheckboxHilfstexte);
    Klicke(kästchen, kästchen->rect().center());
    ASSERT_TRUE(XSitzung::WarteBis([&] { return velka->CheckboxHilfstexte.Value() == 1; }));
    // Everything the click sent has reached the X server and the window manager.
    QGuiApplication::sync();
    ASSERT_TRUE(sitzung->Schranke());
    QGuiApplication::sync();
    EXPECT_TRUE(sitzung->Maximiert(x));
    EXPECT_TRUE(f->isMaximized());
    const QSize jetzt = sitzung->Grösse(x);
    EXPECT_EQ(jetzt, maximal) << jetzt.width() << "x" << jetzt.height() << " statt " << maximal.width() << "x"
                              << maximal.height();
}

// A list of the catalogue grid opens at least as wide as its longest item's text, and
// cuts no item short: a unit list, a function list and a model list with a long title.
TEST_F(XServerTest, RasterlisteZeigtGanzeEinträge) {
    const QString titel = QStringLiteral("Modell 0001 Rohrleitung mit Wärmedämmung über den ganzen Umfang/2026_12_02.");
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Modelle")));
    ASSERT_TRUE(SchreibeTextdatei(Datei(QStringLiteral("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt")),
                                  {QString(), QStringLiteral("[__") + titel, QStringLiteral("§00) Länge = 12 m"),
                                   QStringLiteral("]§: ") + titel}));
    ZeigeHauptfenster();
    for (const auto& [code, index] : {std::pair{"1B", 6}, std::pair{"4A", 3}, std::pair{"6A", 5}}) {
        auto* liste = qobject_cast<QComboBox*>(bindung->Widget(velka->Combo[static_cast<std::size_t>(index)].get()));
        ASSERT_NE(liste, nullptr) << code;

        // The arrow at the right end of the box opens the list (a model list takes its
        // items only then).
        Klicke(liste, QPoint(liste->width() - 4, liste->height() / 2));
        QWidget* aufklapp = liste->view()->window();
        ASSERT_TRUE(XSitzung::WarteBis([&] {
            return aufklapp->isVisible() && aufklapp->windowHandle() && aufklapp->windowHandle()->isExposed();
        })) << code;
        QGuiApplication::sync();
        ASSERT_GT(liste->count(), 1) << code;
        int längste = 0;
        for (int i = 0; i < liste->count(); ++i)
            längste = std::max(längste, liste->view()->fontMetrics().horizontalAdvance(liste->itemText(i)));
        EXPECT_GE(sitzung->Grösse(aufklapp->winId()).width(), längste) << code;
        EXPECT_GE(liste->view()->viewport()->width(), längste) << code;
        EXPECT_EQ(liste->view()->textElideMode(), Qt::ElideNone) << code;

        Taste(QStringLiteral("Escape"));
        ASSERT_TRUE(XSitzung::WarteBis([&] { return !aufklapp->isVisible(); })) << code;
    }
}

// The search line shows "¿" after start-up. A real click into it selects that text, so
// the number list the guide tells the user to type is the line's whole text, and Enter
// writes the report (the press places the caret; the selection outlasts the release).
TEST_F(XServerTest, ZahlenlisteNachEchtemKlickInDieSuchzeile) {
    ZeigeHauptfenster();
    RüsteZahlenanalyseAus(*velka);
    auto* suche = qobject_cast<QComboBox*>(bindung->Widget(velka->Combo[42].get()));
    ASSERT_NE(suche, nullptr);
    QLineEdit* zeile = suche->lineEdit();
    ASSERT_EQ(velka->Combo[42]->Text(), QStringLiteral("¿"));
    Freigaben freigaben;
    zeile->installEventFilter(&freigaben);

    Klicke(zeile, QPoint(zeile->width() / 2, zeile->height() / 2));
    ASSERT_TRUE(XSitzung::WarteBis([&] { return freigaben.anzahl > 0; })) << "Der Klick kommt nicht an";
    EXPECT_TRUE(suche->hasFocus() || zeile->hasFocus());
    EXPECT_EQ(zeile->selectedText(), QStringLiteral("¿"));
    ASSERT_TRUE(sitzung->Werkzeug(QStringLiteral("xdotool"),
                                  {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                   QStringLiteral("?=1,2,3,4")}));
    ASSERT_TRUE(XSitzung::WarteBis([&] { return velka->Combo[42]->Text().endsWith(QStringLiteral("4")); }))
        << velka->Combo[42]->Text().toStdString();
    EXPECT_EQ(velka->Combo[42]->Text(), QStringLiteral("?=1,2,3,4"));
    Taste(QStringLiteral("Return"));
    const QString bericht = Datei(QStringLiteral("Zahlen 1,2,3,4.txt"));
    EXPECT_TRUE(XSitzung::WarteBis([&] { return QFileInfo::exists(bericht); }))
        << "Kein Bericht; die Suchzeile hält " << velka->Combo[42]->Text().toStdString();
}

// Model list 6A with a few hundred items, opened by a real click and moved through by
// real keys, shows on the X server what a plain combo box's own list shows over the same
// items: the same current row, the same first row in view, the same pixels of the open
// list as the X server holds them.
TEST_F(XServerTest, ModelllisteZeigtUndBlättertWieEineEigeneListe) {
    QStringList zeilen;
    for (int i = 0; i < 80; ++i) {
        const QString titel = QStringLiteral("Modell %1 Rohrleitung mit Wärmedämmung/2026_12_02.").arg(i, 4, 10, QLatin1Char('0'));
        zeilen << QString() << QStringLiteral("[__") + titel << QStringLiteral("§00) Länge = %1 m").arg(i + 1)
               << QStringLiteral("§01) Fläche = §0^2") << QStringLiteral("]§: ") + titel;
    }
    ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Modelle")));
    ASSERT_TRUE(SchreibeTextdatei(Datei(QStringLiteral("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt")), zeilen));
    ZeigeHauptfenster();
    auto* liste = qobject_cast<QComboBox*>(bindung->Widget(velka->Combo[5].get()));
    ASSERT_NE(liste, nullptr);

    QWidget bezugsfenster;
    QComboBox bezug(&bezugsfenster);
    bezug.setEditable(true);
    bezug.setFont(liste->font());
    bezug.setPalette(liste->palette());
    bezug.setMaxVisibleItems(liste->maxVisibleItems());
    bezug.setGeometry(QRect(QPoint(10, 10), liste->size()));
    bezug.addItems(velka->Combo[5]->Items());
    ASSERT_GT(bezug.count(), 3 * bezug.maxVisibleItems());
    bezugsfenster.resize(liste->width() + 20, liste->height() + 20);
    bezugsfenster.show();
    ASSERT_TRUE(XSitzung::WarteBis([&] { return bezugsfenster.windowHandle() && bezugsfenster.windowHandle()->isExposed(); }));

    struct Stand {
        int zeile;
        int erste;   // the first row in view
        QImage bild;
    };
    const QStringList tasten = {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Next"),
                                QStringLiteral("Next"), QStringLiteral("End"),  QStringLiteral("Up"),
                                QStringLiteral("Prior"), QStringLiteral("Home")};
    const auto durchlaufe = [&](QComboBox* c, std::vector<Stand>& stände) {
        ASSERT_TRUE(sitzung->Werkzeug(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                                   QString::number(c->window()->winId())}));
        ASSERT_TRUE(XSitzung::WarteBis([&] { return c->window()->isActiveWindow(); }));
        Klicke(c, QPoint(c->width() - 4, c->height() / 2));
        QWidget* aufklapp = c->view()->window();
        ASSERT_TRUE(XSitzung::WarteBis([&] {
            return aufklapp->isVisible() && aufklapp->windowHandle() && aufklapp->windowHandle()->isExposed();
        }));
        // The list's view as it opened (the first opening gives it its own).
        QAbstractItemView* ansicht = c->view();
        // The open list as the X server shows it, once everything asked of it is drawn.
        const auto halte = [&] {
            for (int k = 0; k < 5; ++k) {
                QApplication::processEvents();
                QGuiApplication::sync();
            }
            stände.push_back({ansicht->currentIndex().row(), ansicht->verticalScrollBar()->value(),
                              aufklapp->screen()->grabWindow(aufklapp->winId()).toImage()});
        };
        halte();
        for (const QString& t : tasten) {
            const int vorher = ansicht->currentIndex().row();
            Taste(t);
            ASSERT_TRUE(XSitzung::WarteBis([&] { return ansicht->currentIndex().row() != vorher; })) << qPrintable(t);
            halte();
        }
        Taste(QStringLiteral("Escape"));
        ASSERT_TRUE(XSitzung::WarteBis([&] { return !aufklapp->isVisible(); }));
    };
    std::vector<Stand> eigen, bezogen;
    durchlaufe(liste, eigen);
    bezug.view()->setMinimumWidth(liste->view()->minimumWidth());
    bezug.view()->setTextElideMode(Qt::ElideNone);
    bezug.setCurrentIndex(liste->currentIndex());
    durchlaufe(&bezug, bezogen);
    ASSERT_EQ(eigen.size(), bezogen.size());
    for (std::size_t k = 0; k < eigen.size(); ++k) {
        const QString schritt = k == 0 ? QStringLiteral("offen") : tasten[static_cast<int>(k - 1)];
        EXPECT_EQ(eigen[k].zeile, bezogen[k].zeile) << qPrintable(schritt);
        EXPECT_EQ(eigen[k].erste, bezogen[k].erste) << qPrintable(schritt);
        EXPECT_EQ(eigen[k].bild.size(), bezogen[k].bild.size()) << qPrintable(schritt);
        EXPECT_TRUE(eigen[k].bild == bezogen[k].bild) << qPrintable(schritt);
    }
}

// The heads of the grid lists and the prompt of the examples list, measured in the
// fonts of this desktop as their edit lines draw them: each fits into its box, or it
// has taken the smallest font the window uses and stays cut (those are named).
TEST_F(XServerTest, KöpfeDerListenPassenInIhreFelder) {
    dienste.echteBreiten = true;
    for (const Layout layout : {Layout::Normal, Layout::Kompakt}) {
        const char* name = layout == Layout::Normal ? "normal" : "kompakt";
        bindung.reset();
        ZeigeHauptfenster(layout);
        QGuiApplication::sync();
        std::vector<const Kombifeld*> felder;
        for (int i = 0; i < 42; ++i) felder.push_back(velka->Combo[static_cast<std::size_t>(i)].get());
        felder.push_back(&velka->ComboBeispiele);
        QStringList abgeschnitten;
        for (const Kombifeld* feld : felder) {
            auto* box = qobject_cast<QComboBox*>(bindung->Widget(feld));
            ASSERT_NE(box, nullptr);
            const QLineEdit* zeile = box->lineEdit();
            const QString text = box->currentText();
            SCOPED_TRACE(std::string(name) + ": " + text.toStdString());
            ASSERT_EQ(text, feld->Text());
            // An edit line draws its text 2 pixels inside its contents on each side.
            const int breite = zeile->fontMetrics().horizontalAdvance(text);
            const int platz = zeile->contentsRect().width() - 4;
            if (breite > platz) {
                abgeschnitten << text.trimmed();
                EXPECT_EQ(feld->FontSize(), velka->kern.anzeige.Schriftgrösse5) << breite << " > " << platz;
            }
        }
        // The shipped prompt of the examples list fits whole in the font of the lists.
        EXPECT_FALSE(abgeschnitten.contains(velka->ComboBeispiele.Text().trimmed()));
        EXPECT_EQ(velka->ComboBeispiele.FontSize(), velka->kern.anzeige.Schriftgrösse4) << name;
        std::cout << "Abgeschnitten (" << name << "): " << abgeschnitten.join(QStringLiteral(" | ")).toStdString()
                  << std::endl;
    }
}

}  // namespace
}  // namespace velkor
