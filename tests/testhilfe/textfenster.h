#pragma once
// A recording window for the engine without the main window (tests, benchmarks): the
// formula, result and date boxes are plain texts, every other call is written to
// Aufrufe, and the questions the engine asks get fixed answers (result box shown, no
// component list). Tests derive from it to answer
// otherwise.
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

    void RechneFormel(qint16&) override {}
    void RechneTeilformel(qint16 n, const QString& formel) override {
        if (Aufzeichnen) Notiere(QStringLiteral("RechneTeilformel"), n, formel);
    }
    void ZeigeResultat(qint16 n, const QString& text) override { Resultate[n] = text; }
    void SetzeFormeltext(int n, const QString& text) override { Formeln[n] = text; }
    void SetzeDatumstext(int ab, const QString& text) override { Daten[ab] = text; }
    void ZeigeDatumszeile(int ab, const QString& text, bool fehlerfrei) override {
        Daten[ab] = text;
        DatumFehlerfrei[ab] = fehlerfrei;
        ++DatumszeilenAufrufe[ab];
    }
    QString Resultattext(int n) const override { return Resultate[n]; }
    void SetzeResultattext(int n, const QString& text) override { Resultate[n] = text; }
    void SetzeResultatfarbe(int n, Farbe farbe) override {
        if (Aufzeichnen) Notiere(QStringLiteral("SetzeResultatfarbe"), n, QString::number(farbe, 16));
    }
    bool ResultatSichtbar(int) const override { return true; }

    // Enter handling of a line for an operand of the complex lexer: a reset of one
    // computation and the evaluation of the operand as the line's formula.
    void OperandEnter(int n, const QString& operand) override {
        if (Aufzeichnen) Notiere(QStringLiteral("OperandEnter"), n, operand);
        qint16 zurücksetzen = -3;
        RechneFormel(zurücksetzen);
        RechneTeilformel(static_cast<qint16>(n), operand);
    }
    void ZeigeKomponenten(int n, const QStringList& einträge) override {
        if (Aufzeichnen) Notiere(QStringLiteral("ZeigeKomponenten"), n, einträge.join(QLatin1Char('|')));
    }
    void SetzeFormelschrift(int n, double punktgrösse, bool fett) override {
        if (Aufzeichnen)
            Notiere(QStringLiteral("SetzeFormelschrift"), n, QString::number(punktgrösse) + (fett ? QStringLiteral(" fett") : QString()));
    }
    bool KomponentenSichtbar(int) const override { return false; }
    void SetzeKomponentenSichtbar(int n, bool sichtbar) override {
        if (Aufzeichnen) Notiere(QStringLiteral("SetzeKomponentenSichtbar"), n, QString::number(sichtbar));
    }
    void SetzeResultatSichtbar(int n, bool sichtbar) override {
        if (Aufzeichnen) Notiere(QStringLiteral("SetzeResultatSichtbar"), n, QString::number(sichtbar));
    }
    void SetzeFormelfarbe(int n, Farbe farbe) override {
        if (Aufzeichnen) Notiere(QStringLiteral("SetzeFormelfarbe"), n, QString::number(farbe, 16));
    }

protected:
    void Notiere(const QString& name, int n, const QString& wert = {}) {
        Aufrufe << (name + QLatin1Char(' ') + QString::number(n) +
                    (wert.isEmpty() ? QString() : QLatin1Char(' ') + wert));
    }
};

}  // namespace velkor
