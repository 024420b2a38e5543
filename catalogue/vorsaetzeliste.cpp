#include "catalogue/eingebautelisten.h"

namespace velkor {

namespace {
// The prefix list with the help lines on the special characters (grid lists 1A and 2A).
// One entry per source line; the line breaks belong to the source only and are
// dropped when the list text is built. The two lines on the condition marks say what
// a false condition does: behind "@" it ends the calculation of the model, behind "@¨"
// only its own line is passed over.
constexpr const char* kListe = R"LISTE(
1A\\\Sonderzeichen|
Runde Klammern; ( )|
Eckige Klammern; [ ]|
Geschweifte Kl.; { }|
Spitze Klammern; < >|
Dezimaltrennzeichen; . ,|
Tausendertrennzeichen;  |
Parameter Trennzeichen; \|
Plus Operator (mon-, diadisch); + |
Minus Operator (mon-, diadisch); - |
Mal Operator; * × · •|
Durch Operator; chr(58) / ÷|
Hoch Operator; ^|
beta; ß|
delta; ð|
pi, Alt_0182; ¶|
my, Alt_0181;  µ|
Eins, Alt_0172; ¬|
Grad Winkelmass; °|
Minute Winkelmass; ´, '|
Sekunde Winkelmass; ´´, '', "|
Prozent; %|
Promille; ‰|
Angström = Å|
Cent; ¢|
Euro; €|
Yen; ¥|
Paragraph; §|
Wunscheinheits-Randzeichen, Umlautpunkte; ¨|
Wunscheinheit Jahre+Wochen+Tage+Stunden+Minuten+Sekunden; ¨hms¨ |
Wunscheinheit Grad+Minute+Sekunde; ¨gms¨ |
Wunscheinheit Primfaktoren; ¨prim¨ |
Wenn dann ... sonst abbrechen der Berechnung des Modells; @|
Wenn dann ... sonst ignorieren der Formel; @¨ |
Vergleichsoperatoren; .LT., .LE., .EQ., .GE., .GT., .NE., ‹, ‹=, =, ›=, ›, ‹›|
Vergleichsoperatoren; .lt., .le., .eq., .ge., .gt., .ne., ‹, ‹=, =, ›=, ›, ‹›|
Verknüpfungsoperatoren; .AND., .And., .and., &, .OR., .Or., .or., ®|
Negationsoperator; .NOT., .Not., .not., ¬ |
2A\\\Vorsatz, Stellenwert|
Stellenwert(Duodezillionstel); (10^-72)|
Stellenwert(Undezillionstel); (10^-66)|
Stellenwert(Dezillionstel); (10^-60)|
Stellenwert(Nonillionstel); (10^-54)|
Stellenwert(Oktillionstel); (10^-48)|
Stellenwert(Septillionstel); (10^-42)|
Stellenwert(Sextillionstel); (10^-36)|
Stellenwert(Quintilliardstel); (10^-33)|
Stellenwert(Quintillionstel); (10^-30)|
Stellenwert(Quadrilliardstel); (10^-27) = 1e-27|
Vorsatz, v-------------------------;|
v_Quadrillionstel: y = Yokto [10^-24] 1e-24«»|
v_Trilliardstel: z = Zepto [10^-21] 1e-21«»|
v_Trillionstel: a = Atto [10^-18] 1e-18«»|
v_Billiardstel: f = Femto [10^-15] 1e-15«»|
v_Billionstel: p = Piko [10^-12] 1e-12«»|
v_Milliardstel: n = Nano [10^-9] 1e-9«»|
v_Millionstel: µ,u = Mikro [10^-6] 1e-6«»|
v_Tausendstel: m = Milli [10^-3] 1e-3«»|
v_Hundertstel: c = Zenti [10^-2] 1e-2«»|
v_Zehntel: d = Dezi [10^-1] 1e-1«»|
v_++++++++++++++++++++++++;|
v_Zehn: da = Deka [10^1] 1e1«»|
v_Hundert: h = Hekto [10^2] 1e2«»|
v_Tausend: k = Kilo [10^3] 1e3«»|
v_Million: M = Mega [10^6] 1e6«»|
v_Milliarde: G = Giga [10^9] 1e9«»|
v_Billion: T = Tera [10^12] 1e12«»|
v_Billiarde: P = Peta [10^15] 1e15«»|
v_Trillion: E = Exa [10^18] 1e18«»|
v_Trilliarde: Z = Zetta [10^21] 1e21«»|
v_Quadrillion: Y = Yotta [10^24] 1e24«»|
>>>>>>>>>>>>>>>>>>>>>>>>;|
Stellenwert(Quadrilliarde); (10^27) = 1e27|
Stellenwert(Quintillion); (10^30) = 1e30|
Stellenwert(Quintilliarde); (10^33) = 1e33|
Stellenwert(Sextillion); (10^36) = 1e36|
Stellenwert(Septillion); (10^42) = 1e42|
Stellenwert(Oktillion); (10^48) = 1e48|
Stellenwert(Nonillion); (10^54) = 1e54|
Stellenwert(Dezillion); (10^60) = 1e60|
Stellenwert(Undezillion); (10^66) = 1e66|
Stellenwert(Duodezillion); (10^72) = 1e72|
;Binär-Kilo = Kibi; (2^10)|
;Binär-Mega = Mebi; (2^20)|
;Binär-Giga = Gibi; (2^30)|
;Binär-Tera = Tebi; (2^40)|
;Binär-Peta = Pebi; (2^50)|
;Binär-Exa = Exbi; (2^60)|
;Binär-Zetta = Zebi; (2^70)|
;Binär-Yotta = Yobi; (2^80)|
--ACHTUNG----------------|
Pa = Pascal; Petaare ausschreiben!|
ha =; Hektoare nicht Hektare!|
Grad = °; Gigaradiant ausschreiben!|
)LISTE";
}  // namespace

QString fVorsätzeListenText() { return fListeAusQuelle(kListe); }

}  // namespace velkor
