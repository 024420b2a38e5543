/*
 * Holds the constant grid list as one raw string literal and hands it out as list text. The first
 * entry, "3A\\\Konstante|", is the head: the code before the mark that fKopfmarke returns and the
 * caption after it. The entries after it end with "|"; most hold a description, an optional unit
 * between "¨" marks, names in angle brackets around "=", a base-unit expression in square brackets
 * and a value. The bit and byte entries carry exact powers of two, e.g. 2^20 gives 1048576.
 */
#include "catalogue/eingebautelisten.h"

namespace velkor {

namespace {
// The constant list (grid list 3A).
// One entry per source line; the line breaks belong to the source only and are
// dropped when the list text is built.
constexpr const char* kListe = R"LISTE(
3A\\\Konstante|
Kalendersekunde, 0 s am 30.12.1899 0 h, 0 min, 0 s : <s_zeitko> = <jetzt> [s] j « » |
Erdschwere, Fallbeschleunigung ¨N/kg¨: <g_er> = <erdbesko> [m*s^-2] 9.792 « »|
Gravitationskonstante ¨nL/kg/s^2¨: <G_o> = <gravitko> [m^3*kg^-1*s^-2] 6.67430e-11 « »|
Molare Masse ¨g/mol¨: <M_m> = <molmasse> [kg*mol^-1] 0.99999999965e-3 « » |
Molares Volumen ¨L/mol¨: <M_v> = <molvolum> [m^3*mol^-1] 22.41396954501414e-3 « » |
Universelle Molare Gaskonstante ¨J/K/mol¨: <R_m> = <molgasko> [m^2*kg*s^-2*K^-1*mol^-1] 8.31446261815324 « »|
Molare Atomanzahl, Avogadro Konstante ¨stk/zmol¨: <N_A> = <avogadko> [mol^-1] 6.02214076e23 « »|
Atomanzahl in Norm Gasmolvolumen, Loschmidt Konst. ¨stk/zL¨: <N_L> = <loschmko> [m^-3] 2.686780111798444e25 « »|
Temperaturenergie des Elektrons, Boltzmann Konstante ¨µeV/K¨: <k_B> = <boltzmko> [m^2*kg*s^-2*K^-1] 1.380649e-23 « »|
Temperaturstrahler Leistung, Stefan-Boltzmann-Konst. ¨nW/m^2/K^4¨: <P_ts>, <P_SB>= <stebolko> [kg*s^-3*K^-4] 5.670374419184429e-8 « »|
Lichtgeschwindigkeit im Vakuum ¨Mm/s¨: <c_o> = <lichtgko> [m*s^-1] 299792458 « »|
Elektrische Feldkonstante, Vakuum Kapazitätsbelag, ¨pF/m¨: <eps_o> = <e_feldko> [m^-3*kg^-1*s^4*A^2] 8.8541878128e-12 « »|
Magnetische Feldkonstante, Vakuum Induktivitätsbelag, ¨µH/m¨: <my_o> = <m_feldko>[m*kg*s^-2*A^-2] 1.25663706212e-6 « »|
Molare Ladung, Faraday-Konstante ¨kC/mol¨: <q_mo> = <faradako> [s*A*mol^-1] 96485.3321233100184 « »|
Ladung des Elektrons, Elementarladung ¨zC¨: <q_el> = <eleladko> [s*A] 1.602176634e-19 « »|
Ruhemasse des Elektrons ¨yg¨: <m_el> = <elemasko> [kg] 9.1093837015e-31 « »|
Plancksches Wirkungsquantum ¨yJ*ps¨: <h_P> = <planckko> [m^2*kg*s^-1] 6.62607015e-34 « »|
Mittlere Nukleon Masse, Atomare Massen Einheit ¨yg¨:<m_nu>,<nukmasko>=<atmaeiko>[kg] 1.66053906660e-27 « »|
Ludolfsche Zahl: <ludolfko>, <pi> = ¶ [1] 3.141592653589793 « »|
Ruhemasse des Protons ¨yg¨: <promasko> = <m_pr> [kg] 1.67262192369e-27 « »|
Ruhemasse des Neutrons ¨yg¨: <neumasko> = <m_ne> [kg] 1.67492749804e-27 « »|
Sonneneinstrahlungleistung, Solarkonstante ¨W/m^2¨: <P_so> = <solar_ko>[kg*s^-3] 1367 « »|
Rydberg Frequenz ¨PHz¨: <f_Ry> = <rydberko>[s^-1] 3.2898419602508e15 « »|
Klitzing Widerstand, Hallquantum ¨Ohm¨: <R_Kl> = <klitziko>[m^2*kg*s^-3*A^-2] 25812.80745930451 « »|
Erdmasse, ¨kg¨: <m_er> = <erdmasko> [kg] 5.97e24 « »|
Erdradius, ¨km¨: <r_er> = <erdradko> [m] 6378169 « »|
2^10 bit,: <Kibit> = <Kibi_bit> [1] 1024 « »|
2^20 bit,: <Mibit> = <Mebi_bit> [1] 1048576 « »|
2^30 bit,: <Gibit> = <Gibi_bit> [1] 1073741824 « »|
2^40 bit,: <Tibit> = <Tebi_bit> [1] 1099511627776 « »|
2^50 bit,: <Pibit> = <Pebi_bit> [1] 1125899906842624 « »|
2^60 bit,: <Eibit> = <Exbi_bit> [1] 1152921504606846976 « »|
2^70 bit,: <Zibit> = <Zebi_bit> [1] 1180591620717411303424 « »|
2^80 bit,: <Yibit> = <Yobi_bit> [1] 1208925819614629174706176 « »|
2^10 Byte,: <KiB> = <Kibibyte> [1] 1024 « »|
2^20 Byte,: <MiB> = <Mebibyte> [1] 1048576 « »|
2^30 Byte,: <GiB> = <Gibibyte> [1] 1073741824 « »|
2^40 Byte,: <TiB> = <Tebibyte> [1] 1099511627776 « »|
2^50 Byte,: <PiB> = <Pebibyte> [1] 1125899906842624 « »|
2^60 Byte,: <EiB> = <Exbibyte> [1] 1152921504606846976 « »|
2^70 Byte,: <ZiB> = <Zebibyte> [1] 1180591620717411303424 « »|
2^80 Byte,: <YiB> = <Yobibyte> [1] 1208925819614629174706176 « »|
)LISTE";
}  // namespace

// Nothing is kept here: each call builds the text from the literal anew through fListeAusQuelle.
// When NimmKopfZeileAus takes such a text apart from a list of the kern, the head comes first and
// sets the current code from "3A", and every later entry is filed under that code.
QString fKonstantenListenText() { return fListeAusQuelle(kListe); }

}  // namespace velkor
