/*
 * Pushes onto the value, imaginary and unit stacks through one shared template, and turns computed
 * numbers into texts or stack entries. A push raises the stack's counter before writing, so slot 0
 * is never written by a push. A non-finite value is reported under the caller's routine name and
 * replaced by "1".
 */
#include "engine/stapel.h"

#include "catalogue/melder.h"
#include "platform/zahltext.h"

#include <cmath>

namespace velkor {

namespace {

template <class Eintrag>
bool fLege(Rechenkern& k, std::array<Eintrag, StapelPlätze>& stapel, qint16& oben, const Eintrag& eintrag,
           const QString& routine) {
    // A negative counter is raised to 0 first, so that a push writes slot 1 at the lowest.
    if (oben < 0) oben = 0;
    // At StapelTiefe, which is StapelPlätze - 1, the next ++oben would index StapelPlätze, one
    // past the array's last slot; the stack is then left unchanged.
    if (oben >= StapelTiefe) {
        MeldeFehler(k, routine, MeldungStapelüberlauf, QStringLiteral("Stapelüberlauf"));
        return false;
    }
    stapel[++oben] = eintrag;
    return true;
}

}  // namespace

bool fLegeWert(Rechenkern& k, const Stapelwert& wert, const QString& routine) {
    return fLege(k, k.stapel.Wertstapel, k.stapel.nWerte, wert, routine);
}

bool fLegeImaginärwert(Rechenkern& k, const Stapelwert& wert, const QString& routine) {
    return fLege(k, k.stapel.Imaginärstapel, k.stapel.nImaginärwerte, wert, routine);
}

bool fLegeMass(Rechenkern& k, const QString& mass, const QString& routine) {
    return fLege(k, k.stapel.Massstapel, k.stapel.nMasse, mass, routine);
}

QString fWertText(Rechenkern& k, double wert, const QString& routine) {
    if (std::isfinite(wert)) return fZahlText(wert);
    MeldeFehler(k, routine, MeldungZahlenüberlauf, QStringLiteral("Zahlenüberlauf"));
    return QStringLiteral("1");
}

Stapelwert fGerechneterWert(Rechenkern& k, double wert, const QString& routine) {
    if (std::isfinite(wert)) return Stapelwert::AusZahl(wert);
    MeldeFehler(k, routine, MeldungZahlenüberlauf, QStringLiteral("Zahlenüberlauf"));
    return Stapelwert(QStringLiteral("1"));
}

}  // namespace velkor
