#pragma once
// A formula engine over a fresh folder with loaded catalogues and a window
// stand-in that keeps the formula, result and date boxes as plain texts.
#include "catalogue/kataloglader.h"
#include "engine/rechenkern.h"
#include "platform/skriptdienste.h"

#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>

namespace velkor::formeltest {

class Testfenster : public Fenster {
public:
    std::array<QString, 28> Formeln;
    std::array<QString, 28> Resultate;
    std::array<QString, 2> Daten;
    std::array<int, 2> DatumEnterAufrufe{};

    void RechneFormel(qint16&) override {}
    void ZeigeResultat(qint16 n, const QString& text) override { Resultate[n] = text; }
    QString Formeltext(int n) const override { return Formeln[n]; }
    void SetzeFormeltext(int n, const QString& text) override { Formeln[n] = text; }
    QString Datumstext(int ab) const override { return Daten[ab]; }
    void SetzeDatumstext(int ab, const QString& text) override { Daten[ab] = text; }
    void DatumEnter(int ab) override { ++DatumEnterAufrufe[ab]; }
    QString Resultattext(int n) const override { return Resultate[n]; }
    void SetzeResultattext(int n, const QString& text) override { Resultate[n] = text; }
    void SetzeResultatfarbe(int, Farbe) override {}
};

class Formelkern : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    SkriptDienste dienste;
    Rechenkern k{dienste, ordner.path()};
    Testfenster fenster;

    void SetUp() override {
        QDir(ordner.path()).mkpath(QStringLiteral("Definitionen/Aufmachung"));
        k.fenster = &fenster;
        LadeKataloge(k);
        dienste.Meldungen.clear();
        k.FehlerAnzahl = 0;
    }

    // Number of the first message shown since the last call, 0 when none.
    int ErsteMeldung() {
        const int nummer = dienste.Meldungen.isEmpty() ? 0 : dienste.Meldungen.first().left(3).toInt();
        dienste.Meldungen.clear();
        k.FehlerAnzahl = 0;
        return nummer;
    }
};

}  // namespace velkor::formeltest
