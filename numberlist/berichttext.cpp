// Text helpers of the number-list report.
#include "numberlist/berichtteile.h"
#include "engine/zahlentheorie.h"
#include "platform/zahltext.h"
#include <QLocale>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace velkor {

namespace {

QString fGepolstert(const QString& text, int* Breite) {
    int breite = Breite ? *Breite : 10;
    if (breite < text.size() + 1) {
        breite = static_cast<int>(text.size()) + 1;
        if (Breite) *Breite = breite;
    }
    return text.leftJustified(breite, QLatin1Char(' '));
}

// The digits of betrag from its 15 significant ones as a number between 1 and 10
// (10^c its magnitude), rounded to D decimals, ties to even. Rounded as decimals:
// 10 to the power of the logarithm's fraction would break the ties of exact decimals
// such as 908.125 at random.
QString fMantisse(double betrag, double c, int D) {
    const QString text = QString::number(betrag, 'e', 14);   // d.dddddddddddddde+XX
    // The logarithm may have placed the value one power of ten apart from its digits.
    const int verschiebung = text.mid(text.indexOf(QLatin1Char('e')) + 1).toInt() - static_cast<int>(c);
    QString ziffern = text.left(1) + text.mid(2, 14);   // the digits times 10^(14 - verschiebung)
    int nachkomma = 14 - verschiebung;
    if (D < nachkomma) {
        const int stellen = static_cast<int>(ziffern.size()) - (nachkomma - D);
        const QString rest = ziffern.mid(stellen);
        ziffern.truncate(stellen);
        nachkomma = D;
        const int erste = rest[0].digitValue();
        const bool mehrAlsHalb =
            std::any_of(rest.begin() + 1, rest.end(), [](QChar z) { return z >= u'1' && z <= u'9'; });
        const bool ungerade = !ziffern.isEmpty() && ziffern.back().digitValue() % 2 == 1;
        if (erste > 5 || (erste == 5 && (mehrAlsHalb || ungerade))) {
            int i = static_cast<int>(ziffern.size()) - 1;
            for (; i >= 0 && ziffern[i] == QLatin1Char('9'); --i) ziffern[i] = QLatin1Char('0');
            if (i >= 0) ziffern[i] = QChar(ziffern[i].unicode() + 1);
            else ziffern.prepend(QLatin1Char('1'));   // 9.99996 becomes 10
        }
    }
    if (ziffern.isEmpty()) return QStringLiteral("0");
    // The rounded digits are at most 15 but for a carry: read as they stand, without a text.
    if (const auto wert = fEinfacheZahl(QStringView(ziffern), -nachkomma)) return fZahlText(*wert);
    return fZahlText(fZahl(ziffern + QStringLiteral("e-") + QString::number(nachkomma)));
}

// The marked number text in the requested form (see fZahlText).
QString fFormiere(const QString& ergebnis, const QString& Form, int* Breite);

}  // namespace

int fStellen(const Zahlenauswertung& v) {
    const double d = fZahl(v.Stellentext);
    return static_cast<int>(std::clamp(d, 0.0, 15.0));
}

double fRund4(double x) { return fRundeGerade(x, 4); }

bool fEinfachGleich(double a, double b) {
    const float fa = static_cast<float>(a), fb = static_cast<float>(b);
    // Beyond the single range only equal values are equal.
    if (!std::isfinite(fa) || !std::isfinite(fb)) return a == b;
    return fa == fb;
}

int fSeite(int anzahl) {
    if (anzahl < 1) return 0;
    const int d = static_cast<int>(std::lround(std::sqrt(static_cast<double>(anzahl))));
    return d * d == anzahl ? d : 0;
}

// A value that left the number range shows as such, not as a number.
const QString Überlauf = QStringLiteral("Überlauf");

QString fEinfach(double Zahl) {
    if (!std::isfinite(Zahl)) return Überlauf;
    const double betrag = std::fabs(Zahl);
    if (Zahl == 0 || (betrag >= std::numeric_limits<float>::min() && betrag <= std::numeric_limits<float>::max()))
        return fEinzelText(Zahl);
    // Beyond what the 7-digit text holds: the value rounded to 7 digits in the general
    // text, which writes such magnitudes in the same exponent form.
    return fZahlText(fZahl(QString::number(Zahl, 'g', 7)));
}
QString fDoppelt(double Zahl) { return std::isfinite(Zahl) ? fZahlText(Zahl) : Überlauf; }

QString fZahlText(const Zahlenauswertung& v, const QString& Zahl, const QString& Form, int* Breite) {
    const double wert = fZahl(fOhneRandBlanks(Zahl));
    QString s = fZahlText(wert);
    if (s.isEmpty()) s = QStringLiteral("0");
    const int D = fStellen(v);
    int k = s.contains(QLatin1Char('.')) ? 1 : 0;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) ++k;

    QString ergebnis;
    if (wert == 0 || s.size() <= D + k + 1) {
        ergebnis = QStringLiteral(" = ") + s;
    } else {
        const QString V = wert < 0 ? QStringLiteral("-") : QString();
        const double betrag = std::fabs(wert);
        // The logarithm as its plain text reads, without writing the text.
        const double e = fZahlTextWert(std::log(betrag) / std::log(10.0));
        const double c = std::floor(e);
        QString t = fMantisse(betrag, c, D) + QStringLiteral("e") + fZahlText(c);
        if (std::fabs(c) < D) t = fZahlText(fZahl(t));
        ergebnis = QStringLiteral(" ~ ") + V + t;
    }

    return fFormiere(ergebnis, Form, Breite);
}

namespace {

QString fFormiere(const QString& ergebnis, const QString& Form, int* Breite) {
    if (Form.isEmpty()) return ergebnis;
    const QString form = fGross(fOhneRandBlanks(Form));
    if (form == QLatin1String("VZ")) {
        if (ergebnis.size() > 3 && ergebnis[3] == QLatin1Char('-')) return QStringLiteral(" - ") + ergebnis.mid(4);
        return QStringLiteral(" + ") + ergebnis.mid(3);
    }
    if (form == QLatin1String(",")) return fGepolstert(ergebnis.mid(3) + QLatin1Char(','), Breite);
    if (Form.contains(QLatin1Char(' '))) return fGepolstert(ergebnis.mid(3), Breite);
    return ergebnis;
}

}  // namespace


namespace {
GenaueWerte fGenaueWerteNeu(const Zahlenauswertung& v);
}

const GenaueWerte& fGenaueWerte(const Zahlenauswertung& v) {
    if (!v.zahlen.genau) v.zahlen.genau = std::make_shared<GenaueWerteSpeicher>();
    GenaueWerteSpeicher& s = *v.zahlen.genau;
    if (!s.genau || s.liste != v.zahlen.Zahlenliste || s.werte != v.zahlen.ZahlenlisteWerte ||
        s.sortiert != v.zahlen.ZahlenlisteSortiert) {
        s.genau = fGenaueWerteNeu(v);
        s.liste = v.zahlen.Zahlenliste;
        s.werte = v.zahlen.ZahlenlisteWerte;
        s.sortiert = v.zahlen.ZahlenlisteSortiert;
    }
    return *s.genau;
}

namespace {
GenaueWerte fGenaueWerteNeu(const Zahlenauswertung& v) {
    const auto& W = v.zahlen.ZahlenlisteWerte;
    const auto& Sd = v.zahlen.ZahlenlisteSortiert;
    auto anzahl = [](double x) { return std::clamp(static_cast<int>(x), 0, ZahlenlistePlätze - 1); };
    const int n = anzahl(W[0]);
    // The shortest decimal that reads as the value.
    auto kürzeste = [](double x) {
        return Bruch::ausDezimaltext(QString::number(x, 'g', QLocale::FloatingPointShortest)).value_or(Bruch::ausDouble(x));
    };
    GenaueWerte g;
    g.W.resize(static_cast<std::size_t>(n) + 1);
    // The numbers of the list text, separated as reading the list separates them.
    QString w = v.zahlen.Zahlenliste;
    w.replace(QStringLiteral("×"), QStringLiteral(","));
    w.remove(QLatin1Char(' '));
    w.replace(QLatin1Char(';'), QLatin1Char(','));
    w.replace(QLatin1Char('*'), QLatin1Char(','));
    const QStringList texte = w.split(QLatin1Char(','));
    bool ausText = texte.size() == n;
    for (int j = 1; j <= n && ausText; ++j) {
        const QString& t = texte[j - 1];
        // Each text must be the value read: the arrays may have been filled otherwise.
        if (fZahl(t) != W[j]) {
            ausText = false;
            break;
        }
        // A value below the double's range (read as 0 or with fewer digits) or a text of
        // very many digits is taken as the double it reads as, which the list holds: its
        // exact decimal would cost without bound and say nothing the list can use.
        const std::optional<Bruch> b = t.size() <= 60 ? Bruch::ausDezimaltext(t) : std::nullopt;
        const bool imBereich = W[j] == 0 ? (b && b->istNull()) : std::fabs(W[j]) >= DBL_MIN;
        g.W[static_cast<std::size_t>(j)] = b && imBereich ? *b : kürzeste(W[j]);
    }
    if (!ausText)
        for (int j = 1; j <= n; ++j) g.W[static_cast<std::size_t>(j)] = kürzeste(W[j]);
    g.S = g.W;
    std::stable_sort(g.S.begin() + 1, g.S.end());
    // The sorted values are those of the sorted array, which may have been filled alone.
    bool passend = anzahl(Sd[0]) == n;
    for (int j = 1; j <= n && passend; ++j)
        passend = static_cast<double>(g.S[static_cast<std::size_t>(j)].Näherung()) == Sd[j] ||
                  fZahl(fGenauerText(g.S[static_cast<std::size_t>(j)])) == Sd[j];
    if (!passend) {
        g.S.assign(static_cast<std::size_t>(anzahl(Sd[0])) + 1, Bruch());
        for (std::size_t j = 1; j < g.S.size(); ++j) g.S[j] = kürzeste(Sd[j]);
    }
    return g;
}
}  // namespace

QString fKlar(const Bruch& Zahl) { return fKlartext(Zahl).text; }
QString fGenauerText(const Bruch& Zahl) {
    if (!Zahl.istEndlicherDezimal()) return fKlar(Zahl);
    for (int stellen = 15;; stellen *= 2) {
        const Dezimal d = Zahl.istNull() ? Dezimal{} : fRundeSignifikant(Zahl, stellen);
        if (d.genau) return fAllgemeinerText(d);
    }
}
QString fMarke(const Bruch& Zahl) { return fKlartext(Zahl).genau ? QStringLiteral(" = ") : QStringLiteral(" ~ "); }

QString fZahlTextB(const Zahlenauswertung& v, const Bruch& Zahl, const QString& Form, int* Breite) {
    if (Zahl.istNull()) return fFormiere(QStringLiteral(" = 0"), Form, Breite);
    const int D = fStellen(v);
    const Klartext k = fKlartext(Zahl);
    const QString& s = k.text;
    int kk = s.contains(QLatin1Char('.')) ? 1 : 0;
    if (s.startsWith(QLatin1Char('-'))) ++kk;
    QString ergebnis;
    if (k.genau && s.size() <= D + kk + 1) {
        ergebnis = QStringLiteral(" = ") + s;
    } else {
        // The mantissa between 1 and 10 rounded to D decimals, from the exact value.
        const Bruch betrag = Zahl.Betrag();
        const int c = betrag.Zehnerexponent();
        const Dezimal r = fRundeAufStellen(betrag, D - c);
        const QString t = std::abs(c) < D ? fAllgemeinerText(r)
                                          : fAllgemeinerText(Dezimal{r.ziffern, -D, r.genau}) + QStringLiteral("e") +
                                                QString::number(c);
        ergebnis = (r.genau ? QStringLiteral(" = ") : QStringLiteral(" ~ ")) +
                   (Zahl.Vorzeichen() < 0 ? QStringLiteral("-") : QString()) + t;
    }
    return fFormiere(ergebnis, Form, Breite);
}

QString fNäherungsText(const Zahlenauswertung& v, long double m, int c, long double relFehler, bool negativ,
                       const QString& Form, int* Breite) {
    const int D = fStellen(v);
    m = std::fabs(m);
    if (m == 0 || !std::isfinite(m)) return fFormiere(QStringLiteral(" = ") + Überlauf, Form, Breite);
    while (m >= 10) {
        m /= 10;
        ++c;
    }
    while (m < 1) {
        m *= 10;
        --c;
    }
    const long double f = relFehler + 4 * LDBL_EPSILON;
    // The fewest digits lost: as many decimals of the mantissa as both ends of the
    // error interval round to alike.
    int p = D;
    long long ziffern = 0;
    for (; p >= 0; --p) {
        const long double skaliert = m * std::pow(10.0L, p);
        const long double unten = std::nearbyint(skaliert * (1 - f)), oben = std::nearbyint(skaliert * (1 + f));
        if (unten == oben) {
            ziffern = static_cast<long long>(oben);
            break;
        }
    }
    if (p < 0) {
        // Not even the first digit holds: the magnitude alone.
        p = 0;
        ziffern = static_cast<long long>(std::nearbyint(m));
    }
    const Dezimal r{Ganz(ziffern), c - p, false};
    const QString t = std::abs(c) < D ? fAllgemeinerText(r)
                                      : fAllgemeinerText(Dezimal{Ganz(ziffern), -p, false}) + QStringLiteral("e") +
                                            QString::number(c);
    return fFormiere(QStringLiteral(" ~ ") + (negativ ? QStringLiteral("-") : QString()) + t, Form, Breite);
}

QString fWurzelText(const Zahlenauswertung& v, const Bruch& r, int k, bool negativ, const QString& Form, int* Breite) {
    if (r.istNull()) return fZahlTextB(v, r, Form, Breite);
    // r = r' * 10^(j*k) with r' between 1 and 10^k: the root of r' as a long double, the
    // power of ten apart.
    const int cr = r.Zehnerexponent();
    const int j = cr >= 0 ? cr / k : -((-cr + k - 1) / k);
    const long double w = (r / fZehnerpotenz(j * k)).Näherung();
    const long double wurzel = k == 2 ? std::sqrt(w) : std::pow(w, 1.0L / k);
    // A root that is a decimal of at most 15 digits is shown as the exact value it is.
    const Dezimal kandidat = fRundeSignifikant(Bruch::ausDouble(static_cast<double>(wurzel)) * fZehnerpotenz(j), 15);
    const Bruch b = fWert(kandidat);
    if (fPotenz(b, k) == r) return fZahlTextB(v, negativ ? -b : b, Form, Breite);
    return fNäherungsText(v, wurzel, j, 1e-17L, negativ, Form, Breite);
}

QString fZweiSpalten(const QString& Text1, const QString& Text2, int Breite) {
    if (Text1.isEmpty() && Text2.isEmpty()) return QString();
    // A first column that fills the width keeps one blank before the second.
    const QString erste = Text1.size() >= Breite && !Text2.isEmpty() ? Text1 + QLatin1Char(' ') : Text1;
    return CRLF + erste.leftJustified(Breite, QLatin1Char(' ')) + Text2;
}

QString fÜberschrift(const QString& Text) {
    return CRLF + fGross(Text) + CRLF +
           QString(Text.size(), QChar(0x00AF));
}

QString fPrimfaktorText(const Zahlenauswertung& v, double Zahl) {
    Rechenkern& k = v.kern;
    if (Zahl == 1.0) {
        // 1 has no prime factors at all.
        k.anzeige.Primfaktoren.clear();
        return QString();
    }
    ZerlegeInPrimfaktoren(k.anzeige, fZahlText(std::round(Zahl)));
    if (k.anzeige.Primfaktoren == QLatin1String("Primzahl")) {
        // A prime as the whole number it is, every digit.
        k.anzeige.Primfaktoren = fZahlText(std::round(Zahl));
    } else if (k.anzeige.Primfaktoren == QLatin1String("1")) {
        k.anzeige.Primfaktoren.clear();
    } else {
        k.anzeige.Primfaktoren.replace(QLatin1Char('*'), QChar(0x00B7));
    }
    return k.anzeige.Primfaktoren;
}

QString fDreierGruppen(QString& Text) {
    Text.remove(QLatin1Char(' '));
    QString ergebnis;
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) ergebnis += QLatin1Char(' ');
        ergebnis += Text[i];
    }
    return ergebnis;
}

}  // namespace velkor
