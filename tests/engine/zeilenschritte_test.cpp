// Steps of the evaluation of one line against their former routines, kept here verbatim
// as the reference: the same answer for many random texts made of the characters that
// decide them.
#include "engine/namensalphabet.h"
#include "engine/zeilenbezug.h"
#include "formelkern.h"
#include "platform/zahltext.h"
#include "testhilfe/text.h"

#include <algorithm>
#include <random>
#include <vector>

namespace velkor::formeltest {
namespace {

bool IstVariablenKlammerVorher(const QString& text) {
    const QChar Paragraph(0x00A7);
    if (!text.contains(Paragraph) && !text.contains(QLatin1Char('('))) return false;
    QString t = text;
    t.remove(QLatin1Char(' '));
    t.replace(QStringLiteral("(1)"), QString(QStringLiteral("(")) + Paragraph + QStringLiteral("0)"));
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

bool IstVariablenKlammerImKernVorher(const Rechenkern& k, const QString& text) {
    const QChar Paragraph(0x00A7);
    const QChar Auslassung(0x2026);
    if (IstVariablenKlammerVorher(text)) return true;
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
        if (ende == i + 1 || ende - i - 1 > 2) continue;
        if (ende < text.size() && (text[ende] == QLatin1Char('.') || text[ende] == Auslassung)) continue;
        const int zeile = text.mid(i + 1, ende - i - 1).toInt();
        if (zeile <= LetzteZeile && !k.zeilen.ZeilenMasszahl[zeile][1].isEmpty()) return true;
    }
    return false;
}

// A random text of the characters given, up to längstens characters.
QString ZufallsText(std::mt19937& z, const QString& zeichen, int längstens) {
    QString text;
    const int länge = static_cast<int>(z() % static_cast<unsigned>(längstens + 1));
    for (int i = 0; i < länge; ++i) text += zeichen[static_cast<qsizetype>(z() % zeichen.size())];
    return text;
}

using Zeilenschritte = Formelkern;

// Bracketed 1s with blanks inside and around, references to lines, function brackets,
// components and ranges; line 2 is complex, so that the search in the kernel finds it.
TEST_F(Zeilenschritte, VariablenKlammerWieVorher) {
    k.zeilen.ZeilenMasszahl[2][0] = QStringLiteral("3");
    k.zeilen.ZeilenMasszahl[2][1] = QStringLiteral("4");
    const QString zeichen = u("((()) 11§§2>>.x…<a");
    std::mt19937 z(27);
    int wahr = 0;
    for (int fall = 0; fall < 40000; ++fall) {
        const QString text = ZufallsText(z, zeichen, 12);
        const bool vorher = IstVariablenKlammerVorher(text);
        ASSERT_EQ(fIstVariablenKlammer(text), vorher) << text.toStdString();
        ASSERT_EQ(fIstVariablenKlammer(k, text), IstVariablenKlammerImKernVorher(k, text)) << text.toStdString();
        wahr += vorher ? 1 : 0;
    }
    // Both answers occur often enough to be compared.
    EXPECT_GT(wahr, 500);
}

}  // namespace
}  // namespace velkor::formeltest
