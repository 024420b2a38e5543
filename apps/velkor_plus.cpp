// VELKOR+: the main program, full edition, normal window.
#include "numberlist/zahlenanalyse.h"
#include "qt/hauptprogramm.h"

int main(int argc, char** argv) {
    return velkor::FühreHauptprogrammAus(argc, argv, {velkor::Edition::Voll, velkor::Layout::Normal},
                                         velkor::RüsteZahlenanalyseAus);
}
