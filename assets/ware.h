#pragma once
// The colours of the things the study (level 1) and the apothecary's shop (level 3) both hold:
// brass, iron and steel, paper, glass, lamplight, a red and the dark outline. Each level's own
// palette takes these in and adds its walls and woods.
#include <cstdint>

#include "assets/pen.h"

namespace vm::art::ware {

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
inline constexpr uint32_t lamp = 0xFFD37A;  // lamplight, and what the player can act on
inline constexpr uint32_t red = 0xB8342E;
inline constexpr uint32_t outline = kOutline;  // the dark line round props and items

}  // namespace vm::art::ware
