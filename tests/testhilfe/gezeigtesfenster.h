#pragma once
// A main window bound to real widgets and shown active on the (offscreen) desktop, for
// tests that act on it as a user does.
#include "qt/bindung.h"
#include "testhilfe/fensterhilfe.h"
#include "testhilfe/qtanwendung.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace velkor {

class GezeigtesFenster : public FensterTest {
protected:
    void SetUp() override { anwendung.Starte(); }
    void TearDown() override { bindung.reset(); }

    // Starts the window, binds it and shows it active on the desktop.
    Velka& Zeige(Ausgabe ausgabe = {}) {
        Velka& v = Starte(ausgabe);
        bindung = std::make_unique<QtBindung>(v.Form, v.AlleSteuerelemente());
        QWidget* f = bindung->Fenster();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        QApplication::setActiveWindow(f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return v;
    }

    QtAnwendung anwendung;
    std::unique_ptr<QtBindung> bindung;
};

}  // namespace velkor
