#pragma once
// The application object that a test's widgets need. A fixture starts it in its SetUp
// when the test program has none yet, and ends it with itself; a member declared before
// the widgets' owners outlives them.
#include <QApplication>

#include <memory>

namespace velkor {

struct QtAnwendung {
    int argc = 1;
    char name[8] = "tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    void Starte() {
        if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
    }
};

}  // namespace velkor
