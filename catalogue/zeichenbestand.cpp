#include "catalogue/zeichenbestand.h"

namespace velkor {

void Zeichenbestand::Erfasse(const QString& text) {
    latin1.fill(0);
    sonstige = false;
    NimmAuf(text);
}

void Zeichenbestand::NimmAuf(QStringView text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 256) latin1[u >> 6] |= std::uint64_t{1} << (u & 63);
        else sonstige = true;
    }
}

bool Zeichenbestand::KannEnthalten(QStringView muster) const {
    for (QChar c : muster) {
        const char16_t u = c.unicode();
        if (u < 256 ? !(latin1[u >> 6] & (std::uint64_t{1} << (u & 63))) : !sonstige) return false;
    }
    return true;
}

void ErsetzeGezielt(QString& t, Zeichenbestand& bestand, QStringView von, QStringView nach) {
    if (!bestand.KannEnthalten(von) || !t.contains(von)) return;
    t.replace(von.constData(), von.size(), nach.constData(), nach.size());
    // The text may have lost characters of von, never gained others than those of nach:
    // the record stays a superset, which is all that KannEnthalten needs.
    bestand.NimmAuf(nach);
}

}  // namespace velkor
