/*
 * Writes a model file 6A of `modelle` generated models into the folder's Definitionen/Modelle
 * subfolder, creating that subfolder first. Each model takes 14 lines in a fixed order, with only
 * its number, radius and count varying.
 */
#pragma once
// Model file 6A as a long-used program has it: every model a head, a note and ten
// formula lines, about 700 bytes in all, as saving writes them.
#include "catalogue/definitionsdateien.h"
#include "platform/textdatei.h"

#include <QDir>
#include <QStringList>

namespace velkor {

inline void SchreibeModelldatei6A(const QString& ordner, int modelle) {
    QDir(ordner).mkpath(QStringLiteral("Definitionen/Modelle"));
    QStringList zeilen;
    // The 14 lines per model are a blank line, the head, the note, the ten formula lines and the
    // end line, so this reserve matches the final size.
    zeilen.reserve(modelle * 14);
    for (int i = 0; i < modelle; ++i) {
        const QString titel = QStringLiteral("[__Modell %1 Kreisfläche, Umfang und Masse./2026_03_14.").arg(i);
        zeilen << QString() << titel << QStringLiteral("^02) Hinweis: der Umfang folgt aus dem Radius in §0");
        // The radius cycles through 1 to 97 (i % 97 + 1) and the count through 2 to 14 (i % 13 +
        // 2), so neighbouring models differ. For example, model 100 gets radius 4 and count 11.
        zeilen << QStringLiteral("§00) Radius der Scheibe ¨cm¨ = %1 m").arg(i % 97 + 1)
               << QStringLiteral("§01) Fläche der Scheibe = <pi>*§0^2")
               << QStringLiteral("§02) Umfang der Scheibe ¨mm¨ = 2*<pi>*§0")
               << QStringLiteral("§03) Dicke des Blechs = 2.5 mm")
               << QStringLiteral("§04) Volumen der Scheibe ¨L¨ = §1*§3")
               << QStringLiteral("§05) Dichte von Stahl = 7.85 kg/L")
               << QStringLiteral("§06) Masse der Scheibe = §4*§5")
               << QStringLiteral("§07) Gewicht auf der Erde ¨N¨ = §6*<g_er>")
               << QStringLiteral("§08) Preis des Materials = 3.20 CHF/kg*§6")
               << QStringLiteral("§09) Anzahl der Scheiben = %1 @ §0 › 1 cm").arg(i % 13 + 2);
        // mid(3) drops the leading "[__" of the title, so the end line reads "]§: Modell i
        // Kreisfläche, …".
        zeilen << QStringLiteral("]§: ") + titel.mid(3);
    }
    SchreibeTextdatei(fPfad(fPfad(ordner, QStringLiteral("Definitionen/Modelle")), fModelldatei6A()), zeilen);
}

}  // namespace velkor
