#pragma once
// The colours of the windows: what the engine tells a window to show and what the
// control objects hold.
#include <cstdint>

namespace velkor {

// Colours as RGB (0x00RRGGBB) or one of the system colours below.
using Farbe = std::uint32_t;
constexpr Farbe FarbeWeiss = 0xFFFFFF;
constexpr Farbe FarbeSchwarz = 0x000000;
constexpr Farbe FarbeGelb = 0xFFFF00;
constexpr Farbe FarbeRot = 0xFF0000;
constexpr Farbe FarbeGrün = 0x00FF00;
constexpr Farbe FarbeCyan = 0x00FFFF;
constexpr Farbe FarbeBlau = 0x0000FF;
constexpr Farbe SystemfarbeBildlaufleiste = 0x80000000;   // scroll bars
constexpr Farbe SystemfarbeMenü = 0x80000004;
constexpr Farbe SystemfarbeAktiverRahmen = 0x8000000A;
constexpr Farbe SystemfarbeFenster = 0x80000005;      // designed background of text boxes
constexpr Farbe SystemfarbeFläche = 0x8000000F;       // designed background of buttons, labels, frames
constexpr Farbe SystemfarbeFensterText = 0x80000008;
constexpr Farbe SystemfarbeSchaltflächenText = 0x80000012;
inline bool fIstSystemfarbe(Farbe f) { return (f & 0x80000000u) != 0; }

}  // namespace velkor
