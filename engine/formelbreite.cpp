#include "engine/formelbreite.h"

#include "catalogue/notation.h"

#include <optional>

namespace velkor {

QString fPasseFormelBreiteAn(Dienste& dienste, const Anzeigeeinstellungen& anzeige, const QString& text,
                             Zeilenanzeige& zeile) {
    QString t = text;
    const qsizetype at = t.indexOf(u'@');
    if (at >= 0) t = t.left(at + 1) + fAnzeigeNotation(t.mid(at + 1));

    const int nutzbar = zeile.Formelbreite - 150;
    double grösse = anzeige.Schriftgrösse1;
    bool fett = false;
    auto breite = [&](const QString& s) { return dienste.Textbreite(s, grösse, fett); };

    // Smaller point by point until the text fits; from the second size down in bold.
    // The fifth size is the floor: below it a formula is no longer readable, so a
    // longer one keeps that size and the box scrolls it sideways under the caret.
    while (breite(t) > nutzbar && grösse - 1 >= anzeige.Schriftgrösse5) {
        fett = grösse - 1 <= anzeige.Schriftgrösse2;
        grösse -= 1;
    }
    fett = grösse <= anzeige.Schriftgrösse2;
    zeile.Formelschrift = grösse;
    zeile.FormelFett = fett;

    // A condition moves towards the right edge: ten blanks behind every "@" while
    // they fit, then one blank before it at a time.
    // The text is measured once for each form it takes.
    const QString füllung(10, u' ');
    const QString mitFüllung = QStringLiteral("@") + füllung;
    const QString mitBlank = QStringLiteral(" @");
    std::optional<int> gemessen;   // the width of t as it stands, once measured
    const auto breiteJetzt = [&] {
        if (!gemessen) gemessen = breite(t);
        return *gemessen;
    };
    while (t.contains(u'@')) {
        const int vorher = breiteJetzt();
        if (vorher >= nutzbar) break;
        if (breite(t + füllung) < nutzbar) {
            t.replace(QLatin1Char('@'), mitFüllung);
            gemessen.reset();
        }
        if (breiteJetzt() < nutzbar) {
            t.replace(QLatin1Char('@'), mitBlank);
            gemessen.reset();
        }
        // A measuring that gives blanks no width would never reach the edge.
        if (breiteJetzt() <= vorher) break;
    }
    return t;
}

}  // namespace velkor
