#include "catalogue/devisenkurse.h"

#include "catalogue/definitionslader.h"
#include "catalogue/eingebautelisten.h"
#include "catalogue/einheitenalgebra.h"
#include "catalogue/melder.h"
#include "platform/textdatei.h"
#include "platform/zahltext.h"

#include <QFileInfo>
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

// The codes a rate line may bring: three capital letters A to Z that no unit, no
// unit with a prefix and no constant of the built-in catalogue answers to, so that
// the rate page cannot redefine the metre or the franc. The catalogue is loaded into
// a kern of its own when the first code is asked for.
class Codeprüfung {
public:
    explicit Codeprüfung(const Katalogkern& k) : k_(k) {}

    bool fZulässig(const QString& code) {
        if (code.size() != 3) return false;
        for (const QChar c : code)
            if (c < QLatin1Char('A') || c > QLatin1Char('Z')) return false;
        if (!katalog_) Lade();
        QString name = code;
        if (fSucheNormEinheit(*katalog_, name, QString())) return false;
        const QString konstante = QLatin1Char('<') + fKlein(code) + QLatin1Char('>');
        const int konstanten = fBelegteZeilen(katalog_->tabellen.AnzahlKonstanten, katalog_->tabellen.Konstanten);
        for (int i = 1; i <= konstanten; ++i) {
            const Katalogeintrag& c = katalog_->tabellen.Konstanten[i];
            if (fKlein(c.Bezeichnung) == konstante) return false;
            for (int s = 1; s <= fSymbolAnzahl(c); ++s)
                if (fKlein(c.Symbole[s]) == konstante) return false;
        }
        return true;
    }

private:
    void Lade() {
        katalog_ = std::make_unique<Katalogkern>(k_.dienste, k_.Programmordner);
        LadeVorsätze(*katalog_);
        LadeKonstanten(*katalog_);
        katalog_->dateien.Währungseinheiten = fEingebauteGeldeinheiten();
        LadeEinheiten(*katalog_);
    }

    const Katalogkern& k_;
    std::unique_ptr<Katalogkern> katalog_;
};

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

void fDevisenkursEinheiten(Katalogkern& k) {
    k.dateien.Währungseinheiten = fEingebauteGeldeinheiten();
    k.dateien.Kursdatum.clear();
    const QString pfad = fPfad(k.Programmordner, QStringLiteral("Kurse.csv"));
    if (!QFileInfo::exists(pfad)) return;   // no rates; the file is Kurse's to write
    const auto zeilen = LiesTextdatei(pfad);
    if (!zeilen) return;

    // Room in the unit table beside the built-in units and franc and rappen.
    const int platz = 300 - fAnzahlEingebauteEinheiten() - 2;
    int aufgenommen = 0;
    QStringList ausgelassen;   // good rates beyond the room of the table
    QStringList ohneKurs;      // codes without a usable rate
    bool begonnen = false;
    Codeprüfung codes(k);
    for (qsizetype i = 0; i < zeilen->size(); ++i) {
        QString zeile = zeilen->at(i);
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
        if (i == zeilen->size() - 1) break;   // the last line ("Ende.") is never a rate line
        if (!zeile.startsWith(QStringLiteral("CHF"))) break;
        const QString rest = zeile.mid(3);
        if (rest.startsWith(QStringLiteral("CHF;;"))) continue;
        const QStringList felder = fFelder(rest);
        if (!codes.fZulässig(felder.at(0))) continue;
        // A line too short to hold its rate, a rate that is no positive number, and a
        // row shifted by an empty rate cell (the date then stands in the rate's place)
        // give no unit for that code; the codes are named once at the end.
        const std::optional<QString> faktor = felder.size() < 6 ? std::nullopt : fKursFaktor(felder.at(4));
        if (!faktor) {
            if (!ohneKurs.contains(felder.at(0))) ohneKurs.append(felder.at(0));
            continue;
        }
        if (k.dateien.Kursdatum.isEmpty()) k.dateien.Kursdatum = felder.at(5).left(10);
        if (aufgenommen >= platz) {
            ausgelassen.append(felder.at(0));
            continue;
        }
        k.dateien.Währungseinheiten += QStringLiteral(";: ") + fWährungsEintrag(felder, *faktor) + QLatin1Char('|');
        ++aufgenommen;
    }
    const QString name = QStringLiteral("™fDevisenkursEinheiten");
    if (!ohneKurs.isEmpty())
        MeldeFehler(k, name, 9, QStringLiteral("Devisenkurse ohne gültigen Kurs, nicht geladen") + fInKlammern(fCodeAuswahl(ohneKurs)));
    if (!ausgelassen.isEmpty())
        MeldeFehler(k, name, 8, QStringLiteral("Zu viele Devisenkurse, nicht geladen") + fInKlammern(ausgelassen.join(QStringLiteral(", "))));
}

}  // namespace velkor
