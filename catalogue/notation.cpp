#include "catalogue/notation.h"

#include "catalogue/zeichenbestand.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

bool fHatGrossUndKlein(QChar c) { return fGrossZeichen(c) != fKleinZeichen(c); }

QString fOhneBlanksUndHochkommas(QString t) {
    t.remove(QLatin1Char('\''));
    t.remove(QLatin1Char(' '));
    return t;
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
    if (text.isEmpty()) return text;
    QString t = fMikroZeichen(text);
    // Most texts hold none of the marks: one pass finds the characters the text holds,
    // and only the marks made of them are searched; nothing is copied without a mark.
    Zeichenbestand bestand(t);
    const auto Ersetze = [&](QString& ziel, const char16_t* von, const char16_t* nach) {
        ErsetzeGezielt(ziel, bestand, von, nach);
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

QString fEingabeNotation(const QString& text) {
    if (text.isEmpty()) return text;
    QString t = fMikroZeichen(text);
    Zeichenbestand bestand(t);
    const auto Ersetze = [&](QString& ziel, const char16_t* von, const char16_t* nach) {
        ErsetzeGezielt(ziel, bestand, von, nach);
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
