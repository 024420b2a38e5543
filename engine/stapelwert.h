#pragma once
// One entry of the value stacks. The evaluator's values are number texts: a literal as
// it was typed, a computed value as its general number text (15 significant digits),
// and every operation reads the number its operands' texts stand for. An entry keeps
// that number beside its text, so that a computed value is not read back from the text
// it was just written to, and writes the text of a computed value only when someone
// reads it. Text and number always agree: the number is the one the text reads as.
#include "platform/zahltext.h"

#include <QString>
#include <cmath>

namespace velkor {

class Stapelwert {
public:
    Stapelwert() = default;
    Stapelwert(const QString& text) : text_(text) {}
    Stapelwert& operator=(const QString& text) {
        text_ = text;
        stand_ = Stand::Text;
        return *this;
    }

    // The entry of a computed value, the same as of its general number text fZahlText(wert):
    // the number that text reads as, the text written when it is first read.
    static Stapelwert AusZahl(double wert) {
        Stapelwert w;
        const double gelesen = fZahlTextWert(wert);
        if (std::isfinite(gelesen)) {
            w.zahl_ = gelesen;
            w.stand_ = Stand::Zahl;
        } else {
            // A text that reads beyond the number range (or none at all) is kept as text.
            w.text_ = fZahlText(wert);
        }
        return w;
    }

    // The entry of a value read from a plain number text of at most 15 significant digits
    // (fEinfacheZahl): such a text's value reads back from its general number text as
    // itself, so the rounding of AusZahl is left out.
    static Stapelwert AusGelesenerZahl(double wert) {
        Stapelwert w;
        w.zahl_ = wert == 0 ? 0.0 : wert;   // the text "0" reads as +0
        w.stand_ = Stand::Zahl;
        return w;
    }

    // The entry's text: the literal as typed or the general number text of a computed value.
    const QString& text() const {
        if (stand_ == Stand::Zahl) {
            text_ = fZahlText(zahl_);
            stand_ = Stand::Beides;
        }
        return text_;
    }
    operator const QString&() const { return text(); }

    // The number the text stands for (leading-number reading; an empty text is 0).
    double zahl() const {
        if (stand_ == Stand::Text) {
            zahl_ = fZahl(text_);
            stand_ = Stand::Beides;
        }
        return zahl_;
    }

    // A computed value always has a text; only an entry set to "" is empty.
    bool isEmpty() const { return stand_ == Stand::Zahl ? false : text_.isEmpty(); }
    void clear() { *this = QString(); }

    friend bool operator==(const Stapelwert& a, const QString& b) { return a.text() == b; }
    friend bool operator==(const Stapelwert& a, const char16_t* b) { return a.text() == QStringView(b); }

private:
    enum class Stand : unsigned char { Text, Zahl, Beides };
    mutable QString text_;
    mutable double zahl_ = 0;
    mutable Stand stand_ = Stand::Text;
};

}  // namespace velkor
