#include "packages/Level1.h"

namespace vm {

namespace {

// A list numbered from 1: element 0 is the placeholder.
Json L(std::initializer_list<Json> entries) {
    Json j = Json::array({""});
    for (auto& e : entries) j.push_back(e);
    return j;
}

// A one-target row of the zoom spot rule (kind 1) or the lens rule (kind 4).
Json spotRule(int kind, int hitFlag, int zoom, const char* label) {
    return L({kind, 1, 1, 1, L({hitFlag}), L({zoom}), L({label})});
}

FlagRef taken(int n) { return {FlagRef::Taken, n}; }
FlagRef hitFlag(int h) { return {FlagRef::Hit, h}; }

}  // namespace

const LevelData& level1Data() {
    static const LevelData d = [] {
        LevelData d;
        d.level = 1;
        d.storeName = "Vellmora_01";
        d.items = 22;
        d.zooms = 35;
        d.hits = 43;
        d.pieces.assign(23, 1);
        // Rooms in a row: Right leads on, Left back; Up is never shown.
        d.GME_BTNARR = Json::array({"", "", L({1, 0, 0, 0}), L({1, 1, 0, 0}), L({1, 1, 0, 0}), L({0, 1, 0, 0})});
        d.GME_LBLARR = Json::array(
            {"", "", L({"a2", 0, 0, 0}), L({"a3", "a1", 0, 0}), L({"a4", "a2", 0, 0}), L({0, "a3", 0, 0})});
        d.GME_IN_WIN_ARR = L({4, 10});
        d.GME_IN_WIN_OBJ_ARR = L({Json::array({Json::array({1}), Json::array({0})}),
                                  Json::array({Json::array({1}), Json::array({0})})});
        //                                  item: rule
        d.OBJECT_PROC_ARR = Json::array({
            "",
            spotRule(1, 1, 11, "a1"),   // 1
            spotRule(1, 3, 23, "a1"),   // 2
            spotRule(1, 5, 15, "a1"),   // 3
            L({}),                      // 4: examined (window page 1)
            spotRule(1, 10, 30, "a1"),  // 5
            spotRule(1, 11, 3, "a1"),   // 6
            spotRule(1, 12, 34, "a1"),  // 7
            spotRule(1, 13, 25, "a1"),  // 8
            spotRule(1, 14, 17, "a1"),  // 9
            L({}),                      // 10: examined (window page 2)
            spotRule(1, 17, 1, "a1"),   // 11
            spotRule(1, 18, 26, "a1"),  // 12
            spotRule(4, 20, 14, "a1"),  // 13: lens
            spotRule(1, 23, 35, "a1"),  // 14
            spotRule(1, 24, 13, "a1"),  // 15
            spotRule(1, 28, 31, "a2"),  // 16
            spotRule(1, 29, 27, "a1"),  // 17
            spotRule(4, 30, 7, "a1"),   // 18: lens
            spotRule(1, 34, 19, "a1"),  // 19
            spotRule(1, 35, 9, "a1"),   // 20
            spotRule(1, 36, 8, "a1"),   // 21
            spotRule(1, 41, 10, "a1"),  // 22
        });
        // Zoom z is done when its flag is 1.
        d.zoomDone = {{},
                      {taken(12)},  {hitFlag(39)}, {taken(7)},   {taken(22)},  {taken(3)},   {hitFlag(27)},
                      {hitFlag(32)}, {hitFlag(39)}, {taken(21)},  {hitFlag(41)}, {hitFlag(2)},  {taken(19)},
                      {hitFlag(26)}, {hitFlag(22)}, {hitFlag(7)},  {taken(16)},  {taken(10)},  {taken(1)},
                      {taken(20)},  {taken(11)},  {taken(4)},   {hitFlag(40)}, {hitFlag(4)},  {taken(14)},
                      {taken(9)},   {hitFlag(19)}, {taken(18)},  {taken(2)},   {taken(5)},   {taken(6)},
                      {taken(17)},  {hitFlag(33)}, {taken(13)},  {taken(8)},   {taken(15)}};
        d.rooms = {{}, {1, 9}, {10, 17}, {18, 26}, {27, 35}};
        d.changedLooks = {{15, 10}};  // item 10 once examined
        return d;
    }();
    return d;
}

void Level1::IN_WIN_FUN(int frame) {
    if (frame == 1) {
        GME_IW_CLIP.gotoAndStop("a1");
        setHit(8);
    } else if (frame == 2) {
        GME_IW_CLIP.gotoAndStop("a2");
        setHit(15);
        ObjectTakenOuterFun();
    }
}

}  // namespace vm
