// Initial values of lines and the save area of one line's values.
#include "engine/zeilenwerte.h"

#include "catalogue/melder.h"
#include "engine/zeilenrechnung.h"

#include <utility>

namespace velkor {

bool fKannAnfangswertHaben(const QString& text) {
    return text.contains(QLatin1Char('=')) && (text.contains(QLatin1Char('~')) || text.contains(QChar(0x02DC)));
}

QString fAnfangsmass(Rechenkern& k, const QString& text) {
    if (!fKannAnfangswertHaben(text)) return QString();
    QString t = text;
    t.replace(QChar(0x02DC), QLatin1Char('~'));   // the small tilde counts as "~"
    const qsizetype a = t.indexOf(QLatin1Char('~'));
    const qsizetype b = a < 0 ? -1 : t.indexOf(QLatin1Char('~'), a + 1);
    const qsizetype e = t.indexOf(QLatin1Char('='));
    if (a < 0 || b < 0 || b - a < 2 || e < b) return QString();
    QString mass = t.mid(a + 1, b - a - 1);
    mass.remove(QLatin1Char(' '));
    if (mass.contains(QChar(0x00A7))) {
        MeldeFehler(k, QStringLiteral("fAnfangsmass"), 206,
                    QStringLiteral("Variables Initium¸ «~") + mass + QStringLiteral("~»"));
        return QString();
    }
    return mass;
}

void InitialisiereResultat(Rechenkern& k, int n, const QString& Formeltext, Zeilenanzeige* anzeige) {
    if (n < 0 || n > LetzteZeile) return;
    if (!k.zeilen.ZeilenMasszahl[n][0].isEmpty()) return;   // a line with a value keeps it
    // A refused initial value is reported as this line's, not as the line evaluated last.
    k.melder.FormelNummer = static_cast<qint16>(n);
    const QString mass = fAnfangsmass(k, Formeltext);
    if (mass.isEmpty()) return;
    // The initial value is the line's whole formula for one evaluation; the line's
    // text as written stays what it was, so that no later step takes the value for it.
    const QString original = k.auswertung.Originalformel[n];
    k.auswertung.Originalformel[n].clear();
    if (anzeige) {
        std::swap(*anzeige, k.anzeigesatz.Zeile);
        k.auswertung.LetztePassung.Gültig = false;
    }
    qint16 zeile = static_cast<qint16>(n);
    RechneTeilformel(k, zeile, mass);
    if (anzeige) std::swap(*anzeige, k.anzeigesatz.Zeile);
    k.auswertung.Originalformel[n] = original;
    if (k.melder.FehlerAnzahl > 0)
        for (int c = 0; c <= 3; ++c) {
            k.zeilen.ZeilenMasszahl[n][c].clear();
            k.zeilen.ZeilenEinheit[n][c].clear();
        }
}

void SichereZeilenWerte(Zeilentabellen& zeilen, Zeilenauswertung& auswertung, int flag, int n) {
    if (n < 0 || n > LetzteZeile) return;
    for (int c = 0; c <= 3; ++c) {
        if (flag == -1) {
            auswertung.TauschMasszahlen[c] = zeilen.ZeilenMasszahl[n][c];
            auswertung.TauschEinheiten[c] = zeilen.ZeilenEinheit[n][c];
        } else {
            zeilen.ZeilenMasszahl[n][c] = auswertung.TauschMasszahlen[c];
            zeilen.ZeilenEinheit[n][c] = auswertung.TauschEinheiten[c];
        }
    }
}

bool fBezugAufFehlerhafteZeile(Rechenkern& k, const QString& routine, int n) {
    if (n < 0 || n > LetzteZeile || !k.zeilen.ZeileFehlerhaft[n]) return false;
    MeldeFehler(k, routine, 328,
                QStringLiteral("Bezug auf fehlerhafte Zeile¸ «") + QChar(0x00A7) + QString::number(n) + QStringLiteral("»"));
    return true;
}

}  // namespace velkor
