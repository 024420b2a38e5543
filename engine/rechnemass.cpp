#include "engine/rechnemass.h"

#include "catalogue/einheitenalgebra.h"
#include "catalogue/melder.h"
#include "engine/namensalphabet.h"
#include "engine/rechnewert.h"
#include "engine/stapel.h"
#include "platform/zahltext.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace velkor {

namespace {

const QString Routine = QStringLiteral("RechneMass");
const QString Eins = QStringLiteral("1");

// The leading-number reading of a piece of a text (fZahl).
double fZahlVon(QStringView text) {
    if (const auto wert = fEinfacheZahl(text)) return *wert;
    return fZahl(text.toString());
}

// Writes the Latin-1 text into ziel, in the storage ziel already holds where no other
// text shares it and it has room.
void ÜberschreibeLatin1(QString& ziel, std::string_view text) {
    const auto n = static_cast<qsizetype>(text.size());
    if (!ziel.isDetached() || ziel.capacity() < n) {
        ziel = QString::fromLatin1(text.data(), n);
        return;
    }
    ziel.resize(n);
    std::transform(text.begin(), text.end(), ziel.data(), [](char c) { return QLatin1Char(c); });
}

// The text is the one character c.
bool fIst(const QString& text, char16_t c) { return text.size() == 1 && text[0] == QChar(c); }

void Einheit(Rechenkern& k, QString& op) {
    EinheitNorm& norm = k.auflösung.NormEinheit;
    norm.NormVersatz.clear();
    // The dimensionless unit of a bare number: what the search answers for "1", without searching.
    if (fIst(op, u'1')) {
        norm.NormMass = Eins;
        norm.NormFaktor = Eins;
        fLegeMass(k, op, Routine);
        return;
    }
    // A name without power is looked up here already, for its offset; that answer is the
    // one the resolution below would find again.
    const bool ohnePotenz = !op.contains(u'^');
    bool gefunden = ohnePotenz && fSucheNormEinheit(k, op, Eins);
    bool gesucht = ohnePotenz;

    // Temperature scales are converted at once, offset included.
    if (!norm.NormVersatz.isEmpty() && k.stapel.nWerte >= 0) {
        double v = k.stapel.Wertstapel[k.stapel.nWerte].zahl();
        // -20 °C: text preparation wrote the leading minus as the factor -1 in front.
        if (k.stapel.nMasse >= 0 && fIst(k.stapel.Massstapel[k.stapel.nMasse], u'1') && k.stapel.nWerte >= 2 && k.stapel.Wertstapel[k.stapel.nWerte - 1].zahl() == -1) {
            k.stapel.Wertstapel[k.stapel.nWerte - 1] = Eins;
            v = -v;
        }
        k.stapel.Wertstapel[k.stapel.nWerte] = fGerechneterWert(k, fZahl(norm.NormVersatz) + fZahl(norm.NormFaktor) * v, Routine);
        op = QStringLiteral("K");
        gesucht = false;
    }

    if (!fLegeMass(k, op, Routine)) return;
    if (fIst(op, u'1')) return;

    float exponent = 1;
    if (gesucht) {
        // Looked up above, without power: the name is the whole text.
        if (!gefunden) MeldeUnbekannteEinheit(k, op);
    } else {
        // Name and power as TeileAmHoch parts them; the power is read in place, and its
        // general text is written into storage the kernel keeps from line to line.
        const qsizetype hoch = op.indexOf(u'^');
        QString name = hoch >= 0 ? op.left(hoch) : op;
        exponent = hoch >= 0 ? static_cast<float>(fZahlVon(QStringView(op).sliced(hoch + 1))) : 1.0f;
        QString& potenz = k.leser.PotenzText;
        ÜberschreibeLatin1(potenz, fZahlZeichen(exponent).text());
        FindeNormEinheit(k, name, potenz);
    }

    const std::optional<double> einfach = fEinfacheZahl(norm.NormFaktor);
    const double normFaktor = einfach ? *einfach : fZahl(norm.NormFaktor);
    const double faktor = exponent == 1 ? normFaktor : std::pow(normFaktor, static_cast<double>(exponent));
    const qint16 masse = k.stapel.nMasse;
    if (einfach && exponent == 1) {
        RechneMalGelesenerZahl(k, faktor);
    } else if (std::isfinite(faktor)) {
        RechneMalZahl(k, faktor);
    } else {
        MeldeFehler(k, Routine, 119, QStringLiteral("Überlauf negativer Exponent"));
        RechneWert(k, Eins);
        RechneWert(k, QStringLiteral("*"));
    }
    k.stapel.Massstapel[masse] = norm.NormMass;
    op = norm.NormMass;
}

// Replaces the two top entries by their combination; an empty result of a sum is message 122.
void Verkette(Rechenkern& k, const QString& op) {
    if (k.stapel.nMasse == 0) k.stapel.nMasse = 1;
    k.stapel.Massstapel[k.stapel.nMasse - 1] = fVerkettung(k, k.stapel.Massstapel[k.stapel.nMasse - 1], k.stapel.Massstapel[k.stapel.nMasse], op);
    --k.stapel.nMasse;
}

// Every factor of the top entry raised by e; "m*s^-1" with 2 gives "*m^2*s^-2".
// A factor raised to the power 0 drops out, as in fPotenziere, so that "(2m)^0"
// is dimensionless and not "m^0".
void Potenziere(Rechenkern& k, float e) {
    QString& oben = k.stapel.Massstapel[k.stapel.nMasse];
    QStringView t = oben;
    if (t.startsWith(u'*')) t = t.sliced(1);
    // The factors are read in place; the result is written into room for all of them.
    QString r;
    r.reserve(2 * t.size() + 16);
    for (const QStringView faktor : t.tokenize(u'*')) {
        if (faktor.isEmpty()) continue;
        const qsizetype hoch = faktor.indexOf(u'^');
        const QStringView basis = hoch >= 0 ? faktor.first(hoch) : faktor;
        const float exponent = hoch >= 0 ? static_cast<float>(fZahlVon(faktor.sliced(hoch + 1))) : 1.0f;
        const float neu = exponent * e;
        if (neu == 0) continue;
        r += u'*';
        r += basis;
        if (neu != 1) {
            r += u'^';
            const Zahlzeichen z = fEinzelZeichen(neu);
            r += QLatin1String(z.zeichen, z.länge);
        }
    }
    oben = r.isEmpty() ? QStringLiteral("*1") : r;
}

}  // namespace

void RechneMass(Rechenkern& k, QString& op) {
    if (op.isEmpty()) return;
    if (k.stapel.nMasse < 0) k.stapel.nMasse = 0;
    if (fIst(op, u'1') || fIstNamensbuchstabe(op.at(0))) {
        Einheit(k, op);
    } else if (fIst(op, u'+') || fIst(op, u'-')) {
        Verkette(k, op);
        if (k.stapel.Massstapel[k.stapel.nMasse].isEmpty())
            MeldeFehler(k, Routine, 122, QStringLiteral("inkompatible Summanden"));
    } else if (fIst(op, u'/')) {
        if (k.stapel.nMasse > 1)
            Verkette(k, op);
        else if (k.stapel.nMasse == 1)
            k.stapel.Massstapel[1] = fVerkettung(k, QStringLiteral("1"), k.stapel.Massstapel[1], op);
    } else if (fIst(op, u'*')) {
        if (k.stapel.nMasse >= 1) Verkette(k, op);
    } else if (op.at(0) == u'^') {
        const float e = static_cast<float>(fZahlVon(QStringView(op).sliced(1)));
        if (k.stapel.nMasse > 0 && !k.stapel.Massstapel[k.stapel.nMasse].isEmpty()) Potenziere(k, e);
    }
}

}  // namespace velkor
