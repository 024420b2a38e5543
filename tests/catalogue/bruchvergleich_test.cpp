// Writing a unit as a quotient on views of its text against the routine that wrote it
// by splitting it into texts, kept here as it was: the same text for the suggestions of
// the base expressions of the unit algebra and for many drawn unit texts (divisors,
// exponents 1 and -1, blanks, more than ten factors, no "*" in front, empty factors).
#include "catalogue/massvorschlag.h"
#include "catalogue/notation.h"
#include "platform/zahltext.h"
#include "testhilfe/text.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <random>

using namespace velkor;

namespace {

QString fOhneEinerPotenzAufTexten(const QString& f) {
    const int p = f.indexOf(QStringLiteral("^1"));
    if (f.size() > 2 && p >= 0 && p == f.size() - 2) return f.left(p);
    return f;
}

// The quotient as it was written on texts.
QString fMassAlsBruchAufTexten(const QString& text) {
    if (!text.contains(QLatin1Char('-'))) return text;
    QString t = fOhneRandBlanks(text);
    if (!t.startsWith(QLatin1Char('*'))) t.prepend(QLatin1Char('*'));

    // Factors, each with the "*" in front of it; at most 10, the last one keeps the rest.
    QStringList faktoren;
    int anfang = 0;
    while (anfang < t.size()) {
        int nächster = t.indexOf(QLatin1Char('*'), anfang + 1);
        if (nächster < 0 || faktoren.size() == 9) nächster = t.size();
        faktoren << t.mid(anfang, nächster - anfang);
        anfang = nächster;
    }
    for (QString& f : faktoren) {
        const int p = f.indexOf(QStringLiteral("^-"));
        if (p < 0) continue;
        f.remove(p + 1, 1);
        f[0] = QLatin1Char('/');
    }

    QString kopf;
    int kopfIndex = -1;
    for (int i = 0; i < faktoren.size(); ++i) {
        if (faktoren[i].startsWith(QLatin1Char('*'))) {
            kopfIndex = i;
            kopf = faktoren[i].mid(1);
            break;
        }
    }
    if (kopfIndex < 0 && !faktoren.isEmpty()) {
        kopfIndex = 0;
        kopf = faktoren[0].mid(1);
        if (kopf.contains(QLatin1Char('^')))
            kopf.replace(QLatin1Char('^'), QStringLiteral("^-"));
        else
            kopf += QStringLiteral("^-1");
    }
    QString mal, durch;
    for (int i = 0; i < faktoren.size(); ++i) {
        if (i == kopfIndex) continue;
        const QString f = fOhneEinerPotenzAufTexten(faktoren[i]);
        (f.startsWith(QLatin1Char('*')) ? mal : durch) += f;
    }
    return fAnzeigeNotation(fOhneEinerPotenzAufTexten(kopf) + mal + durch);
}

TEST(BruchWieBisher, GezogeneEinheitentexte) {
    const QStringList faktoren = {u("m"),     u("kg"),   u("s^-2"),  u("s^-1"), u("A^-1"),  u("m^2"),  u("K^-1"),
                                  u("mol^1"), u("cd^-1"), u("m^12"), u("s^-12"), u("J"),    u("N^-1"),  u("1"),
                                  u("Hz^-2"), u("m^-0.5"), u("^-1"), u("x^1^-1"), u("-"),   u("s^-1 "), u(" kg"),
                                  u(""),      u("T^-1^2"), u("W^1"), u("m^-1^1"), u("Fr^-3")};
    std::mt19937 zufall(1215);
    auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    int abweichungen = 0;
    for (int fall = 0; fall < 30000 && abweichungen < 20; ++fall) {
        QString text = zahl(0, 3) == 0 ? u("*") : QString();
        if (zahl(0, 9) == 0) text.prepend(u' ');
        const int n = zahl(1, 13);
        for (int i = 0; i < n; ++i) {
            if (i > 0) text += u'*';
            text += faktoren[zahl(0, static_cast<int>(faktoren.size()) - 1)];
        }
        if (zahl(0, 9) == 0) text += u' ';
        const QString alt = fMassAlsBruchAufTexten(text);
        const QString neu = fMassAlsBruch(text);
        if (neu != alt || neu.isNull() != alt.isNull()) {
            ++abweichungen;
            ADD_FAILURE() << '"' << text.toStdString() << "\": " << neu.toStdString() << " statt " << alt.toStdString();
        }
    }
    for (const char* text : {"", "-", "*-", "**-", "m*kg*s^-2", "s^-2", "m^-1*s^-1", "N*kg^-1", "J*m", "^-"})
        EXPECT_EQ(fMassAlsBruch(u(text)), fMassAlsBruchAufTexten(u(text))) << text;
}

}  // namespace
