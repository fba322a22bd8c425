#pragma once
// The level tables and counters that every level controller carries, the constants a level gives
// them, the reset to a fresh level and the zoom-done rule.
//
// Numbering: every table, and every list inside a use rule, is numbered from 1; element 0 is a
// placeholder (the empty text in the save record). The flag tables are held as vectors whose
// element 0 is unused; the use rules and the navigation and inspection tables are held as the
// nested lists of numbers and texts they are stored as.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene_model.h"
#include "engine/zoom_rows.h"
#include "platform/services/store.h"
#include "puzzles/puzzle_rows.h"

namespace vm {

// What a room holds and runs on entry.
struct RoomDef {
    int firstZoom = 0, lastZoom = -1;   // the room's zoom range
    std::vector<int> pickups;           // single items lying in the room clip itself
    bool pickupsBeforeScripts = false;  // offered before the zoom scripts run (else after)
    std::vector<int> spots;             // room spots (rows of zooms outside the range) scripted after them
};

// A level's constants.
struct LevelData {
    int level = 1;
    std::string storeName;  // "Vellmora_0<level>"
    int items = 0;          // GME_TOTAL
    int zooms = 0;          // entries of COMPLETE_ARR
    int hits = 0;           // entries of HIT_ID_ARR
    std::vector<int> pieces;  // per item (index from 1): its number of take flags; 1 = a single item
    Json GME_BTNARR, GME_LBLARR, GME_IN_WIN_ARR, GME_IN_WIN_OBJ_ARR, OBJECT_PROC_ARR;
    std::vector<std::vector<FlagRef>> zoomDone;  // per zoom (index from 1): the flags it names
    std::vector<int> startDone;                  // zooms whose mark starts at 1
    std::vector<RoomDef> rooms;                  // index from 1
    bool storesConstantTables = true;  // false: the record leaves out the four tables that never change
    // Items whose picture changes after an event: {hit flag, item}; ObjectTakenOuterFun applies them.
    std::vector<std::pair<int, int>> changedLooks;

    // The level's rows: its zoom views in zoom order, its exit door, its window pages, its puzzles.
    std::vector<ZoomRow> zoomRows;
    DoorRow door;
    std::vector<WindowPageRow> pages;
    PuzzleRows puzzles;
    // What the scripts of its Own rows do, for the level checker (engine/scene_model.h); null
    // when it has none.
    OwnSceneModel ownScenes = nullptr;
    // The row of zoom view (or room spot) z, or null.
    const ZoomRow* zoomRow(int z) const;
};

// The tables and counters of one level in play.
struct LevelTables {
    int SameCount = 0;
    bool SAME_HIT_ARR = false;
    int GME_TOPCOUNT = 0, GME_TOTAL = 0, GME_FRAME = 2, GME_ID = 0;
    std::vector<int> GME_ARRAY;  // held list, newest first (plain: no placeholder)
    bool GME_STARTED = false, GME_FINKEY = false, GameComplete = false;
    int64_t Score = 0;  // grows by 7 a second for as long as anyone plays: 64 bits never wrap
    int TIMECNT = 480;
    int GME_IN_WIN_NUM = 0;
    bool GME_IN_WIN_PRESSED = false;
    Json GME_BTNARR, GME_LBLARR, GME_IN_WIN_ARR, GME_IN_WIN_OBJ_ARR, OBJECT_PROC_ARR, ZOOM_COMPLETE_ARR;
    std::vector<int> COMPLETE_ARR, HIT_ID_ARR;        // element 0 unused
    std::vector<std::vector<int>> OBJECTTAKE_ARR;     // [n][k], element 0 of each unused

    // The tables of a fresh level (everything but Score and TIMECNT).
    void reset(const LevelData& d);
    // The zoom-done rule for zoom z, read from the live flags.
    void ZOOM_CHECK_FUN(const LevelData& d, int z);
    std::vector<int> zoomDoneValues(const LevelData& d, int z) const;

    bool taken(int n) const { return n >= 1 && n < int(OBJECTTAKE_ARR.size()) && OBJECTTAKE_ARR[size_t(n)].size() > 1 && OBJECTTAKE_ARR[size_t(n)][1] == 1; }
    bool hit(int h) const { return h >= 1 && h < int(HIT_ID_ARR.size()) && HIT_ID_ARR[size_t(h)] == 1; }
    void setHit(int h, int v = 1) {
        if (h >= 1 && h < int(HIT_ID_ARR.size())) HIT_ID_ARR[size_t(h)] = v;
    }
    bool held(int n) const;
};

// A list numbered from 1, as the tables hold them: element 0 is the placeholder.
inline Json numbered(std::initializer_list<Json> entries) {
    Json j = Json::array({""});
    for (auto& e : entries) j.push_back(e);
    return j;
}

// Rooms in a row, as every level lays them out: in room r (frame r + 1 of the level clip, label
// "a<r>") Right leads on to room r + 1 and Left back to room r - 1; Up and Down are never shown.
// Sets the navigation tables GME_BTNARR and GME_LBLARR for `rooms` rooms.
void setRoomsInARow(LevelData& d, int rooms);

// An item examined in the inspection window: its page, and the item lying in that page whose
// taking empties it (the examined item then leaves the panel); 0 when nothing does.
struct ExaminedItem {
    int item = 0;
    int emptiedBy = 0;
};
// Sets GME_IN_WIN_ARR and GME_IN_WIN_OBJ_ARR from the examined items, window page 1 first.
void setExaminedItems(LevelData& d, const std::vector<ExaminedItem>& pages);

// Table conversions between the live vectors and their stored shapes.
Json flagsToJson(const std::vector<int>& flags);              // ["", f1, f2, ...]
Json takesToJson(const std::vector<std::vector<int>>& takes);  // ["", ["", t], ...]

}  // namespace vm
