#pragma once
// The colours of level 3's apothecary's shop: green plaster, dark shelf wood, copper and brass,
// glass and porcelain. Level 3 draws with the art kit's pen (assets/pen.h).
#include <cstdint>

#include "assets/pen.h"

namespace vm::art::shop {

namespace col {
inline constexpr uint32_t plaster = 0x35665A;
inline constexpr uint32_t plasterDark = 0x1E3C34;
inline constexpr uint32_t wood = 0x6A4028;       // shelves, counter
inline constexpr uint32_t woodLight = 0x9A6A40;
inline constexpr uint32_t woodDark = 0x3A2214;
inline constexpr uint32_t copper = 0xB8683A;
inline constexpr uint32_t copperDark = 0x6A3416;
inline constexpr uint32_t brass = 0xD0A447;
inline constexpr uint32_t brassLight = 0xF4D98A;
inline constexpr uint32_t brassDark = 0x7E5E1E;
inline constexpr uint32_t iron = 0x3C4250;
inline constexpr uint32_t ironLight = 0x6E7688;
inline constexpr uint32_t ironDark = 0x1E222C;
inline constexpr uint32_t steel = 0xB8C2D0;
inline constexpr uint32_t paper = 0xF0E4C4;
inline constexpr uint32_t paperDark = 0xC8B48A;
inline constexpr uint32_t glass = 0xA8DCEC;
inline constexpr uint32_t glassGreen = 0x5AA878;
inline constexpr uint32_t porcelain = 0xF2EEE4;
inline constexpr uint32_t lamp = 0xFFD37A;       // lamplight, and what the player can act on
inline constexpr uint32_t red = 0xB8342E;
inline constexpr uint32_t outline = kOutline;
}  // namespace col

}  // namespace vm::art::shop
