#pragma once
// The extra colours of level 1's lamplit study: wood, brass, iron, paper and the night outside.
// Level 1 draws with the art kit's pen (assets/pen.h).
#include <cmath>
#include <string>
#include <vector>

#include "assets/pen.h"
#include "assets/ware.h"

namespace vm::art::study {

namespace col {
using namespace art::ware;  // brass, iron, steel, paper, glass, lamp, red, outline
inline constexpr uint32_t wood = 0x7A4A2A;
inline constexpr uint32_t woodLight = 0xA86E3E;
inline constexpr uint32_t woodDark = 0x4A2A16;
inline constexpr uint32_t woodDeep = 0x2E1A0E;
inline constexpr uint32_t wall = 0x1F2B57;       // the study's blue wallpaper
inline constexpr uint32_t wallDark = 0x141C3E;
inline constexpr uint32_t wallLight = 0x2C3B72;
inline constexpr uint32_t floor = 0x3A2418;
inline constexpr uint32_t floorLight = 0x5A3A24;
inline constexpr uint32_t fire = 0xFF8A2A;
inline constexpr uint32_t green = 0x3E8A4E;
inline constexpr uint32_t violet = 0x8A5CF0;
}  // namespace col

}  // namespace vm::art::study
