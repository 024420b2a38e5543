#pragma once
// The desktop start of the main program, shared by its four deliverables.
#include "window/velka.h"
#include <functional>

namespace velkor {

// Runs the main program in the current directory with its window on the desktop.
// rüste, when given, equips the window before start-up (the full edition hands it
// its number-list analysis this way).
int FühreHauptprogrammAus(int argc, char** argv, Ausgabe ausgabe,
                          const std::function<void(Velka&)>& rüste = {});

}  // namespace velkor
