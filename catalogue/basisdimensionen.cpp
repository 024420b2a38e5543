#include "catalogue/basisdimensionen.h"

#include "catalogue/einheitenalgebra.h"
#include "catalogue/melder.h"

namespace velkor {

void LadeBasisDimensionenUndKombiEinheiten(Katalogkern& k) {
    ++k.auflösung.KatalogStand;   // the remembered look-ups no longer hold
    const QString name = QStringLiteral("LadeBasisDimensionenUndKombiEinheiten");
    const int maxBasis = static_cast<int>(k.basis.BasisDimensionen.size()) - 1;
    const int maxKombi = static_cast<int>(k.basis.KombiEinheiten.size()) - 1;
    k.basis.AnzahlBasisDimensionen = 0;
    k.basis.AnzahlKombiEinheiten = 0;
    QString vergeben;   // claimed base expressions, each as "[expression]"
    bool zuVieleBasis = false;

    const int anzahl = fBelegteZeilen(k.tabellen.AnzahlEinheiten, k.tabellen.Einheiten);
    // The symbol a unit is known by here: "g" counts as "kg".
    auto symbol = [&](const Katalogeintrag& e) {
        return e.Symbole[1] == QStringLiteral("g") ? QStringLiteral("kg") : e.Symbole[1];
    };
    for (int i = 1; i <= anzahl; ++i) {
        const Katalogeintrag& e = k.tabellen.Einheiten[static_cast<std::size_t>(i)];
        if (e.Basiseinheit != symbol(e)) continue;
        if (k.basis.AnzahlBasisDimensionen < maxBasis) {
            ++k.basis.AnzahlBasisDimensionen;
            k.basis.BasisDimensionen[static_cast<std::size_t>(k.basis.AnzahlBasisDimensionen)] = e.Basiseinheit;
        } else {
            zuVieleBasis = true;
        }
    }

    // Every base expression in the order the unit algebra writes: a coulomb written
    // "A*s" would otherwise differ from the product 1 A×1 s, which the algebra writes "s*A".
    for (int i = 1; i <= anzahl; ++i) {
        Katalogeintrag& e = k.tabellen.Einheiten[static_cast<std::size_t>(i)];
        e.Basiseinheit = fKanonischerAusdruck(k, e.Basiseinheit);
    }
    for (int i = 1; i <= fBelegteZeilen(k.tabellen.AnzahlKonstanten, k.tabellen.Konstanten); ++i) {
        Katalogeintrag& e = k.tabellen.Konstanten[static_cast<std::size_t>(i)];
        e.Basiseinheit = fKanonischerAusdruck(k, e.Basiseinheit);
    }

    for (int i = 1; i <= anzahl; ++i) {
        const Katalogeintrag& e = k.tabellen.Einheiten[static_cast<std::size_t>(i)];
        const QString s = symbol(e);
        if (e.Art != QStringLiteral("ve") || e.Wert != QStringLiteral("1")) continue;
        if (e.Basiseinheit == QStringLiteral("1") || e.Basiseinheit == s) continue;
        const QString schlüssel = QLatin1Char('[') + e.Basiseinheit + QLatin1Char(']');
        if (vergeben.contains(schlüssel)) continue;
        if (k.basis.AnzahlKombiEinheiten >= maxKombi) continue;   // the table is full
        vergeben += schlüssel;
        ++k.basis.AnzahlKombiEinheiten;
        const auto n = static_cast<std::size_t>(k.basis.AnzahlKombiEinheiten);
        k.basis.KombiEinheiten[n] = {s, e.Bezeichnung, e.Basiseinheit};
        k.basis.KombiEinheitenInvers[n] = {s + QStringLiteral("^-1"), QString(),
                                     fPotenziere(k, e.Basiseinheit, QStringLiteral("-1"))};
        k.basis.KombiEinheitenQuadrat[n] = {s + QStringLiteral("^2"), QString(),
                                      fPotenziere(k, e.Basiseinheit, QStringLiteral("2"))};
        k.basis.KombiEinheitenInversQuadrat[n] = {s + QStringLiteral("^-2"), QString(),
                                            fPotenziere(k, e.Basiseinheit, QStringLiteral("-2"))};
    }

    // The table of base dimensions has room for nine; a tenth stays out and is reported.
    if (zuVieleBasis || k.basis.AnzahlBasisDimensionen != 9)
        MeldeFehler(k, name, 1, QStringLiteral("Anzahl BD <> 9"));
}

}  // namespace velkor
