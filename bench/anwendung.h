#pragma once
// The application object that the Qt widgets need; the benchmarks run without a display.
#include <QApplication>
#include <memory>

namespace velkor {

struct Anwendung {
    int argc = 1;
    char name[16] = "velkor-bench";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    Anwendung() {
        if (QApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    }
};

}  // namespace velkor
