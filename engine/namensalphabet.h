#pragma once
// The characters of which names (units, functions, constants) are made.
// Digits, blanks, brackets and operators are not among them.
#include <QChar>
#include <QStringView>
#include <iterator>

namespace velkor {

inline constexpr char16_t Namensalphabet[] =
    u"AÄÀÁÂÃÅBCDEÈÉÊË€FGHIÌÍÎÏJKL£MNÑOÖÒÓÔÕPQRS$TUÜÙÚÛVWXYÝ¥Zaäàáâãbcç¢deëèéêfghiìíîïjklmµ"
    u"nñoöòóôõp¶qrstuüùúûvwxyýÿz¬_°%‰`´'\"";

inline bool fIstNamensbuchstabe(QChar c) {
    // Every ASCII letter is in the alphabet, of the other ASCII characters only these six;
    // the rest of the alphabet is searched.
    const char16_t u = c.unicode();
    if (u < 128)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'$' || u == u'%' || u == u'_' ||
               u == u'`' || u == u'\'' || u == u'"';
    // The length is known: not counted anew at every call.
    return QStringView(Namensalphabet, std::size(Namensalphabet) - 1).contains(c);
}

}  // namespace velkor
