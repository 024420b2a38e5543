// The display and input notation of formulas and results.
#include "catalogue/notation.h"
#include "catalogue/zeichenbestand.h"
#include "testhilfe/text.h"

#include <gtest/gtest.h>
#include <array>
#include <cstdint>
#include <random>
#include <string_view>

using namespace velkor;

namespace {

struct Fall { const char* text; const char* ergebnis; };

TEST(Notation, MikroZeichen) {
    const Fall fälle[] = {
        {"5 um", "5 µm"}, {"3us", "3µs"}, {"sum", "sum"}, {"mu", "mu"}, {"u", "u"},
        {"um", "µm"},     {"Mu", "Mu"},   {"_u", "_u"},   {"5' u m", "5' µ m"}, {"2*u¬", "2*µ¬"},
        {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fMikroZeichen(u(f.text)), u(f.ergebnis)) << f.text;
}

TEST(Notation, Anzeige) {
    const Fall fälle[] = {
        {"a.gt.b", "a › b"},
        {"a.Gt.b", "a.Gt.b"},
        {"2·3•4*5", "2×3×4×5"},
        {"a    b", "a b"},
        {"2*<pi>", "2×¶"},
        {"6:3÷2", "6/3/2"},
        {"3ˆ2", "3^2"},
        {"1¸5", "1.5"},
        {"1`000", "1 000"},
        {"x.GE.1.and.y.LE.2", "x ›= 1 & y ‹= 2"},
        {"x.EQ.1.OR.y.NE.2", "x = 1 ® y ‹› 2"},
        {"x.lt.1.Or..Not.y", "x ‹ 1 ®  ¬ y"},
        {"3@x.gt.0", "3 @ x › 0"},
        {"3 @x", "3 @ x"},
        {"3  @  x", "3 @ x"},
        {"a\u00ADb\u2013c", "a-b-c"},
        {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fAnzeigeNotation(u(f.text)), u(f.ergebnis)) << f.text;
}

// A text without any mark comes back as it is; each mark alone, also at the text's end
// and beside look-alikes (a point before a number or another letter, one blank, "<p"),
// still changes it.
TEST(Notation, AnzeigeNurWoEineMarkeSteht) {
    const Fall fälle[] = {
        {"12.5 m/s", "12.5 m/s"},  {"45 km/h", "45 km/h"},  {"x.5.G.Gx", "x.5.G.Gx"}, {"a<p b", "a<p b"},
        {"1.037 km", "1.037 km"},  {"3 m", "3 m"},          {"a.NE.", "a ‹› "},      {"a.or.b", "a ® b"},
        {"3 u", "3 u"},            {"3 us", "3 µs"},        {"a  ", "a "},          {"x<pi>", "x¶"},
        {"a.", "a."},              {"a.o", "a.o"},          {"@", " @ "},           {"m·s", "m×s"},
    };
    for (const auto& f : fälle) EXPECT_EQ(fAnzeigeNotation(u(f.text)), u(f.ergebnis)) << f.text;
}

// Texts of every mix of marks, single characters beside marks of several and beside
// characters that make none: the text gives what it gives when "<pi>" follows, which
// always takes the steps one after the other; there "¶" only comes on top.
TEST(Notation, AnzeigeEinzelzeichenWieSchrittweise) {
    const std::u16string_view zeichen = u"a1 /:*÷·•ˆ\u00AD\u2013.GTgt@`¸u×^m";
    std::uint32_t zufall = 12345;
    for (int fall = 0; fall < 20000; ++fall) {
        QString t;
        zufall = zufall * 1103515245u + 12345u;
        const int länge = static_cast<int>((zufall >> 16) % 13);
        for (int i = 0; i < länge; ++i) {
            zufall = zufall * 1103515245u + 12345u;
            t += QChar(zeichen[(zufall >> 16) % zeichen.size()]);
        }
        ASSERT_EQ(fAnzeigeNotation(t) + u("¶"), fAnzeigeNotation(t + u("<pi>"))) << t.toStdString();
    }
    EXPECT_EQ(fAnzeigeNotation(u("(3.5 km/h + 12.5 m/s) * 2 min / (1 + 0.25)^2¨ + 4 m^2/(2 m)")),
              u("(3.5 km/h + 12.5 m/s) × 2 min / (1 + 0.25)^2¨ + 4 m^2/(2 m)"));
    EXPECT_EQ(fAnzeigeNotation(u("a:b÷cˆ2·d•e*f\u00ADg\u2013h")), u("a/b/c^2×d×e×f-g-h"));
}

TEST(Notation, Eingabe) {
    const Fall fälle[] = {
        {"1,5", "1\\5"},     {"2×¶", "2*<pi>"}, {"6:3÷2", "6/3/2"}, {"2·3•4", "2*3*4"},
        {"5 um", "5 µm"},    {"a\u00ADb\u2013c", "a-b-c"},          {"a › b", "a › b"},
        {"", ""},
    };
    for (const auto& f : fälle) EXPECT_EQ(fEingabeNotation(u(f.text)), u(f.ergebnis)) << f.text;
}

// The input notation as it was written before a text without any of its characters was
// given back at once: the reference for the comparison below.
QString EingabeNotationVorher(const QString& text) {
    if (text.isEmpty()) return text;
    QString t = fMikroZeichen(text);
    Zeichenbestand bestand(t);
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

// A random text of fewer than höchstens characters drawn from zeichen, without the
// characters of ohne.
QString NotationsZufallstext(std::mt19937& z, const QString& zeichen, unsigned höchstens, const QString& ohne) {
    QString text;
    for (int i = static_cast<int>(z() % höchstens); i > 0; --i) text += zeichen[static_cast<qsizetype>(z() % zeichen.size())];
    for (const QChar c : ohne) text.remove(c);
    return text;
}

TEST(Notation, EingabeNotationWieVorher) {
    const QString zeichen = u("u¶:÷×·•,\u00AD\u2013 *m5Mx_¬'<pi>");
    std::mt19937 z(27);
    for (int fall = 0; fall < 20000; ++fall) {
        // Most texts of a formula hold none of the characters: they come in half the cases.
        const QString text = NotationsZufallstext(z, zeichen, 12, fall % 2 == 0 ? u("u¶:÷×·•,\u00AD\u2013") : QString());
        ASSERT_EQ(fEingabeNotation(text), EingabeNotationVorher(text)) << text.toStdString();
    }
}

// The display notation as it was written before the characters that each stand for one
// other were mapped in the same pass that looks for marks: the reference for the
// comparison below.
// What the display notation can change in a text: nothing; only single characters
// that each stand for one other (":" for "/", "*" for "×", …), whose replacements make
// no mark of another step; or more (a mark of several characters, the micro sign, "@",
// a blank that may come to stand beside another).
enum class AnzeigebedarfVorher { Keiner, Zeichen, Voll };

// The character that a character of the first kind stands for in the display notation,
// or 0.
char16_t AnzeigeZeichenVorher(char16_t c) {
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
// not be copied or searched.
AnzeigebedarfVorher AnzeigebedarfVorherBestimmen(QStringView t) {
    static constexpr std::u16string_view Wortzeichen[] = {
        u".GT.", u".gt.", u".GE.", u".ge.", u".EQ.", u".eq.", u".LE.", u".le.", u".LT.",
        u".lt.", u".NE.", u".ne.", u".AND.", u".And.", u".and.", u".OR.", u".Or.", u".or.",
        u".NOT.", u".Not.", u".not."};
    AnzeigebedarfVorher bedarf = AnzeigebedarfVorher::Keiner;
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
            return AnzeigebedarfVorher::Voll;
        case u'ˆ': case u':': case u'÷': case u'*': case u'·': case u'•': case u'\u00AD': case u'\u2013':
            bedarf = AnzeigebedarfVorher::Zeichen;
            break;
        case u'<':
            if (t.sliced(i).startsWith(u"<pi>")) return AnzeigebedarfVorher::Voll;
            break;
        case u' ':
            if (i + 1 < n && t[i + 1] == QLatin1Char(' ')) return AnzeigebedarfVorher::Voll;
            break;
        case u'.':
            // Every word operator begins with one of these letters after its point.
            if (i + 1 >= n || !QStringView(u"GgEeLlNnAaOo").contains(t[i + 1])) break;
            for (const std::u16string_view w : Wortzeichen)
                if (t.sliced(i).startsWith(QStringView(w.data(), static_cast<qsizetype>(w.size()))))
                    return AnzeigebedarfVorher::Voll;
            break;
        default:
            break;
        }
    }
    return bedarf;
}

QString AnzeigeNotationVorher(const QString& text) {
    const AnzeigebedarfVorher bedarf = AnzeigebedarfVorherBestimmen(text);
    if (bedarf == AnzeigebedarfVorher::Keiner) return text;
    if (bedarf == AnzeigebedarfVorher::Zeichen) {
        // Each such character replaced where it stands, in one pass: what the steps below
        // give for this text.
        QString t = text;
        for (QChar& c : t) {
            const char16_t u = c.unicode();
            if (u < 128 && u != u'*' && u != u':') continue;
            if (const char16_t z = AnzeigeZeichenVorher(u)) c = QChar(z);
        }
        return t;
    }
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

TEST(Notation, AnzeigeNotationWieVorher) {
    // Characters that each stand for one other, characters that begin marks, and others.
    const QString zeichen = u("*:÷·•ˆ\u00AD\u2013u`¸@<pi> .GgTtEeNnOoRrAaDd×m5(");
    std::mt19937 z(27);
    for (int fall = 0; fall < 40000; ++fall) {
        // Texts without any mark but single characters, as formulas mostly are, in half the cases.
        const QString text = NotationsZufallstext(z, zeichen, 14, fall % 2 == 0 ? u("u`¸@< .") : QString());
        ASSERT_EQ(fAnzeigeNotation(text), AnzeigeNotationVorher(text)) << text.toStdString();
    }
    for (const char* text : {"a.GT.b", "2 .and. 3", "<pi>*2", "x  y", "5 um", "a@b"})
        EXPECT_EQ(fAnzeigeNotation(u(text)), AnzeigeNotationVorher(u(text))) << text;
}

}  // namespace
