#include "catalogue/notation.h"

#include "catalogue/zeichenbestand.h"
#include "platform/zahltext.h"

#include <array>
#include <string_view>

namespace velkor {

namespace {

bool fHatGrossUndKlein(QChar c) { return fGrossZeichen(c) != fKleinZeichen(c); }

QString fOhneBlanksUndHochkommas(QString t) {
    t.remove(QLatin1Char('\''));
    t.remove(QLatin1Char(' '));
    return t;
}


// What the display notation can change in a text: nothing; only single characters
// that each stand for one other (":" for "/", "*" for "×", …), whose replacements make
// no mark of another step; or more (a mark of several characters, the micro sign, "@",
// a blank that may come to stand beside another).
enum class Anzeigebedarf { Keiner, Zeichen, Voll };

// The character that a character of the first kind stands for in the display notation,
// or 0.
char16_t fAnzeigeZeichen(char16_t c) {
    switch (c) {
    case u'ˆ': return u'^';
    case u':': case u'÷': return u'/';
    case u'*': case u'·': case u'•': return u'×';
    case u'\u00AD': case u'\u2013': return u'-';   // soft hyphen, en dash
    default: return 0;
    }
}

// Whether any replacement of the display notation (or the micro sign) can change the
// text, and of which kind: a character that begins one of its marks, where the mark
// follows. A text with none of them comes back unchanged from every step, so it need
// not be copied or searched. For a text of the first kind, abgebildet receives the text
// with each such character replaced where it stands, made in the same pass: what the
// steps one after the other give for it.
Anzeigebedarf fAnzeigebedarf(const QString& text, QString& abgebildet) {
    const QStringView t = text;
    QChar* aus = nullptr;   // the characters of abgebildet, once it is made
    static constexpr std::u16string_view Wortzeichen[] = {
        u".GT.", u".gt.", u".GE.", u".ge.", u".EQ.", u".eq.", u".LE.", u".le.", u".LT.",
        u".lt.", u".NE.", u".ne.", u".AND.", u".And.", u".and.", u".OR.", u".Or.", u".or.",
        u".NOT.", u".Not.", u".not."};
    Anzeigebedarf bedarf = Anzeigebedarf::Keiner;
    // The ASCII characters that the switch below looks at; every other one below 128
    // is passed over at once.
    static constexpr auto Beachtet = [] {
        std::array<bool, 128> a{};
        for (const char c : {'u', '`', '@', ':', '*', '<', ' ', '.'}) a[static_cast<unsigned char>(c)] = true;
        return a;
    }();
    const qsizetype n = t.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (c < 128 && !Beachtet[c]) continue;
        switch (c) {
        // The grave accent becomes a blank beside which another may stand, the cedilla a
        // point that may begin a word operator.
        case u'u': case u'`': case u'¸': case u'@':
            return Anzeigebedarf::Voll;
        case u'ˆ': case u':': case u'÷': case u'*': case u'·': case u'•': case u'\u00AD': case u'\u2013':
            bedarf = Anzeigebedarf::Zeichen;
            if (aus == nullptr) {
                abgebildet = QString(text.constData(), text.size());
                aus = abgebildet.data();
            }
            aus[i] = QChar(fAnzeigeZeichen(c));
            break;
        case u'<':
            if (t.sliced(i).startsWith(u"<pi>")) return Anzeigebedarf::Voll;
            break;
        case u' ':
            if (i + 1 < n && t[i + 1] == QLatin1Char(' ')) return Anzeigebedarf::Voll;
            break;
        case u'.':
            // Every word operator begins with one of these letters after its point.
            if (i + 1 >= n || !QStringView(u"GgEeLlNnAaOo").contains(t[i + 1])) break;
            for (const std::u16string_view w : Wortzeichen)
                if (t.sliced(i).startsWith(QStringView(w.data(), static_cast<qsizetype>(w.size()))))
                    return Anzeigebedarf::Voll;
            break;
        default:
            break;
        }
    }
    return bedarf;
}

}  // namespace

QString fMikroZeichen(const QString& text) {
    if (!text.contains(QLatin1Char('u'))) return text;
    QString t = text;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] != QLatin1Char('u')) continue;
        const QString links = fOhneBlanksUndHochkommas(fOhneRandBlanks(t.left(i)));
        const QString rechts = fOhneBlanksUndHochkommas(t.mid(i + 1));
        const bool buchstabeLinks =
            !links.isEmpty() && (links.back() == QLatin1Char('_') || fHatGrossUndKlein(links.back()));
        const bool buchstabeRechts =
            !rechts.isEmpty() && (rechts.front() == QChar(u'¬') || fHatGrossUndKlein(rechts.front()));
        if (!buchstabeLinks && buchstabeRechts) t[i] = QChar(u'µ');
    }
    return t;
}

QString fAnzeigeNotation(const QString& text) {
    QString abgebildet;
    const Anzeigebedarf bedarf = fAnzeigebedarf(text, abgebildet);
    if (bedarf == Anzeigebedarf::Keiner) return text;
    if (bedarf == Anzeigebedarf::Zeichen) return abgebildet;
    QString t = fMikroZeichen(text);
    // Most texts hold none of the marks: one pass finds the characters the text holds,
    // and only the marks made of them are searched; nothing is copied without a mark.
    Zeichenbestand bestand(t);
    // The marks as views of their literals: their lengths are known without counting.
    const auto Ersetze = [&]<std::size_t N, std::size_t M>(QString& ziel, const char16_t (&von)[N], const char16_t (&nach)[M]) {
        ErsetzeGezielt(ziel, bestand, QStringView(von, N - 1), QStringView(nach, M - 1));
    };
    Ersetze(t, u"<pi>", u"¶");
    Ersetze(t, u"`", u" ");
    Ersetze(t, u"¸", u".");
    Ersetze(t, u"ˆ", u"^");
    Ersetze(t, u":", u"/");
    Ersetze(t, u"÷", u"/");
    Ersetze(t, u"*", u"×");
    Ersetze(t, u"·", u"×");
    Ersetze(t, u"•", u"×");
    if (bestand.KannEnthalten(u"  ") && t.contains(QStringView(u"  "))) {
        ErsetzeSolangeVorhanden(t, QStringLiteral("  "), QStringLiteral(" "));
        bestand.Erfasse(t);
    }
    Ersetze(t, u"\u00AD", u"-");   // soft hyphen
    Ersetze(t, u"\u2013", u"-");   // en dash
    // Exactly one blank on each side of every "@".
    Ersetze(t, u" @ ", u"@");
    Ersetze(t, u" @", u"@");
    Ersetze(t, u"@ ", u"@");
    Ersetze(t, u"@", u" @ ");
    Ersetze(t, u".GT.", u" › ");
    Ersetze(t, u".gt.", u" › ");
    Ersetze(t, u".GE.", u" ›= ");
    Ersetze(t, u".ge.", u" ›= ");
    Ersetze(t, u".EQ.", u" = ");
    Ersetze(t, u".eq.", u" = ");
    Ersetze(t, u".LE.", u" ‹= ");
    Ersetze(t, u".le.", u" ‹= ");
    Ersetze(t, u".LT.", u" ‹ ");
    Ersetze(t, u".lt.", u" ‹ ");
    Ersetze(t, u".NE.", u" ‹› ");
    Ersetze(t, u".ne.", u" ‹› ");
    Ersetze(t, u".AND.", u" & ");
    Ersetze(t, u".And.", u" & ");
    Ersetze(t, u".and.", u" & ");
    Ersetze(t, u".OR.", u" ® ");
    Ersetze(t, u".Or.", u" ® ");
    Ersetze(t, u".or.", u" ® ");
    Ersetze(t, u".NOT.", u" ¬ ");
    Ersetze(t, u".Not.", u" ¬ ");
    Ersetze(t, u".not.", u" ¬ ");
    return t;
}

namespace {

// Whether the text holds a character that the input notation (or the micro sign) can
// change; a text without one comes back unchanged from every step.
bool fHatEingabezeichen(QStringView t) {
    for (const QChar z : t) {
        const char16_t c = z.unicode();
        // Below the soft hyphen only three of them.
        if (c < u'\u00AD') {
            if (c == u'u' || c == u':' || c == u',') return true;
            continue;
        }
        switch (c) {
        case u'\u00AD': case u'¶': case u'÷': case u'×': case u'·': case u'•': case u'\u2013':
            return true;
        default:
            break;
        }
    }
    return false;
}

}  // namespace

QString fEingabeNotation(const QString& text) {
    if (!fHatEingabezeichen(text)) return text;
    QString t = fMikroZeichen(text);
    Zeichenbestand bestand(t);
    // The marks as views of their literals: their lengths are known without counting.
    const auto Ersetze = [&]<std::size_t N, std::size_t M>(QString& ziel, const char16_t (&von)[N], const char16_t (&nach)[M]) {
        ErsetzeGezielt(ziel, bestand, QStringView(von, N - 1), QStringView(nach, M - 1));
    };
    Ersetze(t, u"¶", u"<pi>");
    Ersetze(t, u":", u"/");
    Ersetze(t, u"÷", u"/");
    Ersetze(t, u"×", u"*");
    Ersetze(t, u"·", u"*");
    Ersetze(t, u"•", u"*");
    Ersetze(t, u",", u"\\");
    Ersetze(t, u"\u00AD", u"-");
    Ersetze(t, u"\u2013", u"-");
    return t;
}

}  // namespace velkor
