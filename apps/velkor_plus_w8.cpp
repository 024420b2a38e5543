// VELKOR+w8: the main program, full edition, compact window.
#include "numberlist/zahlenanalyse.h"
#include "qt/hauptprogramm.h"

int main(int argc, char** argv) {
    return velkor::FühreHauptprogrammAus(argc, argv, {velkor::Edition::Voll, velkor::Layout::Kompakt},
                                         velkor::RüsteZahlenanalyseAus);
}
