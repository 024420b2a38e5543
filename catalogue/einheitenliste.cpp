/*
 * Holds the built-in unit catalogue as source text and hands it out as three list texts, each made
 * by fListeAusQuelle from one raw-string piece. Each entry gives a quantity, its symbols before
 * "=", the unit name, its base expression in brackets, the factor to that base, an offset between
 * « and », and a kind at the end. The unit search reads these rows. A row of kind "ve" can take a
 * prefix, and a row of kind "ov" is found only by its own name or symbol. The offset is handed on
 * as NormVersatz beside the factor NormFaktor. The money piece is kept apart so that other money
 * units can stand between the two other pieces.
 */
#include "catalogue/eingebautelisten.h"

namespace velkor {

namespace {
// The built-in unit list (grid lists 5A and 1B to 5D) in three pieces: the units
// before the money units, the two built-in money units (franc and rappen), which
// the currency units from the rate file replace, and the units after them.
// One entry per source line; the line breaks belong to the source only and are
// dropped when the list text is built.
constexpr const char* kVorGeld = R"LISTE(
5A\\\Teil-, Winkel-, Geld-Einheiten,|
;Anzahl(n): stk, = ¦Stück [1] 1 « » ve|
;Anzahl: ¬, = ¦Eins [1] 1 « » ve|
;Anteil(p): ppm = parts_per_million [1] 1e-6 « » ov|
;Anteil: ‰ = Promille [1] 0.001 « » ov|
;Anteil: % = Prozent [1] 0.01 « » ov|
;Anzahl: 1, U = ¦Umdrehung [1] 1 « » ve|
;Anzahl: = ¦Umdrehungen [1] 1 « » ve|
;Pegel: Np = Neper [1] 1 « » ov|
;Pegel: dB = Dezibel [1] 1 « » ov|
;Lautstärke: Phon = phon [1] 1 « » ov|
;Winkel(ß): ´´, sbo = Bogensekunde [1] 4.84813681109536e-06 « » ov|
;Winkel: ", '' = Bogensekunde& [1] 4.84813681109536e-06 « » ov|
;Winkel: ´, ', mbo = Bogenminute [1] 0.000290888208665722 « » ov|
;Winkel: °, Grad = deg [1] 0.0174532925199433 « » ov|
;Winkel: gon = ¦Gon [1] 0.015707963267949 « » ve|
;Winkel: rad = ¦Radiant [1] 1 « » ve|
;Raumwinkel(w): sr = ¦Steradiant [1] 1 « » ve|
)LISTE";

// Rappen is given against the base Fr with factor 0.01, so one Rp resolves to 0.01 Fr. Only
// Franken is of kind "ve" and so can take a prefix.
constexpr const char* kGeld = R"LISTE(
;Geld: Fr, CHF = ¦Franken [Fr] 1 « » ve|
;Geld: Rp = Rappen [Fr] 0.01 « » ov|
)LISTE";

constexpr const char* kNachGeld = R"LISTE(
1B\\\Längen-Einheiten|
;Länge(l, s, r): m = ¦Meter [m] 1 « » ve|
;{Kernstrahlungswellen)Länge †: XE, X_Einheiten = X_Einheit [m] 1e-13 « » ov|
;{Röntgenstrahlungswellen}Länge †: Å = Angström [m] 1e-10 « » ov|
;{Bildpunkt}Länge †: = twip [m] 1.7638888889e-5 « » ov|
;{Bildpunkt}Länge †: mil, thou, = thousands_on_a_inch [m] 254e-7 « » ov|
;{Bildpunkt}Länge †: = pel [m] 0.0001175926 « » ov|
;{Bildpunkt}Länge †: po = point [m] 0.0003527778 « » ov|
;{Schriftzeichen}Länge †: = Pica [m] 4.23333e-3 « » ov|
;{Daumen}Länge †: in, inch = Zoll [m] 0.0254 « » ov|
;{Kettenglied}Länge †: li = link [m] 0.201168 « » ov|
;{Fuss}Länge †: feet, foot = Fuss [m] 0.3048 « » ov|
;{Arm}Länge †: yd = yard [m] 0.9144 « » ov|
;{Faden}Länge †: Faden = fathom [m] 1.8288 « » ov|
;{Ruten}Länge †: pole = perch [m] 5.03 « » ov|
;{Ruten}Länge †: = rod [m] 5.03 « » ov|
;{Ketten}Länge †: ch = chain [m] 20.12 « » ov|
;{Kabel}Länge †: kbl = cable_length [m] 185.2 « » ov|
;{Furchen}Länge †: fur = furlong [m] 201.17 « » ov|
;{Landweg}Länge †: mi, mile, Meilen = Meile [m] 1609.34 « » ov|
;{Seeweg}Länge †: n_m = nautical_mile [m] 1852 « » ov|
;{Seeweg}Länge †: sm, Seemeilen = Seemeile [m] 1852 « » ov|
;{Orbit}Länge †: au, AE, Astro_Einheiten = Astro_Einheit [m] 149597870700 « » ov|
;{Weltraum}Länge †: LJ, Lj = ¦Lichtjahr [m] 9460730472580800 « » ve|
;{Weltraum}Länge †: = ¦Lichtjahre [m] 9460730472580800 « » ve|
;{Weltraum}Länge †: pc = ¦Parsec [m] 3.0856775814914e16 « » ve|
2B\\\Flächen-Einheiten|
;{Wohnungs}Fläche(A): a = ¦Are [m^2] 100 « » ve|
;{Bildpunkt}Fläche †: cir_mil = circular_mil [m^2] 5.067074791e-10 « » ov|
;{Haus}Fläche †: ro = rood [m^2] 1012 « » ov|
;{Acker}Fläche †: ac = acre [m^2] 4047 « » ov|
;{Land}Fläche †: = Morgen [m^2] 2553.22 « » ov|
3B\\\Volumen-Einheiten|
;Volumen(V): l, L = ¦Liter [m^3] 0.001 « » ve|
;Volumen †: gl, gi = gill [m^3] 0.000142 « » ov|
;Volumen †: = quart [m^3] 0.001137 « » ov|
;Volumen †: = pint [m^3] 0.000568 « » ov|
;Volumen †: U_S_gal = U_S_gallon [m^3] 0.003785 « » ov|
;Volumen †: Br_gal = Br_gallon [m^3] 0.004546 « » ov|
;Volumen †: bu = bushel [m^3] 0.036369 « » ov|
;Volumen †: bl = barrel [m^3] 0.159113 « » ov|
;Volumen †: frm = Festraummeter [m^3] 1 « » ov|
;Volumen †: srm = Schüttraummeter [m^3] 1 « » ov|
;Volumen †: RT, r_t = register_ton [m^3] 2.832 « » ov|
4B\\\Masse-Einheiten|
;Masse(m): g = ¦Gramm [kg] 0.001 « » ve|
;Masse(m): t = ¦Tonne [kg] 1000 « » ve|
;Masse(m): = ¦Tonnen [kg] 1000 « » ve|
;{Nukleon}Masse: u, amu = atomic_mass_unit [kg] 1.66053906660e-27 « » ov|
;{Edelfeststoff}Masse †: gr = grain [kg] 648e-7 « » ov|
;{Arznei}Masse †: dr, dram = drachm [kg] 0.00177 « » ov|
;{Packungs}Masse †: qr = quarter [kg] 12.7 « » ov|
;{Packungs}Masse †: oz, ounce = Unze [kg] 0.02835 « » ov|
;{Packungs}Masse †: lb = pound [kg] 0.4536 « » ov|
;{Menschenkörper}Masse †: st = stone [kg] 6.35029318 « » ov|
;{Sack}Masse †: = slug [kg] 14.594 « » ov|
;{Sack}Masse †: cwt = hundredweight [kg] 50.8 « » ov|
;{Fass}Masse †: sh_tn = short_ton [kg] 907.185 « » ov|
;{Fass}Masse †: tn = ton [kg] 1016 « » ov|
;{Fass}Masse †: ltn = long_ton [kg] 1016.047 « » ov|
5B\\\Energie-Einheiten|
;Energie(E, W, Q): J = ¦Joule [m^2*kg*s^-2] 1 « » ve|
;Energie: Ws = ¦Wattsekunde [m^2*kg*s^-2] 1 « » ve|
;Energie: = ¦Wattsekunden [m^2*kg*s^-2] 1 « » ve|
;Energie: Wh = ¦Wattstunde [m^2*kg*s^-2] 3600 « » ve|
;Energie: = ¦Wattstunden [m^2*kg*s^-2] 3600 « » ve|
;Arbeit(W): Nm = ¦Newtonmeter [m^2*kg*s^-2] 1 « » ve|
;{Teilchen}Energie, kinetisch: eV = ¦Elektronvolt [m^2*kg*s^-2] 1.602176634e-19 « » ve|
;Arbeit(W) CGS †: erg = ¦Erg [m^2*kg*s^-2] 1e-07 « » ve|
;Wärmemenge(Q) †: cal = ¦Kalorie [m^2*kg*s^-2] 4.1868 « » ve|
;Wärmemenge(Q) †: = ¦Kalorien [m^2*kg*s^-2] 4.1868 « » ve|
;Wärmemenge(Q) †: BTU = British_thermal_unit [m^2*kg*s^-2] 1055.05585262 « » ov|
1C\\\Lichtoptik-Einheiten|
;Lichtstärke(I): cd = ¦Candela [cd] 1 « » ve|
;Lichtstrom(Phi): lm = ¦Lumen [cd] 1 « » ve|
;Beleuchtstärke(E): lx = ¦Lux [m^-2*cd] 1 « » ve|
;Leuchtdichte(L) †: sb = Stilb [m^-2*cd] 10000 « » ov|
2C\\\Temperatur-Einheiten|
;Temperatur(T): K = ¦Kelvin [K] 1 « » ve|
;Temperatur(T): °C = Grad_Celsius [K] 1 « 273.15 » ov|
;Temperaturdifferenz: °c = ¦Differenz_Grad_Celsius [K] 1.000000000000001 « » ve|
;Temperatur: °F = Grad_Fahrenheit [K] 0.5555555555555556 « 255.3722222222222 » ov|
;Temperaturdifferenz: °f = ¦Differenz_Grad_Fahrenheit [K] 0.5555555555555556 « » ve|
;Temperatur: °R = Grad_Reaumur [K] 1.25 « 273.15 » ov|
;Temperaturdifferenz: °r = ¦Differenz_Grad_Reaumur [K] 1.25 « » ve|
3C\\\Zeit-Einheiten|
;Zeit{Dauer}(t): s = ¦Sekunde [s] 1 « » ve|
;Zeit{Dauer}: i, min, Minuten = Minute [s] 60 « » ov|
;Zeit{Dauer}: h, Stunden = Stunde [s] 3600 « » ov|
;Zeit{Dauer}: d, Tage = Tag [s] 86400 « » ov|
;Zeit{Dauer}: w, Wochen = Woche [s] 604800 « » ov|
;Zeit{Dauer}: Monate = Monat [s] 2629800 « » ov|
;Zeit{Dauer}: y, Jahre = Jahr [s] 31557600 « » ov|
4C\\\Frequenz-Einheiten|
;Frequenz(f): Hz = ¦Hertz [s^-1] 1 « » ve|
;Symbolrate: Bd = ¦Baud [s^-1] 1 « » ve|
;Aktivität(A), katalytisch: kat = ¦Katal [s^-1*mol] 1 « » ve|
;Aktivität: Bq = ¦Becquerel [s^-1] 1 « » ve|
;Aktivität †: Ci = ¦Curie [s^-1] 3.7e10 « » ve|
;Geschwindigkeit(v): kn, Kt = Knoten [m*s^-1] 0.51444444444444 « » ov|
5C\\\Kraft-Einheiten|
;Kraft(F): N = ¦Newton [m*kg*s^-2] 1 « » ve|
;Kraft †: dyn = ¦Dyn [m*kg*s^-2] 0.00001 « » ve|
;Kraft †: p = ¦Pond [m*kg*s^-2] 0.00980665 « » ve|
1D\\\Leistungs-Einheiten|
;{Wirk-, Schein-, Blind}Leistung(P): W, VA, VAr = ¦Watt [m^2*kg*s^-3] 1 « » ve|
;Leistung †: DIN_PS, Pferdestärken = Pferdestärke [m^2*kg*s^-3] 735.4988 « » ov|
2D\\\Viskositäts-Einheit|
;Viskosität, dynamisch †: P = ¦Poise [m^-1*kg*s^-1] 0.1 « » ve|
3D\\\Dosis-Einheiten|
;Stoffmenge(n): mol = ¦Mol [mol] 1 « » ve|
;{Jonenstrahlungs-Energie}Dosis(Dq): Gy = ¦Gray [m^2*s^-2] 1 « » ve|
;Strahlendosis, Aequivalent: Sv = ¦Sievert [m^2*s^-2] 1 « » ve|
;{Jonen}Dosis(X) †: R = ¦Röntgen [kg^-1*s*A] 0.000258 « » ve|
;{Aequivalent}Dosis †: rd, rem = ¦Rem [m^2*s^-2] 0.01 « » ve|
4D\\\Elektrik-Einheiten|
;Strom(I), el.: A = ¦Ampere [A] 1 « » ve|
;Spannung(U), el.: V = ¦Volt [m^2*kg*s^-3*A^-1] 1 « » ve|
;Widerstand(R), el.: E = ¦Ohm [m^2*kg*s^-3*A^-2] 1 « » ve|
;Leitwert(G), el.: S, mho = ¦Siemens [m^-2*kg^-1*s^3*A^2] 1 « » ve|
;Ladung(Q), el.: C = ¦Coulomb [A*s] 1 « » ve|
;Kapazität(C), el.: F = ¦Farad [m^-2*kg^-1*s^4*A^2] 1 « » ve|
;Induktivität(L): H = ¦Henry [m^2*kg*s^-2*A^-2] 1 « » ve|
;Induktion(B), magn.: T = ¦Tesla [kg*s^-2*A^-1] 1 « » ve|
;Induktion(B), magn. †: G = ¦Gauss [kg*s^-2*A^-1] 0.0001 « » ve|
;Fluss(Phi), magn.: Wb = ¦Weber [m^2*kg*s^-2*A^-1] 1 « » ve|
;Fluss(Phi), magn. †: M = ¦Maxwell [m^2*kg*s^-2*A^-1] 1e-08 « » ve|
;Feldstärke(H), magn. †: Oe = ¦Oersted [A*m^-1] 79.5775 « » ve|
5D\\\Druck-Einheiten|
;Druck(p): Pa = ¦Pascal [m^-1*kg*s^-2] 1 « » ve|
;Druck †: Torr = Torricelli [m^-1*kg*s^-2] 133.3224 « » ov|
;Druck †: psi = pound_per_square_inch [m^-1*kg*s^-2] 6895 « » ov|
;Druck †: mWS = ¦Meter_Wasser_Säule [m^-1*kg*s^-2] 9806.65 « » ve|
;Druck †: at_ = ¦Technische_Atmosphäre [m^-1*kg*s^-2] 98066.5 « » ve|
;{Über}Druck †: bar = ¦Bar [m^-1*kg*s^-2] 100000 « » ve|
;{Luft}Druck †: atm = Standard_Atmosphärendruck [m^-1*kg*s^-2] 101325 « » ov|
)LISTE";
}  // namespace

// The units before the money units, with the line breaks of the source dropped. In the built-in
// order the money units stand between this text and the text of fEinheitenNachGeld.
QString fEinheitenVorGeld() { return fListeAusQuelle(kVorGeld); }
// Only the two built-in money units, so that a caller can take them or leave them out as a whole.
QString fEingebauteGeldeinheiten() { return fListeAusQuelle(kGeld); }
// The units from the length list 1B to the pressure list 5D, built anew from the source at each
// call.
QString fEinheitenNachGeld() { return fListeAusQuelle(kNachGeld); }

}  // namespace velkor
