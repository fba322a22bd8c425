#pragma once
// The colours of level 3's apothecary's shop: green plaster, dark shelf wood, copper and brass,
// glass and porcelain. Level 3 draws with the art kit's pen (assets/pen.h).
#include <cstdint>

#include "assets/pen.h"
#include "assets/ware.h"

namespace vm::art::shop {

namespace col {
using namespace art::ware;  // brass, iron, steel, paper, glass, lamp, red, outline
inline constexpr uint32_t plaster = 0x35665A;
inline constexpr uint32_t plasterDark = 0x1E3C34;
inline constexpr uint32_t wood = 0x6A4028;       // shelves, counter
inline constexpr uint32_t woodLight = 0x9A6A40;
inline constexpr uint32_t woodDark = 0x3A2214;
inline constexpr uint32_t copper = 0xB8683A;
inline constexpr uint32_t copperDark = 0x6A3416;
inline constexpr uint32_t glassGreen = 0x5AA878;
inline constexpr uint32_t porcelain = 0xF2EEE4;
inline constexpr uint32_t wax = 0xB8282A;        // sealing wax
}  // namespace col

}  // namespace vm::art::shop
