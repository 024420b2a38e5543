#pragma once
// The characters of which names (units, functions, constants) are made.
// Digits, blanks, brackets and operators are not among them.
#include <QChar>
#include <QStringView>

namespace velkor {

inline constexpr char16_t Namensalphabet[] =
    u"AÄÀÁÂÃÅBCDEÈÉÊË€FGHIÌÍÎÏJKL£MNÑOÖÒÓÔÕPQRS$TUÜÙÚÛVWXYÝ¥Zaäàáâãbcç¢deëèéêfghiìíîïjklmµ"
    u"nñoöòóôõp¶qrstuüùúûvwxyýÿz¬_°%‰`´'\"";

inline bool fIstNamensbuchstabe(QChar c) {
    return QStringView(Namensalphabet).contains(c);
}

}  // namespace velkor
