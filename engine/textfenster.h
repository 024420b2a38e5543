#pragma once
// A window stand-in that keeps the formula, result and date boxes as plain texts:
// the engine runs on it without the main window (tests, benchmarks).
#include "engine/rechenkern.h"

#include <array>

namespace velkor {

class Textfenster : public Fenster {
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

}  // namespace velkor
