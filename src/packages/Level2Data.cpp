#include "packages/Level2.h"

namespace vm {

namespace {

Json L(std::initializer_list<Json> entries) { return numbered(entries); }

// A one-target zoom spot rule: the item is dropped on the hit area of zoom view `zoom`'s inner
// clip while it shows `label`, and sets `hitFlag`.
Json zoomSpot(int hitFlag, int zoom, const char* label) { return L({1, 1, 1, 1, L({hitFlag}), L({zoom}), L({label})}); }

// A gated sub-clip rule: dropped on zoom view `zoom`'s hit area while it is shown and the item's
// own sub-clip s_<n> shows "a1".
Json gatedSubClip(int hitFlag, int zoom) { return L({1, 1, 2, 1, 1, 2, L({hitFlag}), L({zoom}), L({"a1"}), L({"a1"}), 1}); }

FlagRef taken(int n) { return {FlagRef::Taken, n}; }
FlagRef hitFlag(int h) { return {FlagRef::Hit, h}; }

}  // namespace

const LevelData& level2Data() {
    static const LevelData d = [] {
        LevelData d;
        d.level = 2;
        d.storeName = "Vellmora_02";
        d.items = 22;
        d.zooms = 23;
        d.hits = 35;
        d.pieces.assign(23, 1);
        // Four rooms in a row: Right leads on, Left back; Up is never shown.
        d.GME_BTNARR = Json::array({"", "", L({1, 0, 0, 0}), L({1, 1, 0, 0}), L({1, 1, 0, 0}), L({0, 1, 0, 0})});
        d.GME_LBLARR = Json::array(
            {"", "", L({"a2", 0, 0, 0}), L({"a3", "a1", 0, 0}), L({"a4", "a2", 0, 0}), L({0, "a3", 0, 0})});
        // Items 4, 9 and 16 are examined; taking item 17 out of item 16's page empties it.
        d.GME_IN_WIN_ARR = L({4, 9, 16});
        d.GME_IN_WIN_OBJ_ARR = L({Json::array({Json::array({1}), Json::array({0})}),
                                  Json::array({Json::array({1}), Json::array({0})}),
                                  Json::array({Json::array({0}), Json::array({17})})});
        d.OBJECT_PROC_ARR = Json::array({
            "",
            zoomSpot(2, 7, "a1"),    // 1
            zoomSpot(3, 1, "a1"),    // 2
            zoomSpot(4, 10, "a1"),   // 3
            L({}),                   // 4: examined (window page 1)
            zoomSpot(7, 6, "a2"),    // 5
            zoomSpot(9, 6, "a6"),    // 6
            zoomSpot(11, 20, "a1"),  // 7
            zoomSpot(13, 22, "a1"),  // 8
            L({}),                   // 9: examined (window page 2)
            L({1, 1, 1, 1, L({16, 17}), L({2, 18}), L({"a1", "a1"})}),  // 10: two targets
            gatedSubClip(18, 16),    // 11
            zoomSpot(22, 12, "a1"),  // 12
            gatedSubClip(19, 16),    // 13
            zoomSpot(23, 9, "a1"),   // 14
            L({2, 1, 1, L({24}), L({3}), L({"a1"})}),  // 15: onto window page 3
            L({}),                   // 16: examined (window page 3)
            zoomSpot(25, 14, "a1"),  // 17
            zoomSpot(26, 21, "a1"),  // 18
            zoomSpot(27, 3, "a1"),   // 19
            zoomSpot(29, 17, "a1"),  // 20
            zoomSpot(31, 8, "a2"),   // 21
            zoomSpot(33, 23, "a1"),  // 22
        });
        // Zoom z is done when all of its flags are 1. Zooms 3, 17 and 20 wait for the puzzle their
        // own event unlocks.
        d.zoomDone = {{},
                      {taken(3)},   {taken(13)},  {hitFlag(28)}, {taken(1)},   {taken(21)},  {hitFlag(9)},
                      {taken(2)},   {taken(22)},  {taken(16)},   {taken(4)},   {taken(20)},  {taken(15)},
                      {taken(10)},  {taken(18)},  {taken(8)},    {taken(12), taken(14)},     {hitFlag(30)},
                      {taken(11)},  {taken(5)},   {hitFlag(12)}, {taken(19)},  {taken(9)},   {hitFlag(33)}};
        RoomDef room1{1, 5, {6}, true};  // item 6 lies openly in the first room
        d.rooms = {{}, room1, {6, 11}, {12, 16}, {17, 23}};
        d.changedLooks = {{5, 4}, {14, 9}, {24, 16}};  // the examined items' changed pictures
        return d;
    }();
    return d;
}

}  // namespace vm
