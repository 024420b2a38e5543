#include "engine/rechnewert.h"

#include "catalogue/melder.h"
#include "engine/rechnemass.h"
#include "engine/stapel.h"
#include "platform/zahltext.h"

#include <cmath>

namespace velkor {

namespace {

const QString Routine = QStringLiteral("RechneWert");

bool fIstWert(const QString& text) {
    return text.size() > 1 || (text.size() == 1 && fIstDezimalziffer(text[0]));
}

// The text is the one character c.
bool fIst(const QString& text, char16_t c) { return text.size() == 1 && text[0] == QChar(c); }

// Replaces the two top entries by the result of below (op) top.
void Verknüpfe(Rechenkern& k, std::array<Stapelwert, StapelPlätze>& stapel, qint16& oben, QChar op) {
    const double unten = stapel[oben - 1].zahl();
    const double wert = stapel[oben].zahl();
    double ergebnis = 0;
    switch (op.unicode()) {
        case u'+': ergebnis = unten + wert; break;
        case u'-': ergebnis = unten - wert; break;
        default: ergebnis = unten * wert; break;
    }
    --oben;
    stapel[oben] = fGerechneterWert(k, ergebnis, Routine);
}

// Replaces the two top entries by below / top; a divisor below 1e-200 in magnitude
// is message 116 and counts as 1.
void Teile(Rechenkern& k, std::array<Stapelwert, StapelPlätze>& stapel, qint16& oben) {
    double teiler = stapel[oben].zahl();
    if (std::fabs(teiler) < 1e-200) {
        teiler = 1;
        MeldeFehler(k, Routine, 116, QStringLiteral("Division durch null"));
    }
    const double unten = stapel[oben - 1].zahl();
    --oben;
    stapel[oben] = fGerechneterWert(k, unten / teiler, Routine);
}

void Imaginärschritt(Rechenkern& k, const QString& text) {
    if (k.stapel.nImaginärwerte == 0 && text.isEmpty()) {
        MeldeFehler(k, Routine, 115, QStringLiteral("überzähliger Operator beim Imaginärwert"));
        return;
    }
    if (fIst(text, u'+') || fIst(text, u'-') || fIst(text, u'*')) Verknüpfe(k, k.stapel.Imaginärstapel, k.stapel.nImaginärwerte, text[0]);
    // A quotient in the imaginary part ("!4m/s", prepared as "4m/1s") is divided like
    // a real one; left alone, the divisor would stay on the stack and give a wrong part.
    if (fIst(text, u'/')) Teile(k, k.stapel.Imaginärstapel, k.stapel.nImaginärwerte);
}

void Potenz(Rechenkern& k) {
    Stapelwert exponentWert = k.stapel.Wertstapel[k.stapel.nWerte];
    double exponent = exponentWert.zahl();
    if (std::fabs(exponent) > 200) {
        exponentWert = QStringLiteral("0");
        exponent = 0;
        MeldeFehler(k, Routine, 117, QStringLiteral("Überlauf, positiver Exponent"));
    }
    const Stapelwert& basisWert = k.stapel.Wertstapel[k.stapel.nWerte - 1];
    const double basis = basisWert.zahl();
    Stapelwert ergebnis;
    if (basis == 0 && exponent < 0) {
        MeldeFehler(k, Routine, 118, QStringLiteral("Überlauf, negativer Exponent"));
        ergebnis = basisWert;
    } else {
        const double wert = std::pow(basis, exponent);
        if (std::isfinite(wert)) {
            ergebnis = Stapelwert::AusZahl(wert);
        } else {
            MeldeFehler(k, Routine, 119, QStringLiteral("Überlauf negativer Exponent"));
            ergebnis = QStringLiteral("1");
        }
    }
    --k.stapel.nWerte;
    k.stapel.Wertstapel[k.stapel.nWerte] = ergebnis;

    // The unit of a power read by Faktor is raised by the whole exponent; powers nested
    // inside that exponent are plain numbers.
    if (k.stapel.nMasse >= 0 && !k.stapel.Massstapel[k.stapel.nMasse].isEmpty() && k.leser.ImExponent && k.leser.ExponentTiefe <= 1) {
        QString op = QStringLiteral("^") + exponentWert.text();
        RechneMass(k, op);
    }
}

// Pushes a value onto the value stack or, for an imaginary part, the imaginary stack.
void LegeWert(Rechenkern& k, Stapelwert wert) {
    // A literal beyond the range of the numbers ("1e400") is an overflow, not infinity.
    if (!std::isfinite(wert.zahl())) wert = fGerechneterWert(k, wert.zahl(), Routine);
    if (k.leser.ImImaginärteil)
        fLegeImaginärwert(k, wert, Routine);
    else
        fLegeWert(k, wert, Routine);
}

}  // namespace

void RechneZahl(Rechenkern& k, double zahl) {
    if (!std::isfinite(zahl)) {
        RechneWert(k, fZahlText(zahl));
        return;
    }
    LegeWert(k, Stapelwert::AusZahl(zahl));
}

namespace {

// The factor is the stack entry of the computed value zahl.
void MultipliziereOben(Rechenkern& k, double zahl, const Stapelwert& faktor) {
    const qint16 oben = k.stapel.nWerte;
    if (std::isfinite(zahl) && !k.leser.ImImaginärteil && oben >= 1 && oben < StapelTiefe && std::isfinite(faktor.zahl())) {
        // The factor stays in the place above the top, where pushing it left it.
        k.stapel.Wertstapel[oben + 1] = faktor;
        Stapelwert& unten = k.stapel.Wertstapel[oben];
        unten = fGerechneterWert(k, unten.zahl() * faktor.zahl(), Routine);
        return;
    }
    RechneZahl(k, zahl);
    RechneWert(k, QStringLiteral("*"));
}

}  // namespace

void RechneMalZahl(Rechenkern& k, double zahl) { MultipliziereOben(k, zahl, Stapelwert::AusZahl(zahl)); }

void RechneMalGelesenerZahl(Rechenkern& k, double zahl) { MultipliziereOben(k, zahl, Stapelwert::AusGelesenerZahl(zahl)); }

void RechneWert(Rechenkern& k, const QString& text) {
    if (fIstWert(text)) {
        LegeWert(k, Stapelwert(text));
        return;
    }

    if (text.size() == 1 && (k.stapel.nWerte < 1 || (k.leser.ImImaginärteil && k.stapel.nImaginärwerte < 1))) {
        MeldeFehler(k, Routine, 114, QStringLiteral("vorzeitiger Operator¸ «") + text + QStringLiteral("»"));
        return;
    }
    if (k.leser.ImImaginärteil) {
        Imaginärschritt(k, text);
        return;
    }
    if (fIst(text, u'+') || fIst(text, u'-') || fIst(text, u'*')) {
        if (k.stapel.nWerte >= 1) Verknüpfe(k, k.stapel.Wertstapel, k.stapel.nWerte, text[0]);
        return;
    }
    if (fIst(text, u'/')) {
        if (k.stapel.nWerte >= 1) Teile(k, k.stapel.Wertstapel, k.stapel.nWerte);
        return;
    }
    if (fIst(text, u'^')) {
        if (k.stapel.nWerte >= 1) Potenz(k);
        return;
    }
    MeldeFehler(k, Routine, 120, QStringLiteral("unbekannter Operator¸ «") + text + QStringLiteral("»"));
}

}  // namespace velkor
