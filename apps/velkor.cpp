// VELKOR: the main program, base edition, normal window.
#include "qt/hauptprogramm.h"

int main(int argc, char** argv) {
    return velkor::FühreHauptprogrammAus(argc, argv, {velkor::Edition::Basis, velkor::Layout::Normal});
}
