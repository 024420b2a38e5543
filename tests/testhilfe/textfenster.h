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
    // Calls of ZeigeDatumszeile per row, and whether the last one showed a date read without error.
    std::array<int, 2> DatumszeilenAufrufe{};
    std::array<bool, 2> DatumFehlerfrei{};
    // Every call beside the box texts, as "name argument …", in order; benchmarks
    // switch the record off so that long runs do not grow it.
    QStringList Aufrufe;
    bool Aufzeichnen = true;

    void ZeigeResultat(qint16 n, const QString& text) override { Resultate[n] = text; }
    void SetzeDatumstext(int ab, const QString& text) override { Daten[ab] = text; }
    void ZeigeDatumszeile(int ab, const QString& text, bool fehlerfrei) override {
        Daten[ab] = text;
        DatumFehlerfrei[ab] = fehlerfrei;
        ++DatumszeilenAufrufe[ab];
    }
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
