#include "catalogue/positionscode.h"

namespace velkor {

namespace {
const QString kZiffern = QStringLiteral("123456");
const QString kBuchstaben = QStringLiteral("ABCDEFG");

// Position of a character in a set, 1-based; a missing character counts as the
// first, as an empty search text is found at the start.
int fStelle(const QString& menge, const QString& code, int i) {
    if (i >= code.size()) return 1;
    return menge.indexOf(code.at(i)) + 1;
}
}  // namespace

int fnCombo(Katalogkern& k, const QString& code) {
    const int d = fStelle(kZiffern, code, 0);
    const int l = fStelle(kBuchstaben, code, 1);
    if (d < 1 || l < 1) {
        k.dienste.Meldung(QStringLiteral("fnCombo: ComboPos < 1A oder > 6G"), k.Programmtitel);
        return -1;
    }
    return (l - 1) * 6 + (d - 1);
}

QString fnCombopos(Katalogkern& k, int index) {
    if (index < 0 || index > 41) {
        k.dienste.Meldung(QStringLiteral("fnCombopos: Index negativ oder grösser 41"), k.Programmtitel);
        return QString();
    }
    return QString(kZiffern.at(index % 6)) + kBuchstaben.at(index / 6);
}

}  // namespace velkor
