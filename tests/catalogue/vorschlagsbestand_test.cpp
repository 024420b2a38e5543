// The named-unit suggestion over a large stock of base expressions against the texts
// recorded in tests/fixtures/catalogue/massvorschlaege.txt: every product of one, two
// and three base dimensions with exponents in a range (in the order of the base
// dimensions and reversed), fractional exponents, the dimensionless mark, factors the
// algebra does not know, and the units of the cold-line benchmark. Each line of the
// fixture holds the expression, the suggestion and the number of messages it raised;
// a second pass, answered from what the first remembered, must give the same.
// VELKOR_VORSCHLAEGE_SCHREIBEN=1 writes the fixture anew from the code under test.
#include "catalogue/kataloglader.h"
#include "catalogue/massvorschlag.h"
#include "katalogtestkern.h"
#include "testhilfe/text.h"

#include <QFile>

using namespace velkor;

namespace {

QStringList fVorschlagsAusdrücke() {
    const QStringList basen = {u("Fr"), u("m"), u("kg"), u("cd"), u("K"), u("s"), u("mol"), u("A")};
    auto faktor = [](const QString& basis, const QString& e) { return e == u("1") ? basis : basis + u'^' + e; };
    QStringList ausdrücke;
    const QStringList einzeln = {u("-4"), u("-3"), u("-2"), u("-1"), u("1"), u("2"), u("3"), u("4"),
                                 u("0.5"), u("-0.5"), u("1.5"), u("0.333333")};
    for (const QString& b : basen)
        for (const QString& e : einzeln) ausdrücke << faktor(b, e);
    const QStringList bereich2 = {u("-4"), u("-3"), u("-2"), u("-1"), u("1"), u("2"), u("3"), u("4")};
    for (int i = 0; i < basen.size(); ++i)
        for (int j = i + 1; j < basen.size(); ++j)
            for (const QString& ei : bereich2)
                for (const QString& ej : bereich2) {
                    ausdrücke << faktor(basen[i], ei) + u'*' + faktor(basen[j], ej);
                    ausdrücke << faktor(basen[j], ej) + u'*' + faktor(basen[i], ei);
                }
    const QStringList bereich3 = {u("-3"), u("-2"), u("-1"), u("1"), u("2"), u("3")};
    for (int i = 0; i < basen.size(); ++i)
        for (int j = i + 1; j < basen.size(); ++j)
            for (int l = j + 1; l < basen.size(); ++l)
                for (const QString& ei : bereich3)
                    for (const QString& ej : bereich3)
                        for (const QString& el : bereich3)
                            ausdrücke << faktor(basen[i], ei) + u'*' + faktor(basen[j], ej) + u'*' + faktor(basen[l], el);
    // Fractional and repeated factors, the mark "1", blanks, empty factors, and bases
    // that are no base dimension (message 151, so never remembered).
    ausdrücke << u("m^0.5*kg^0.5") << u("m^1.5*s^-0.5") << u("m^2*m^-1*s^-1") << u("m*m*kg*s^-2")
              << u("1*m*kg*s^-2") << u("m*kg*s^-2*1") << u("1*s^-1") << u("*m^2*kg*s^-2") << u("m*kg**s^-2")
              << u(" m * kg * s^-2 ") << u("m^2*x^2") << u("m*kg*s^-2*x") << u("m*s^-1") << u("m/s")
              << u("") << u("1") << u("m^0*kg*s^-2") << u("m^1*kg^1*s^-2") << u("m^2*kg*s^-3*A^-1*K^-1")
              << u("m^-3*kg^-1*s^4*A^2") << u("m^2*kg*s^-2*mol^-1*K^-1") << u("m^0.333333*m^3*kg");
    // The base expressions of the 27 units of the cold-line benchmark.
    ausdrücke << u("m^2*kg*s^-3*A^-1") << u("m^2*s^-2*K^-1") << u("kg*s^-3*K^-1") << u("m*kg*s^-3*K^-1")
              << u("m^-3*kg") << u("m^3*s^-1") << u("kg*s^-1") << u("kg*s^-2") << u("m^-1*kg*s^-1")
              << u("m^2*s^-1") << u("m^2*kg*s^-2*mol^-1") << u("m^2*kg*s^-2*K^-1*mol^-1") << u("m^-3*mol")
              << u("m^-2*A") << u("m*kg*s^-3*A^-1") << u("m^-3*s*A") << u("m^-3*kg^-1*s^4*A^2")
              << u("m*kg*s^-2*A^-2") << u("m*kg*s^-2*A^-1") << u("m*kg*s^-1") << u("m^2*kg") << u("m*s^-3")
              << u("m^-1*kg*s^-3") << u("m^-1*kg*s^-2*K^-1") << u("m^-2*cd") << u("s^-1*mol") << u("kg^-1*s*A");
    return ausdrücke;
}

class Vorschlagsbestand : public KatalogTest {
protected:
    void SetUp() override {
        LadeKataloge(k);
        dienste.Meldungen.clear();
        k.melder.FehlerAnzahl = 0;
    }
    // Expression, suggestion and messages, tab-separated.
    QString Zeile(const QString& ausdruck) {
        const quint64 vorher = k.melder.Meldungszähler;
        const QString vorschlag = fMassVorschlag(k, ausdruck);
        return ausdruck + u'\t' + vorschlag + u'\t' + QString::number(k.melder.Meldungszähler - vorher);
    }
};

TEST_F(Vorschlagsbestand, GleicheTexteWieAufgezeichnet) {
    const QString pfad = QStringLiteral(VELKOR_FIXTURES "/catalogue/massvorschlaege.txt");
    const QStringList ausdrücke = fVorschlagsAusdrücke();
    QStringList zeilen;
    for (const QString& a : ausdrücke) zeilen << Zeile(a);
    if (qEnvironmentVariable("VELKOR_VORSCHLAEGE_SCHREIBEN") == u("1")) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zeilen.join(u'\n').toUtf8() + '\n');
        return;
    }
    // A second pass answers from what the first one remembered.
    for (const QString& a : ausdrücke) zeilen << Zeile(a);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    QStringList erwartet = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!erwartet.isEmpty() && erwartet.last().isEmpty()) erwartet.removeLast();
    ASSERT_EQ(zeilen.size(), 2 * erwartet.size());
    int abweichungen = 0;
    for (qsizetype i = 0; i < zeilen.size() && abweichungen < 20; ++i)
        if (zeilen[i] != erwartet[i % erwartet.size()]) {
            ++abweichungen;
            ADD_FAILURE() << "Zeile " << i % erwartet.size() + 1 << ": " << zeilen[i].toStdString() << " statt "
                          << erwartet[i % erwartet.size()].toStdString();
        }
}

}  // namespace
