// Line references replaced by the values of their lines, and ranges of lines.
#include "engine/zeilenbezug.h"

#include "catalogue/melder.h"
#include "catalogue/notation.h"
#include "engine/formelzahl.h"
#include "engine/komplexlexer.h"
#include "engine/namensalphabet.h"
#include "engine/zeilenwerte.h"
#include "engine/zeitwinkel.h"
#include "platform/zahltext.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velkor {

namespace {

const QChar Paragraph(0x00A7);     // "§"
const QChar Auslassung(0x2026);    // "…"
const QChar PlusMinus(0x00B1);     // "±"
const QChar Verdeckt(0xE000);      // a "§" left for the evaluator while the others are replaced

// Signs made tidy after a reference was replaced: "+!-" "-!", "!-" "-!", "!+" "+!", "--" "+".
void OrdneVorzeichen(QString& t) {
    t.replace(QStringLiteral("+!-"), QStringLiteral("-!"));
    t.replace(QStringLiteral("!-"), QStringLiteral("-!"));
    t.replace(QStringLiteral("!+"), QStringLiteral("+!"));
    t.replace(QStringLiteral("--"), QStringLiteral("+"));
}

bool fIstÖffnendeKlammer(QChar c) {
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

// Position of the bracket that closes the group in which position von stands (the end
// of the text when none does).
qsizetype fGruppenEnde(const QString& t, qsizetype von) {
    int tiefe = 0;
    for (qsizetype i = von; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            ++tiefe;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (tiefe == 0) return i;
            --tiefe;
        }
    }
    return t.size();
}

// The first position from i on that holds no blank (the end of the text when none does).
qsizetype fOhneBlankAb(QStringView t, qsizetype i) {
    while (i < t.size() && t[i] == QLatin1Char(' ')) ++i;
    return i;
}

// Whether the text, its blanks not counted, holds "(1)" not followed by ">": without
// a "§" of its own, only such a bracketed 1 stands for a bracketed reference (to line 0).
bool fHatEinserKlammer(QStringView t) {
    const qsizetype n = t.size();
    for (qsizetype i = t.indexOf(QLatin1Char('(')); i >= 0; i = t.indexOf(QLatin1Char('('), i + 1)) {
        const qsizetype eins = fOhneBlankAb(t, i + 1);
        if (eins >= n || t[eins] != QLatin1Char('1')) continue;
        const qsizetype zu = fOhneBlankAb(t, eins + 1);
        if (zu >= n || t[zu] != QLatin1Char(')')) continue;
        const qsizetype danach = fOhneBlankAb(t, zu + 1);
        if (danach >= n || t[danach] != QLatin1Char('>')) return true;
    }
    return false;
}

}  // namespace

bool fIstVariablenKlammer(const QString& text) {
    // Without a "§" only a bracketed 1 can become one, read where it stands.
    if (!text.contains(Paragraph)) return fHatEinserKlammer(text);
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.replace(QStringLiteral("(1)"), QString(QStringLiteral("(")) + Paragraph + QStringLiteral("0)"));
    // Any reference closed by a bracket counts, wherever it stands: "(2m)-(§0)" must
    // take the whole value of a complex line 0 as well as "(§0)-(2m)" does. A function
    // call such as "<abs(§3)>" does not count.
    for (qsizetype s = t.indexOf(Paragraph); s >= 0; s = t.indexOf(Paragraph, s + 1)) {
        const qsizetype e = t.indexOf(QLatin1Char(')'), s);
        if (e - s != 2 && e - s != 3) continue;
        const QString zahl = t.mid(s + 1, e - s - 1);
        if (!fNurZiffern(zahl) || fZahl(zahl) >= ZeilenAnzahl) continue;
        if (e + 1 < t.size() && t[e + 1] == QLatin1Char('>')) continue;
        return true;
    }
    return false;
}

bool fIstVariablenKlammer(const Rechenkern& k, const QString& text) {
    if (fIstVariablenKlammer(text)) return true;
    // The search below looks at "§" only.
    if (!text.contains(Paragraph)) return false;
    // Open brackets, each marked when it belongs to a function call ("<abs(").
    std::vector<bool> klammern;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            klammern.push_back(i > 0 && fIstNamensbuchstabe(text[i - 1]));
            continue;
        }
        if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            if (!klammern.empty()) klammern.pop_back();
            continue;
        }
        if (c != Paragraph || klammern.empty()) continue;
        if (std::find(klammern.begin(), klammern.end(), true) != klammern.end()) continue;
        qsizetype ende = i + 1;
        while (ende < text.size() && fIstDezimalziffer(text[ende])) ++ende;
        // A component (".x") or a range ("…", "...") is no whole value.
        if (ende == i + 1 || ende - i - 1 > 2) continue;
        if (ende < text.size() && (text[ende] == QLatin1Char('.') || text[ende] == Auslassung)) continue;
        const int zeile = text.mid(i + 1, ende - i - 1).toInt();
        if (zeile <= LetzteZeile && !k.zeilen.ZeilenMasszahl[zeile][1].isEmpty()) return true;
    }
    return false;
}

QString fSetzeVariablenTeileInFormel(Rechenkern& k, int n, const QString& text) {
    const QString name = QStringLiteral("fSetzeVariablenTeileInFormel");
    if (text.isEmpty()) return QString();
    // A message of this step quotes the line being evaluated, as the reader would: it has
    // not read this line yet, and what it read last may be another line's formula.
    const auto zitiere = [&](QStringView symbol) {
        k.melder.GelesenerText = fEingabeNotation(text);
        k.melder.Symbol = symbol.toString();
    };
    if (text.contains(QStringLiteral("!!"))) {
        zitiere(u"!");
        MeldeFehler(k, name, 185, QStringLiteral("doppeltes Ausrufezeichen"));
        return QString();
    }
    QString t = text;
    for (;;) {
        // The leftmost reference still in the text.
        qsizetype p = -1;
        for (qsizetype i = 0; i + 1 < t.size(); ++i)
            if (t[i] == Paragraph && fIstDezimalziffer(t[i + 1])) {
                p = i;
                break;
            }
        if (p < 0) break;
        qsizetype ende = p + 1;
        while (ende < t.size() && fIstDezimalziffer(t[ende])) ++ende;
        const QString ziffern = fOhneFührendeNullen(t.mid(p + 1, ende - p - 1));
        const int zeile = ziffern.size() > 2 ? 100 : ziffern.toInt();
        const bool imaginär = p > 0 && t[p - 1] == QLatin1Char('!');
        const qsizetype anfang = imaginär ? p - 1 : p;
        QChar teil;
        if (ende + 1 < t.size() && t[ende] == QLatin1Char('.')) {
            const QChar c = fKleinZeichen(t[ende + 1]);
            if (c == QLatin1Char('x') || c == QLatin1Char('y') || c == QLatin1Char('r') || c == QLatin1Char('w')) {
                teil = c;
                ende += 2;
            }
        }
        const QStringView bezug = QStringView(t).sliced(anfang, ende - anfang);
        if (zeile > n && !k.zeilen.ZugriffAufSpätere) {
            zitiere(bezug);
            MeldeFehler(k, name, 186,
                        QStringLiteral("Zugriff auf noch nicht berechnete Variable¸ «") +
                            (imaginär ? QStringLiteral("!") : QString()) + Paragraph + ziffern +
                            QStringLiteral("»"));
            return QString();
        }
        if (zeile > LetzteZeile) {
            t[p] = Verdeckt;   // no line of the sheet: the evaluator reports it
            continue;
        }
        if (k.zeilen.ZeileFehlerhaft[zeile]) zitiere(bezug);
        if (fBezugAufFehlerhafteZeile(k, name, zeile)) return QString();
        // Only a complex value and the imaginary unit need the value text. Every other
        // reference is read by the evaluator, as one outside brackets is: a value text
        // "9.81m*s^-2" would take a division or a power on its first factor only.
        const bool komplex = !k.zeilen.ZeilenMasszahl[zeile][1].isEmpty();
        if (!imaginär && (!teil.isNull() || !komplex)) {
            t[p] = Verdeckt;
            continue;
        }
        // A minus before a bracket that holds nothing but the complex reference
        // negates the whole value: "-(§0)" is read as "(-§0)", since the bracket form
        // has no sign in front of a group.
        if (teil.isNull() && anfang >= 2 && ende < t.size() && t[anfang - 1] == QLatin1Char('(') &&
            t[ende] == QLatin1Char(')') && t[anfang - 2] == QLatin1Char('-') &&
            (anfang == 2 || fIstÖffnendeKlammer(t[anfang - 3]))) {
            std::swap(t[anfang - 2], t[anfang - 1]);
        }

        // The values as stored, unrounded: values are in base units, and rounding them
        // to a fixed number of places would wipe out a picofarad or an elementary charge.
        double x = fZahl(k.zeilen.ZeilenMasszahl[zeile][0]);
        double y = fZahl(k.zeilen.ZeilenMasszahl[zeile][1]);
        const double r = fBetrag(x, y);
        KleinenTeilNullen(x, y);
        if (imaginär) {
            const double alt = x;
            x = -y;
            y = alt;
        }
        QString einheit = k.zeilen.ZeilenEinheit[zeile][0];
        if (einheit == QStringLiteral("1")) einheit.clear();

        QString ersatz;
        if (teil == QLatin1Char('x'))
            ersatz = fFormelZahl(x) + einheit;
        else if (teil == QLatin1Char('y'))
            ersatz = fFormelZahl(y) + einheit;
        else if (teil == QLatin1Char('r'))
            ersatz = fFormelZahl(r) + einheit;
        else if (teil == QLatin1Char('w'))
            ersatz = fFormelZahl(fWinkelNormiert(QString(), fWinkel(x, y)));
        else
            ersatz = fFormelZahl(x) + einheit;
        if (teil.isNull() && (!k.zeilen.ZeilenMasszahl[zeile][1].isEmpty() || imaginär)) {
            // A complex value: the real part takes the reference's place, the imaginary
            // part goes to the end of the bracket the reference stands in, with the
            // reference's sign. Every value after the imaginary mark counts as imaginary,
            // so "(§0-2m)" written as "(3m+!4m-2m)" would subtract from the imaginary
            // part, and "(2m-§0)" as "(2m-3m+!4m)" would negate only the real part.
            const QChar vorzeichen = anfang > 0 && t[anfang - 1] == QLatin1Char('-') ? QLatin1Char('-')
                                                                                     : QLatin1Char('+');
            const QString imaginärteil = vorzeichen + QStringLiteral("!") + fFormelZahl(y) + einheit;
            t.insert(fGruppenEnde(t, ende), imaginärteil);
        }
        t.replace(anfang, ende - anfang, ersatz);
        OrdneVorzeichen(t);
    }
    t.replace(Verdeckt, Paragraph);
    return t;
}

QString fVonBisSumme(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char(' '));
    t = fOhneRandBlanks(t);
    t.replace(QStringLiteral("..."), QString(Auslassung));
    const qsizetype f = t.indexOf(Auslassung);
    if (t.size() <= 5 || f < 0) return text;
    const qsizetype g = t.lastIndexOf(QLatin1Char('<'), f);
    const qsizetype h = t.indexOf(QLatin1Char('>'), f);
    if (g < 0 || h < 0) return text;

    QString innen = t.mid(g + 1, h - g - 1);
    while (innen.size() >= 2 && innen.startsWith(QLatin1Char('(')) && innen.endsWith(QLatin1Char(')')))
        innen = innen.mid(1, innen.size() - 2);
    const bool wechselnd = innen.startsWith(PlusMinus);
    if (wechselnd) innen.remove(0, 1);
    if (innen.contains(Paragraph)) innen.remove(0, 1);

    const qsizetype a = innen.indexOf(Auslassung);
    if (innen.size() > 5 || a <= 0 || a == innen.size() - 1) return text;
    const QString von = innen.left(a);
    const QString bis = innen.mid(a + 1);
    if (!fNurZiffern(von) || !fNurZiffern(bis)) return text;
    const int n = von.toInt();
    const int m = bis.toInt();
    if (n == m) return text;

    QString summe = QStringLiteral("(");
    const int schritt = n < m ? 1 : -1;
    int zähler = 0;
    for (int i = n;; i += schritt, ++zähler) {
        if (zähler > 0) summe += (wechselnd && zähler % 2 == 1) ? QLatin1Char('-') : QLatin1Char('+');
        summe += Paragraph + QString::number(i);
        if (i == m) break;
    }
    summe += QLatin1Char(')');
    return t.left(g) + summe + t.mid(h + 1);
}

}  // namespace velkor
