#pragma once
// Tabulin: numbers the models of a model file or takes their numbers away,
// appends the result to a collecting file of the model folder and, when
// numbering, one table row per model to the model table.
#include "platform/dienste.h"
#include "platform/steuerelemente.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace velkor {

// Trimmed text with its first and last character kept and the characters between
// padded with "0" on the left to breite + 1 characters; "" for fewer than 3 characters.
QString fNummerFormat(const QString& text, int breite);

class Tabulin {
public:
    // programmordner: the folder of the main program (its definition folder lies there).
    Tabulin(Dienste& dienste, QString programmordner);

    Formular Form1{QStringLiteral("Form1")};
    Rahmen Frame1{QStringLiteral("Frame1")};
    std::array<std::unique_ptr<Kontrollkästchen>, 2> Check;
    Kombifeld Combo{QStringLiteral("Combo")};
    Beschriftung Label1{QStringLiteral("Label1")};

    std::vector<Steuerelement*> AlleSteuerelemente();

    void Form_Load();
    void Check_Click(int Index);
    void Combo_Click();

    QString GewählteModelldatei;
    QString EingabePfad;
    QString AusgabeName;
    QString AusgabePfad;
    QString TabellenPfad;

    QString Modellordner() const;

private:
    Dienste& dienste_;
    QString programmordner_;
};

}  // namespace velkor
