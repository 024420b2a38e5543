// The Qt binding: controls and widgets in step both ways, without echoes.
#include "qt/bindung.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/qtanwendung.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QListView>
#include <QScreen>
#include <QStringListModel>
#include <QStyle>
#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QScrollBar>
#include <QCursor>
#include <functional>
#include <vector>

namespace velkor {
namespace {

// Fixture with one control of each kind in a frame, bound to Qt widgets. Every handler feeds the
// shared counters, so each test can count which events a widget action raised and how often.
class Bindung : public ::testing::Test {
protected:
    // Handlers and containers are set before the binding is built, so the widgets are created
    // inside the frame's widget and their first signals already reach the counters.
    void SetUp() override {
        anwendung.Starte();
        // Twips, 15 per pixel: the frame lands at 20, 10 with a size of 400 by 200 pixels. The
        // offsets of the child widgets below are relative to it.
        rahmen.Move(300, 150, 6000, 3000);
        feld.SetContainer(&rahmen);
        liste.SetContainer(&rahmen);
        // The line box and the list both raise Change into the same counter, and both send their
        // keys to the same list.
        feld.Change = [this] { ++änderungen; };
        feld.KeyDown = [this](int& k, int s) { tasten << qMakePair(k, s); };
        feld.Click = [this] { ++klicks; };
        liste.Click = [this] { ++klicks; };
        liste.Change = [this] { ++änderungen; };
        liste.KeyDown = [this](int& k, int s) { tasten << qMakePair(k, s); };
        knopf.Click = [this] { ++klicks; };
        kästchen.Click = [this] { ++klicks; };
        // Set before the binding exists, so that this box gets a QPlainTextEdit and not a line
        // edit.
        notiz.SetMultiLine(true);
        notiz.Change = [this] { ++notizänderungen; };
        // The binding takes the form and the control list by reference. The controls stay members
        // of the fixture, so they outlive it.
        bindung = std::make_unique<QtBindung>(form, std::vector<Steuerelement*>{
                                                        &rahmen, &feld, &liste, &knopf, &kästchen, &label, &notiz});
    }
    // Drops the widgets at the end of each test, while the controls and the running application
    // still exist.
    void TearDown() override { bindung.reset(); }

    // Yields nullptr when the bound widget is of another class, which the ASSERT_NE checks rely
    // on.
    template <typename W>
    W* widget(Steuerelement& s) { return qobject_cast<W*>(bindung->Widget(&s)); }

    // Sends only a key press, synchronously and with no release. `text` is what a line edit
    // inserts; an empty text inserts nothing.
    static void Taste(QObject* ziel, int key, Qt::KeyboardModifiers m = Qt::NoModifier,
                      const QString& text = {}) {
        QKeyEvent druck(QEvent::KeyPress, key, m, text);
        QApplication::sendEvent(ziel, &druck);
    }

    QtAnwendung anwendung;
    Formular form{QStringLiteral("Form")};
    Rahmen rahmen{QStringLiteral("Rahmen")};
    Textfeld feld{QStringLiteral("Feld")};
    Kombifeld liste{QStringLiteral("Liste")};
    Schaltfläche knopf{QStringLiteral("Knopf")};
    Kontrollkästchen kästchen{QStringLiteral("Kästchen")};
    Beschriftung label{QStringLiteral("Label")};
    Textfeld notiz{QStringLiteral("Notiz")};   // a multi-line box
    std::unique_ptr<QtBindung> bindung;
    // `änderungen` counts Change of the line box and the list together. `klicks` counts Click of
    // the line box, list, button and check box.
    int änderungen = 0, klicks = 0, notizänderungen = 0;
    // Pairs of key code and shift state, as KeyDown receives them.
    QList<QPair<int, int>> tasten;
};

TEST_F(Bindung, ProgrammwerteErreichenDasWidget) {
    // Twips to pixels: 150/15 = 10, 30/15 = 2, 1500/15 = 100, 450/15 = 30. That gives the
    // rectangle checked below, measured inside the frame.
    feld.Move(150, 30, 1500, 450);
    feld.SetText(QStringLiteral("3 m"));
    feld.SetBackColor(FarbeGelb);
    feld.SetFontSize(13);
    feld.SetFontBold(true);
    feld.SetAlignment(Ausrichtung::Rechts);
    feld.SetLocked(true);
    feld.SetToolTipText(QStringLiteral("Notiz"));
    auto* e = widget<QLineEdit>(feld);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->parentWidget(), bindung->Widget(&rahmen));
    EXPECT_EQ(e->geometry(), QRect(10, 2, 100, 30));
    EXPECT_EQ(e->text(), QStringLiteral("3 m"));
    EXPECT_EQ(e->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(e->font().pointSizeF(), 13);
    EXPECT_TRUE(e->font().bold());
    // No font name was set, so this is the binding's default family.
    EXPECT_EQ(e->font().family(), QStringLiteral("Arial Narrow"));
    EXPECT_TRUE(e->alignment() & Qt::AlignRight);
    EXPECT_TRUE(e->isReadOnly());
    EXPECT_EQ(e->toolTip(), QStringLiteral("Notiz"));
    feld.SetVisible(false);
    EXPECT_TRUE(e->isHidden());

    label.SetCaption(QStringLiteral("§1:="));
    EXPECT_EQ(widget<QLabel>(label)->text(), QStringLiteral("§1:="));
    form.SetCaption(QStringLiteral("VELKOR+"));
    form.SetHeight(7300);
    EXPECT_EQ(bindung->Fenster()->windowTitle(), QStringLiteral("VELKOR+"));
    // 7300 twips / 15 = 486 pixels by integer division.
    EXPECT_EQ(bindung->Fenster()->height(), 7300 / 15);
    // System colours take the desktop's, distinct from the state colours.
    feld.SetBackColor(SystemfarbeMenü);
    // The colour comes from the desktop style, so the test can only require that it differs from
    // each fixed state colour.
    const QColor menü = e->palette().color(QPalette::Base);
    for (QColor fest : {QColor(255, 255, 255), QColor(255, 255, 0), QColor(255, 0, 0), QColor(0, 255, 0),
                        QColor(0, 255, 255)})
        EXPECT_NE(menü, fest);
}

TEST_F(Bindung, TippenLöstEinChangeAusOhneEcho) {
    auto* e = widget<QLineEdit>(feld);
    // Each key press inserts its text, and the widget's edit then reaches the control as one
    // Change.
    Taste(e, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    Taste(e, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    EXPECT_EQ(feld.Text(), QStringLiteral("ab"));
    EXPECT_EQ(änderungen, 2);
    // The control's text is updated without writing it back into the widget. A write-back would
    // move the caret and it would not stand at 2.
    EXPECT_EQ(e->cursorPosition(), 2);
    // Keys reach KeyDown as key codes.
    EXPECT_EQ(tasten, (QList<QPair<int, int>>{{65, 0}, {66, 0}}));
    // A program edit reaches the widget and raises one Change, and no echo comes back.
    feld.SetText(QStringLiteral("xyz"));
    // The program's SetText raises exactly one Change (the count goes 2 to 3). Without the echo
    // guard the widget's own change signal would add another.
    EXPECT_EQ(e->text(), QStringLiteral("xyz"));
    EXPECT_EQ(änderungen, 3);
}

// A Change handler that rewrites the text must see its result in the widget, even though the
// handler runs while the widget is still reporting the key.
TEST_F(Bindung, HandlerDerDenTextÄndertErreichtDasWidget) {
    feld.Change = [this] {
        ++änderungen;
        feld.SetText(feld.Text().toUpper());
    };
    auto* e = widget<QLineEdit>(feld);
    Taste(e, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    EXPECT_EQ(feld.Text(), QStringLiteral("Q"));
    EXPECT_EQ(e->text(), QStringLiteral("Q"));
    // Two Changes: the typed "q" and the handler's SetText to "Q". The nested handler call sets an
    // unchanged "Q" and adds none; otherwise the count would keep rising.
    EXPECT_EQ(änderungen, 2);
}

TEST_F(Bindung, MehrzeiligesFeldZeigtSeineZeilenUndMeldetTippen) {
    auto* p = widget<QPlainTextEdit>(notiz);
    ASSERT_NE(p, nullptr);
    // Lines end in CR LF in the control and stand one under the other in the widget.
    notiz.SetText(QStringLiteral("Bitte warten!\r\nCHFAED;1;"));
    // The control keeps CR LF while the widget shows plain line breaks. The single SetText counts
    // one Change.
    EXPECT_EQ(p->toPlainText(), QStringLiteral("Bitte warten!\nCHFAED;1;"));
    EXPECT_EQ(p->blockCount(), 2);
    EXPECT_EQ(notizänderungen, 1);
    // The user types a new line at the end: one Change per key, the text in step, no echo.
    p->moveCursor(QTextCursor::End);
    // Return and "x" are two edits, so the count goes from 1 to 3. The control's text gets CR LF
    // back where the widget has a bare line break.
    QTest::keyClick(p, Qt::Key_Return);
    QTest::keyClicks(p, QStringLiteral("x"));
    EXPECT_EQ(notiz.Text(), QStringLiteral("Bitte warten!\r\nCHFAED;1;\r\nx"));
    EXPECT_EQ(p->toPlainText(), QStringLiteral("Bitte warten!\nCHFAED;1;\nx"));
    EXPECT_EQ(notizänderungen, 3);
    // A locked box takes no typing.
    notiz.SetLocked(true);
    // A read-only widget ignores the key, so neither the text nor the counter moves.
    QTest::keyClicks(p, QStringLiteral("y"));
    EXPECT_EQ(notiz.Text(), QStringLiteral("Bitte warten!\r\nCHFAED;1;\r\nx"));
    EXPECT_EQ(notizänderungen, 3);
}

TEST_F(Bindung, JedeZeichentasteLöstKeyDownAus) {
    // Typing punctuation or an umlaut is a key like any other: a list that turns yellow
    // on every key but Enter must see it.
    auto* e = widget<QLineEdit>(feld);
    const struct {
        int taste;
        const char* text;
        int code;
    } fälle[] = {{Qt::Key_Period, ".", 190}, {Qt::Key_Slash, "/", 191}, {Qt::Key_Minus, "-", 189},
                 {Qt::Key_Question, "?", 191}, {Qt::Key_Equal, "=", 187}, {Qt::Key_Adiaeresis, "ä", 223},
                 {Qt::Key_section, "§", 223}};
    // The list is cleared on each pass, so each case must raise exactly one KeyDown with the
    // expected code and no shift.
    for (const auto& f : fälle) {
        tasten.clear();
        Taste(e, f.taste, Qt::NoModifier, QString::fromUtf8(f.text));
        EXPECT_EQ(tasten, (QList<QPair<int, int>>{{f.code, 0}})) << f.text;
    }
    EXPECT_EQ(feld.Text(), QString::fromUtf8("./-?=ä§"));
    // A key with no known code and no text maps to 0.
    EXPECT_EQ(fTastencode(Qt::Key_unknown, QString()), 0);
}

TEST_F(Bindung, EnterUndUmschaltung) {
    auto* e = widget<QLineEdit>(feld);
    Taste(e, Qt::Key_Return);
    Taste(e, Qt::Key_Enter, Qt::ShiftModifier | Qt::ControlModifier);
    // Return and keypad Enter both become code 13. Shift and Ctrl combine as flags in the second
    // value.
    EXPECT_EQ(tasten, (QList<QPair<int, int>>{{13, 0}, {13, UmschaltShift | UmschaltStrg}}));
    // Enter inserts no text into a one-line box, so no Change follows.
    EXPECT_EQ(änderungen, 0);
}

TEST_F(Bindung, KlicksAufKnopfKästchenUndFeld) {
    widget<QPushButton>(knopf)->click();
    EXPECT_EQ(klicks, 1);
    widget<QCheckBox>(kästchen)->click();
    EXPECT_EQ(kästchen.Value(), 1);
    EXPECT_EQ(klicks, 2);
    // Setting the same value raises nothing; a new value from the program reaches the widget.
    kästchen.SetValue(1);
    EXPECT_EQ(klicks, 2);
    kästchen.SetValue(0);
    EXPECT_EQ(klicks, 3);
    EXPECT_FALSE(widget<QCheckBox>(kästchen)->isChecked());

    // A release alone, with no press before it, counts as a Click on the line box (klicks 3 to 4).
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget<QLineEdit>(feld), &los);
    EXPECT_EQ(klicks, 4);
}

TEST_F(Bindung, Kombifeld) {
    liste.AddItem(QStringLiteral("eins"));
    liste.AddItem(QStringLiteral("zwei"));
    // Choosing an item from the program raises a Click as well.
    liste.SetListIndex(1);
    EXPECT_EQ(klicks, 1);
    auto* c = widget<QComboBox>(liste);
    ASSERT_EQ(c->count(), 2);
    EXPECT_EQ(c->currentIndex(), 1);
    EXPECT_EQ(c->currentText(), QStringLiteral("zwei"));
    // The user's choice of an item is a Click with the item as text.
    emit c->activated(0);
    EXPECT_EQ(liste.ListIndex(), 0);
    EXPECT_EQ(liste.Text(), QStringLiteral("eins"));
    EXPECT_EQ(klicks, 2);
    // Typing into the edit line changes the text once per key; Enter is one KeyDown.
    Taste(c->lineEdit(), Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    EXPECT_EQ(liste.Text(), QStringLiteral("einsx"));
    EXPECT_EQ(änderungen, 1);
    tasten.clear();
    // Sent to the combo box itself, Return still reaches KeyDown once.
    Taste(c, Qt::Key_Return);
    EXPECT_EQ(tasten, (QList<QPair<int, int>>{{13, 0}}));
    // Clearing empties both the items and the edit text.
    liste.Clear();
    EXPECT_EQ(c->count(), 0);
    EXPECT_EQ(c->currentText(), QString());
}

// The window on the offscreen desktop, active, so that focus changes as with a user.
class GezeigteBindung : public Bindung {
protected:
    void SetUp() override {
        Bindung::SetUp();
        // Twips to pixels inside the frame: 0, 40, 200 by 22.
        liste.Move(0, 600, 3000, 330);
        form.SetWidth(9000);
        form.SetHeight(6000);
        QWidget* f = bindung->Fenster();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        // Focus events only arrive in an active window, and the tests below depend on them.
        QApplication::setActiveWindow(f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
    QComboBox* kombi() { return widget<QComboBox>(liste); }
    QLineEdit* zeile() { return widget<QLineEdit>(feld); }
    // Sends one synthetic wheel event to the widget's centre.
    static void Rad(QWidget* ziel, int schritte) {
        const QPointF mitte(ziel->width() / 2.0, ziel->height() / 2.0);
        // -120 per step is one notch away from the user, the direction that moves down the list.
        QWheelEvent rad(mitte, ziel->mapToGlobal(mitte), QPoint(), QPoint(0, -120 * schritte), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(ziel, &rad);
    }
};

TEST_F(GezeigteBindung, FokusverlustWähltKeinenEintrag) {
    liste.AddItem(QStringLiteral("eins"));
    liste.AddItem(QStringLiteral("zwei"));
    // The text matches an item but selects none, so the index stays -1.
    liste.SetText(QStringLiteral("zwei"));
    klicks = 0;
    kombi()->setFocus();
    ASSERT_TRUE(kombi()->hasFocus());
    zeile()->setFocus();
    ASSERT_TRUE(zeile()->hasFocus());
    EXPECT_EQ(klicks, 0);
    // Passing the focus on must not turn the typed text into a choice: no Click, no index.
    EXPECT_EQ(liste.ListIndex(), -1);
    EXPECT_EQ(liste.Text(), QStringLiteral("zwei"));
}

TEST_F(GezeigteBindung, RadOhneFokusWähltNichts) {
    liste.AddItem(QStringLiteral("eins"));
    liste.AddItem(QStringLiteral("zwei"));
    zeile()->setFocus();
    // Without focus the wheel neither selects nor pulls the focus to the list.
    Rad(kombi(), 1);
    EXPECT_EQ(klicks, 0);
    EXPECT_EQ(liste.ListIndex(), -1);
    EXPECT_TRUE(zeile()->hasFocus());
    // With the focus the wheel steps through the list like the arrow keys.
    kombi()->setFocus();
    // One notch down from no selection selects the first item and raises one Click.
    Rad(kombi(), 1);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(liste.ListIndex(), 0);
}

TEST_F(GezeigteBindung, PfeiltasteUndKlickInDieListeWählen) {
    liste.AddItem(QStringLiteral("eins"));
    liste.AddItem(QStringLiteral("zwei"));
    kombi()->setFocus();
    // Down from no selection selects item 0, the same as the wheel.
    QTest::keyClick(kombi(), Qt::Key_Down);
    EXPECT_EQ(liste.ListIndex(), 0);
    EXPECT_EQ(klicks, 1);
    kombi()->showPopup();
    QAbstractItemView* ansicht = kombi()->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht->window()));
    // The click goes to the centre of row 1 in the open list's viewport.
    const QRect zwei = ansicht->visualRect(ansicht->model()->index(1, 0));
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, Qt::NoModifier, zwei.center());
    EXPECT_EQ(liste.ListIndex(), 1);
    EXPECT_EQ(liste.Text(), QStringLiteral("zwei"));
    EXPECT_EQ(klicks, 2);
}

// The open list is as wide as its widest item and lays out its rows as the view lays out
// each item measured on its own, however the items and the font changed since the list
// was last open: the reference is a plain list view over the same texts, font and delegate.
TEST_F(GezeigteBindung, AufklapplisteSoBreitWieIhrBreitesterEintrag) {
    // A plain list view over the same texts, font and delegate gives the size each item needs on
    // its own.
    QListView referenz;
    QStringListModel texte;
    referenz.setModel(&texte);
    // The list's own delegate, which it has once it was open.
    kombi()->showPopup();
    kombi()->hidePopup();
    referenz.setItemDelegate(kombi()->view()->itemDelegate());
    const auto öffne = [&](const char* fall) {
        kombi()->showPopup();
        QAbstractItemView* ansicht = kombi()->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht->window())) << fall;
        texte.setStringList(liste.Items());
        referenz.setFont(ansicht->font());
        // Expected width: the widest item plus the frame on both sides, plus a scroll bar when
        // there are more items than visible rows. It is capped at the screen width and is never
        // narrower than the combo box.
        int breite = referenz.sizeHintForColumn(0) + 2 * ansicht->frameWidth();
        if (kombi()->count() > kombi()->maxVisibleItems())
            breite += ansicht->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ansicht);
        breite = std::min(breite, kombi()->screen()->availableGeometry().width());
        EXPECT_EQ(ansicht->minimumWidth(), std::max(breite, kombi()->width())) << fall;
        EXPECT_EQ(ansicht->model()->rowCount(), liste.ListCount()) << fall;
        for (int i = 0; i < liste.ListCount(); ++i) {
            const QRect zeile = ansicht->visualRect(ansicht->model()->index(i, 0));
            const QSize eigen = referenz.sizeHintForIndex(texte.index(i, 0));
            EXPECT_EQ(zeile.height(), eigen.height()) << fall << " Zeile " << i;
            // Rows may be wider than their own hint because every row spans the list, but each
            // must be exactly as tall.
            EXPECT_GE(zeile.width(), eigen.width()) << fall << " Zeile " << i;
            EXPECT_EQ(ansicht->model()->index(i, 0).data().toString(), liste.List(i)) << fall << " Zeile " << i;
        }
        kombi()->hidePopup();
    };
    // Widths in every position: the widest first, last, in the middle, twice, with signs the
    // font may lack, a tab, an empty item.
    const QString lang = QStringLiteral("12[__Modell 0012 Rohrleitung mit Wärmedämmung über den ganzen Umfang/2026_12_02.");
    for (const QString& t : {QStringLiteral("§00) Länge = 12 m"), lang, QStringLiteral("WWWWWWWWWWWW"),
                             QStringLiteral("Zeile 5;"), QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiii")})
        liste.AddItem(t);
    öffne("gefüllt");
    öffne("wieder geöffnet");
    // The list becomes §00, lang länger, lang, WWW…, Zeile 5, iii…. Two removals at 1 then take
    // out the two longest, so the widest must be measured again.
    liste.AddItem(lang + QStringLiteral(" länger"), 1);
    öffne("breiterer Eintrag eingefügt");
    liste.RemoveItem(1);
    liste.RemoveItem(1);
    öffne("breiteste entfernt");
    // Now the first item is the widest.
    liste.SetList(0, lang + QStringLiteral(" geändert"));
    öffne("Eintrag geändert");
    // Tab stops make these the widest items, though their characters' advances do not;
    // the second one meets a tab already met.
    liste.AddItem(QStringLiteral("\t\t\t\t\t\t\t\t\tende"));
    öffne("Tabulatoren");
    liste.AddItem(QStringLiteral("\t\t\t\t\t\t\t\t\t\tende"));
    öffne("mehr Tabulatoren");
    liste.AddItem(QStringLiteral("Schneemann \u2603 und \u6f22\u5b57"));
    liste.AddItem(QString());
    liste.AddItem(QStringLiteral("Ω = Ohm"));
    öffne("fremde Zeichen");
    liste.SetFontSize(14);
    öffne("grössere Schrift");
    // 50 more items exceed the visible rows, so the scroll bar width enters the expectation.
    for (int i = 0; i < 50; ++i) liste.AddItem(QStringLiteral("Eintrag %1").arg(i));
    öffne("mit Bildlaufleiste");
    liste.Clear();
    liste.AddItem(QStringLiteral("kurz"));
    öffne("geleert und neu");
    // 500 W are wider than the screen, so the cap applies; 700 checks that it still holds.
    liste.AddItem(QString(500, QLatin1Char('W')));
    öffne("breiter als der Bildschirm");
    liste.AddItem(QString(700, QLatin1Char('W')));
    öffne("noch breiter");
}

// The open list looks and moves as the combo box's own list over the same items: the
// reference is a plain editable combo box with the same font, size and width of its list.
TEST_F(GezeigteBindung, OffeneListeWieDieEigeneDesKombifelds) {
    QStringList texte;
    // 200 items, with every 17th, starting at 5, in a second form, so rows differ in content as
    // the list scrolls.
    for (int i = 0; i < 200; ++i)
        texte << (i % 17 == 5 ? QStringLiteral("§%1) Masse der Scheibe = §4*§5").arg(i)
                              : QStringLiteral("[__Modell %1 Kreisfläche, Umfang./2026_03_14.").arg(i));
    for (const QString& t : texte) liste.AddItem(t);
    QComboBox referenz(bindung->Fenster());
    referenz.setEditable(true);
    referenz.setMaxVisibleItems(kombi()->maxVisibleItems());
    referenz.setFont(kombi()->font());
    // Placed 40 pixels below the bound list, so the two lists do not overlap.
    referenz.setGeometry(kombi()->geometry().translated(0, kombi()->height() + 40));
    referenz.addItems(texte);
    referenz.show();
    kombi()->showPopup();
    QAbstractItemView* ansicht = kombi()->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht->window()));
    // Equal widths and no eliding, so the screenshots can match pixel for pixel.
    referenz.view()->setMinimumWidth(ansicht->minimumWidth());
    referenz.view()->setTextElideMode(Qt::ElideNone);
    kombi()->hidePopup();

    struct Stand {
        int zeile;
        int bild;   // the first row shown
        QImage fläche;
    };
    // Each state is taken after pending events, so scrolling and repaints are done. It holds the
    // current row, the first row shown and the viewport image.
    const auto stand = [](QComboBox* c) {
        QAbstractItemView* v = c->view();
        QApplication::processEvents();
        return Stand{v->currentIndex().row(), v->verticalScrollBar()->value(), v->viewport()->grab().toImage()};
    };
    struct Schritt {
        const char* was;
        std::function<void(QComboBox*)> tue;
    };
    // Keys go to the open list's view, as when the user presses them in the list.
    const auto taste = [](Qt::Key k) { return [k](QComboBox* c) { QTest::keyClick(c->view(), k); }; };
    const std::vector<Schritt> schritte = {
        {"offen", [](QComboBox*) {}},
        {"runter", taste(Qt::Key_Down)},
        {"runter", taste(Qt::Key_Down)},
        {"Seite runter", taste(Qt::Key_PageDown)},
        {"Seite runter", taste(Qt::Key_PageDown)},
        {"Ende", taste(Qt::Key_End)},
        {"hoch", taste(Qt::Key_Up)},
        {"Seite runter am Ende", taste(Qt::Key_PageDown)},
        {"Seite hoch", taste(Qt::Key_PageUp)},
        {"Seite hoch", taste(Qt::Key_PageUp)},
        {"Anfang", taste(Qt::Key_Home)},
        {"runter", taste(Qt::Key_Down)},
        {"Seite hoch am Anfang", taste(Qt::Key_PageUp)},
        {"Rad", [](QComboBox* c) { Rad(c->view()->viewport(), 3); }},
        {"Maus über Zeile 4",
         [](QComboBox* c) {
             QAbstractItemView* v = c->view();
             // The row at the top of the viewport. The pointer then moves four rows below it,
             // which makes that row current.
             const QModelIndex i = v->indexAt(QPoint(10, 1));
             QTest::mouseMove(v->viewport(), v->visualRect(i.siblingAtRow(i.row() + 4)).center());
         }},
    };
    std::vector<Stand> eigen, bezug;
    QSize grösse[2];
    for (QComboBox* c : {kombi(), &referenz}) {
        auto& stände = c == kombi() ? eigen : bezug;
        // Both lists start with no current row, so the first steps begin alike.
        c->setCurrentIndex(-1);
        // The pointer away from both lists: on a real X server a list that opens under it
        // makes the row there the current one.
        QCursor::setPos(bindung->Fenster()->mapToGlobal(QPoint(1, 1)));
        c->showPopup();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c->view()->window()));
        grösse[c == kombi() ? 0 : 1] = c->view()->window()->size();
        for (const Schritt& s : schritte) {
            s.tue(c);
            stände.push_back(stand(c));
        }
        c->hidePopup();
    }
    // The popups must open at the same size, before each step compares row, scroll position and
    // image.
    EXPECT_EQ(grösse[0], grösse[1]);
    for (std::size_t k = 0; k < schritte.size(); ++k) {
        EXPECT_EQ(eigen[k].zeile, bezug[k].zeile) << k << " " << schritte[k].was;
        EXPECT_EQ(eigen[k].bild, bezug[k].bild) << k << " " << schritte[k].was;
        EXPECT_TRUE(eigen[k].fläche == bezug[k].fläche) << k << " " << schritte[k].was;
    }
}

TEST_F(GezeigteBindung, TabWechseltDenFokusOhneHandler) {
    // With a tab index the box is in the tab order, so Tab moves the focus on. The binding must
    // not report it as KeyDown.
    feld.SetTabIndex(0);
    zeile()->setFocus();
    tasten.clear();
    QTest::keyClick(zeile(), Qt::Key_Tab);
    EXPECT_TRUE(tasten.isEmpty());
    EXPECT_FALSE(zeile()->hasFocus());
}

TEST_F(GezeigteBindung, VerlassenesFeldZeigtDenAnfang) {
    liste.SetText(QStringLiteral("1A  Ein sehr langer Eintrag des Katalograsters, länger als die Box breit ist"));
    kombi()->setFocus();
    // End puts the caret at the end of the long text.
    QTest::keyClick(kombi(), Qt::Key_End);
    EXPECT_EQ(kombi()->lineEdit()->cursorPosition(), liste.Text().size());
    zeile()->setFocus();
    // On losing the focus the caret goes back to 0, so the start of the text shows in the narrow
    // box.
    EXPECT_EQ(kombi()->lineEdit()->cursorPosition(), 0);
}

TEST_F(GezeigteBindung, SchreibmarkeInBeidenRichtungen) {
    zeile()->setFocus();
    QTest::keyClicks(zeile(), QStringLiteral("abc"));
    // The caret after three typed letters reaches SelStart.
    EXPECT_EQ(feld.SelStart(), 3);
    // The program puts the caret; what the user types next goes there.
    feld.SetSelStart(1);
    // Setting SelStart from the program moves the widget's caret, so "x" lands between "a" and
    // "bc".
    EXPECT_EQ(zeile()->cursorPosition(), 1);
    QTest::keyClicks(zeile(), QStringLiteral("x"));
    EXPECT_EQ(feld.Text(), QStringLiteral("axbc"));
    EXPECT_EQ(feld.SelStart(), 2);
    QTest::keyClick(zeile(), Qt::Key_Home);
    EXPECT_EQ(feld.SelStart(), 0);
}

TEST_F(GezeigteBindung, DasProgrammSchliesstSeinFenster) {
    QWidget* f = bindung->Fenster();
    int entladen = 0;
    // The first Unload cancels (entladen 1, Cancel 1); the second lets the window close.
    form.Unload = [&](int& Cancel) { Cancel = ++entladen == 1 ? 1 : 0; };
    // A handler may keep the window open, as when the user closes it.
    form.Schliesse();
    EXPECT_TRUE(f->isVisible());
    // Closed from within the running program, the window goes, and with its last window
    // the program ends (a guard ends a program that stays, with another code).
    QTimer::singleShot(0, f, [&] { form.Schliesse(); });
    QTimer::singleShot(10000, f, [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(entladen, 2);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(GezeigteBindung, FensterBehältDieGrösseDesBenutzers) {
    QWidget* f = bindung->Fenster();
    f->resize(900, 700);
    // Setting a caption or a text must not reset a size the user chose.
    form.SetCaption(QStringLiteral("Neuer Titel"));
    feld.SetText(QStringLiteral("1"));
    EXPECT_EQ(f->size(), QSize(900, 700));
    // The maximized state also survives caption and tool tip changes.
    f->showMaximized();
    ASSERT_TRUE(f->isMaximized());
    const QSize maximal = f->size();
    form.SetCaption(QStringLiteral("Noch ein Titel"));
    form.SetToolTipText(QStringLiteral("Tipp"));
    EXPECT_TRUE(f->isMaximized());
    EXPECT_EQ(f->size(), maximal);
    // A size the program sets reaches the window.
    f->showNormal();
    // 6600 twips / 15 = 440 pixels.
    form.SetHeight(6600);
    EXPECT_EQ(f->height(), 440);
}

TEST_F(Bindung, ListeÄndertSichEintragFürEintrag) {
    auto* c = widget<QComboBox>(liste);
    // Every change reaches the model as that one change: rows already there are kept,
    // the list is never built anew.
    QSignalSpy neuAufgebaut(c->model(), &QAbstractItemModel::modelReset);
    QSignalSpy eingefügt(c->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy entfernt(c->model(), &QAbstractItemModel::rowsRemoved);
    // b, d, then a at 0 and c at 2 give a, b, c, d: four inserts.
    liste.AddItem(QStringLiteral("b"));
    liste.AddItem(QStringLiteral("d"));
    liste.AddItem(QStringLiteral("a"), 0);
    liste.AddItem(QStringLiteral("c"), 2);
    EXPECT_EQ(eingefügt.count(), 4);
    // The list becomes a, b, c, D, and c is selected at 2. Removing a shifts the selection to 1
    // and it still shows "c".
    liste.SetList(3, QStringLiteral("D"));
    liste.SetListIndex(2);
    liste.RemoveItem(0);
    EXPECT_EQ(entfernt.count(), 1);
    // All changes arrive as row inserts, edits and removals, and never as a reset.
    EXPECT_EQ(neuAufgebaut.count(), 0);
    QStringList gezeigt;
    for (int i = 0; i < c->count(); ++i) gezeigt << c->itemText(i);
    EXPECT_EQ(gezeigt, (QStringList{"b", "c", "D"}));
    EXPECT_EQ(c->currentIndex(), 1);
    EXPECT_EQ(c->currentText(), QStringLiteral("c"));
}

// Every property of the controls reaches its widget; each row sets one and reads it back.
TEST_F(Bindung, JedeEigenschaftErreichtDasWidget) {
    auto* e = widget<QLineEdit>(feld);
    auto* c = widget<QComboBox>(liste);
    auto* k = widget<QCheckBox>(kästchen);
    auto* b = widget<QPushButton>(knopf);
    auto* l = widget<QLabel>(label);
    auto* p = widget<QPlainTextEdit>(notiz);
    QWidget* f = bindung->Fenster();
    // Each row sets one property and checks what the widget shows. The rows run in order, and some
    // rely on earlier ones: the item added is edited, selected and removed.
    const struct {
        const char* eigenschaft;
        std::function<void()> setze;
        std::function<bool()> gezeigt;
    } fälle[] = {
        {"Left", [&] { feld.SetLeft(300); }, [&] { return e->x() == 20; }},
        {"Top", [&] { feld.SetTop(450); }, [&] { return e->y() == 30; }},
        {"Width", [&] { feld.SetWidth(1500); }, [&] { return e->width() == 100; }},
        {"Height", [&] { feld.SetHeight(330); }, [&] { return e->height() == 22; }},
        {"Move", [&] { knopf.Move(15, 30, 750, 300); }, [&] { return b->geometry() == QRect(1, 2, 50, 20); }},
        {"Visible", [&] { label.SetVisible(false); }, [&] { return l->isHidden(); }},
        {"Enabled", [&] { knopf.SetEnabled(false); }, [&] { return !b->isEnabled(); }},
        {"BackColor", [&] { liste.SetBackColor(FarbeCyan); },
         [&] { return c->palette().color(QPalette::Base) == QColor(0, 255, 255); }},
        {"ForeColor", [&] { label.SetForeColor(FarbeRot); },
         [&] { return l->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }},
        {"FontSize", [&] { knopf.SetFontSize(11); }, [&] { return b->font().pointSizeF() == 11; }},
        {"FontBold", [&] { label.SetFontBold(true); }, [&] { return l->font().bold(); }},
        {"FontName", [&] { feld.SetFontName(QStringLiteral("Courier New")); },
         [&] { return e->font().family() == QStringLiteral("Courier New"); }},
        {"ToolTipText", [&] { kästchen.SetToolTipText(QStringLiteral("Hilfe")); },
         [&] { return k->toolTip() == QStringLiteral("Hilfe"); }},
        {"Container", [&] {}, [&] { return c->parentWidget() == bindung->Widget(&rahmen); }},
        {"Caption Formular", [&] { form.SetCaption(QStringLiteral("Fenster")); },
         [&] { return f->windowTitle() == QStringLiteral("Fenster"); }},
        {"Width Formular", [&] { form.SetWidth(9000); }, [&] { return f->width() == 600; }},
        {"Caption Beschriftung", [&] { label.SetCaption(QStringLiteral("§3:=")); },
         [&] { return l->text() == QStringLiteral("§3:="); }},
        {"Alignment Beschriftung", [&] { label.SetAlignment(Ausrichtung::Mitte); },
         [&] { return (l->alignment() & Qt::AlignHCenter) != 0; }},
        {"Caption Schaltfläche", [&] { knopf.SetCaption(QStringLiteral("&Rechnen")); },
         [&] { return b->text() == QStringLiteral("&Rechnen"); }},
        {"Caption Kontrollkästchen", [&] { kästchen.SetCaption(QStringLiteral("&w")); },
         [&] { return k->text() == QStringLiteral("&w"); }},
        {"Value", [&] { kästchen.SetValue(1); }, [&] { return k->isChecked(); }},
        {"Text Textfeld", [&] { feld.SetText(QStringLiteral("5 m")); }, [&] { return e->text() == QStringLiteral("5 m"); }},
        {"Alignment Textfeld", [&] { feld.SetAlignment(Ausrichtung::Rechts); },
         [&] { return (e->alignment() & Qt::AlignRight) != 0; }},
        {"Locked Textfeld", [&] { feld.SetLocked(true); }, [&] { return e->isReadOnly(); }},
        {"SelStart", [&] { feld.SetSelStart(2); }, [&] { return e->cursorPosition() == 2; }},
        {"Text Kombifeld", [&] { liste.SetText(QStringLiteral("frei")); },
         [&] { return c->currentText() == QStringLiteral("frei"); }},
        {"AddItem", [&] { liste.AddItem(QStringLiteral("eins")); }, [&] { return c->itemText(0) == QStringLiteral("eins"); }},
        {"List", [&] { liste.SetList(0, QStringLiteral("EINS")); }, [&] { return c->itemText(0) == QStringLiteral("EINS"); }},
        {"ListIndex", [&] { liste.SetListIndex(0); },
         [&] { return c->currentIndex() == 0 && c->currentText() == QStringLiteral("EINS"); }},
        {"RemoveItem", [&] { liste.RemoveItem(0); }, [&] { return c->count() == 0 && c->currentIndex() == -1; }},
        {"Locked Kombifeld", [&] { liste.SetLocked(true); }, [&] { return c->lineEdit()->isReadOnly(); }},
        {"Clear", [&] { liste.AddItem(QStringLiteral("x")); liste.Clear(); },
         [&] { return c->count() == 0 && c->currentText().isEmpty(); }},
        {"MultiLine", [&] {}, [&] { return p != nullptr; }},
        {"Text mehrzeilig", [&] { notiz.SetText(QStringLiteral("a\r\nb")); },
         [&] { return p->toPlainText() == QStringLiteral("a\nb"); }},
        {"ScrollBars Keine", [&] { notiz.SetScrollBars(Bildlaufleisten::Keine); },
         [&] {
             // With no bars, or only a vertical bar, lines wrap at the widget width. A horizontal
             // bar turns wrapping off.
             return p->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                    p->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                    p->lineWrapMode() == QPlainTextEdit::WidgetWidth;
         }},
        {"ScrollBars Vertikal", [&] { notiz.SetScrollBars(Bildlaufleisten::Vertikal); },
         [&] {
             return p->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                    p->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
                    p->lineWrapMode() == QPlainTextEdit::WidgetWidth;
         }},
        {"ScrollBars Horizontal", [&] { notiz.SetScrollBars(Bildlaufleisten::Horizontal); },
         [&] {
             return p->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
                    p->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                    p->lineWrapMode() == QPlainTextEdit::NoWrap;
         }},
        {"ScrollBars Beide", [&] { notiz.SetScrollBars(Bildlaufleisten::Beide); },
         [&] {
             return p->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
                    p->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn &&
                    p->lineWrapMode() == QPlainTextEdit::NoWrap;
         }},
        {"Locked mehrzeilig", [&] { notiz.SetLocked(true); }, [&] { return p->isReadOnly(); }},
        {"FontName mehrzeilig", [&] { notiz.SetFontName(QStringLiteral("Courier New")); notiz.SetFontSize(9.75); },
         [&] { return p->font().family() == QStringLiteral("Courier New") && p->font().pointSizeF() == 9.75; }},
    };
    // A failing row is named by its property and does not stop the rows after it.
    for (const auto& fall : fälle) {
        fall.setze();
        EXPECT_TRUE(fall.gezeigt()) << fall.eigenschaft;
    }
}

// Binds the full main window built by the window test fixture, with the Qt application started
// first.
class FensterBindung : public FensterTest {
protected:
    void SetUp() override {
        anwendung.Starte();
    }
    QtAnwendung anwendung;
};

TEST_F(FensterBindung, HauptfensterUndZeilenfarbe) {
    Velka& v = Starte();
    // Binds all of the window's controls to its form.
    QtBindung b(v.Form, v.AlleSteuerelemente());
    auto* formel1 = qobject_cast<QLineEdit*>(b.Widget(v.TextboxFormel[1].get()));
    ASSERT_NE(formel1, nullptr);
    // Twips to pixels: the line sits at 20/15 = 1, 473/15 = 31 in its container, and the container
    // at 1055/15 = 70, 983/15 = 65.
    EXPECT_EQ(formel1->geometry().topLeft(), QPoint(20 / 15, 473 / 15));
    EXPECT_EQ(formel1->parentWidget()->geometry().topLeft(), QPoint(1055 / 15, 983 / 15));
    // Controls that start hidden keep hidden widgets.
    EXPECT_TRUE(b.Widget(v.TextboxFormel[12].get())->isHidden());
    EXPECT_TRUE(b.Widget(&v.ComboWeiter)->isHidden());
    // The user types: the box turns yellow on the screen; Enter confirms it white.
    QKeyEvent ziffer(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    // A typed digit reaches the control's text, and its handler turns the box yellow.
    QApplication::sendEvent(formel1, &ziffer);
    EXPECT_EQ(v.TextboxFormel[1]->Text(), QStringLiteral("7"));
    EXPECT_EQ(formel1->palette().color(QPalette::Base), QColor(255, 255, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter turns the box white again, and the widget still shows the control's text.
    QApplication::sendEvent(formel1, &enter);
    EXPECT_EQ(formel1->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(formel1->text(), v.TextboxFormel[1]->Text());
}

}  // namespace
}  // namespace velkor
