// The picture in the corner of every window of the system covers no control.
#include "companions/bilanzo/bilanzo.h"
#include "companions/kurse/kurse.h"
#include "companions/tabulin/tabulin.h"
#include "qt/bindung.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/qtanwendung.h"
#include <QApplication>
#include <QLabel>

namespace velkor {
namespace {

class Fensterbild : public FensterTest {
protected:
    void SetUp() override {
        anwendung.Starte();
    }
    // Binds the window and checks where its picture lies.
    void PrüfeBild(Formular& form, const std::vector<Steuerelement*>& steuerelemente, const char* fenster) {
        // The binding is destroyed when this method returns, so f and bild are used only inside
        // it.
        const QtBindung bindung(form, steuerelemente);
        QWidget* f = bindung.Fenster();
        // Only a direct child of the window named "Fensterbild" counts; a picture nested deeper in
        // the window is not found.
        auto* bild = f->findChild<QLabel*>(QStringLiteral("Fensterbild"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(bild, nullptr) << fenster;
        EXPECT_TRUE(f->rect().contains(bild->geometry())) << fenster;
        // Only direct children are compared, so a control inside a container is covered by its
        // container's geometry.
        for (QWidget* kind : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (kind == bild) continue;
            EXPECT_FALSE(kind->geometry().intersects(bild->geometry()))
                << fenster << ": " << kind->objectName().toStdString();
        }
    }

    QtAnwendung anwendung;
};

TEST_F(Fensterbild, HauptfensterInBeidenLayouts) {
    // Each layout starts its own main window, and each is checked with its own label in the
    // failure message.
    for (const Layout layout : {Layout::Normal, Layout::Kompakt}) {
        Velka& v = Starte({Edition::Voll, layout});
        PrüfeBild(v.Form, v.AlleSteuerelemente(), layout == Layout::Normal ? "VELKA" : "VELKA kompakt");
    }
}

TEST_F(Fensterbild, Begleitprogramme) {
    Bilanzo bilanzo(dienste, ordner.path());
    bilanzo.Form_Load();
    PrüfeBild(bilanzo.Form1, bilanzo.AlleSteuerelemente(), "Bilanzo");
    Kurse kurse(dienste, ordner.path());
    kurse.GestalteFenster();
    PrüfeBild(kurse.Devisenkurse, kurse.AlleSteuerelemente(), "Kurse");
    Tabulin tabulin(dienste, ordner.path());
    tabulin.Form_Load();
    PrüfeBild(tabulin.Form1, tabulin.AlleSteuerelemente(), "Tabulin");
}

// The places the picture may take, in their order.
TEST(FreierPlatz, EckenZuerstDannZeilenweise) {
    const QSize fläche(200, 100), bild(16, 16);
    struct Fall {
        const char* name;
        std::vector<QRect> belegt;
        QPoint platz;
    };
    // The expected points: the top-left corner at (2, 2); the top-right corner at 182 = 200 − 16 −
    // 2 when the left one is taken; y = 30, right below a band that spans the full width; the
    // exact free corner (150, 60), with no margin; and (2, 2) again when the whole area is taken.
    const std::vector<Fall> fälle{
        {"leer", {}, QPoint(2, 2)},
        {"links belegt", {QRect(3, 8, 100, 20)}, QPoint(182, 2)},
        {"beide Ecken belegt", {QRect(0, 0, 200, 30)}, QPoint(2, 30)},
        {"nur unten rechts frei", {QRect(0, 0, 200, 60), QRect(0, 60, 150, 40)}, QPoint(150, 60)},
        {"nirgends frei", {QRect(0, 0, 200, 100)}, QPoint(2, 2)},
    };
    for (const Fall& f : fälle) EXPECT_EQ(fFreierPlatz(f.belegt, fläche, bild), f.platz) << f.name;
}

}  // namespace
}  // namespace velkor
