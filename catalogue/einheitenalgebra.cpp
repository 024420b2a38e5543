#include "catalogue/einheitenalgebra.h"

#include "catalogue/melder.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

const QChar Stern(u'*');
const QChar Dach(u'^');

// Exponent in the short form of the power step: no "0" before the point (.5, -.5, 1.5).
QString fKurzeZahl(double wert) {
    QString t = fZahlText(wert);
    if (t.startsWith(QStringLiteral("0."))) return t.mid(1);
    if (t.startsWith(QStringLiteral("-0."))) return QStringLiteral("-") + t.mid(2);
    return t;
}

}  // namespace

void TeileAmHoch(const QString& text, QString& name, QString& potenz) {
    const qsizetype hoch = text.indexOf(Dach);
    name = hoch >= 0 ? text.left(hoch) : text;
    potenz = hoch >= 0 ? text.mid(hoch + 1) : QStringLiteral("1");
}

int fBasisPlatz(const Katalogkern& k, QStringView name) {
    const int n = fBelegteZeilen(k.basis.AnzahlBasisDimensionen, k.basis.BasisDimensionen);
    const qsizetype länge = name.size();
    // Length and first character sort out nearly every other base before the texts are compared.
    for (int i = 1; i <= n; ++i) {
        const QString& basis = k.basis.BasisDimensionen[static_cast<std::size_t>(i)];
        if (basis.size() == länge && (länge == 0 || basis.front() == name.front()) && basis == name) return i;
    }
    return 0;
}

QString fOhneEinserExponenten(const QString& ausdruck) {
    if (!ausdruck.contains(QStringLiteral("^1"))) return ausdruck;
    QStringList faktoren = ausdruck.split(Stern);
    for (QString& f : faktoren) {
        int dach = f.lastIndexOf(Dach);
        if (dach >= 0 && dach == f.size() - 2 && f.endsWith(QStringLiteral("^1"))) f.chop(2);
    }
    return faktoren.join(Stern);
}

namespace {

QString fBildeVerkettung(Katalogkern& k, const QString& links, const QString& rechts, const QString& op) {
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

}  // namespace

QString fVerkettung(Katalogkern& k, const QString& links, const QString& rechts, const QString& op) {
    // The same operands give the same combination until a catalogue is loaded again.
    fCacheAktuell(k.auflösung);
    const Verkettungsschlüssel schlüssel{links, op, rechts};
    if (const auto t = k.auflösung.VerkettungCache.constFind(schlüssel); t != k.auflösung.VerkettungCache.cend()) return *t;
    const quint64 meldungen = k.melder.Meldungszähler;
    QString ergebnis = fBildeVerkettung(k, links, rechts, op);
    if (k.melder.Meldungszähler == meldungen) {
        if (k.auflösung.VerkettungCache.size() >= CacheGrösse) k.auflösung.VerkettungCache.clear();
        k.auflösung.VerkettungCache.insert(schlüssel, ergebnis);
    }
    return ergebnis;
}

QString fKanonischerAusdruck(Katalogkern& k, const QString& ausdruck) {
    if (ausdruck.isEmpty()) return ausdruck;
    for (const QString& faktor : ausdruck.split(Stern)) {
        QString basis, potenz;
        TeileAmHoch(faktor, basis, potenz);
        if (fBasisPlatz(k, basis) == 0 || !fStrikteZahl(potenz)) return ausdruck;
    }
    return fVerkettung(k, ausdruck, QStringLiteral("1"), QStringLiteral("*"));
}

QString fPotenziere(Katalogkern& k, const QString& ausdruck, const QString& potenz) {
    if (potenz.isEmpty())
        MeldeFehler(k, QStringLiteral("fPotenziere"), 149, QStringLiteral("leere Einheitspotenz"));
    const double p = fZahl(potenz);
    if (!potenz.isEmpty() && p == 0) return QStringLiteral("1");
    if (ausdruck.contains(QLatin1Char('1')) && fGross(ausdruck) == fKlein(ausdruck)) return QStringLiteral("1");

    QString r;
    for (const QString& faktor : ausdruck.split(Stern)) {
        if (faktor.isEmpty()) continue;
        QString basis, exponentText;
        TeileAmHoch(faktor, basis, exponentText);
        const double exponent = fZahl(exponentText);
        if (exponent == 0) continue;
        r += Stern + basis + Dach + fKurzeZahl(exponent * p);
    }
    if (r.startsWith(Stern)) r.remove(0, 1);
    return fOhneEinserExponenten(r);
}

}  // namespace velkor
