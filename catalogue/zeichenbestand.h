#pragma once
// Which characters a text holds, found in one pass over it, so that a chain of
// replacements searches only for the texts that can occur.
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace velkor {

class Zeichenbestand {
public:
    explicit Zeichenbestand(const QString& text) { Erfasse(text); }

    // Records the characters of the text anew (after it was changed).
    void Erfasse(const QString& text);

    // Adds the characters of text to the record (after a change that brought them in).
    void NimmAuf(QStringView text);

    // False when the text lacks a character of muster, so muster cannot occur in it.
    // Characters beyond Latin-1 are only counted together.
    bool KannEnthalten(QStringView muster) const;

private:
    std::array<std::uint64_t, 4> latin1{};
    bool sonstige = false;
};

// Replaces every von in t by nach, as QString::replace does, when the text can hold von;
// the record takes in the characters of nach (it may then name more than the text holds).
void ErsetzeGezielt(QString& t, Zeichenbestand& bestand, QStringView von, QStringView nach);

}  // namespace velkor
