// The main window on the offscreen desktop, driven as a user drives it: mouse, keys,
// wheel, focus changes and the window's state; and the dialogs of the desktop services.
#include "numberlist/zahlenanalyse.h"
#include "qt/bindung.h"
#include "qt/qtdienste.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/gezeigtesfenster.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

namespace velkor {
namespace {

class Hauptfenster : public GezeigtesFenster {
protected:
    template <typename W>
    W* widget(const Steuerelement& s) { return qobject_cast<W*>(bindung->Widget(&s)); }
    QLineEdit* suchzeile() { return widget<QComboBox>(*velka->Combo[42])->lineEdit(); }
    static void Klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(4, w->height() / 2)); }
};

TEST_F(Hauptfenster, QuittierterTitelBleibtBeimKlickInDieSuchzeile) {
    Velka& v = Zeige();
    auto* notiz = widget<QLineEdit>(v.TextboxNotiz);
    Klick(notiz);
    QTest::keyClicks(notiz, QStringLiteral("Rohrstroemung im Versuch"));
    QTest::keyClick(notiz, Qt::Key_Return);
    Klick(suchzeile());
    Klick(widget<QLineEdit>(*v.TextboxFormel[1]));
    EXPECT_EQ(v.TextboxNotiz.Text(), QStringLiteral("Rohrstroemung im Versuch"));
    EXPECT_EQ(notiz->text(), v.TextboxNotiz.Text());
    EXPECT_TRUE(widget<QLineEdit>(*v.TextboxFormel[1])->hasFocus());
}

TEST_F(Hauptfenster, TabDurchDieSuchzeileFärbtNichts) {
    Velka& v = Zeige();
    Klick(suchzeile());
    v.Combo[42]->SetBackColor(FarbeWeiss);
    QTest::keyClick(widget<QComboBox>(*v.Combo[42]), Qt::Key_Tab);
    EXPECT_EQ(v.Combo[42]->BackColor(), FarbeWeiss);
    EXPECT_FALSE(widget<QComboBox>(*v.Combo[42])->hasFocus());
}

TEST_F(Hauptfenster, RadÜberListe6AÄndertNichts) {
    Velka& v = Zeige();
    Tippe(0, QStringLiteral("2+3"));
    Enter(0);
    Klick(widget<QLineEdit>(*v.TextboxFormel[0]));
    Kombifeld& liste6A = *v.Combo[5];
    for (const char* modell : {"1[__Kreis.", "2[__Kugel.", "3[__Zylinder."}) liste6A.AddItem(QString::fromUtf8(modell));
    const QString text = liste6A.Text();
    const int index = liste6A.ListIndex();
    QWidget* zeile = widget<QComboBox>(liste6A);
    for (int schritt = 0; schritt < 3; ++schritt) {
        const QPointF mitte(zeile->width() / 2.0, zeile->height() / 2.0);
        QWheelEvent rad(mitte, zeile->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(zeile, &rad);
    }
    EXPECT_EQ(liste6A.Text(), text);
    EXPECT_EQ(liste6A.ListIndex(), index);
    EXPECT_EQ(Formel(0).Text().trimmed(), QStringLiteral("2+3"));
}

// A model list shows its head after start-up and takes its models when the user moves
// in it with the arrow keys or opens it: the models are picked and listed as always.
TEST_F(Hauptfenster, ModelllisteMitPfeiltastenUndAufgeklappt) {
    QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Modelle"));
    ASSERT_TRUE(SchreibeTextdatei(ordner.filePath(QStringLiteral("Definitionen/Modelle/6A Neuere Modelle, chronologisch.txt")),
                                  {QString(), QStringLiteral("[__Kreis."), QStringLiteral("§00) r = 2 m"),
                                   QStringLiteral("]§: Kreis.")}));
    ASSERT_TRUE(SchreibeTextdatei(ordner.filePath(QStringLiteral("Definitionen/Modelle/6B Sammlung.txt")),
                                  {QStringLiteral("[__Kugel."), QStringLiteral("§00) d = 1 m")}));
    Velka& v = Zeige();
    auto* liste6A = widget<QComboBox>(*v.Combo[5]);
    EXPECT_EQ(liste6A->currentText(), QStringLiteral(" 6A  Neuere Modelle, chronologisch."));

    Klick(liste6A->lineEdit());
    for (int i = 0; i < 3; ++i) QTest::keyClick(liste6A, Qt::Key_Down);
    EXPECT_EQ(v.Combo[5]->ListIndex(), 2);
    EXPECT_EQ(v.kern.dateien.Modellnummer, QStringLiteral("1"));
    QTest::keyClick(liste6A, Qt::Key_Down);
    EXPECT_EQ(Formel(0).Text(), QStringLiteral("§00) r = 2 m"));
    EXPECT_EQ(liste6A->count(), v.Combo[5]->ListCount());

    auto* liste6B = widget<QComboBox>(*v.Combo[11]);
    liste6B->showPopup();
    EXPECT_EQ(liste6B->count(), 3);
    EXPECT_EQ(liste6B->itemText(1), QStringLiteral("1[__Kugel."));
    liste6B->hidePopup();
}

TEST_F(Hauptfenster, GrösseUndMaximiertBleibenBeimHilfstext) {
    // A control-texts file gives the window its caption anew at every click.
    QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
    HängeZeilenAn(ordner.filePath(QStringLiteral("Definitionen/Aufmachung/VELKOR_Steuerelemente.txt")),
                  {QStringLiteral("VELKOR: Rechner im Test")});
    Velka& v = Zeige();
    QWidget* f = bindung->Fenster();
    // Enlarged by the user, the window keeps its size.
    f->resize(1200, 800);
    widget<QCheckBox>(v.CheckboxHilfstexte)->click();
    ASSERT_EQ(v.CheckboxHilfstexte.Value(), 1);
    EXPECT_EQ(f->size(), QSize(1200, 800));
    widget<QCheckBox>(v.CheckboxHilfstexte)->click();
    f->showMaximized();
    ASSERT_TRUE(f->isMaximized());
    const QSize maximal = f->size();
    widget<QCheckBox>(v.CheckboxHilfstexte)->click();
    ASSERT_EQ(v.CheckboxHilfstexte.Value(), 1);
    EXPECT_TRUE(f->isMaximized());
    EXPECT_EQ(f->size(), maximal);
}

TEST_F(Hauptfenster, KlickHinterDasGleichSetztDieSchreibmarkeAnsEnde) {
    Velka& v = Zeige();
    auto* formel = widget<QLineEdit>(*v.TextboxFormel[0]);
    Klick(formel);
    QTest::keyClicks(formel, QStringLiteral("a ="));
    // A click at the start of the text: the caret goes behind the "=".
    Klick(formel);
    QTest::keyClicks(formel, QStringLiteral("5"));
    EXPECT_EQ(Formel(0).Text(), QStringLiteral("a =5"));
}

// The search line shows "¿" after start-up and after "Kopfzeile löschen". Taking the
// focus by a click or by Tab selects it, so that a number list typed as the guide says
// is the line's whole text and the full edition writes its report. A "¿" the user's
// own text holds stays: the click puts the caret, the key types there.
TEST_F(Hauptfenster, ZahlenlisteNachKlickOderTabInDieSuchzeile) {
    Velka& v = Zeige();
    RüsteZahlenanalyseAus(v);
    const auto bericht = [&](const char* liste) {
        return QFileInfo::exists(ordner.filePath(QStringLiteral("Zahlen ") + QString::fromUtf8(liste) + QStringLiteral(".txt")));
    };
    ASSERT_EQ(v.Combo[42]->Text(), QStringLiteral("¿"));

    Klick(suchzeile());
    EXPECT_EQ(suchzeile()->selectedText(), QStringLiteral("¿"));
    EXPECT_EQ(v.Combo[42]->SelLength(), 1);
    QTest::keyClicks(suchzeile(), QStringLiteral("?=1,2,3,4"));
    EXPECT_EQ(v.Combo[42]->Text(), QStringLiteral("?=1,2,3,4"));
    QTest::keyClick(suchzeile(), Qt::Key_Return);
    EXPECT_TRUE(bericht("1,2,3,4"));

    // The sheet's last result box comes before the search line in the tab order.
    widget<QPushButton>(*v.Taste[1])->click();
    ASSERT_EQ(v.Combo[42]->Text(), QStringLiteral("¿"));
    auto* resultat = widget<QLineEdit>(*v.TextboxResultat[9]);
    Klick(resultat);
    QTest::keyClick(resultat, Qt::Key_Tab);
    ASSERT_TRUE(suchzeile()->hasFocus() || widget<QComboBox>(*v.Combo[42])->hasFocus());
    QTest::keyClicks(suchzeile(), QStringLiteral("?=5,6,7"));
    QTest::keyClick(suchzeile(), Qt::Key_Return);
    EXPECT_TRUE(bericht("5,6,7"));

    v.Combo[42]->SetText(QStringLiteral("Kraft¿"));
    Klick(resultat);
    QTest::mouseClick(suchzeile(), Qt::LeftButton, Qt::NoModifier, QPoint(suchzeile()->width() - 4, suchzeile()->height() / 2));
    EXPECT_FALSE(suchzeile()->hasSelectedText());
    QTest::keyClicks(suchzeile(), QStringLiteral("x"));
    EXPECT_EQ(v.Combo[42]->Text(), QStringLiteral("Kraft¿x"));
}

// The dialogs: what the user does in them runs while they wait for an answer.
class Dialoge : public Hauptfenster {
protected:
    // Runs handle on the dialog once it is shown modal.
    static void ImDialog(std::function<void(QWidget*)> handle) {
        QTimer::singleShot(0, [handle] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            handle(box);
        });
    }
    static QPushButton* Knopf(QWidget* box, const QString& text) {
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
    QtDienste dienste;
};

TEST_F(Dialoge, JaNeinFrageLässtSichNichtWegdrücken) {
    for (const bool ja : {true, false}) {
        ImDialog([ja](QWidget* box) {
            ASSERT_NE(Knopf(box, QStringLiteral("&Ja")), nullptr);
            ASSERT_NE(Knopf(box, QStringLiteral("&Nein")), nullptr);
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_TRUE(box->isVisible());
            box->close();
            EXPECT_TRUE(box->isVisible());
            Knopf(box, ja ? QStringLiteral("&Ja") : QStringLiteral("&Nein"))->click();
        });
        EXPECT_EQ(dienste.Frage(QStringLiteral("Soll die Anwendung geladen bleiben?"), QString()), ja);
    }
    // J and N are the buttons' mnemonics.
    ImDialog([](QWidget* box) {
        EXPECT_EQ(Knopf(box, QStringLiteral("&Ja"))->shortcut(), QKeySequence(Qt::ALT | Qt::Key_J));
        EXPECT_EQ(Knopf(box, QStringLiteral("&Nein"))->shortcut(), QKeySequence(Qt::ALT | Qt::Key_N));
        Knopf(box, QStringLiteral("&Nein"))->click();
    });
    EXPECT_FALSE(dienste.Frage(QStringLiteral("Frage"), QString()));
}

TEST_F(Dialoge, DeutscheKnöpfeUndZeilenAuchBeiCR) {
    ImDialog([](QWidget* box) {
        EXPECT_NE(Knopf(box, QStringLiteral("OK")), nullptr);
        QTest::keyClick(box, Qt::Key_Return);
    });
    dienste.Meldung(QStringLiteral("Erledigt"), QString());

    ImDialog([](QWidget* box) {
        ASSERT_NE(Knopf(box, QStringLiteral("Abbrechen")), nullptr);
        const QStringList beschriftungen = [&] {
            QStringList t;
            for (QLabel* l : box->findChildren<QLabel*>()) t << l->text();
            return t;
        }();
        EXPECT_TRUE(beschriftungen.contains(QStringLiteral("eins\nzwei\ndrei\nvier"))) << beschriftungen.join('|').toStdString();
        QLineEdit* eingabe = box->findChild<QLineEdit*>();
        ASSERT_NE(eingabe, nullptr);
        eingabe->setText(QStringLiteral("6A"));
        Knopf(box, QStringLiteral("OK"))->click();
    });
    EXPECT_EQ(dienste.Eingabe(QStringLiteral("eins\rzwei\r\ndrei\nvier"), QString(), QString()), QStringLiteral("6A"));
}

}  // namespace
}  // namespace velkor
