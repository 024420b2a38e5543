#include "catalogue/einheitenalgebra.h"

#include "catalogue/melder.h"
#include "platform/zahltext.h"

#include <QVarLengthArray>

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

QStringView fOhneRandBlanksSicht(QStringView t) {
    qsizetype a = 0, e = t.size();
    while (a < e && t[a] == u' ') ++a;
    while (e > a && t[e - 1] == u' ') --e;
    return t.sliced(a, e - a);
}

double fExponentVon(QStringView text) {
    if (const auto wert = fEinfacheZahl(text)) return *wert;
    return fZahl(text.toString());
}

namespace {

// A unit text being written: on the stack up to its usual length.
using Einheitenpuffer = QVarLengthArray<char16_t, 96>;

void Schreibe(Einheitenpuffer& p, QStringView t) { p.append(t.utf16(), t.size()); }

// The general number text of an exponent. A whole number below 1E+15 is written as its
// digits, which is what the general number text of it is.
void SchreibeExponent(Einheitenpuffer& p, double wert) {
    if (wert == std::trunc(wert) && std::fabs(wert) < 1e15) {
        char16_t ziffern[20];
        int n = 0;
        auto rest = static_cast<long long>(std::fabs(wert));
        do {
            ziffern[n++] = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        } while (rest > 0);
        if (wert < 0) p.append(u'-');
        while (n > 0) p.append(ziffern[--n]);
        return;
    }
    const Zahlzeichen z = fZahlZeichen(wert);
    for (int i = 0; i < z.länge; ++i) p.append(static_cast<char16_t>(z.zeichen[i]));
}

// The text from position ab on; the null text when nothing is left.
QString fText(const Einheitenpuffer& p, qsizetype ab) {
    if (ab >= p.size()) return QString();
    return QString(reinterpret_cast<const QChar*>(p.constData()) + ab, p.size() - ab);
}

// "*base^exponent" for every slot that is not 0, "*1" for the base "1"; a factor whose
// exponent text is "1" is written without it. This is the text of the vector's exponent
// texts "*base^exponent" with every "^1" that ends a factor dropped. (A base that holds a
// "*" is never read, an operand being split there first, so that text falls apart into
// factors only at the "*" written in front of each.)
void SchreibeFaktoren(const Katalogkern& k, const std::array<double, BasisDimensionenZeilen>& vektor, Einheitenpuffer& t) {
    const int n = fBelegteZeilen(k.basis.AnzahlBasisDimensionen, k.basis.BasisDimensionen);
    for (int i = 1; i <= n; ++i) {
        const double wert = vektor[static_cast<std::size_t>(i)];
        if (wert == 0) continue;
        const QString& basis = k.basis.BasisDimensionen[static_cast<std::size_t>(i)];
        t.append(u'*');
        Schreibe(t, basis);
        if (basis == u"1" || wert == 1) continue;
        t.append(u'^');
        SchreibeExponent(t, wert);
    }
}

// The combination on the exponent vector over the base dimensions. Each slot holds the
// value that its exponent text reads as: the sum of a slot is written as a general
// number text and read again (fExponentenSumme), as the texts of the vector do, and a
// slot's text is written only when the result is built.
QString fBildeVerkettung(Katalogkern& k, const QString& links, const QString& rechts, const QString& op) {
    std::array<double, BasisDimensionenZeilen> summe{};   // slot 0 unused; 0 for a slot not written

    auto lies = [&](const QString& operand, double vorzeichen) {
        LiesFaktoren(operand, [&](QStringView basis, double exponent) {
            const int zeile = fBasisPlatz(k, basis);
            if (zeile == 0) {
                MeldeFehler(k, QStringLiteral("fVerkettung"), 151,
                            QStringLiteral("unbekannte Basisdimension¸ «") + basis.toString() + QStringLiteral("»"));
                return true;
            }
            double& platz = summe[static_cast<std::size_t>(zeile)];
            platz = basis == u"1" ? 1 : fExponentenSumme(platz, exponent * vorzeichen);
            return true;
        });
    };

    lies(links, 1);
    const std::array<double, BasisDimensionenZeilen> linkeSumme = summe;
    lies(rechts, op == u"*" ? 1 : -1);

    if (op == u"+" || op == u"-") {
        // Compatible when all exponents cancel (but that of "1"); the sum keeps the unit
        // of the left operand.
        Einheitenpuffer r;
        SchreibeFaktoren(k, summe, r);
        const QStringView rText(r.constData(), r.size());
        if (!rText.isEmpty() && rText != u"*1") return QString();
        Einheitenpuffer t;
        SchreibeFaktoren(k, linkeSumme, t);
        return fText(t, t.isEmpty() ? 0 : 1);
    }
    if (op != u"*" && op != u"/") MeldeFehler(k, QStringLiteral("fVerkettung"), 152, QStringLiteral("unbekannter Operator"));
    return fProduktText(k, summe);
}

}  // namespace

QString fProduktText(const Katalogkern& k, const std::array<double, BasisDimensionenZeilen>& vektor) {
    Einheitenpuffer r;
    SchreibeFaktoren(k, vektor, r);
    if (r.isEmpty()) return QStringLiteral("1");
    // No leading "*"; a leading "*1" before further factors is dropped.
    const QStringView rText(r.constData(), r.size());
    qsizetype ab = rText.startsWith(u"*1") && rText.size() > 2 ? 2 : 0;
    if (ab < rText.size() && rText[ab] == u'*') ++ab;
    return fText(r, ab);
}

QString fVerkettung(Katalogkern& k, const QString& links, const QString& rechts, const QString& op) {
    // The same operands give the same combination until a catalogue is loaded again.
    fCacheAktuell(k.auflösung);
    const Verkettungsschlüssel schlüssel{links, op, rechts};
    if (const auto t = k.auflösung.VerkettungCache.constFind(schlüssel); t != k.auflösung.VerkettungCache.cend()) return *t;
    const quint64 meldungen = k.melder.Meldungszähler;
    QString ergebnis = fBildeVerkettung(k, links, rechts, op);
    if (k.melder.Meldungszähler == meldungen) {
        if (k.auflösung.VerkettungCache.size() >= CacheGrösse) k.auflösung.VerkettungCache.clear();
        // Room for the combinations of a sheet from the start, rather than growing by steps.
        if (k.auflösung.VerkettungCache.capacity() == 0) k.auflösung.VerkettungCache.reserve(512);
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
