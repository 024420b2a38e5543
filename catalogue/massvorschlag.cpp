#include "catalogue/massvorschlag.h"

#include "catalogue/einheitenalgebra.h"
#include "catalogue/notation.h"
#include "platform/zahltext.h"

namespace velkor {

namespace {

// More than one factor: a "*" after the first character.
bool fIstProdukt(const QString& t) { return t.indexOf(QLatin1Char('*'), 1) >= 1; }

// A factor loses a trailing "^1" (when its first "^1" ends it).
QString fOhneEinerPotenz(const QString& f) {
    const int p = f.indexOf(QStringLiteral("^1"));
    if (f.size() > 2 && p >= 0 && p == f.size() - 2) return f.left(p);
    return f;
}

// The search behind fMassVorschlag, without the cache.
QString fSucheMassVorschlag(Katalogkern& k, const QString& ausdruck);

}  // namespace

QString fMassAlsBruch(const QString& text) {
    if (!text.contains(QLatin1Char('-'))) return text;
    QString t = fOhneRandBlanks(text);
    if (!t.startsWith(QLatin1Char('*'))) t.prepend(QLatin1Char('*'));

    // Factors, each with the "*" in front of it; at most 10, the last one keeps the rest.
    QStringList faktoren;
    int anfang = 0;
    while (anfang < t.size()) {
        int nächster = t.indexOf(QLatin1Char('*'), anfang + 1);
        if (nächster < 0 || faktoren.size() == 9) nächster = t.size();
        faktoren << t.mid(anfang, nächster - anfang);
        anfang = nächster;
    }
    for (QString& f : faktoren) {
        const int p = f.indexOf(QStringLiteral("^-"));
        if (p < 0) continue;
        f.remove(p + 1, 1);
        f[0] = QLatin1Char('/');
    }

    QString kopf;
    int kopfIndex = -1;
    for (int i = 0; i < faktoren.size(); ++i) {
        if (faktoren[i].startsWith(QLatin1Char('*'))) {
            kopfIndex = i;
            kopf = faktoren[i].mid(1);
            break;
        }
    }
    if (kopfIndex < 0 && !faktoren.isEmpty()) {
        kopfIndex = 0;
        kopf = faktoren[0].mid(1);
        if (kopf.contains(QLatin1Char('^')))
            kopf.replace(QLatin1Char('^'), QStringLiteral("^-"));
        else
            kopf += QStringLiteral("^-1");
    }
    QString mal, durch;
    for (int i = 0; i < faktoren.size(); ++i) {
        if (i == kopfIndex) continue;
        const QString f = fOhneEinerPotenz(faktoren[i]);
        (f.startsWith(QLatin1Char('*')) ? mal : durch) += f;
    }
    return fAnzeigeNotation(fOhneEinerPotenz(kopf) + mal + durch);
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
    if (fIstProdukt(ausdruck)) {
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
