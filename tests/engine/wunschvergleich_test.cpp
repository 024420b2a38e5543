// The desired-unit conversion and the unit behind a typed result against their former
// routines, kept here verbatim as the reference: the same texts, the same verdict on
// whether the unit fits, the same errors and messages, for many random units and values.
#include "catalogue/einheitenalgebra.h"
#include "catalogue/melder.h"
#include "catalogue/notation.h"
#include "engine/resultattext.h"
#include "engine/wertformate.h"
#include "engine/wunscheinheit.h"
#include "formelkern.h"
#include "platform/zahltext.h"
#include "testhilfe/text.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace velkor::formeltest {
namespace {

// Only '*' and '/' separate factors; blanks and '^' stay inside a factor.
bool IstTrennerVorher(QChar c) { return c == QLatin1Char('*') || c == QLatin1Char('/'); }

// Rounds to nine decimal places, so 0.30000000004 becomes 0.3. Infinities, NaN and values whose
// product with 1e9 overflows come back unchanged.
double AufNeunStellenVorher(double wert) {
    if (!std::isfinite(wert)) return wert;
    const double skaliert = wert * 1e9;
    if (!std::isfinite(skaliert)) return wert;
    return std::nearbyint(skaliert) / 1e9;
}

// For an exponent text, the simple reading is tried first, and the general fZahl only when it
// gives nothing.
double ZahlAusTeilVorher(QStringView text) {
    if (const std::optional<double> z = fEinfacheZahl(text)) return *z;
    return fZahl(text.toString());
}

// Declared ahead because the quantity conversion hands single temperature units over to it.
QString WunschTemperaturVorher(Rechenkern& k, double v, const QString& u, const QString& w);

// Reference conversion of v from unit u to unit w. It returns the rounded number followed by w,
// sets WunschMassUnpassend and FehlerAnzahl, and may add messages. Empty units stand for "1", and
// a doubled slash in the desired unit is read as one.
QString WunschGrösseVorher(Rechenkern& k, double v, const QString& u, const QString& w) {
    k.melder.FehlerAnzahl = 0;
    QString ist = fOhneRandBlanks(u.isEmpty() ? QStringLiteral("1") : u);
    QString wunsch = w.isEmpty() ? QStringLiteral("1") : w;
    wunsch.replace(QStringLiteral("//"), QStringLiteral("/"));
    wunsch = fOhneRandBlanks(wunsch);

    // A unit without any separator is resolved first. If its norm is "K", the conversion needs
    // offsets and goes to the temperature routine with both texts already trimmed.
    if (!ist.contains(QLatin1Char('*')) && !ist.contains(QLatin1Char('/'))) {
        QString name, potenz;
        TeileAmHoch(ist, name, potenz);
        FindeNormEinheit(k, name, potenz);
        if (k.auflösung.NormEinheit.NormMass == QLatin1String("K")) return WunschTemperaturVorher(k, v, ist, wunsch);
    }

    // The exponent balance is kept per base slot from fBasisPlatz. The actual side adds exponents
    // and the desired side subtracts them, so a fitting pair leaves zeros. The two factors collect
    // each side's conversion factors.
    std::array<double, 10> bilanz{};
    double istFaktor = 1;
    double wunschFaktor = 1;

    for (int seite = 0; seite < 2; ++seite) {
        const bool istSeite = seite == 0;
        // A leading '*' lets every factor be read after a separator. An empty actual unit becomes
        // "*1", and a desired unit starting with "/" loses the '*' so that its first factor is
        // divided.
        QString rest = QLatin1Char('*') + (istSeite ? ist : wunsch);
        if (istSeite && rest == QLatin1String("*")) rest = QStringLiteral("*1");
        if (!istSeite && rest.startsWith(QStringLiteral("*/"))) rest.remove(0, 1);

        // The side is read from pos on; a unit's further base factors are put in front of
        // what is left. A catalogue whose base expressions named further units could
        // expand without end.
        qsizetype pos = 0;
        // The cap of 200 steps ends the loop even when resolutions keep splicing factors in front.
        for (int schritt = 0; schritt < 200 && pos < rest.size(); ++schritt) {
            bool geteilt = false;
            if (IstTrennerVorher(rest[pos])) {
                geteilt = rest[pos] == QLatin1Char('/');
                ++pos;
            }
            qsizetype ende = pos;
            while (ende < rest.size() && !IstTrennerVorher(rest[ende])) ++ende;
            const QStringView faktor = QStringView(rest).sliced(pos, ende - pos);
            pos = ende;

            // The exponent follows '^', and is 1 without it. A factor after '/' takes it negated,
            // so "/s^2" books s with -2.
            const qsizetype hoch = faktor.indexOf(QLatin1Char('^'));
            const QStringView name = hoch >= 0 ? faktor.first(hoch) : faktor;
            double e = hoch >= 0 ? ZahlAusTeilVorher(faktor.sliced(hoch + 1)) : 1;
            if (geteilt) e = -e;

            double beitrag = 1;
            QStringView basis = name;
            double basisExponent = e;
            QString norm;   // holds the text that basis views after a resolution
            // Slot 0 means the name is no base unit. It is then resolved with its exponent, its
            // norm factor raised to that exponent joins the side's factor, and any counted error
            // makes the contribution 0.
            int platz = fBasisPlatz(k, name);
            if (platz == 0) {
                const QString nameText = name.toString();
                QString n = nameText;
                QString p = fZahlText(e);
                FindeNormEinheit(k, n, p);
                beitrag = std::pow(fZahl(k.auflösung.NormEinheit.NormFaktor), e);
                if (k.melder.FehlerAnzahl > 0) beitrag = 0;
                // The unit is replaced by its base expression: its first factor now,
                // the others are read next.
                norm = k.auflösung.NormEinheit.NormMass;
                // Only the first factor of the norm expression is booked now. The others, from '*'
                // on, are put in front of the unread rest, and pos restarts at 0.
                const qsizetype stern = norm.indexOf(QLatin1Char('*'));
                const QStringView erster = stern >= 0 ? QStringView(norm).first(stern) : QStringView(norm);
                if (stern >= 0) {
                    QString neu = norm.mid(stern);
                    neu += QStringView(rest).sliced(pos);
                    rest = neu;
                    pos = 0;
                }
                // The booked exponent is the one written in the norm's first factor, not e.
                const qsizetype ersterHoch = erster.indexOf(QLatin1Char('^'));
                basis = ersterHoch >= 0 ? erster.first(ersterHoch) : erster;
                basisExponent = ersterHoch >= 0 ? ZahlAusTeilVorher(erster.sliced(ersterHoch + 1)) : 1;
                // A zero contribution is announced with the unit name and its side, under the
                // program title.
                if (beitrag == 0) {
                    k.dienste.Meldung(QStringLiteral("Unbekannter ") +
                                          (istSeite ? QStringLiteral("Ist-") : QStringLiteral("Wunsch-")) +
                                          QStringLiteral("Mass-Faktor: ") + nameText,
                                      k.Programmtitel);
                }
                platz = fBasisPlatz(k, basis);
            }

            // A name that still has no slot is reported as error 155, and its exponent is booked
            // in slot 0.
            if (platz == 0) {
                MeldeFehler(k, QStringLiteral("fWunschGrösse"), 155, QStringLiteral("Wunschgrösse?"));
            }
            auto& b = bilanz[static_cast<std::size_t>(platz)];
            // The balance is kept to nine places (enough to absorb the rounding of
            // decimal exponents), not to whole numbers: a unit with a fractional
            // exponent that does not balance (m against m^0.5) does not fit.
            if (istSeite) {
                // Each sum is rounded to nine places, so decimal exponents such as 0.1 + 0.2
                // against 0.3 still cancel.
                b = AufNeunStellenVorher(b + basisExponent);
                istFaktor *= beitrag;
            } else {
                b = AufNeunStellenVorher(b - basisExponent);
                wunschFaktor *= beitrag;
            }
        }
    }

    // The desired factor divides only when it is non-zero; a zero factor on either side zeroes the
    // result a few lines below.
    double r = v * istFaktor;
    if (wunschFaktor != 0) r = r / wunschFaktor;
    bool passt = true;
    // Only slots 2 up to the number of base dimensions, and below 10, must balance; slots 0 and 1
    // are not checked.
    for (int i = 2; i <= k.basis.AnzahlBasisDimensionen && i < static_cast<int>(bilanz.size()); ++i) {
        if (bilanz[static_cast<std::size_t>(i)] != 0) passt = false;
    }
    k.anzeige.WunschMassUnpassend = !passt;
    // An unfit pair gives 0, and the error count is set to exactly 1.
    if (istFaktor == 0 || wunschFaktor == 0 || !passt) r = 0;
    if (!passt) k.melder.FehlerAnzahl = 1;

    int stellen = 0;
    // r goes through its number text and the strict reading, becoming 0 when that fails, before it
    // is rounded. The desired unit is appended unless it is "1".
    const double gerundet = fStrikteZahl(fZahlText(r)).value_or(0);
    return fRundWertUndPotenz(k, gerundet, stellen) + (wunsch == QLatin1String("1") ? QString() : wunsch);
}

// Reference temperature conversion. Both units are resolved by name and exponent, and each norm is
// copied because the second resolution overwrites the shared answer.
QString WunschTemperaturVorher(Rechenkern& k, double v, const QString& u, const QString& w) {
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

    // Different norm masses do not fit: the text is empty and no error is counted here.
    if (ist.NormMass != wunsch.NormMass) {
        k.anzeige.WunschMassUnpassend = true;
        return QString();
    }
    k.anzeige.WunschMassUnpassend = false;
    // The value is taken into the norm with the actual unit's factor and offset, then out of it
    // with the desired unit's offset and factor. For example, a desired unit with factor 1 and
    // offset 273.15 turns 300 kelvin into 26.85.
    const double kelvin = v * fZahl(ist.NormFaktor) + fZahl(ist.NormVersatz);
    double nenner = fZahl(wunsch.NormFaktor);
    // The desired factor is raised to the exponent only when that exponent is neither "0" nor "1"
    // and the unit has a prefix factor. A zero factor makes the result 0.
    if (wPotenz != QLatin1String("0") && wPotenz != QLatin1String("1") && !wunsch.VorsatzFaktor.isEmpty()) {
        nenner = std::pow(nenner, fZahl(wPotenz));
    }
    const double f = nenner != 0 ? (kelvin - fZahl(wunsch.NormVersatz)) / nenner : 0;

    int stellen = 0;
    QString text = fRundWertUndPotenz(k, fStrikteZahl(fZahlText(f)).value_or(0), stellen);
    // Exponent "0" drops the unit name, "1" writes the name alone, and any other exponent adds "^"
    // and its value.
    if (wPotenz != QLatin1String("0")) text += wName;
    if (wPotenz != QLatin1String("0") && wPotenz != QLatin1String("1")) text += QLatin1Char('^') + wPotenz;
    return text;
}

// Reference for the unit part behind a typed result. After the notation step, blanks and the
// markers "E+", "E-", "D+", "D-" and "*10^" are removed, the leading number characters are
// skipped, and the trimmed rest is returned.
QString RestMassVorher(const QString& text) {
    QString t = fEingabeNotation(text);
    for (const char* weg : {" ", "E+", "E-", "D+", "D-", "*10^"}) t.remove(QLatin1String(weg));
    const QString zahlzeichen = QStringLiteral(" 0123456789.+-");
    qsizetype i = 0;
    bool ziffer = false;
    while (i < t.size()) {
        const QChar c = t[i];
        // A lowercase 'e' counts as part of the number only after a digit and before either a
        // digit or a sign followed by a digit. So a text "2e3m" leaves "m", while "em" is returned
        // whole.
        if (zahlzeichen.contains(c)) {
            if (c.isDigit()) ziffer = true;
            ++i;
        } else if (c == QLatin1Char('e') && ziffer && i + 1 < t.size() &&
                   (t[i + 1].isDigit() ||
                    ((t[i + 1] == QLatin1Char('+') || t[i + 1] == QLatin1Char('-')) && i + 2 < t.size() &&
                     t[i + 2].isDigit()))) {
            ++i;
        } else {
            break;
        }
    }
    return fOhneRandBlanks(t.mid(i));
}

// A random unit text: factors of known and unknown units with exponents, joined by
// "*" and "/", now and then with blanks, a doubled or a leading "/".
QString ZufallsEinheit(std::mt19937& z) {
    // The names mix base and prefixed units, temperatures, a compound "W*h", "1", an empty name
    // and "xyz". Empty exponents come three times in ten.
    static constexpr const char* namen[] = {"m",  "s",  "kg", "km", "h",   "min", "N",  "J",   "W",  "kWh", "mm",
                                            "dm", "A",  "K",  "°C", "°F",  "mi",  "Pa", "V",   "dyn", "g",  "1",
                                            "mol", "cd", "Hz", "eV", "xyz", "",    "µm", "W*h", "ms"};
    static constexpr const char* potenzen[] = {"", "", "", "^2", "^-1", "^3", "^0.5", "^-2", "^0", "^1.5"};
    static constexpr const char* trenner[] = {"*", "*", "/", "/", "//", " * "};
    QString t;
    // One text in eight starts with '/', and one in ten is padded with blanks; each text has one
    // to four factors.
    if (z() % 8 == 0) t += QLatin1Char('/');
    const int anzahl = 1 + static_cast<int>(z() % 4);
    for (int i = 0; i < anzahl; ++i) {
        if (i > 0) t += u(trenner[z() % std::size(trenner)]);
        t += u(namen[z() % std::size(namen)]);
        t += u(potenzen[z() % std::size(potenzen)]);
    }
    if (z() % 10 == 0) t = QLatin1Char(' ') + t + QLatin1Char(' ');
    return t;
}

double ZufallsWert(std::mt19937& z) {
    // Magnitudes span 1e-20 to 1e20 on a log scale. Of six draws, one is 0, one is negative, one
    // is rounded to a whole number, and the other three stay positive as drawn.
    const double betrag = std::pow(10.0, std::uniform_real_distribution<double>(-20, 20)(z));
    switch (z() % 6) {
        case 0: return 0;
        case 1: return -betrag;
        case 2: return std::round(betrag);
        default: return betrag;
    }
}

using WunschVergleich = Formelkern;

// Each case runs the reference and then fWunschGrösse from the same starting state. Messages and
// the error count are cleared in between, and the fit flag is set to the opposite of the
// reference's so that it must be written again.
TEST_F(WunschVergleich, WunschGrösseWieVorher) {
    std::mt19937 z(27);
    for (int fall = 0; fall < 3000; ++fall) {
        const double wert = ZufallsWert(z);
        // Two cases in three keep "m*s^-1" as the actual unit; the rest draw it at random.
        const QString ist = z() % 3 == 0 ? ZufallsEinheit(z) : QStringLiteral("m*s^-1");
        const QString wunsch = ZufallsEinheit(z);
        dienste.Meldungen.clear();
        k.melder.FehlerAnzahl = 0;
        const QString vorher = WunschGrösseVorher(k, wert, ist, wunsch);
        const bool unpassendVorher = k.anzeige.WunschMassUnpassend;
        const int fehlerVorher = k.melder.FehlerAnzahl;
        const QStringList meldungenVorher = dienste.Meldungen;
        dienste.Meldungen.clear();
        k.melder.FehlerAnzahl = 0;
        k.anzeige.WunschMassUnpassend = !unpassendVorher;
        ASSERT_EQ(fWunschGrösse(k, wert, ist, wunsch), vorher) << wert << " " << ist.toStdString() << " -> " << wunsch.toStdString();
        ASSERT_EQ(k.anzeige.WunschMassUnpassend, unpassendVorher) << ist.toStdString() << " -> " << wunsch.toStdString();
        ASSERT_EQ(k.melder.FehlerAnzahl, fehlerVorher) << ist.toStdString() << " -> " << wunsch.toStdString();
        ASSERT_EQ(dienste.Meldungen, meldungenVorher) << ist.toStdString() << " -> " << wunsch.toStdString();
    }
}

// The conversions remembered: a few pairs of units come again and again, each time after
// another answer of the unit resolution, and a catalogue is loaded again now and then
// (here: the hour and the mile change their factors). The text, the verdict, the errors
// and messages and the unit resolution's answer left behind are those of the reference.
TEST_F(WunschVergleich, WiederholteUmrechnungWieVorher) {
    // Forty random pairs plus three fixed ones, one of them a temperature pair, are drawn from
    // again and again over 6000 cases.
    std::mt19937 z(31);
    std::vector<std::pair<QString, QString>> paare;
    for (int i = 0; i < 40; ++i)
        paare.emplace_back(z() % 3 == 0 ? ZufallsEinheit(z) : QStringLiteral("m*s^-1"), ZufallsEinheit(z));
    paare.emplace_back(QStringLiteral("m*s^-1"), QStringLiteral("km/h"));
    paare.emplace_back(QStringLiteral("m*s^-1"), QStringLiteral("mi/h"));
    paare.emplace_back(QStringLiteral("K"), QStringLiteral("°C"));
    // Fills the shared unit resolution with a made-up earlier answer that varies by case. Both
    // routines start from it, so a result that leaned on a leftover answer, or an answer left
    // behind that differs from the reference's, fails the case.
    const auto vorherigeAntwort = [&](int fall) {
        EinheitNorm& norm = k.auflösung.NormEinheit;
        norm.NormMass = QStringLiteral("alt%1").arg(fall);
        norm.NormFaktor = QStringLiteral("%1").arg(fall % 7);
        norm.NormVersatz = fall % 2 ? QString() : QStringLiteral("3");
        norm.VorsatzFaktor = fall % 3 ? QString() : QStringLiteral("1000");
    };
    const auto gleicheNorm = [](const EinheitNorm& a, const EinheitNorm& b) {
        return a.NormMass == b.NormMass && a.NormFaktor == b.NormFaktor && a.NormVersatz == b.NormVersatz &&
               a.VorsatzFaktor == b.VorsatzFaktor;
    };
    for (int fall = 0; fall < 6000; ++fall) {
        // At cases 700, 2200, 3700 and 5200, the factors of h and mi are doubled in place and
        // KatalogStand is raised. Conversions remembered before must then not give the old
        // factors, since the reference resolves anew each time.
        if (fall % 1500 == 700) {
            // A catalogue loaded anew with other factors for two units.
            for (int i = 1; i <= k.tabellen.AnzahlEinheiten; ++i) {
                Katalogeintrag& e = k.tabellen.Einheiten[static_cast<std::size_t>(i)];
                if (e.Symbole[1] == QLatin1String("h") || e.Symbole[1] == QLatin1String("mi"))
                    e.Wert = fZahlText(fZahl(e.Wert) * 2);
            }
            ++k.auflösung.KatalogStand;
        }
        // The pair is drawn at random, so the same units recur with other values and after other
        // earlier answers.
        const auto& [ist, wunsch] = paare[z() % paare.size()];
        const double wert = ZufallsWert(z);
        dienste.Meldungen.clear();
        k.melder.FehlerAnzahl = 0;
        vorherigeAntwort(fall);
        const QString vorher = WunschGrösseVorher(k, wert, ist, wunsch);
        const bool unpassendVorher = k.anzeige.WunschMassUnpassend;
        const int fehlerVorher = k.melder.FehlerAnzahl;
        const QStringList meldungenVorher = dienste.Meldungen;
        const EinheitNorm normVorher = k.auflösung.NormEinheit;
        dienste.Meldungen.clear();
        k.melder.FehlerAnzahl = 0;
        k.anzeige.WunschMassUnpassend = !unpassendVorher;
        vorherigeAntwort(fall);
        const std::string fallText = ist.toStdString() + " -> " + wunsch.toStdString() + " #" + std::to_string(fall);
        ASSERT_EQ(fWunschGrösse(k, wert, ist, wunsch), vorher) << wert << " " << fallText;
        ASSERT_EQ(k.anzeige.WunschMassUnpassend, unpassendVorher) << fallText;
        ASSERT_EQ(k.melder.FehlerAnzahl, fehlerVorher) << fallText;
        ASSERT_EQ(dienste.Meldungen, meldungenVorher) << fallText;
        ASSERT_TRUE(gleicheNorm(k.auflösung.NormEinheit, normVorher))
            << fallText << ": " << k.auflösung.NormEinheit.NormMass.toStdString() << " "
            << k.auflösung.NormEinheit.VorsatzFaktor.toStdString() << " / " << normVorher.NormMass.toStdString() << " "
            << normVorher.VorsatzFaktor.toStdString();
    }
    // The pairs came again: most conversions were answered from what was remembered.
    EXPECT_GT(k.wunschumrechnungen.Umrechnungen.size(), 5);
}

// Texts of up to thirteen characters are drawn 20000 times from digits, signs, exponent letters,
// '*', '^', '/', '•', '×', a comma and a few unit letters. fRestMass must return the same rest as
// the reference.
TEST_F(WunschVergleich, RestMassWieVorher) {
    const QString zeichen = u(" 0123456789.+-eEDd*^/•×,kmVsh");
    std::mt19937 z(27);
    for (int fall = 0; fall < 20000; ++fall) {
        QString text;
        const int länge = static_cast<int>(z() % 14);
        for (int i = 0; i < länge; ++i) text += zeichen[static_cast<qsizetype>(z() % zeichen.size())];
        ASSERT_EQ(fRestMass(text), RestMassVorher(text)) << text.toStdString();
    }
}

// The alphabet holds "*10^" twice plus its pieces, so whole, broken and run-together patterns such
// as "*10^*10^" come up. ZehnerpotenzAlsE must change the text in place exactly as a left-to-right
// replace of "*10^" by "e" does.
TEST_F(WunschVergleich, ZehnerpotenzAlsEWieErsetzen) {
    const QString zeichen = u("*10^*10^e3.-");
    std::mt19937 z(27);
    for (int fall = 0; fall < 20000; ++fall) {
        QString text;
        const int länge = static_cast<int>(z() % 16);
        for (int i = 0; i < länge; ++i) text += zeichen[static_cast<qsizetype>(z() % zeichen.size())];
        QString erwartet = text;
        erwartet.replace(QStringLiteral("*10^"), QStringLiteral("e"));
        ZehnerpotenzAlsE(text);
        ASSERT_EQ(text, erwartet);
    }
}

}  // namespace
}  // namespace velkor::formeltest
