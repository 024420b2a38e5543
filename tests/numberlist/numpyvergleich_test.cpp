// Every figure of the report on lists of measurement-like values (7 to 9 significant
// digits, large offsets, small scales) against numpy's computation and the exact value,
// both recorded in numpyvergleich.txt (made by numpyvergleich.py beside it): each shown
// figure is right to its last shown digit, and "=" stands exactly where the text is the
// value itself.
#include "zahlenhilfe.h"
#include "numberlist/genau.h"

namespace velkor {
namespace {

struct Sollwert {
    QString schlüssel;   // which figure (see fGezeigteZahl)
    double numpy = 0;    // numpy's value
    QString genau;       // "p/q" exactly, or "~" and the value to some 40 digits
};

struct Vergleichsliste {
    QString liste;
    QString stellen;
    QList<Sollwert> werte;
};

QList<Vergleichsliste> fVergleichslisten() {
    QFile f(QStringLiteral(VELKOR_FIXTURES "/zahlenbericht/numpyvergleich.txt"));
    QList<Vergleichsliste> listen;
    if (!f.open(QIODevice::ReadOnly)) return listen;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList teile = zeile.split(QLatin1Char('\t'));
        if (zeile.startsWith(QStringLiteral("=== "))) {
            listen.append({teile[0].mid(4), teile.value(1), {}});
        } else if (!listen.isEmpty() && teile.size() == 3) {
            listen.last().werte.append({teile[0], teile[1].toDouble(), teile[2]});
        }
    }
    return listen;
}

// The marker (" = ", " ~ " or "" where the report shows none) and the text of a figure.
struct Gezeigt {
    QString marke, text;
    bool gefunden = false;
};

QString fBlock(const QString& bericht, const QString& überschrift) {
    const qsizetype k = bericht.indexOf(überschrift);
    if (k < 0) return QString();
    const qsizetype start = bericht.indexOf(QStringLiteral("\r\n"), bericht.indexOf(QStringLiteral("\r\n"), k) + 2);
    const qsizetype ende = bericht.indexOf(QStringLiteral("\r\n\r\n"), start);
    return bericht.mid(start, ende - start);
}

Gezeigt fGezeigteZahl(const QString& bericht, const QString& schlüssel) {
    const QString art = schlüssel.section(QLatin1Char(':'), 0, 0);
    const QString was = schlüssel.section(QLatin1Char(':'), 1);
    const int nummer = was.toInt();
    auto treffer = [&](const QString& muster, int welcher = 1) {
        QRegularExpressionMatchIterator it =
            QRegularExpression(muster, QRegularExpression::MultilineOption).globalMatch(bericht);
        for (int i = 1; it.hasNext(); ++i) {
            const QRegularExpressionMatch m = it.next();
            if (i == welcher) return Gezeigt{m.captured(1), m.captured(2), true};
        }
        return Gezeigt{};
    };
    const QString wert = QStringLiteral("( [=~] )([^\\s°]+)");
    if (art == QLatin1String("S")) return treffer(QStringLiteral("(?:^|\\s)") + was + QStringLiteral("\\.\\)") + wert);
    if (art == QLatin1String("K")) return treffer(QStringLiteral("•Kehrwert\\([^)]*\\)") + wert, nummer);
    if (art == QLatin1String("L") || art == QLatin1String("W"))
        return treffer(QRegularExpression::escape(was) + QStringLiteral("\\s*?") + wert);
    if (art == QLatin1String("D")) return treffer(QStringLiteral("DETERMINANTE DER ZAHLENLISTE") + wert);
    if (art == QLatin1String("R")) return treffer(QStringLiteral("•x") + was + wert);
    if (art == QLatin1String("P")) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Gleichung der Ausgleichsparabel:\\s+y( [=~] )(\\S+) ([+-]) (\\S+)·x ([+-]) (\\S+)·x\\^2"))
                .match(bericht);
        if (!m.hasMatch()) return {};
        if (was == QLatin1String("a")) return {m.captured(1), m.captured(2), true};
        const int i = was == QLatin1String("b") ? 3 : 5;
        return {QString(), (m.captured(i) == QLatin1String("-") ? QStringLiteral("-") : QString()) + m.captured(i + 1), true};
    }
    // Matrix elements: the report shows them without a marker.
    const QString block = fBlock(bericht, art == QLatin1String("I") ? QStringLiteral("INVERSE MATRIX DER ZAHLENLISTE")
                                                                    : QStringLiteral("LÖSUNGEN DER LINEAREN GLEICHUNG"));
    QStringList elemente;
    for (const QString& e : block.split(QLatin1Char(',')))
        if (!e.trimmed().isEmpty()) elemente << e.trimmed();
    if (nummer < 1 || nummer > elemente.size()) return {};
    return {QString(), elemente[nummer - 1], true};
}

// The value a reference text stands for: "p/q", or "~" and a decimal.
Bruch fReferenz(const QString& genau) {
    if (genau.startsWith(QLatin1Char('~'))) return Bruch::ausDezimaltext(genau.mid(1)).value_or(Bruch());
    return Bruch(Bruch::ausDezimaltext(genau.section(QLatin1Char('/'), 0, 0)).value_or(Bruch()).Zähler(),
                 Bruch::ausDezimaltext(genau.section(QLatin1Char('/'), 1, 1)).value_or(Bruch(1)).Zähler());
}


TEST_F(ZahlenTest, JedeZahlAufIhreLetzteStelleWieNumpyUndGenau) {
    const QList<Vergleichsliste> listen = fVergleichslisten();
    ASSERT_GE(listen.size(), 10);
    int geprüft = 0;
    for (const Vergleichsliste& l : listen) {
        velka->TextboxStellen.SetText(l.stellen);
        const QString bericht = Bericht(l.liste);
        ASSERT_FALSE(bericht.isEmpty()) << l.liste.toStdString();
        for (const Sollwert& s : l.werte) {
            const std::string wo = l.liste.toStdString() + " (" + l.stellen.toStdString() + " Stellen), " +
                                   s.schlüssel.toStdString();
            const Gezeigt g = fGezeigteZahl(bericht, s.schlüssel);
            if (!g.gefunden) {
                ADD_FAILURE() << "nicht gezeigt: " << wo;
                continue;
            }
            const std::optional<Bruch> gezeigt = Bruch::ausDezimaltext(g.text);
            if (!gezeigt) {
                ADD_FAILURE() << wo << ": keine Zahl «" << g.text.toStdString() << "»";
                continue;
            }
            ++geprüft;
            const Bruch halb = fHalbeEinheit(g.text);
            const bool irrational = s.genau.startsWith(QLatin1Char('~'));
            const Bruch referenz = fReferenz(s.genau);
            // To its last digit: within half a unit of it from the true value (a value to
            // 40 digits leaves some 1e-30 of its own), and from numpy's value within that
            // and numpy's own rounding.
            const Bruch spiel = irrational ? referenz.Betrag() * fZehnerpotenz(s.schlüssel.startsWith(QLatin1Char('W')) ? -14 : -30)
                                           : Bruch();
            EXPECT_LE((*gezeigt - referenz).Betrag(), halb + spiel)
                << wo << ": gezeigt " << g.text.toStdString() << ", genau " << s.genau.toStdString();
            const Bruch np = Bruch::ausDouble(s.numpy);
            EXPECT_LE((*gezeigt - np).Betrag(), halb + np.Betrag() * fZehnerpotenz(-8))
                << wo << ": gezeigt " << g.text.toStdString() << ", numpy " << s.numpy;
            // "=" exactly where the text is the value.
            if (!g.marke.isEmpty()) {
                const bool exakt = !irrational && *gezeigt == referenz;
                EXPECT_EQ(g.marke, exakt ? QStringLiteral(" = ") : QStringLiteral(" ~ "))
                    << wo << ": " << g.text.toStdString() << ", genau " << s.genau.toStdString();
            }
        }
    }
    EXPECT_GT(geprüft, 600);
}

}  // namespace
}  // namespace velkor
