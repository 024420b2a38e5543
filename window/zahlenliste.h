#pragma once
// The number-list state of the main window: the list typed after "?=", its values and
// what the analysis leaves for the next question. The window owns it and hands it to
// the number-list analysis (numberlist/), which reads the list into the values and
// writes the results; the search line sets the list text.
#include "engine/rechenkern.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace velkor {

// Values of a list: 1 to 100, place 0 the count.
inline constexpr int ZahlenlistePlätze = 101;

// The exact values of a list, which the number-list analysis makes and keeps here.
struct GenaueWerteSpeicher;

struct Zahlenlistenstand {
    QString Zahlenliste;                                      // the list text after "?=", normalised
    std::array<double, ZahlenlistePlätze> ZahlenlisteWerte{};    // 0 = count n, 1..n the values as typed
    std::array<double, ZahlenlistePlätze> ZahlenlisteSortiert{}; // 0 = count n, 1..n ascending
    bool KeineNullInListe = false;                            // no value of the list is 0
    QString Determinante;                                     // determinant of the last inverse asked for
    QString InverseMatrixText;                                // that inverse as matrix list text
    bool ObereSchrankeGefunden = false;                       // bounds and convergence of the root search
    bool UntereSchrankeGefunden = false;
    bool NewtonKonvergiert = false;
    // The viewer the report is opened in; "" = LibreOffice Calc where installed,
    // else the desktop's opener.
    QString Zahlenbetrachter;
    // The list's values as the decimals typed, made by the analysis at the first section of
    // a report that asks for them and kept while the list and its values stay the same.
    std::shared_ptr<GenaueWerteSpeicher> genau;
};

// What the analysis works on: the window's number-list state, the texts it reads of the
// window, taken when the analysis starts, and the one thing it shows there. A view
// handed in by value or const reference: it changes the state it points to, never itself.
struct Zahlenauswertung {
    Zahlenlistenstand& zahlen;          // the list, its values, the results kept for later questions
    Rechenkern& kern;                   // services, title, working folder, prime factors
    QString Stellentext;                // the digits box: digits of the rounded form
    QString Dimensionseintrag;          // grid list at 1A: the matrix dimensions typed there
    QString ComboGrundText;             // its own text, shown again when it names no dimensions
    // Shows a text in the grid list at 1A (the order found, or its own text); empty without a window.
    std::function<void(const QString&)> ZeigeDimensionen;
    std::optional<QString> Suchzeilentext;   // the search line's text, which goes to the clipboard
};

}  // namespace velkor
