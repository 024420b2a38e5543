#include "catalogue/devisenkurse.h"

#include "catalogue/definitionslader.h"
#include "catalogue/eingebautelisten.h"
#include "catalogue/einheitenalgebra.h"
#include "catalogue/melder.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"

#include <QFileInfo>
#include <QSet>
#include <cmath>
#include <memory>

namespace velkor {

namespace {

const QChar Anführung(u'"');

// The fields of a rate line (after its leading "CHF"), split at ";". A ";" that
// stands between two double quotes belongs to the field; the quotes are dropped.
QStringList fFelder(QString rest) {
    rest += QLatin1Char(';');
    QStringList felder;
    while (felder.size() < 20) {
        const qsizetype q1 = rest.indexOf(Anführung);
        if (q1 >= 0) {
            const qsizetype q2 = rest.indexOf(Anführung, q1 + 1);
            const qsizetype sp = rest.indexOf(QLatin1Char(';'), q1);
            if (q2 >= 0 && sp >= 0 && sp < q2) {
                rest.remove(sp, 1);
                rest.remove(Anführung);
            }
        }
        const qsizetype p = rest.indexOf(QLatin1Char(';'));
        if (p < 0) break;
        felder.append(rest.left(p));
        rest = rest.mid(p + 1);
    }
    return felder;
}

// A text from the rate page must not carry the marks of the list text: entry end,
// brackets of the base expression, offset marks, description mark, head mark.
QString fOhneListenzeichen(QString text) {
    for (const QChar c : {QChar(u'|'), QChar(u'['), QChar(u']'), QChar(u'«'), QChar(u'»'), QChar(u':'), QChar(u'\\')})
        text.remove(c);
    return text;
}

// Code, country and currency name as they go into the unit name.
QString fNamensteil(QString text) {
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    text.replace(QLatin1Char('-'), QLatin1Char('_'));
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    return text;
}

// One definition entry from the fields of a rate line and the factor of its rate.
QString fWährungsEintrag(const QStringList& f, const QString& faktor) {
    const QString code = fOhneListenzeichen(f.at(0));
    QString land = fOhneListenzeichen(f.at(1));
    QString währung = fOhneListenzeichen(f.at(2));
    if (land == QStringLiteral("Türkei") || land == QStringLiteral("England") ||
        land == QStringLiteral("Vereinigte Staaten") || währung.startsWith(land.left(2)))
        land.clear();
    währung.replace(QStringLiteral("Norweg."), QStringLiteral("Norwegische"));
    if (!land.isEmpty()) land += QLatin1Char('-');

    QString eintrag = fNamensteil(code) + QStringLiteral(" = ") + fNamensteil(land + währung) +
                      QStringLiteral(" [Fr] ") + faktor + QStringLiteral(" « » ve");
    // The sign of the four main currencies becomes a second symbol.
    static constexpr std::pair<const char16_t*, const char16_t*> zeichen[] = {
        {u"EUR", u"€, "}, {u"USD", u"$, "}, {u"GBP", u"£, "}, {u"JPY", u"¥, "}};
    for (const auto& [c, z] : zeichen)
        if (eintrag.startsWith(QString::fromUtf16(c))) {
            eintrag.prepend(QString::fromUtf16(z));
            break;
        }
    return eintrag;
}

// The codes for a message: all of them when they are few, else the first ones and
// how many more there are.
QString fCodeAuswahl(const QStringList& codes) {
    constexpr qsizetype Gezeigt = 10;
    if (codes.size() <= Gezeigt) return codes.join(QStringLiteral(", "));
    return codes.first(Gezeigt).join(QStringLiteral(", ")) + QStringLiteral(" und %1 weitere").arg(codes.size() - Gezeigt);
}

}  // namespace

std::optional<QString> fKursFaktor(const QString& kurs) {
    // Thousands marks and blanks as the page writes them; the rest must be one number.
    QString t = kurs;
    for (const QChar c : {QChar(u'\''), QChar(u' '), QChar(u'\t'), QChar(u'\n')}) t.remove(c);
    const std::optional<double> wert = fStrikteZahl(t);
    if (!wert || !(*wert > 0)) return std::nullopt;
    // A factor of 0 or of infinity would make the currency a unit that divides by zero.
    const double faktor = 1.0 / *wert;
    if (!std::isnormal(faktor)) return std::nullopt;
    return fZahlText(faktor);
}

Codeprüfung::Codeprüfung(Dienste& dienste, QString programmordner)
    : dienste_(dienste), programmordner_(std::move(programmordner)) {}

Codeprüfung::~Codeprüfung() = default;

Codeprüfung::Befund Codeprüfung::fBefund(const QString& code) {
    bool buchstaben = !code.isEmpty();
    bool gross = code.size() == 3;
    for (const QChar c : code) {
        const bool g = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        gross = gross && g;
        buchstaben = buchstaben && (g || (c >= QLatin1Char('a') && c <= QLatin1Char('z')));
    }
    // Only letters can name a unit; anything else is no code whatever it is.
    if (!buchstaben) return Befund::KeinCode;
    if (!katalog_) {
        katalog_ = std::make_unique<Katalogkern>(dienste_, programmordner_);
        LadeVorsätze(*katalog_);
        LadeKonstanten(*katalog_);
        katalog_->dateien.Währungseinheiten = fEingebauteGeldeinheiten();
        LadeEinheiten(*katalog_);
    }
    QString name = code;
    const bool einheit = fSucheNormEinheit(*katalog_, name, QString());
    // The check keeps its catalogue and nothing more: the answer the unit search
    // remembered is dropped, so that a check kept over many rate files does not grow
    // with the codes it was asked (the search finds a name in its index anyway).
    katalog_->auflösung.EinheitenCache.clear();
    if (einheit) return Befund::Einheitenname;
    const QString konstante = QLatin1Char('<') + fKlein(code) + QLatin1Char('>');
    const int konstanten = fBelegteZeilen(katalog_->tabellen.AnzahlKonstanten, katalog_->tabellen.Konstanten);
    for (int i = 1; i <= konstanten; ++i) {
        const Katalogeintrag& c = katalog_->tabellen.Konstanten[i];
        if (fKlein(c.Bezeichnung) == konstante) return Befund::Einheitenname;
        for (int s = 1; s <= fSymbolAnzahl(c); ++s)
            if (fKlein(c.Symbole[s]) == konstante) return Befund::Einheitenname;
    }
    return gross ? Befund::Zulässig : Befund::KeinCode;
}

Kurslesung fLiesKurszeilen(const QStringList& zeilen, Codeprüfung& codes) {
    Kurslesung l;
    // Room in the unit table beside the built-in units and franc and rappen.
    const int platz = 300 - fAnzahlEingebauteEinheiten() - 2;
    int aufgenommen = 0;
    QSet<QString> währungen;   // the codes made currency units so far
    QSet<QString> genannt;     // the lines named as not taken
    const auto nenne = [&](const QString& code, const QString& grund) {
        const QString text = QStringLiteral("CHF") + code + QStringLiteral(" (") + grund + QLatin1Char(')');
        if (!genannt.contains(text)) {
            genannt.insert(text);
            l.nichtÜbernommen.append(text);
        }
    };
    bool begonnen = false;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QString zeile = zeilen.at(i);
        if (zeile.contains(QStringLiteral(",,"))) zeile.replace(QLatin1Char(','), QLatin1Char(';'));
        // Empty cells: at most three ";;" become ";", from the left in one pass.
        qsizetype p = 0;
        for (int n = 0; n < 3; ++n) {
            p = zeile.indexOf(QStringLiteral(";;"), p);
            if (p < 0) break;
            zeile.replace(p, 2, QStringLiteral(";"));
            p += 1;
        }
        if (!begonnen) {
            if (!zeile.startsWith(QStringLiteral("CHFAED;"))) continue;
            begonnen = true;
        } else if (zeile.isEmpty()) {
            break;
        }
        if (i == zeilen.size() - 1) break;   // the last line ("Ende.") is never a rate line
        if (!zeile.startsWith(QStringLiteral("CHF"))) break;
        const QString rest = zeile.mid(3);
        if (rest.startsWith(QStringLiteral("CHF;;"))) continue;
        const QStringList felder = fFelder(rest);
        const QString& code = felder.at(0);
        const Codeprüfung::Befund befund = codes.fBefund(code);
        if (befund == Codeprüfung::Befund::Einheitenname) nenne(code, QStringLiteral("Einheitenname"));
        if (befund == Codeprüfung::Befund::KeinCode) nenne(code, QStringLiteral("kein Code aus drei Grossbuchstaben"));
        if (befund != Codeprüfung::Befund::Zulässig) continue;
        // The unit search finds the first unit of a name: a later rate of the code is not used.
        if (währungen.contains(code)) nenne(code, QStringLiteral("doppelt"));
        // A line too short to hold its rate, a rate that is no positive number, and a
        // row shifted by an empty rate cell (the date then stands in the rate's place)
        // give no unit for that code; the codes are named once at the end.
        const std::optional<QString> faktor = felder.size() < 6 ? std::nullopt : fKursFaktor(felder.at(4));
        if (!faktor) {
            nenne(code, QStringLiteral("kein gültiger Kurs"));
            if (!l.ohneKurs.contains(code)) l.ohneKurs.append(code);
            continue;
        }
        if (l.Kursdatum.isEmpty()) l.Kursdatum = felder.at(5).left(10);
        if (aufgenommen >= platz) {
            l.ausgelassen.append(code);
            continue;
        }
        l.Einträge += QStringLiteral(";: ") + fWährungsEintrag(felder, *faktor) + QLatin1Char('|');
        währungen.insert(code);
        ++aufgenommen;
    }
    return l;
}

QStringList fNichtÜbernommeneKurse(const QStringList& zeilen, Dienste& dienste, const QString& programmordner) {
    Codeprüfung codes(dienste, programmordner);
    return fLiesKurszeilen(zeilen, codes).nichtÜbernommen;
}

void fDevisenkursEinheiten(Katalogkern& k) {
    Codeprüfung codes(k.dienste, k.Programmordner);
    fDevisenkursEinheiten(k, codes);
}

void fDevisenkursEinheiten(Katalogkern& k, Codeprüfung& codes) {
    k.dateien.Währungseinheiten = fEingebauteGeldeinheiten();
    k.dateien.Kursdatum.clear();
    const QString pfad = fPfad(k.Programmordner, QStringLiteral("Kurse.csv"));
    if (!QFileInfo::exists(pfad)) return;   // no rates; the file is Kurse's to write
    const auto zeilen = LiesTextdatei(pfad);
    if (!zeilen) return;

    const Kurslesung l = fLiesKurszeilen(*zeilen, codes);
    k.dateien.Währungseinheiten += l.Einträge;
    k.dateien.Kursdatum = l.Kursdatum;
    const QString name = QStringLiteral("™fDevisenkursEinheiten");
    if (!l.ohneKurs.isEmpty())
        MeldeFehler(k, name, 9, QStringLiteral("Devisenkurse ohne gültigen Kurs, nicht geladen") + fInKlammern(fCodeAuswahl(l.ohneKurs)));
    if (!l.ausgelassen.isEmpty())
        MeldeFehler(k, name, 8, QStringLiteral("Zu viele Devisenkurse, nicht geladen") + fInKlammern(l.ausgelassen.join(QStringLiteral(", "))));
}

}  // namespace velkor
