// The combination of unit expressions on exponent vectors against the routine that
// combined them on number texts, kept here as it was: the same result text and the
// same messages for many drawn operands (plain, fractional, blanks, empty factors,
// unknown bases, odd exponent texts, every operator), over the built-in base
// dimensions and over base names that hold the characters the texts are split at.
#include "catalogue/einheitenalgebra.h"
#include "catalogue/kataloglader.h"
#include "catalogue/melder.h"
#include "katalogtestkern.h"
#include "platform/zahltext.h"
#include "testhilfe/text.h"

#include <random>

using namespace velkor;

namespace {

// The combination as it was built on the texts of the exponent vector.
QString fVerkettungAufTexten(Katalogkern& k, const QString& links, const QString& rechts, const QString& op) {
    const QChar Stern(u'*');
    const QChar Dach(u'^');
    const int n = fBelegteZeilen(k.basis.AnzahlBasisDimensionen, k.basis.BasisDimensionen);
    // Exponent vector over the base dimensions, as number texts (slot 0 unused).
    std::array<QString, 10> summe;
    std::array<QString, 10> linkeSumme;

    auto lies = [&](const QString& operand, double vorzeichen) {
        const QString text = operand.isEmpty() ? QStringLiteral("1") : operand;
        for (const QString& roh : text.split(Stern)) {
            QString faktor = fOhneRandBlanks(roh);
            if (faktor.isEmpty()) continue;
            QString basis = faktor;
            double exponent = 1;
            int dach = faktor.indexOf(Dach, 1);
            if (dach > 0) {
                basis = faktor.left(dach);
                exponent = fZahl(faktor.mid(dach + 1));
            }
            basis = fOhneRandBlanks(basis);
            if (basis == QStringLiteral("1")) exponent = 1;
            const int zeile = fBasisPlatz(k, basis);
            if (zeile == 0) {
                MeldeFehler(k, QStringLiteral("fVerkettung"), 151,
                            QStringLiteral("unbekannte Basisdimension¸ «") + basis + QStringLiteral("»"));
                continue;
            }
            if (basis == QStringLiteral("1"))
                summe[zeile] = QStringLiteral("1");
            else
                summe[zeile] = fZahlText(fZahl(summe[zeile]) + exponent * vorzeichen);
        }
    };

    auto baue = [&](const std::array<QString, 10>& vektor) {
        QString t;
        for (int i = 1; i <= n; ++i) {
            if (fZahl(vektor[i]) == 0) continue;
            if (k.basis.BasisDimensionen[i] == QStringLiteral("1"))
                t += QStringLiteral("*1");
            else
                t += Stern + k.basis.BasisDimensionen[i] + Dach + vektor[i];
        }
        return t;
    };

    lies(links, 1);
    linkeSumme = summe;
    lies(rechts, op == QStringLiteral("*") ? 1 : -1);

    QString r = baue(summe);
    const QString t = baue(linkeSumme);
    const bool verträglich = r.isEmpty() || r == QStringLiteral("*1");

    QString ergebnis;
    if (op == QStringLiteral("+") || op == QStringLiteral("-")) {
        ergebnis = verträglich ? t : QString();
    } else {
        if (op != QStringLiteral("*") && op != QStringLiteral("/"))
            MeldeFehler(k, QStringLiteral("fVerkettung"), 152, QStringLiteral("unbekannter Operator"));
        if (r.isEmpty()) r = QStringLiteral("*1");
        if (r.startsWith(QStringLiteral("*1")) && r.size() > 2) r = r.mid(2);
        ergebnis = r;
    }

    // Finishing: no exponent 1, no leading "*".
    ergebnis = fOhneEinserExponenten(ergebnis);
    if (ergebnis.startsWith(Stern)) ergebnis.remove(0, 1);
    return ergebnis;
}

// Operands drawn from bases and exponent texts, with the odd forms the algebra meets.
class Verkettungsziehung {
public:
    Verkettungsziehung(QStringList basen, unsigned saat) : basen_(std::move(basen)), zufall_(saat) {}

    QString Operand() {
        const int faktoren = Zahl(0, 4);
        QString t = Zahl(0, 9) == 0 ? QStringLiteral("*") : QString();
        for (int i = 0; i < faktoren; ++i) {
            if (i > 0) t += Zahl(0, 19) == 0 ? QStringLiteral("**") : QStringLiteral("*");
            t += Wahl(basen_);
            const int art = Zahl(0, 3);
            if (art > 0) t += u'^' + Wahl(exponenten_);
        }
        return t;
    }
    // A second operand of the same unit written in another order, so that sums fit.
    QString Umgestellt(const QString& operand) {
        QStringList teile = operand.split(u'*', Qt::SkipEmptyParts);
        std::shuffle(teile.begin(), teile.end(), zufall_);
        return teile.join(u'*');
    }
    QString Operator() { return Wahl(operatoren_); }
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }

private:
    const QString& Wahl(const QStringList& aus) { return aus[Zahl(0, static_cast<int>(aus.size()) - 1)]; }

    QStringList basen_;
    const QStringList exponenten_ = {
        u("1"),  u("2"),   u("3"),    u("-1"),       u("-2"),   u("-3"),     u("0"),        u("-0"),
        u("12"), u("0.5"), u("-0.5"), u("1.5"),      u("0.1"),  u("0.2"),    u("0.333333"), u("1E-05"),
        u("1e20"), u("1e400"), u(" 2"), u("2 "),     u("2x"),   u("x"),      u(""),         u("1.0000000000000002"),
        u("0.30000000000000004"), u("99999999999999.9"), u("-1e-300"), u("3.14159265358979"), u("+1"), u("1."),
        u(".5"), u("1e14"), u("1e15"), u("7e-5"),
    };
    const QStringList operatoren_ = {u("*"), u("*"), u("/"), u("/"), u("+"), u("-"), u("%"), u(""), u("**")};
    std::mt19937 zufall_;
};

class VerkettungWieBisher : public KatalogTest {
protected:
    void SetUp() override {
        LadeKataloge(k);
        // Both messages once, so that the messages file holds them and every later
        // message of either routine is worded from it.
        fVerkettungAufTexten(k, u("x"), u("m"), u("*"));
        k.melder.FehlerAnzahl = 0;
        fVerkettungAufTexten(k, u("m"), u("m"), u("%"));
        dienste.Meldungen.clear();
        k.melder.FehlerAnzahl = 0;
    }

    // Both routines on the same operands: result and messages; the first differences are named.
    void Vergleiche(Verkettungsziehung& z, int fälle) {
        int abweichungen = 0;
        for (int i = 0; i < fälle && abweichungen < 20; ++i) {
            const QString links = z.Operand();
            const QString rechts = z.Zahl(0, 2) == 0 ? z.Umgestellt(links) : z.Operand();
            const QString op = z.Operator();
            dienste.Meldungen.clear();
            const QString alt = fVerkettungAufTexten(k, links, rechts, op);
            const QStringList alteMeldungen = dienste.Meldungen;
            dienste.Meldungen.clear();
            k.melder.FehlerAnzahl = 0;   // the first counted error of a computation is shown
            // Once computed, once answered from what the first call remembered.
            const QString neu = fVerkettung(k, links, rechts, op);
            const QStringList neueMeldungen = dienste.Meldungen;
            const QString wieder = fVerkettung(k, links, rechts, op);
            k.melder.FehlerAnzahl = 0;
            if (neu != alt || wieder != alt || neueMeldungen != alteMeldungen) {
                ++abweichungen;
                ADD_FAILURE() << '"' << links.toStdString() << "\" " << op.toStdString() << " \"" << rechts.toStdString()
                              << "\": " << neu.toStdString() << " / " << wieder.toStdString() << " statt "
                              << alt.toStdString() << ", Meldungen " << neueMeldungen.join(u" | ").toStdString()
                              << " statt " << alteMeldungen.join(u" | ").toStdString();
            }
        }
    }
};

TEST_F(VerkettungWieBisher, EingebauteBasisdimensionen) {
    const QStringList basen = {u("1"), u("Fr"), u("m"), u("kg"), u("cd"), u("K"), u("s"), u("mol"), u("A"),
                               u(" m"), u("kg "), u("x"), u(""), u(" "), u("1x")};
    Verkettungsziehung z(basen, 20261215);
    Vergleiche(z, 40000);
}

TEST_F(VerkettungWieBisher, BasisnamenMitTrennzeichen) {
    // Base names that hold the characters the texts are split at ("^" first is read as
    // part of the base), a base "1" not in the first slot and one that begins with "1".
    QStringList basen;
    const QStringList namen = {u("m"), u("1x"), u("k^g"), u("c*d"), u("K"), u("1"), u("^1"), u("^x"), u("t^1*u")};
    k.basis.AnzahlBasisDimensionen = static_cast<qint16>(namen.size());
    for (int i = 0; i < namen.size(); ++i) {
        k.basis.BasisDimensionen[static_cast<std::size_t>(i + 1)] = namen[i];
        basen << namen[i];
    }
    ++k.auflösung.KatalogStand;   // what the algebra remembered belongs to the other names
    basen << u("c") << u("d") << u("k") << u("g") << u("s") << u("t") << u("u") << u("y");
    Verkettungsziehung z(basen, 4711);
    Vergleiche(z, 20000);
}

}  // namespace
