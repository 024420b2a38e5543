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
Gravitationskonstante ¨nL/kg/s^2¨: <G_o> = <gravitko> [m^3*kg^-1*s^-2] 6.67428e-11 « »|
Molare Masse ¨g/mol¨: <M_m> = <molmasse> [kg*mol^-1] 0.001 « » |
Molares Volumen ¨L/mol¨: <M_v> = <molvolum> [m^3*mol^-1] 22.413962e-3 « » |
Universelle Molare Gaskonstante ¨J/K/mol¨: <R_m> = <molgasko> [m^2*kg*s^-2*K^-1*mol^-1] 8.314472 « »|
Molare Atomanzahl, Avogadro Konstante ¨stk/zmol¨: <N_A> = <avogadko> [mol^-1] 6.02214179e23 « »|
Atomanzahl in Norm Gasmolvolumen, Loschmidt Konst. ¨stk/zL¨: <N_L> = <loschmko> [m^-3] 2.6867774e25 « »|
Temperaturenergie des Elektrons, Boltzmann Konstante ¨µeV/K¨: <k_B> = <boltzmko> [m^2*kg*s^-2*K^-1] 1.3806504e-23 « »|
Temperaturstrahler Leistung, Stefan-Boltzmann-Konst. ¨nW/m^2/K^4¨: <P_ts>, <P_SB>= <stebolko> [kg*s^-3*K^-4] 5.670400e-8 « »|
Lichtgeschwindigkeit im Vakuum ¨Mm/s¨: <c_o> = <lichtgko> [m*s^-1] 299792458 « »|
Elektrische Feldkonstante, Vakuum Kapazitätsbelag, ¨pF/m¨: <eps_o> = <e_feldko> [m^-3*kg^-1*s^4*A^2] 8.85418781762e-12 « »|
Magnetische Feldkonstante, Vakuum Induktivitätsbelag, ¨µH/m¨: <my_o> = <m_feldko>[m*kg*s^-2*A^-2] 12.566370614e-7 « »|
Molare Ladung, Faraday-Konstante ¨kC/mol¨: <q_mo> = <faradako> [s*A*mol^-1] 96485.3399 « »|
Ladung des Elektrons, Elementarladung ¨zC¨: <q_el> = <eleladko> [s*A] 1.602176487e-19 « »|
Ruhemasse des Elektrons ¨yg¨: <m_el> = <elemasko> [kg] 9.10938215e-31 « »|
Plancksches Wirkungsquantum ¨yJ*ps¨: <h_P> = <planckko> [m^2*kg*s^-1] 6.62606896e-34 « »|
Mittlere Nukleon Masse, Atomare Massen Einheit ¨yg¨:<m_nu>,<nukmasko>=<atmaeiko>[kg] 1.660538782e-27 « »|
Ludolfsche Zahl: <ludolfko>, <pi> = ¶ [1] 3.141592653589793 « »|
Ruhemasse des Protons ¨yg¨: <promasko> = <m_pr> [kg] 1.672621637e-27 « »|
Ruhemasse des Neutrons ¨yg¨: <neumasko> = <m_ne> [kg] 1.674927211e-27 « »|
Sonneneinstrahlungleistung, Solarkonstante ¨W/m^2¨: <P_so> = <solar_ko>[kg*s^-3] 1367 « »|
Rydberg Frequenz ¨PHz¨: <f_Ry> = <rydberko>[s^-1] 3.289841960661e15 « »|
Klitzing Widerstand, Hallquantum ¨Ohm¨: <R_Kl> = <klitziko>[m^2*kg*s^-3*A^-2] 25812.807557 « »|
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

QString fKonstantenListenText() { return fListeAusQuelle(kListe); }

}  // namespace velkor
