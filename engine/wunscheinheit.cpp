#include "engine/wunscheinheit.h"

#include "catalogue/einheitenalgebra.h"
#include "catalogue/melder.h"
#include "engine/resultattext.h"
#include "engine/wertformate.h"
#include "platform/zahltext.h"

#include <algorithm>
#include <cmath>

namespace velkor {

namespace {

bool fIstTrenner(QChar c) { return c == QLatin1Char('*') || c == QLatin1Char('/'); }

// fRundeGerade(wert, 9) with its power of ten as a constant (10^9 is exact in a double).
double fAufNeunStellen(double wert) {
    if (!std::isfinite(wert)) return wert;
    const double skaliert = wert * 1e9;
    if (!std::isfinite(skaliert)) return wert;
    return std::nearbyint(skaliert) / 1e9;
}

// The leading-number reading of a piece of a text; a plain number is read without a copy.
double fZahlAusTeil(QStringView text) {
    if (const std::optional<double> z = fEinfacheZahl(text)) return *z;
    return fZahl(text.toString());
}

// The mantissa-and-exponent part at the front of a conversion text: "18*10^3" of "18*10^3km/h".
QString fZahlteil(QString text) {
    const QStringView marke(u"*10^");
    const qsizetype p = fStelleVon(text, marke);
    if (p < 0) return text;
    qsizetype ende = p + marke.size();
    if (ende < text.size() && text[ende] == QLatin1Char('-')) ++ende;
    while (ende < text.size() && text[ende].isDigit()) ++ende;
    text.truncate(ende);
    return text;
}

// The general number text of an exponent; the common whole exponents without formatting.
QString fExponentText(double e) {
    if (e == 1) return QStringLiteral("1");
    if (e == -1) return QStringLiteral("-1");
    return fZahlText(e);
}

// Position of a character in a short piece of a unit text, -1 when absent: a plain loop,
// cheaper for a few characters than the general search.
qsizetype fStelle(QStringView t, QChar c) {
    for (qsizetype i = 0; i < t.size(); ++i)
        if (t[i] == c) return i;
    return -1;
}

// The text without blanks at either end; a text without them is shared, not copied.
QString fOhneRandBlanksGeteilt(const QString& t) {
    if (t.isEmpty() || (t.front() != QLatin1Char(' ') && t.back() != QLatin1Char(' '))) return t;
    return fOhneRandBlanks(t);
}

// Whether a text holds "//".
bool fHatDoppelstrich(QStringView t) {
    for (qsizetype i = 1; i < t.size(); ++i)
        if (t[i] == QLatin1Char('/') && t[i - 1] == QLatin1Char('/')) return true;
    return false;
}

// Both sides of a conversion read factor by factor: their factors and whether the
// exponents of every base dimension balance. aufgelöst is set when a unit is resolved.
Wunschumrechnung fLiesUmrechnung(Rechenkern& k, const QString& ist, const QString& wunsch, bool& aufgelöst) {
    std::array<double, 10> bilanz{};
    double istFaktor = 1;
    double wunschFaktor = 1;
    double wunschTeilGrösst = 1;
    const QString eins = QStringLiteral("1");

    for (int seite = 0; seite < 2; ++seite) {
        const bool istSeite = seite == 0;
        // A side is read as "*" followed by its text: the "*" in front is implied and not
        // written (an empty actual side is "1"; a desired side that begins with "/" has none).
        // Only a unit that is replaced by a base expression of several factors builds a new
        // text to read on.
        const QString& seitenText = istSeite ? (ist.isEmpty() ? eins : ist) : wunsch;
        bool vorTrenner = istSeite || !seitenText.startsWith(QLatin1Char('/'));
        QString rest;
        QStringView sicht = seitenText;

        // The side is read from pos on; a unit's further base factors are put in front of
        // what is left. A catalogue whose base expressions named further units could
        // expand without end.
        qsizetype pos = 0;
        for (int schritt = 0; schritt < 200 && (vorTrenner || pos < sicht.size()); ++schritt) {
            bool geteilt = false;
            if (vorTrenner) {
                vorTrenner = false;
            } else if (fIstTrenner(sicht[pos])) {
                geteilt = sicht[pos] == QLatin1Char('/');
                ++pos;
            }
            qsizetype ende = pos;
            while (ende < sicht.size() && !fIstTrenner(sicht[ende])) ++ende;
            const QStringView faktor = sicht.sliced(pos, ende - pos);
            pos = ende;

            const qsizetype hoch = fStelle(faktor, QLatin1Char('^'));
            const QStringView name = hoch >= 0 ? faktor.first(hoch) : faktor;
            double e = hoch >= 0 ? fZahlAusTeil(faktor.sliced(hoch + 1)) : 1;
            if (geteilt) e = -e;

            double beitrag = 1;
            QStringView basis = name;
            double basisExponent = e;
            QString norm;   // holds the text that basis views after a resolution
            int platz = fBasisPlatz(k, name);
            if (platz == 0) {
                const QString nameText = name.toString();
                QString n = nameText;
                QString p = fExponentText(e);
                FindeNormEinheit(k, n, p);
                aufgelöst = true;
                const double normFaktor = fZahlAusTeil(k.auflösung.NormEinheit.NormFaktor);
                beitrag = e == 1 ? normFaktor : std::pow(normFaktor, e);   // pow(x, 1) is x
                if (k.melder.FehlerAnzahl > 0) beitrag = 0;
                // The unit is replaced by its base expression: its first factor now,
                // the others are read next.
                norm = k.auflösung.NormEinheit.NormMass;
                const qsizetype stern = fStelle(norm, QLatin1Char('*'));
                const QStringView erster = stern >= 0 ? QStringView(norm).first(stern) : QStringView(norm);
                if (stern >= 0) {
                    QString neu = norm.mid(stern);
                    neu += sicht.sliced(pos);
                    rest = std::move(neu);
                    sicht = rest;
                    pos = 0;
                }
                const qsizetype ersterHoch = fStelle(erster, QLatin1Char('^'));
                basis = ersterHoch >= 0 ? erster.first(ersterHoch) : erster;
                basisExponent = ersterHoch >= 0 ? fZahlAusTeil(erster.sliced(ersterHoch + 1)) : 1;
                if (beitrag == 0) {
                    k.dienste.Meldung(QStringLiteral("Unbekannter ") +
                                          (istSeite ? QStringLiteral("Ist-") : QStringLiteral("Wunsch-")) +
                                          QStringLiteral("Mass-Faktor: ") + nameText,
                                      k.Programmtitel);
                }
                platz = fBasisPlatz(k, basis);
            }

            if (platz == 0) {
                MeldeFehler(k, QStringLiteral("fWunschGrösse"), 155, QStringLiteral("Wunschgrösse?"));
            }
            auto& b = bilanz[static_cast<std::size_t>(platz)];
            // The balance is kept to nine places (enough to absorb the rounding of
            // decimal exponents), not to whole numbers: a unit with a fractional
            // exponent that does not balance (m against m^0.5) does not fit.
            if (istSeite) {
                b = fAufNeunStellen(b + basisExponent);
                istFaktor *= beitrag;
            } else {
                b = fAufNeunStellen(b - basisExponent);
                wunschFaktor *= beitrag;
                wunschTeilGrösst = std::max(wunschTeilGrösst, std::fabs(wunschFaktor));
            }
        }
    }

    Wunschumrechnung umrechnung;
    umrechnung.istFaktor = istFaktor;
    umrechnung.wunschFaktor = wunschFaktor;
    umrechnung.wunschTeilGrösst = wunschTeilGrösst;
    for (int i = 2; i <= k.basis.AnzahlBasisDimensionen && i < static_cast<int>(bilanz.size()); ++i) {
        if (bilanz[static_cast<std::size_t>(i)] != 0) umrechnung.passt = false;
    }
    return umrechnung;
}

}  // namespace

QString fWunschGrösse(Rechenkern& k, double v, const QString& u, const QString& w) {
    k.melder.FehlerAnzahl = 0;
    QString ist = fOhneRandBlanksGeteilt(u.isEmpty() ? QStringLiteral("1") : u);
    QString wunsch = w.isEmpty() ? QStringLiteral("1") : w;
    if (fHatDoppelstrich(wunsch)) wunsch.replace(QStringLiteral("//"), QStringLiteral("/"));
    wunsch = fOhneRandBlanksGeteilt(wunsch);

    // The same two units give the same factors until a catalogue is loaded again.
    Wunschumrechnungen& gedächtnis = k.wunschumrechnungen;
    if (gedächtnis.Stand != k.auflösung.KatalogStand) {
        gedächtnis.Umrechnungen.clear();
        gedächtnis.Stand = k.auflösung.KatalogStand;
    }
    const Wunschschlüssel schlüssel{ist, wunsch};
    EinheitNorm& norm = k.auflösung.NormEinheit;
    Wunschumrechnung umrechnung;
    if (const auto t = gedächtnis.Umrechnungen.constFind(schlüssel); t != gedächtnis.Umrechnungen.cend()) {
        umrechnung = *t;
        if (umrechnung.aufgelöst) {
            norm.NormMass = umrechnung.norm.NormMass;
            norm.NormFaktor = umrechnung.norm.NormFaktor;
            norm.NormVersatz = umrechnung.norm.NormVersatz;
        }
        if (umrechnung.mitVorsatzFaktor) norm.VorsatzFaktor = umrechnung.norm.VorsatzFaktor;
    } else {
        const quint64 meldungen = k.melder.Meldungszähler;
        // A mark in the prefix factor tells whether a resolution sets it.
        const QString vorsatzVorher = norm.VorsatzFaktor;
        const QString marke = QStringLiteral("|");
        norm.VorsatzFaktor = marke;
        bool aufgelöst = false;
        if (!ist.contains(QLatin1Char('*')) && !ist.contains(QLatin1Char('/'))) {
            QString name, potenz;
            TeileAmHoch(ist, name, potenz);
            FindeNormEinheit(k, name, potenz);
            aufgelöst = true;
            if (norm.NormMass == QLatin1String("K")) {
                if (norm.VorsatzFaktor == marke) norm.VorsatzFaktor = vorsatzVorher;
                return fWunschTemperatur(k, v, ist, wunsch);
            }
        }
        umrechnung = fLiesUmrechnung(k, ist, wunsch, aufgelöst);
        umrechnung.aufgelöst = aufgelöst;
        umrechnung.mitVorsatzFaktor = norm.VorsatzFaktor != marke;
        if (!umrechnung.mitVorsatzFaktor) norm.VorsatzFaktor = vorsatzVorher;
        umrechnung.norm = norm;
        if (k.melder.Meldungszähler == meldungen && k.melder.FehlerAnzahl == 0 && umrechnung.istFaktor != 0 &&
            umrechnung.wunschFaktor != 0) {
            if (gedächtnis.Umrechnungen.size() >= CacheGrösse) gedächtnis.Umrechnungen.clear();
            gedächtnis.Umrechnungen.insert(schlüssel, umrechnung);
        }
    }
    const double istFaktor = umrechnung.istFaktor;
    const double wunschFaktor = umrechnung.wunschFaktor;

    double r = v * istFaktor;
    if (wunschFaktor != 0) r = r / wunschFaktor;
    // A value that passes the largest number in the desired unit has no text that would
    // give it back: that unit does not fit this result, as one of another dimension does
    // not. Only this value is concerned; the remembered factors hold for the next one.
    const bool überlauf = istFaktor != 0 && wunschFaktor != 0 && !std::isfinite(r);
    bool passt = umrechnung.passt && !überlauf;
    if (istFaktor == 0 || wunschFaktor == 0 || !passt) r = 0;

    int stellen = 0;
    QString zahl = fRundWertUndPotenz(k, fZahlTextWert(r), stellen);
    // The same when the value shown would pass it while it is read back: "2.5e306 km/h" is
    // 2.5e306 times 1000 before it is divided by 3600.
    if (r != 0 && umrechnung.wunschTeilGrösst > 1) {
        QString gezeigt = zahl;
        ZehnerpotenzAlsE(gezeigt);
        if (!std::isfinite(fZahl(gezeigt) * umrechnung.wunschTeilGrösst)) {
            passt = false;
            zahl = fRundWertUndPotenz(k, 0, stellen);
        }
    }
    k.anzeige.WunschMassUnpassend = !passt;
    if (!passt) k.melder.FehlerAnzahl = 1;
    return zahl + (wunsch == QLatin1String("1") ? QString() : wunsch);
}

QString fWunschTemperatur(Rechenkern& k, double v, const QString& u, const QString& w) {
    QString uName, uPotenz, wName, wPotenz;
    TeileAmHoch(u, uName, uPotenz);
    TeileAmHoch(w, wName, wPotenz);
    QString n = uName;
    QString p = uPotenz;
    FindeNormEinheit(k, n, p);
    const EinheitNorm ist = k.auflösung.NormEinheit;
    n = wName;
    p = wPotenz;
    FindeNormEinheit(k, n, p);
    const EinheitNorm wunsch = k.auflösung.NormEinheit;

    if (ist.NormMass != wunsch.NormMass) {
        k.anzeige.WunschMassUnpassend = true;
        return QString();
    }
    k.anzeige.WunschMassUnpassend = false;
    const double kelvin = v * fZahl(ist.NormFaktor) + fZahl(ist.NormVersatz);
    double nenner = fZahl(wunsch.NormFaktor);
    if (wPotenz != QLatin1String("0") && wPotenz != QLatin1String("1") && !wunsch.VorsatzFaktor.isEmpty()) {
        nenner = std::pow(nenner, fZahl(wPotenz));
    }
    const double f = nenner != 0 ? (kelvin - fZahl(wunsch.NormVersatz)) / nenner : 0;
    // A temperature beyond the largest number in the desired scale: that scale does not fit.
    if (!std::isfinite(f)) {
        k.anzeige.WunschMassUnpassend = true;
        return QString();
    }

    int stellen = 0;
    QString text = fRundWertUndPotenz(k, fZahlTextWert(f), stellen);
    if (wPotenz != QLatin1String("0")) text += wName;
    if (wPotenz != QLatin1String("0") && wPotenz != QLatin1String("1")) text += QLatin1Char('^') + wPotenz;
    return text;
}

QString fWunschResultatText(Rechenkern& k, const QString& text, int n, int komponente) {
    if (n < 0 || n > LetzteZeile || komponente < 0 || komponente > 3) return QString();
    const auto zeile = static_cast<std::size_t>(n);
    const auto kk = static_cast<std::size_t>(komponente);
    // Every path below decides anew whether the typed unit fits.
    k.anzeige.WunschMassUnpassend = false;

    const double x = fZahl(k.zeilen.ZeilenMasszahl[zeile][kk]);
    QString u = fOhneRandBlanksGeteilt(k.zeilen.ZeilenEinheit[zeile][kk]);
    if (u == QLatin1String("1")) u.clear();
    QString d = fRestMass(text);

    if (d.isEmpty() && u.isEmpty()) return fGruppierteZahl(fZahlText(x));

    QString& gespeichert = k.zeilen.ZeilenWunschEinheit[zeile][kk];
    if (gespeichert.isEmpty()) gespeichert = d;
    if (d.isEmpty()) {
        // The stored desired unit as a list: each unit followed by "," in turn, until one fits.
        const QStringList liste = gespeichert.split(QLatin1Char(','));
        for (qsizetype i = 0; i + 1 < liste.size(); ++i) {
            d = liste[i];
            fWunschGrösse(k, x, u, d);
            if (!k.anzeige.WunschMassUnpassend) break;
        }
    }

    QString ergebnis;
    if (d != u) {
        k.anzeige.WunschMassUnpassend = false;
        QString t = fZahlteil(fWunschGrösse(k, x, u, d));
        ZehnerpotenzAlsE(t);
        t = fGruppierteZahl(fZahlText(fZahl(t)));
        if (x != 0 && t == QLatin1String("0") && !d.startsWith(QStringLiteral("°"))) k.anzeige.WunschMassUnpassend = true;
        ergebnis = t + QLatin1Char(' ') + d;
    } else {
        k.anzeige.WunschMassUnpassend = false;
        ergebnis = fGruppierteZahl(k.zeilen.ZeilenMasszahl[zeile][kk]) + QLatin1Char(' ') + u;
    }
    if (!d.isEmpty() && !k.anzeige.WunschMassUnpassend) gespeichert = d;
    return ergebnis;
}

}  // namespace velkor
