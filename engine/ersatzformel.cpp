// Substitute formulas: exponent groups "^(...)" and parameter groups "\..." are
// evaluated first, each as a formula in the same line, and put back as values.
#include "engine/ersatzformel.h"

#include "catalogue/melder.h"
#include "catalogue/notation.h"
#include "engine/formelzahl.h"
#include "engine/zeilenrechnung.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

constexpr int MaxGruppen = 10;

struct Klammerpaar {
    QChar auf;
    QChar zu;
};
const Klammerpaar Klammerpaare[] = {
    {QLatin1Char('('), QLatin1Char(')')},
    {QLatin1Char('['), QLatin1Char(']')},
    {QLatin1Char('{'), QLatin1Char('}')},
    {QLatin1Char('<'), QLatin1Char('>')},
};

// True when some function pattern of the catalogue contains the text.
bool fInFunktionsmuster(const Rechenkern& k, const QString& text) {
    for (int i = 1; i <= fBelegteZeilen(k.tabellen.AnzahlFunktionen, k.tabellen.Funktionen); ++i)
        if (k.tabellen.Funktionen[i].Bezeichnung.contains(text)) return true;
    return false;
}

// Where "^" followed by the opening bracket auf first stands in the text, or -1.
qsizetype fExponentengruppe(QStringView text, QChar auf) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('^') && text[i + 1] == auf) return i;
    return -1;
}

// Evaluates a part formula in line n; its value and unit ("" for the unit "1").
QString fGruppenWert(Rechenkern& k, const QString& formel, int n) {
    qint16 zeile = static_cast<qint16>(n);
    RechneTeilformel(k, zeile, formel);
    const Zeilentabellen& zeilen = k.zeilen;
    QString einheit = zeilen.ZeilenEinheit[n][0];
    if (einheit == QStringLiteral("1")) einheit.clear();
    return fFormelZahl(zeilen.ZeilenMasszahl[n][0]) + einheit;
}

}  // namespace

int fSammleExponenten(Rechenkern& k, const QString& text) {
    // Without "^" before an opening bracket there is no group to look for.
    bool gruppe = false;
    for (qsizetype i = text.indexOf(QLatin1Char('^')); i >= 0 && !gruppe; i = text.indexOf(QLatin1Char('^'), i + 1))
        for (const Klammerpaar& paar : Klammerpaare)
            if (i + 1 < text.size() && text[i + 1] == paar.auf) gruppe = true;
    if (!gruppe) return 0;
    int anzahl = 0;
    bool funktion = false;
    for (const Klammerpaar& paar : Klammerpaare) {
        // What is left of the text to search, as a view: nothing is copied but the groups found.
        QStringView rest(text);
        while (!rest.isEmpty()) {
            const qsizetype g = fExponentengruppe(rest, paar.auf);
            if (g < 0) break;
            qsizetype c = rest.indexOf(paar.zu, g + 2);
            qsizetype o = rest.indexOf(paar.auf, g + 2);
            while (c >= 0 && o >= 0 && o < c) {   // nested brackets of the same kind
                c = rest.indexOf(paar.zu, c + 1);
                o = rest.indexOf(paar.auf, o + 1);
            }
            if (c < 0) break;   // unclosed: nothing further to find in this text
            const qsizetype klammer = rest.indexOf(QLatin1Char('('));
            const QString kopf = klammer < 0 ? QString() : fKlein(rest.first(klammer + 1).toString());
            if (fInFunktionsmuster(k, kopf)) funktion = true;
            if (!funktion && anzahl < MaxGruppen) k.auswertung.ExponentAusdrücke[++anzahl] = rest.sliced(g, c - g + 1).toString();
            rest = c < rest.size() - 1 ? rest.sliced(c + 1) : QStringView();
        }
    }
    return anzahl;
}

int fSammleParameter(Rechenkern& k, const QString& text) {
    int anzahl = 0;
    QString rest = text;
    while (!rest.isEmpty()) {
        qsizetype s = rest.indexOf(QLatin1Char('\\'));
        while (s >= 0 && s + 1 < rest.size() && rest[s + 1] == QLatin1Char('_'))
            s = rest.indexOf(QLatin1Char('\\'), s + 1);
        qsizetype ende = -1;
        if (s >= 0 && !rest.contains(QLatin1Char('='))) {
            const qsizetype trenner = rest.indexOf(QLatin1Char('\\'), s + 1);
            const qsizetype schluss = rest.indexOf(QStringLiteral(")>"), s + 1);
            ende = trenner < 0 ? schluss : (schluss < 0 ? trenner : qMin(trenner, schluss));
        }
        if (ende < 0) break;
        const int erweiterung = rest.contains(QStringLiteral(")>)>")) ? 2 : 0;
        if (anzahl < MaxGruppen) k.auswertung.TeilAusdrücke[++anzahl] = rest.mid(s, ende + erweiterung - s + 1);
        rest = rest.mid(ende + erweiterung);
    }
    return anzahl;
}

QString fErsatzFormel(Rechenkern& k, const QString& text, int n) {
    for (QString& t : k.auswertung.ExponentAusdrücke) t.clear();
    for (QString& t : k.auswertung.TeilAusdrücke) t.clear();
    if (n >= 0 && n < static_cast<int>(k.auswertung.Originalformel.size())) k.auswertung.Originalformel[n] = text;
    QString t = text;
    if (n >= 0 && n <= LetzteZeile) {
        const int exponenten = fSammleExponenten(k, t);
        for (int i = exponenten; i >= 1; --i) {
            const QString gruppe = k.auswertung.ExponentAusdrücke[i];
            const QString innen = gruppe.mid(1);
            if (innen.contains(QChar(0x00A6)) || innen.contains(QLatin1Char('!')) ||
                innen.contains(QStringLiteral("\\_"))) {
                MeldeFehler(k, QStringLiteral("fErsatzFormel"), 319, QStringLiteral("Komplexer Exponent"));
                return QString();
            }
            const QString wert = fGruppenWert(k, innen, n);
            const QChar auf = gruppe.size() > 1 ? gruppe[1] : QChar();
            const QString ersatz = auf == QLatin1Char('<')
                                       ? QStringLiteral("^") + wert
                                       : QStringLiteral("^") + auf + wert + gruppe.back();
            t.replace(gruppe, ersatz);
        }
        const int parameter = fSammleParameter(k, t);
        for (int i = parameter; i >= 1; --i) {
            const QString gruppe = k.auswertung.TeilAusdrücke[i];
            if (gruppe.size() < 2) continue;
            const QString innen = gruppe.mid(1, gruppe.size() - 2);
            const QString wert = fGruppenWert(k, innen, n);
            t.replace(gruppe, QStringLiteral("\\") + wert + gruppe.back());
        }
    }
    return fEingabeNotation(fOhneAlleBlanks(t));
}

QString fKreuzZuPunkt(const QString& text) {
    const QChar kreuz(0x00D7);   // "×"
    QString t = text;
    for (qsizetype i = text.indexOf(kreuz); i >= 0; i = text.indexOf(kreuz, i + 1)) {
        // The first character after the cross that is neither a blank nor an apostrophe.
        qsizetype j = i + 1;
        while (j < text.size() && (text[j] == QLatin1Char(' ') || text[j] == QLatin1Char('\''))) ++j;
        if (j == text.size()) continue;
        const QChar c = text[j];
        if (fGrossZeichen(c) != fKleinZeichen(c) || c == QChar(0x00B5) || c == QChar(0x00AC))
            t[i] = QChar(0x2022);   // "•"
    }
    return t;
}

}  // namespace velkor
