#include "engine/normierung.h"

#include "catalogue/melder.h"
#include "catalogue/zeichenbestand.h"
#include "engine/leser.h"
#include "engine/namensalphabet.h"
#include "platform/zahltext.h"

#include <QVarLengthArray>
#include <algorithm>
#include <utility>

namespace velkor {

namespace {

// Stands for "''" (seconds of arc) while the chain is analysed, so that the
// two apostrophes count as one mark.
constexpr QChar SekundenMarke = QChar(29);

// Characters the user may type in several ways, mapped onto the one the evaluator reads.
constexpr std::pair<QStringView, QStringView> Ersetzungen[] = {
    {u"hexfixokt(", u"hexfixokt(0"},
    {u"hexfixdez(", u"hexfixdez(0"},
    {u"`", u" "},
    {u"¸", u","},
    {u"¶", u"<pi>"},
    {u"×", u"*"},
    {u"·", u"*"},
    {u":", u"/"},
    {u"÷", u"/"},
    {u"\u201A", u"."},   // low single quotation mark
    {u"\u02C6", u"^"},   // modifier circumflex
    {u"(-!", u"(0-!"},
    {u"(-¡", u"(0-¡"},
    {u"!)", u"!0)"},
    {u"¡)", u"¡0)"},
    {u"-§", u"-1*§"},
};

}  // namespace

void NormiereFormeltext(Rechenkern& k, const QString& Formeltext) {
    k.leser.Ziffernvorrat = QStringLiteral("0123456789");
    // The reader's text of an earlier formula must not be quoted as the place
    // of a control character or bracket error in this one.
    Leere(k.melder.GelesenerText);
    Leere(k.melder.Symbol);

    const QString& roh = Formeltext;
    // Blanks and control characters go; the rest is written into room for all of it.
    QString text(roh.size(), Qt::Uninitialized);
    QChar* aus = text.data();
    for (QChar c : roh) {
        if (c.unicode() > 32) {
            *aus++ = c;
        } else if (c.unicode() < 32) {
            MeldeFehler(k, QStringLiteral("NormiereFormeltext"), 207,
                        QStringLiteral("Steuerzeichen entfernen¸ ASC(") +
                            QString::number(c.unicode()) + QStringLiteral(")"));
        }
    }
    text.truncate(aus - text.constData());

    // One pass finds the characters the formula holds; only the marks made of them are searched.
    Zeichenbestand bestand(text);
    for (const auto& [suche, ersatz] : Ersetzungen) ErsetzeGezielt(text, bestand, suche, ersatz);

    // A leading minus before anything but a number becomes "-1*"; before a
    // number it stays the sign of that number, as it does after any opening
    // bracket, so that "-3^2" and "(-3^2)" give the same value.
    if (text.startsWith(u'-') && text.size() >= 2 && !fIstDezimalziffer(text.at(1)) && text.at(1) != u'.')
        text = QStringLiteral("-1*") + text.mid(1);
    else if (text == QStringLiteral("-"))
        text = QStringLiteral("-1*");

    text = fSexagesimalPlus(text);
    text = fSetzeMalZeichen(text);
    text = fEinerEinheiten(text);

    k.leser.SetzeFormelrest(text);
    PrüfeKlammerung(k, text);

    // The reader appends every symbol it reads: room for all of them at once.
    k.melder.GelesenerText.truncate(0);
    k.melder.GelesenerText.reserve(text.size());
    LiesSymbol(k);
    // Every entry emptied; most are empty already.
    for (auto& e : k.stapel.Wertstapel) if (!e.isEmpty()) e.clear();
    for (auto& e : k.stapel.Massstapel) if (!e.isEmpty()) e.clear();
    for (auto& e : k.stapel.Imaginärstapel) if (!e.isEmpty()) e.clear();
    k.leser.ImImaginärteil = false;
    k.leser.ImExponent = false;
    k.stapel.nWerte = 0;
    k.stapel.nMasse = 0;
    k.stapel.nImaginärwerte = 0;
}

QString fSexagesimalPlus(const QString& eingabe) {
    if (eingabe.isEmpty()) return QString();
    QString text = fOhneAlleBlanks(eingabe);
    // Without a mark of degrees, minutes or seconds no "+" is put in.
    if (!std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return c == u'"' || c == u'°' || c == u'\'' || c == u'´' || c == SekundenMarke;
        }))
        return text;
    text.replace(QStringLiteral("''"), QString(SekundenMarke));

    const QString zahlzeichen = QStringLiteral("-0123456789.,");
    const QString marken = QStringLiteral("\"°'´") + SekundenMarke;
    QString klassen;
    klassen.reserve(text.size() + 1);
    for (QChar c : text) {
        if (zahlzeichen.contains(c)) klassen += u'0';
        else if (marken.contains(c)) klassen += u'z';
        else klassen += u' ';
    }
    klassen += u' ';

    // A number part that touches anything but a mark loses its class from that side.
    for (int i = 0; i < 5; ++i) {
        klassen.replace(QStringLiteral("0 "), QStringLiteral("  "));
        klassen.replace(QStringLiteral(" 0"), QStringLiteral("  "));
    }

    QString ergebnis;
    ergebnis.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        ergebnis += text.at(i);
        if (klassen.at(i) == u'z' && klassen.at(i + 1) == u'0') ergebnis += u'+';
    }
    ergebnis.replace(QString(SekundenMarke), QStringLiteral("''"));
    return fOhneRandBlanks(ergebnis);
}

QString fSetzeMalZeichen(const QString& eingabe) {
    if (eingabe.isEmpty()) return QString();

    // The pairs that take a "*" between them, as a table of the left partner's kind.
    // A number character (",", ".", digit) takes it only before an opening bracket or "§";
    // a closing bracket or "¨" also before a number; the letters R, W, X, Y (either case)
    // count only as component marks after ".", and then take it like a closing bracket.
    // The "*" put in is no partner of any pair, so every pair of the text is found in one
    // pass over it.
    // The kinds are told by the character's code, not by searching a list per pair.
    const auto istZahlzeichen = [](char16_t u) { return u == u',' || u == u'.' || (u >= u'0' && u <= u'9'); };
    const auto istÖffnend = [](char16_t u) { return u == u'(' || u == u'[' || u == u'{' || u == u'<' || u == u'§'; };
    const auto zahlLinks = istZahlzeichen;
    const auto schlussLinks = [](char16_t u) { return u == u')' || u == u']' || u == u'}' || u == u'>' || u == u'¨'; };
    const auto komponenten = [](char16_t u) {
        return u == u'R' || u == u'r' || u == u'W' || u == u'w' || u == u'X' || u == u'x' || u == u'Y' || u == u'y';
    };
    const auto rechts = [&](char16_t u) { return istZahlzeichen(u) || istÖffnend(u); };
    const auto rechtsAbKlammer = istÖffnend;
    // A name before "<", "[", "{" or "§" takes a "*" as well.
    const auto nachNamen = [](char16_t u) { return u == u'<' || u == u'[' || u == u'{' || u == u'§'; };

    const qsizetype n = eingabe.size();
    // Room for a "*" before every character; the text is written into it.
    QString ergebnis(2 * n, Qt::Uninitialized);
    QChar* aus = ergebnis.data();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = eingabe.at(i);
        if (i > 0) {
            const QChar l = eingabe.at(i - 1);
            const char16_t lu = l.unicode();
            const char16_t cu = c.unicode();
            bool mal;
            if (zahlLinks(lu))
                mal = rechtsAbKlammer(cu);
            else if (schlussLinks(lu) || (komponenten(lu) && i > 1 && eingabe.at(i - 2) == u'.'))
                mal = rechts(cu);
            else
                mal = false;
            if (!mal && nachNamen(cu) && fIstNamensbuchstabe(l)) mal = true;
            if (mal) *aus++ = u'*';
        }
        *aus++ = c;
    }
    ergebnis.truncate(aus - ergebnis.constData());
    return ergebnis;
}

QString fEinerEinheiten(const QString& eingabe) {
    QString text = eingabe;
    text.remove(u' ');
    // Room for "*1" after every character; the text is written into it.
    QString ergebnis(3 * text.size() + 1, Qt::Uninitialized);
    QChar* aus = ergebnis.data();
    if (!text.isEmpty() && fIstNamensbuchstabe(text.at(0))) *aus++ = u'1';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool nameFolgt = i + 1 < text.size() && fIstNamensbuchstabe(text.at(i + 1));
        *aus++ = c;
        if ((c == u')' || c == u']' || c == u'}' || c == u'>') && nameFolgt) {
            *aus++ = u'*';
            *aus++ = u'1';
        } else if ((c == u'/' || c == u'*') && nameFolgt) {
            *aus++ = u'1';
        }
    }
    ergebnis.truncate(aus - ergebnis.constData());
    return ergebnis;
}

void PrüfeKlammerung(Katalogkern& k, const QString& text) {
    // The kind of an opening or closing bracket: 0 round, 1 square, 2 curly, 3 angle; -1 none.
    const auto öffnende = [](QChar c) -> qsizetype {
        switch (c.unicode()) {
            case u'(': return 0;
            case u'[': return 1;
            case u'{': return 2;
            case u'<': return 3;
            default: return -1;
        }
    };
    const auto schliessende = [](QChar c) -> qsizetype {
        switch (c.unicode()) {
            case u')': return 0;
            case u']': return 1;
            case u'}': return 2;
            case u'>': return 3;
            default: return -1;
        }
    };
    static constexpr int verfrüht[] = {141, 142, 143, 144};
    static constexpr int fehlt[] = {145, 146, 147, 148};
    static const char16_t* const verfrühtText[] = {
        u"verfrühte rechte runde Klammer", u"verfrühte rechte eckige Klammer",
        u"verfrühte rechte geschweifte Klammer", u"verfrühte rechte spitze Klammer"};
    static const char16_t* const fehltText[] = {
        u"rechte runde Klammer fehlt", u"rechte eckige Klammer fehlt",
        u"rechte geschweifte Klammer fehlt", u"rechte spitze Klammer fehlt"};

    QVarLengthArray<qsizetype, 32> offen;
    for (QChar c : text) {
        if (const qsizetype o = öffnende(c); o >= 0) {
            offen.push_back(o);
        } else if (const qsizetype s = schliessende(c); s >= 0) {
            if (offen.empty() || offen.back() != s) {
                MeldeFehler(k, QStringLiteral("PrüfeKlammerung"), verfrüht[s],
                            QString::fromUtf16(verfrühtText[s]));
                break;
            }
            offen.pop_back();
        }
    }
    if (!offen.empty()) {
        const qsizetype o = offen.front();
        MeldeFehler(k, QStringLiteral("PrüfeKlammerung"), fehlt[o], QString::fromUtf16(fehltText[o]));
    }
}

}  // namespace velkor
