#pragma once
// A recording window for the engine without the main window (tests, benchmarks): the
// formula, result and date boxes are plain texts, every other call is written to
// Aufrufe.
#include "engine/rechenkern.h"

#include <array>

namespace velkor {

class Textfenster : public Fenster {
public:
    std::array<QString, ZeilenAnzahl> Formeln;
    std::array<QString, ZeilenAnzahl> Resultate;
    std::array<QString, 2> Daten;
    std::array<int, 2> DatumEnterAufrufe{};
    // Every call beside the box texts, as "name argument …", in order; benchmarks
    // switch the record off so that long runs do not grow it.
    QStringList Aufrufe;
    bool Aufzeichnen = true;

    void ZeigeResultat(qint16 n, const QString& text) override { Resultate[n] = text; }
    void SetzeDatumstext(int ab, const QString& text) override { Daten[ab] = text; }
    void DatumEnter(int ab) override { ++DatumEnterAufrufe[ab]; }
    void SetzeResultatfarbe(int n, Farbe farbe) override {
        if (Aufzeichnen) Notiere(QStringLiteral("SetzeResultatfarbe"), n, QString::number(farbe, 16));
    }

protected:
    void Notiere(const QString& name, int n, const QString& wert = {}) {
        Aufrufe << (name + QLatin1Char(' ') + QString::number(n) +
                    (wert.isEmpty() ? QString() : QLatin1Char(' ') + wert));
    }
};

}  // namespace velkor
