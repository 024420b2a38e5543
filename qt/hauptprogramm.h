#pragma once
// The desktop start of the main program, shared by its four deliverables.
#include "window/velka.h"

namespace velkor {

// Runs the main program in the current directory with its window on the desktop.
int FühreHauptprogrammAus(int argc, char** argv, Ausgabe ausgabe);

}  // namespace velkor
