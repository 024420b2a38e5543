#include "engine/datumsfunktion.h"

#include "catalogue/melder.h"
#include "engine/datumstext.h"
#include "platform/zahltext.h"

#include <cmath>

namespace velkor {

namespace {


}  // namespace

double fSekundenSeit1899(const QDateTime& zeitpunkt) {
    const double tage = static_cast<double>(fNulltag().daysTo(zeitpunkt.date()));
    const double tageszeit = zeitpunkt.time().msecsSinceStartOfDay() / 1000.0;
    return fRundeGerade(tage * SekundenProTag + tageszeit);
}

QDate fNulltag() { return QDate(1899, 12, 30); }

std::pair<QDate, int> fTagUndSekunde(qint64 sekunden) {
    qint64 tage = sekunden / SekundenProTag;
    qint64 rest = sekunden % SekundenProTag;
    if (rest < 0) {
        rest += SekundenProTag;
        --tage;
    }
    return {fNulltag().addDays(tage), static_cast<int>(rest)};
}

QString fSekundenAlsDatumstext(double sekunden) {
    // Counted on a straight time line, so that a date before 1899 comes back as §a gave it.
    const auto [tag, rest] = fTagUndSekunde(std::llround(sekunden));
    const QTime zeit = QTime(0, 0).addSecs(rest);
    return tag.toString(QStringLiteral("dd.MM.yyyy")) + u' ' + zeit.toString(QStringLiteral("hh:mm:ss"));
}

void SchreibeDatumDerSekunden(Rechenkern& k, int ab, const QString& x, const QString& einheit) {
    if (x.isEmpty()) return;
    const double sekunden = fZahl(x);
    bool gültig = true;
    if (!(sekunden >= -5.6e10)) {
        MeldeFehler(k, QStringLiteral("RechneFunktionsWert"), 124, QStringLiteral("Datum zu klein"));
        gültig = false;
    } else if (sekunden > 2.55e11) {
        MeldeFehler(k, QStringLiteral("RechneFunktionsWert"), 125, QStringLiteral("Datum zu gross"));
        gültig = false;
    }
    // Seconds, or a bare number taken as seconds.
    if (!einheit.isEmpty() && einheit != QStringLiteral("s") && einheit != QStringLiteral("1")) {
        MeldeFehler(k, QStringLiteral("RechneFunktionsWert"), 138,
                    QStringLiteral("unerlaubte Funktionsparameter-Einheit"));
        gültig = false;
    }
    if (!gültig) return;
    // The row takes the date as a date typed into its box and confirmed: normalised,
    // its errors counted, and then shown.
    const QString norm = fNormiereDatum(k, fSekundenAlsDatumstext(sekunden));
    k.eingaben.Datumstexte[static_cast<std::size_t>(ab)] = norm;
    if (k.fenster) k.fenster->ZeigeDatumszeile(ab, norm, k.anzeige.DatumFehlerAnzahl <= 0);
}

}  // namespace velkor
