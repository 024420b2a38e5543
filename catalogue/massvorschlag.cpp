#include "catalogue/massvorschlag.h"

#include "catalogue/einheitenalgebra.h"
#include "catalogue/notation.h"
#include "platform/zahltext.h"

#include <QVarLengthArray>

#include <cmath>
#include <optional>

namespace velkor {

namespace {

// More than one factor: a "*" after the first character.
bool fIstProdukt(const QString& t) { return t.indexOf(QLatin1Char('*'), 1) >= 1; }

// The search behind fMassVorschlag, without the cache.
QString fSucheMassVorschlag(Katalogkern& k, const QString& ausdruck);

// The factors of a unit expression as the unit algebra reads an operand (LiesFaktoren),
// each with its slot in BasisDimensionen; the base "1" always with exponent 1. False when
// a base is no base dimension (the algebra reports it; the caller then takes that path).
bool fLiesFaktoren(const Katalogkern& k, const QString& text, Vorschlagsfaktoren& faktoren) {
    faktoren.clear();
    bool bekannt = true;
    LiesFaktoren(text, [&](QStringView basis, double exponent) {
        const bool marke = basis == u"1";
        const int platz = fBasisPlatz(k, basis);
        if (platz == 0) return bekannt = false;
        faktoren.push_back({platz, marke ? 1 : exponent, marke});
        return true;
    });
    return bekannt;
}

// One factor added into an exponent vector as the unit algebra adds it.
void Addiere(std::array<double, BasisDimensionenZeilen>& vektor, const Vorschlagsfaktor& f, double vorzeichen) {
    const std::size_t p = static_cast<std::size_t>(f.platz);
    if (f.marke) {
        vektor[p] = 1;
        return;
    }
    vektor[p] = fExponentenSumme(vektor[p], f.exponent * vorzeichen);
}

// The tables of coherent derived units read into factors, once per load of the catalogues.
const Vorschlagstafeln& fVorschlagstafeln(Katalogkern& k) {
    Vorschlagstafeln& t = k.auflösung.Vorschlag;
    if (t.gebaut) return t;
    t.gebaut = true;
    t.brauchbar = true;
    t.basen = fBelegteZeilen(k.basis.AnzahlBasisDimensionen, k.basis.BasisDimensionen);
    t.zeilen = fBelegteZeilen(k.basis.AnzahlKombiEinheiten, k.basis.KombiEinheiten);
    t.markenPlatz = 0;
    for (int i = 1; i <= t.basen; ++i) {
        const QString& b = k.basis.BasisDimensionen[static_cast<std::size_t>(i)];
        if (b == QStringLiteral("1")) {
            if (t.markenPlatz == 0) t.markenPlatz = i;
            if (i != 1) t.brauchbar = false;
            continue;
        }
        if (b.isEmpty() || b.startsWith(QLatin1Char('1')) || b.contains(QLatin1Char('*')) ||
            b.contains(QLatin1Char('^')) || b.contains(QLatin1Char(' ')))
            t.brauchbar = false;
    }
    const std::array<const std::array<KombiEinheit, KombiEinheitenZeilen>*, 4> tafeln = {
        &k.basis.KombiEinheiten, &k.basis.KombiEinheitenInvers, &k.basis.KombiEinheitenQuadrat,
        &k.basis.KombiEinheitenInversQuadrat};
    for (std::size_t j = 0; j < tafeln.size(); ++j)
        for (int i = 1; i <= t.zeilen; ++i) {
            const auto z = static_cast<std::size_t>(i);
            Vorschlagsfaktoren& faktoren = t.faktoren[j][z];
            if (!fLiesFaktoren(k, (*tafeln[j])[z].Basisausdruck, faktoren)) t.brauchbar = false;
            std::array<bool, BasisDimensionenZeilen> belegt{};
            bool einfach = true;
            for (const Vorschlagsfaktor& f : faktoren) {
                auto& b = belegt[static_cast<std::size_t>(f.platz)];
                if (f.marke || b) einfach = false;
                b = true;
            }
            t.einfach[j][z] = einfach;
        }
    return t;
}

// The search over the tables on exponent vectors: which row answers, exactly (its
// remainder is "1") or partly (its remainder is one factor). The remainder of a row
// is "1" exactly when no base dimension but "1" keeps an exponent, and one factor when
// one keeps it. nullopt when the texts must decide (see Vorschlagstafeln::brauchbar);
// otherwise the table and row of the answer, row 0 when none answers.
struct Vorschlagstreffer {
    std::size_t tafel = 0;
    int zeile = 0;
    bool genau = false;
    // Of a partial answer: the exponents of the expression divided by the row's unit,
    // as the unit algebra combines them.
    std::array<double, BasisDimensionenZeilen> rest{};
};
std::optional<Vorschlagstreffer> fSucheAufExponenten(Katalogkern& k, const QString& ausdruck) {
    const Vorschlagstafeln& t = fVorschlagstafeln(k);
    if (!t.brauchbar) return std::nullopt;
    Vorschlagsfaktoren faktoren;
    if (!fLiesFaktoren(k, ausdruck, faktoren)) return std::nullopt;
    std::array<double, BasisDimensionenZeilen> links{};
    for (const Vorschlagsfaktor& f : faktoren) Addiere(links, f, 1);
    // Base dimensions but "1" with an exponent in the expression.
    int linksÜbrig = 0;
    for (int b = 1; b <= t.basen; ++b)
        if (b != t.markenPlatz && links[static_cast<std::size_t>(b)] != 0) ++linksÜbrig;

    for (std::size_t j = 0; j < t.faktoren.size(); ++j) {
        std::array<int, KombiEinheitenZeilen> übrig{};   // base dimensions left with an exponent, per row
        for (int i = 1; i <= t.zeilen; ++i) {
            const Vorschlagsfaktoren& zeile = t.faktoren[j][static_cast<std::size_t>(i)];
            int n = 0;
            if (t.einfach[j][static_cast<std::size_t>(i)]) {
                // Each factor of the row changes only its own slot, once: the slots it
                // does not name keep what the expression has.
                n = linksÜbrig;
                for (const Vorschlagsfaktor& f : zeile) {
                    const double vorher = links[static_cast<std::size_t>(f.platz)];
                    n += (fExponentenSumme(vorher, -f.exponent) != 0) - (vorher != 0);
                }
            } else {
                std::array<double, BasisDimensionenZeilen> rest = links;
                for (const Vorschlagsfaktor& f : zeile) Addiere(rest, f, -1);
                for (int b = 1; b <= t.basen; ++b)
                    if (b != t.markenPlatz && rest[static_cast<std::size_t>(b)] != 0) ++n;
            }
            if (n == 0) return Vorschlagstreffer{j, i, true};
            übrig[static_cast<std::size_t>(i)] = n;
        }
        const auto& zeilen = j == 0 ? k.basis.KombiEinheiten
                             : j == 1 ? k.basis.KombiEinheitenInvers
                             : j == 2 ? k.basis.KombiEinheitenQuadrat
                                      : k.basis.KombiEinheitenInversQuadrat;
        for (int i = 1; i <= t.zeilen; ++i)
            if (übrig[static_cast<std::size_t>(i)] == 1 && zeilen[static_cast<std::size_t>(i)].Symbolausdruck != QStringLiteral("Hz"))
            {
                Vorschlagstreffer treffer{j, i, false, links};
                for (const Vorschlagsfaktor& f : t.faktoren[j][static_cast<std::size_t>(i)]) Addiere(treffer.rest, f, -1);
                return treffer;
            }
    }
    return Vorschlagstreffer{};
}

}  // namespace

QString fMassAlsBruch(const QString& text) {
    if (!text.contains(QLatin1Char('-'))) return text;
    // The trimmed text with a "*" in front.
    QVarLengthArray<char16_t, 64> t;
    const QStringView getrimmt = fOhneRandBlanksSicht(text);
    if (!getrimmt.startsWith(u'*')) t.append(u'*');
    t.append(getrimmt.utf16(), getrimmt.size());
    const QStringView ganz(t.constData(), t.size());

    // Factors, each with the "*" in front of it; at most 10, the last one keeps the rest.
    // A factor holding "^-" loses that "-" and is written with "/" in front of it: its
    // text is then "/", the part up to the "^" and the part after the "-".
    struct Teil {
        bool geteilt = false;
        QStringView vor, nach;   // the text after the "*" or "/"
    };
    std::array<Teil, 10> teile;
    int anzahl = 0;
    for (qsizetype anfang = 0; anfang < ganz.size();) {
        qsizetype nächster = ganz.indexOf(u'*', anfang + 1);
        if (nächster < 0 || anzahl == 9) nächster = ganz.size();
        const QStringView f = ganz.sliced(anfang, nächster - anfang);
        const qsizetype p = f.indexOf(u"^-");
        teile[static_cast<std::size_t>(anzahl++)] = p < 0 ? Teil{false, f.sliced(1), {}} : Teil{true, f.sliced(1, p), f.sliced(p + 2)};
        anfang = nächster;
    }

    // A piece is written without a trailing "^1" (when its first "^1" ends it and it is
    // longer than two characters).
    QVarLengthArray<char16_t, 64> ergebnis;
    QVarLengthArray<char16_t, 32> stück;
    auto schreibe = [&](QChar vorne, bool mitVorne, QStringView vor, QStringView nach) {
        stück.clear();
        if (mitVorne) stück.append(vorne.unicode());
        stück.append(vor.utf16(), vor.size());
        stück.append(nach.utf16(), nach.size());
        const QStringView s(stück.constData(), stück.size());
        const qsizetype p = s.indexOf(u"^1");
        const qsizetype länge = s.size() > 2 && p >= 0 && p == s.size() - 2 ? p : s.size();
        ergebnis.append(stück.constData(), länge);
    };

    // The head: the first factor still written with "*", without it. When there is none,
    // the first factor without its "/", with "^" turned back into "^-" (or "^-1" after it).
    int kopf = -1;
    for (int i = 0; i < anzahl && kopf < 0; ++i)
        if (!teile[static_cast<std::size_t>(i)].geteilt) kopf = i;
    if (kopf >= 0) {
        schreibe(QChar(), false, teile[static_cast<std::size_t>(kopf)].vor, teile[static_cast<std::size_t>(kopf)].nach);
    } else if (anzahl > 0) {
        kopf = 0;
        QVarLengthArray<char16_t, 32> zurück;
        bool dach = false;
        for (const QStringView teil : {teile[0].vor, teile[0].nach})
            for (const QChar c : teil) {
                zurück.append(c.unicode());
                if (c == u'^') {
                    zurück.append(u'-');
                    dach = true;
                }
            }
        if (!dach) zurück.append(u"^-1", 3);
        schreibe(QChar(), false, QStringView(zurück.constData(), zurück.size()), {});
    }
    // Then the "*" factors in their order, then the "/" factors in theirs.
    for (const bool geteilt : {false, true})
        for (int i = 0; i < anzahl; ++i) {
            const Teil& teil = teile[static_cast<std::size_t>(i)];
            if (i != kopf && teil.geteilt == geteilt) schreibe(QChar(geteilt ? u'/' : u'*'), true, teil.vor, teil.nach);
        }
    return fAnzeigeNotation(QString(reinterpret_cast<const QChar*>(ergebnis.constData()), ergebnis.size()));
}

QString fMassVorschlag(Katalogkern& k, const QString& ausdruck) {
    // The suggestion for an expression stays the same until a catalogue is loaded again.
    fCacheAktuell(k.auflösung);
    if (const auto t = k.auflösung.MassVorschlagCache.constFind(ausdruck); t != k.auflösung.MassVorschlagCache.cend()) return *t;
    const quint64 meldungen = k.melder.Meldungszähler;
    QString r = fSucheMassVorschlag(k, ausdruck);
    if (k.melder.Meldungszähler == meldungen) {
        if (k.auflösung.MassVorschlagCache.size() >= CacheGrösse) k.auflösung.MassVorschlagCache.clear();
        k.auflösung.MassVorschlagCache.insert(ausdruck, r);
    }
    return r;
}

namespace {

QString fSucheMassVorschlag(Katalogkern& k, const QString& ausdruck) {
    QString r = ausdruck;
    const std::array<const std::array<KombiEinheit, 31>*, 4> alleTafeln = {
        &k.basis.KombiEinheiten, &k.basis.KombiEinheitenInvers, &k.basis.KombiEinheitenQuadrat, &k.basis.KombiEinheitenInversQuadrat};
    const std::optional<Vorschlagstreffer> treffer = fIstProdukt(ausdruck) ? fSucheAufExponenten(k, ausdruck) : std::nullopt;
    if (treffer) {
        if (treffer->zeile > 0) {
            const KombiEinheit& e = (*alleTafeln[treffer->tafel])[static_cast<std::size_t>(treffer->zeile)];
            // The remainder is what fVerkettung(ausdruck, Basisausdruck, "/") gives: the
            // text of the exponents that the search already divided.
            r = treffer->genau ? e.Symbolausdruck : e.Symbolausdruck + QStringLiteral("*") + fProduktText(k, treffer->rest);
        }
    } else if (fIstProdukt(ausdruck)) {
        const int zeilen = fBelegteZeilen(k.basis.AnzahlKombiEinheiten, k.basis.KombiEinheiten);
        const std::array<const std::array<KombiEinheit, 31>*, 4> tafeln = {
            &k.basis.KombiEinheiten, &k.basis.KombiEinheitenInvers, &k.basis.KombiEinheitenQuadrat, &k.basis.KombiEinheitenInversQuadrat};
        bool gefunden = false;
        for (const auto* tafel : tafeln) {
            std::array<QString, 31> rest;
            for (int i = 1; i <= zeilen && !gefunden; ++i) {
                rest[i] = fVerkettung(k, ausdruck, (*tafel)[i].Basisausdruck, QStringLiteral("/"));
                if (rest[i] == QStringLiteral("1")) {
                    r = (*tafel)[i].Symbolausdruck;
                    gefunden = true;
                }
            }
            for (int i = 1; i <= zeilen && !gefunden; ++i) {
                if (!fIstProdukt(rest[i]) && (*tafel)[i].Symbolausdruck != QStringLiteral("Hz")) {
                    r = (*tafel)[i].Symbolausdruck + QStringLiteral("*") + rest[i];
                    gefunden = true;
                }
            }
            if (gefunden) break;
        }
    }

    constexpr std::array<std::pair<const char16_t*, const char16_t*>, 10> umschreibungen = {{
        {u"Gy", u"J/kg"},          {u"Sv", u"J/kg"},       {u"Gy*K^-1", u"J/kg/K"},
        {u"J*m^-4", u"N/m^3"},     {u"Pa^-1*s^-2", u"m/kg"}, {u"Pa*s^2", u"kg/m"},
        {u"T^-1*s^-2", u"A/kg"},   {u"T*s^2", u"kg/A"},    {u"T*s", u"kg/C"},
        {u"s^-1", u"Hz"},
    }};
    for (const auto& [von, nach] : umschreibungen)
        if (r == QStringView(von)) r = QString::fromUtf16(nach);

    const int hz = r.indexOf(QStringLiteral("Hz^-"));
    if (hz >= 0) r = r.left(hz) + QStringLiteral("s^") + r.mid(hz + 4);

    r = fMassAlsBruch(r);
    r.replace(QStringLiteral("^1*"), QStringLiteral("*"));
    return r;
}

}  // namespace

}  // namespace velkor
