// VELKORw8: the main program, base edition, compact window.
#include "qt/hauptprogramm.h"

int main(int argc, char** argv) {
    return velkor::FühreHauptprogrammAus(argc, argv, {velkor::Edition::Basis, velkor::Layout::Kompakt});
}
