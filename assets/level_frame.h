#pragma once
// The level clip that the level engine runs, shared by the three levels and sized per level: the
// level play page, one frame per room with the HUD over the room clip, and the final page.
//
// Frames: 1 "PLAYPAGE"; 2 .. R+1 "a1" .. "a<R>" (room r shows Clip<r>); R+2 "FinalPage".
// The HUD on every room frame: RightBtn, LeftBtn, UpBtn, DownBtn, CloseBtn, HOME_BTN, HomeMc
// (hmeYesBtn, hmeNoBtn), HINT_BTN, watch_vid, popUp (okBtn), Scoretxt, TimeTxt, the inspection
// window IN_WIN_PAN (frame f "a<f>" holds in_<f>; the frame after them, "empty", shows nothing),
// the inventory panel PAN_MC (CONT_MC behind the panel's mask with the tiles md<n> and the
// slots nn0.., the arrows Up_Arr and Down_Arr), and the drag image `called` (frame n shows item
// n; parked off the stage).
//
// Panel geometry: slot nn<i> stands at (735, 95 + i * 399 / 5) in CONT_MC, so five slots show at
// a time and each scroll step of 399 shows the next five; the top slot is the flight target
// (735, 95). Tiles and item pictures are drawn centred on their origin; a tile's home position
// lies far right of the panel, out of sight. The panel's mask keeps the other pages' tiles
// hidden, and everything a player taps stays above y 420, where the banner advert lies.
#include <string>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/display/symbol.h"

namespace vm::art {

struct LevelLayout {
    std::string symbol;                  // e.g. "Level1Clip"
    int level = 1;
    std::vector<std::string> rooms;      // index from 1: the symbol of Clip<r>
    std::vector<std::string> items;      // index from 1: the symbol of item n's picture (centred)
    std::vector<std::string> itemNames;  // index from 1: the name shown on its tile
    std::vector<int> changedItems;       // items whose tile and drag image hold hit1 (2 frames)
    std::vector<std::string> changedPictures;  // for those, the picture of the changed look
    std::vector<std::string> windowPages;      // index from 1: the symbol of in_<f>
    // Items whose tile, pressed without dragging, opens them in the inspection window: their
    // tiles carry a small magnifier so the player knows to look.
    std::vector<int> examinedItems;
};

// The items of a level's inspection-window pages (its GME_IN_WIN_ARR), in page order.
std::vector<int> examinedItems(const nlohmann::json& windowItems);

// The layout every level's art follows: level clip "Level<n>Clip", room symbols "L<n>.Room<r>",
// item pictures "L<n>.Item<k>" with their names, window pages "L<n>.Page<f>", one page per
// examined item of `windowItems` (the level's GME_IN_WIN_ARR). The changed looks are the level's
// own to add.
LevelLayout levelLayout(int level, int rooms, std::vector<std::string> itemNames, const nlohmann::json& windowItems);

inline constexpr int kPanelSlots = 45;
inline constexpr double kSlotStep = 399.0 / 5;

void defineLevelClip(Library& lib, const LevelLayout& layout);

}  // namespace vm::art
