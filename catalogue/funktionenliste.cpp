/*
 * Holds the built-in function catalogue, grid list 4A, as one raw-string source and hands it out
 * as list text through fListeAusQuelle. Each entry gives a description before "=", the call form
 * between < and > with "\" between two arguments, and a unit in brackets. The unit is [1] for
 * results without a unit and empty for forms such as abs, rund and the complex forms. "~" and
 * "rund" share one description as two names for rounding.
 */
#include "catalogue/eingebautelisten.h"

namespace velkor {

namespace {
// The function list (grid list 4A).
// One entry per source line; the line breaks belong to the source only and are
// dropped when the list text is built.
constexpr const char* kListe = R"LISTE(
4A\\\Funktionsrahmen|
Kohärente Masszahl der Grösse darstellen: = <khmz()> []|
Datumstext der Sekundenzeit in §a schreiben: = <datum_a()> []|
Datumstext der Sekundenzeit in §b schreiben: = <datum_b()> []|
Maximalzahl: = <maxi(\)> [1]|
Minimalzahl: = <mini(\)> [1]|
Absolutmass: = <abs()> []|
Vorzeichen-Basismass, Signum: = <sgn()> []|
Vorkomma-Basismass: = <fix()> []|
Nächstkleineres Ganzes Basismass: = <int()> []|
Rundes Basismass(Wert\Nachkommastellen ab 0.5) : = <~(\)> [] |
Rundes Basismass(Wert\Nachkommastellen ab 0.5) : = <rund(\)> [] |
Generalisierter Divisionsrest (Zähler / Nenner): = <divrest(\)> [1]|
Dezimalwert der Hexadezimalzahl: = <hexzudez()> [1]|
Dezimalwert der Oktalzahl: = <oktzudez()> [1]|
Dezimalwert der Binärzahl:= <binzudez()> [1]|
Generalisierte Fakultät: = <fak()> [1]|
Binominalkoeffizient(n tief k): = <binokoe(\)> [1]|
Exponentialfunktion e^x: = <exp()> [1]|
Zehner Logarithmus: = <log()> [1]|
Natürlicher Logarithmus: = <ln()> [1]|
Sinus: = <sin()> [1]|
Kosinus: = <cos()> [1]|
Tangens: = <tan()> [1]|
Kotangens: = <cot()> [1]|
Arkus Sinus: = <arcsin()> [1]|
Arkus Kosinus: = <arccos()> [1]|
Arkus Tangens: = <arctan()> [1]|
Arkus Kotangens: = <arccot()> [1]|
Hyperbolischer Sinus: = <sinh()> [1]|
Hyperbolischer Kosinus: = <cosh()> [1]|
Hyperbolischer Tangens: = <tanh()> [1]|
Hyperbolischer Kotangens: = <coth()> [1]|
Area Sinus: = <arsinh()> [1]|
Area Kosinus: = <arcosh()> [1]|
Area Tangens: = <artanh()> [1]|
Area Kotangens: = <arcoth()> [1]|
Fehlerintegral, linksseitige Glockenkurvenfläche: = <phi()> [1]|
Komplexe Polarform <Radius \_ Winkel>: = <() \_ ()> []|
Komplexe Normalform <X-Komponente¦Y-Komponente>: = <() ¦ ()> []|
Teileranzahl: = <teianz()> [1]|
Teilersumme: = <teisum()> [1]|
Grösster gemeinsamer Teiler: = <ggt(\)> [1] |
Kleinstes gemeinsames Vielfaches: = <kgv(\)> [1] |
)LISTE";
}  // namespace

// Builds the text again from kListe at every call; no copy of it is kept in this file.
QString fFunktionenListenText() { return fListeAusQuelle(kListe); }

}  // namespace velkor
