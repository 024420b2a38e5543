#include "engine/auswerter.h"

#include "catalogue/einheitenalgebra.h"
#include "catalogue/melder.h"
#include "catalogue/namensindex.h"
#include "engine/datumsfunktion.h"
#include "engine/datumstext.h"
#include "engine/funktionen.h"
#include "engine/leser.h"
#include "engine/namensalphabet.h"
#include "engine/rechnemass.h"
#include "engine/rechnewert.h"
#include "engine/resultattext.h"
#include "engine/stapel.h"
#include "engine/zeilenwerte.h"
#include "platform/zahltext.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace velkor {

namespace {

// Deeper nesting than this is no formula but a text that would exhaust the call stack.
constexpr int GrössteKlammerTiefe = 200;

void Melde(Rechenkern& k, int nummer, const QString& text) { MeldeFehler(k, QStringLiteral("Faktor"), nummer, text); }

bool fIstÖffnend(const Rechenkern& k) { return fSymbolIst(k, u'(') || fSymbolIst(k, u'[') || fSymbolIst(k, u'{'); }
bool fIstSchliessend(const Rechenkern& k) { return fSymbolIst(k, u')') || fSymbolIst(k, u']') || fSymbolIst(k, u'}'); }

// Function or constant between "<" and ">".
void FunktionOderKonstante(Rechenkern& k) {
    LiesSymbol(k);
    LiesNamen(k);
    const QString name = fKlein(k.leser.NamenText);

    // The first function whose call pattern begins with the name and "(" after its "<".
    const QString aufruf = name + u'(';
    const int funktionen = fBelegteZeilen(k.tabellen.AnzahlFunktionen, k.tabellen.Funktionen);
    int zeile = 0;
    for (int i = 1; i <= funktionen && zeile == 0; ++i)
        if (k.tabellen.Funktionen[i].Bezeichnung.indexOf(aufruf, 1) == 1) zeile = i;

    if (zeile > 0) {
        const QString& muster = k.tabellen.Funktionen[zeile].Bezeichnung;
        if (muster.contains(QStringLiteral("hex"))) k.leser.Ziffernvorrat += QStringLiteral("ABCDEFabcdef");
        if (fSymbolIst(k, u'('))
            LiesSymbol(k);
        else
            Melde(k, 103, QStringLiteral("linke runde Klammer erwartet"));
        k.leser.MassTiefeBeiParameter = k.stapel.nMasse;
        Ausdruck(k);
        k.leser.Ziffernvorrat = QStringLiteral("0123456789");
        if (muster.contains(u'\\')) {
            if (fSymbolIst(k, u'\\')) {
                LiesSymbol(k);
                k.leser.ErsterParameter = k.stapel.Wertstapel[std::max<qint16>(k.stapel.nWerte, 0)].zahl();
                LiesBetrag(k);
            } else {
                Melde(k, 104, QStringLiteral("Komma oder Rückwärtsschrägstrich erwartet"));
            }
        }
        if (fSymbolIst(k, u')'))
            LiesSymbol(k);
        else
            Melde(k, 105, QStringLiteral("Param.-Listen Klammer ) erwartet"));
        RechneFunktionsWert(k, zeile);
    } else {
        zeile = fKonstantenZeile(k, u'<' + name + u'>');
        if (zeile > 0)
            RechneKonstantenWert(k, zeile);
        else
            Melde(k, 106, QStringLiteral("unbekannter Funktions- oder Konstantenname"));
    }

    if (fSymbolIst(k, u'>'))
        LiesSymbol(k);
    else
        Melde(k, 107, QStringLiteral("rechte spitze Klammer erwartet"));
}

// The seconds of date row a (0) or b (1) since 30.12.1899 00:00:00; the row and its box
// get the normalised text.
double fDatumsSekunden(Rechenkern& k, int ab) {
    const QString text = k.eingaben.Datumstexte[static_cast<std::size_t>(ab)];
    const QString norm = fNormiereDatum(k, text);
    k.eingaben.Datumstexte[static_cast<std::size_t>(ab)] = norm;
    if (k.fenster) k.fenster->SetzeDatumstext(ab, norm);
    const QDateTime zeitpunkt = QDateTime::fromString(norm, QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    if (!zeitpunkt.isValid()) return 0;
    return std::round(fSekundenSeit1899(zeitpunkt));
}

// Line reference after "§": a line value with its unit, or the seconds of a date box.
void Zeilenbezug(Rechenkern& k) {
    if (!LiesParagraphIndex(k)) {
        // Reported; an operand keeps the stacks in step for the rest of the text.
        RechneWert(k, QStringLiteral("0"));
        fLegeMass(k, QStringLiteral("1"), QStringLiteral("Faktor"));
        return;
    }
    const int punkt = k.leser.IndexText.indexOf(u'.');
    const int nummer = (punkt < 0 ? k.leser.IndexText : k.leser.IndexText.left(punkt)).toInt();
    if (nummer == 28 || nummer == 29) {
        RechneZahl(k, fDatumsSekunden(k, nummer - 28));
        fLegeMass(k, QStringLiteral("*s"), QStringLiteral("Faktor"));
        return;
    }
    if (nummer > k.melder.FormelNummer && !k.zeilen.ZugriffAufSpätere)
        Melde(k, 108, QStringLiteral("Zugriff auf später berechnete Variable"));
    if (fBezugAufFehlerhafteZeile(k, QStringLiteral("Faktor"), nummer)) {
        RechneWert(k, QStringLiteral("0"));
        fLegeMass(k, QStringLiteral("1"), QStringLiteral("Faktor"));
        return;
    }
    int komponente = 0;
    if (punkt >= 0 && punkt + 1 < k.leser.IndexText.size()) {
        const QChar c = fKleinZeichen(k.leser.IndexText[punkt + 1]);
        komponente = c == u'y' ? 1 : c == u'r' ? 2 : c == u'w' ? 3 : 0;
    }
    QString& wert = k.zeilen.ZeilenMasszahl[nummer][komponente];
    if (wert.isEmpty()) wert = QStringLiteral("0");
    RechneWert(k, wert);
    const QString einheit = fOhneRandBlanks(k.zeilen.ZeilenEinheit[nummer][komponente]);
    // "*" and the unit written at once.
    QString mass = QStringLiteral("1");
    if (!einheit.isEmpty()) {
        mass.clear();
        mass.reserve(1 + einheit.size());
        mass.append(u'*').append(einheit);
    }
    fLegeMass(k, mass, QStringLiteral("Faktor"));
}

// Inside an exponent every operand is a plain number, as a bare number literal is there:
// a line value or a constant leaves no unit on the unit stack, so that the power raises
// the unit of its base ("(2m)^§1" with §1 = 3 is 8 m^3). A unit other than dimensionless
// is reported, as a unit name in an exponent is.
void OhneEinheitImExponenten(Rechenkern& k, qint16 tiefe) {
    if (!k.leser.ImExponent) return;
    bool mitEinheit = false;
    while (k.stapel.nMasse > tiefe && k.stapel.nMasse > 0) {
        QString& einheit = k.stapel.Massstapel[k.stapel.nMasse];
        if (std::any_of(einheit.cbegin(), einheit.cend(), fIstNamensbuchstabe)) mitEinheit = true;
        einheit.clear();
        --k.stapel.nMasse;
    }
    if (mitEinheit) Melde(k, 318, QStringLiteral("Einheit am Exponent"));
}

}  // namespace

void Ausdruck(Rechenkern& k) {
    if (++k.leser.KlammerTiefe > GrössteKlammerTiefe) {
        MeldeFehler(k, QStringLiteral("Ausdruck"), MeldungStapelüberlauf, QStringLiteral("Stapelüberlauf"));
        // The rest of the text is dropped: nothing more can be read from it.
        k.leser.LeereFormelrest();
        k.melder.Symbol.clear();
        k.leser.SymbolIstZiffer = k.leser.SymbolIstBuchstabe = false;
        --k.leser.KlammerTiefe;
        return;
    }
    if (fSymbolIst(k, u'+')) LiesSymbol(k);
    Term(k);
    while (fSymbolIst(k, u'+') || fSymbolIst(k, u'-')) {
        // The operator as a text of its own: a copy of Symbol would share its storage,
        // and the next symbol read would have to copy it.
        QString op = fSymbolIst(k, u'+') ? QStringLiteral("+") : QStringLiteral("-");
        LiesSymbol(k);
        Term(k);
        RechneWert(k, op);
        if (!k.leser.ImExponent) RechneMass(k, op);
    }
    --k.leser.KlammerTiefe;
}

void Term(Rechenkern& k) {
    Faktor(k);
    while (fSymbolIst(k, u'*') || fSymbolIst(k, u'/')) {
        QString op = fSymbolIst(k, u'*') ? QStringLiteral("*") : QStringLiteral("/");
        LiesSymbol(k);
        Faktor(k);
        RechneWert(k, op);
        if (!k.leser.ImExponent) RechneMass(k, op);
    }
}

void Faktor(Rechenkern& k) {
    if (fSymbolIst(k, u'¡')) {
        if (k.zeilen.KompModus) {
            k.leser.ImImaginärteil = true;
            LiesSymbol(k);
        } else {
            Melde(k, 101, QStringLiteral("unerlaubtes Symbol¸ «") + k.melder.Symbol + QStringLiteral("»"));
        }
    }

    if (fIstÖffnend(k)) {
        LiesSymbol(k);
        Ausdruck(k);
        if (fIstSchliessend(k))
            LiesSymbol(k);
        else
            Melde(k, 102, QStringLiteral("rechte runde Klammer erwartet"));
    } else if (fSymbolIst(k, u'.') || fSymbolIst(k, u'-') || k.leser.SymbolIstZiffer) {
        LiesBetrag(k);
        RechneWert(k, k.leser.BetragText);
        if (k.leser.SymbolIstBuchstabe) {
            LiesNamen(k);
            if (fSymbolIst(k, u'¨')) LiesSymbol(k);
            if (k.leser.ImExponent) Melde(k, 318, QStringLiteral("Einheit am Exponent"));
            QString name = k.leser.NamenText;
            RechneMass(k, name);
        } else if (!k.leser.ImExponent) {
            QString eins = QStringLiteral("1");
            RechneMass(k, eins);
        }
    } else if (fSymbolIst(k, u'<')) {
        const qint16 tiefe = k.stapel.nMasse;
        FunktionOderKonstante(k);
        OhneEinheitImExponenten(k, tiefe);
    } else if (!fSymbolIst(k, u'§')) {
        Melde(k, 109, QStringLiteral("Ziffer, Zeichen '<' oder '§' erwartet"));
    } else {
        const qint16 tiefe = k.stapel.nMasse;
        Zeilenbezug(k);
        OhneEinheitImExponenten(k, tiefe);
    }

    if (fSymbolIst(k, u'^')) {
        ++k.leser.ExponentTiefe;
        k.leser.ImExponent = true;
        LiesSymbol(k);
        Ausdruck(k);
        if (fSymbolIst(k, u'¨')) LiesSymbol(k);
        RechneWert(k, QStringLiteral("^"));
        --k.leser.ExponentTiefe;
        k.leser.ImExponent = k.leser.ExponentTiefe > 0;
    }
}

void AusdruckAuswerten(Rechenkern& k) {
    const qint16 zeile = k.melder.FormelNummer;
    // The result box of the line shows it (a line number out of range shows nothing).
    auto zeige = [&](const QString& text) {
        if (zeile >= 0 && zeile <= LetzteZeile)
            KernZeigeResultat(k.anzeigesatz.Zeile, k.anzeige.Schriftgrösse1, k.anzeige.Schriftgrösse3, text);
    };
    k.leser.ExponentTiefe = 0;
    k.leser.KlammerTiefe = 0;
    k.leser.ImExponent = false;

    if (k.melder.Symbol.isEmpty()) {
        zeige(QString());
        return;
    }
    Ausdruck(k);
    if (!k.melder.Symbol.isEmpty())
        MeldeFehler(k, QStringLiteral("AusdruckAuswerten"), 100, QStringLiteral("Schlusszeichen"));
    else
        LiesSymbol(k);
    zeige(QString());
    if (!k.leser.Formelrest().isEmpty())
        MeldeFehler(k, QStringLiteral("AusdruckAuswerten"), 208,
                    QStringLiteral("Formelrest¸ <") + k.melder.Symbol + k.leser.Formelrest().toString() + QStringLiteral(">"));

    while (k.stapel.nMasse >= 2) {
        k.stapel.Massstapel[k.stapel.nMasse - 1] = fVerkettung(k, k.stapel.Massstapel[k.stapel.nMasse], k.stapel.Massstapel[k.stapel.nMasse - 1], QStringLiteral("*"));
        --k.stapel.nMasse;
    }
    if (k.melder.FehlerAnzahl != 0) return;

    QString einheit = k.stapel.Massstapel[1];
    if (std::none_of(einheit.cbegin(), einheit.cend(), fIstNamensbuchstabe)) einheit.clear();
    if (einheit.startsWith(u'*')) einheit.remove(0, 1);
    if (einheit.startsWith(QStringLiteral("1^"))) einheit = QStringLiteral("1");

    const Stapelwert& wert = k.stapel.Wertstapel[std::max<qint16>(k.stapel.nWerte, 0)];
    if (!std::isfinite(wert.zahl())) {
        fWertText(k, wert.zahl(), QStringLiteral("AusdruckAuswerten"));
        return;
    }
    if (zeile < 0 || zeile >= static_cast<int>(k.zeilen.ZeilenMasszahl.size())) return;
    k.zeilen.ZeilenEinheit[zeile][0] = einheit;
    k.zeilen.ZeilenMasszahl[zeile][0] = wert.text();
    zeige(fResultatText(k, zeile, 0));
    // Emptied, its storage kept for the next line.
    k.melder.GelesenerText.truncate(0);
}

}  // namespace velkor
