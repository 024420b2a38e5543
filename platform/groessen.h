#pragma once
// The fixed sizes of the sheet, its stacks and its catalogues. Tables that count from
// row 1 have one row more than they hold (row 0 unused or a count).
namespace velkor {

// Formula lines of the sheet: 0 to 27.
inline constexpr int ZeilenAnzahl = 28;
inline constexpr int LetzteZeile = ZeilenAnzahl - 1;
// Formula rows the window shows at most (the setting counts 1 to 10).
inline constexpr int SichtbareZeilen = 10;
// Components of a line value: 0 to 3.
inline constexpr int KomponentenAnzahl = 4;
// Boxes of the catalogue grid: Combo 0 to 41, and Combo 42, the search line.
inline constexpr int RasterFelder = 43;
inline constexpr int Suchzeilenfeld = RasterFelder - 1;
// Places of each evaluation stack: entry 0 the bottom entry, 1 to 20 pending entries.
inline constexpr int StapelPlätze = 21;
// Slots of kept formula texts and notes of lines, 0 to 99 (beyond the sheet's lines).
inline constexpr int NotizPlätze = 100;

// Catalogue tables: prefixes, functions and constants rows 1 to 50, units rows 1 to 300.
inline constexpr int KatalogZeilen = 51;
inline constexpr int EinheitenZeilen = 301;
// Base dimensions 1 to 9, coherent derived units 1 to 30.
inline constexpr int BasisDimensionenZeilen = 10;
inline constexpr int KombiEinheitenZeilen = 31;
// Definition files listed, 1 to 41.
inline constexpr int DefinitionsDateienZeilen = 42;

}  // namespace velkor
