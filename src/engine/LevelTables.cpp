/*
 * Builds the tables a level runs on and keeps its progress flags. Setup helpers fill the level's
 * fixed data, reset() copies that data and clears the flags for a new start, and ZOOM_CHECK_FUN
 * later marks a zoom view done from the hit and taken flags. Items, hits and zoom views count from
 * 1, so slot 0 of their tables is a filler.
 */
#include "engine/LevelTables.h"

#include <algorithm>
#include <string>

namespace vm {

// Flags {0, 1, 0} become ["", 1, 0]: the first value is dropped for the filler.
Json flagsToJson(const std::vector<int>& flags) {
    Json out = Json::array({""});
    for (size_t i = 1; i < flags.size(); ++i) out.push_back(flags[i]);
    return out;
}

Json takesToJson(const std::vector<std::vector<int>>& takes) {
    Json out = Json::array({""});
    for (size_t n = 1; n < takes.size(); ++n) out.push_back(flagsToJson(takes[n]));
    return out;
}

void setRoomsInARow(LevelData& d, int rooms) {
    // Two fillers, because the tables are indexed by frame and room r stands on frame r + 1. With
    // three rooms, entry 3 is room 2: right to a3, left to a1.
    d.GME_BTNARR = Json::array({"", ""});
    d.GME_LBLARR = Json::array({"", ""});
    auto label = [](int r) { return Json("a" + std::to_string(r)); };
    for (int r = 1; r <= rooms; ++r) {
        const bool right = r < rooms, left = r > 1;
        d.GME_BTNARR.push_back(numbered({int(right), int(left), 0, 0}));
        d.GME_LBLARR.push_back(numbered({right ? label(r + 1) : Json(0), left ? label(r - 1) : Json(0), 0, 0}));
    }
}

void setExaminedItems(LevelData& d, const std::vector<ExaminedItem>& pages) {
    d.GME_IN_WIN_ARR = Json::array({""});
    d.GME_IN_WIN_OBJ_ARR = Json::array({""});
    for (const ExaminedItem& p : pages) {
        d.GME_IN_WIN_ARR.push_back(p.item);
        // What the page holds: kind 0, an item whose taking counts; kind 1, nothing that counts.
        d.GME_IN_WIN_OBJ_ARR.push_back(Json::array({Json::array({p.emptiedBy ? 0 : 1}), Json::array({p.emptiedBy})}));
    }
}

// A number out of range gives an empty list, just like a view without a rule.
std::vector<int> LevelTables::zoomDoneValues(const LevelData& d, int z) const {
    std::vector<int> values;
    if (z < 1 || z >= int(d.zoomDone.size())) return values;
    for (const FlagRef& r : d.zoomDone[size_t(z)])
        values.push_back(r.kind == FlagRef::Taken ? int(taken(r.number)) : int(hit(r.number)));
    return values;
}

void LevelTables::reset(const LevelData& d) {
    GameComplete = false;
    SAME_HIT_ARR = false;
    SameCount = 0;
    GME_TOPCOUNT = 0;
    GME_TOTAL = d.items;
    GME_FRAME = 2;
    GME_ID = 0;
    GME_ARRAY.clear();
    GME_STARTED = false;
    GME_FINKEY = false;
    GME_IN_WIN_NUM = 0;
    GME_BTNARR = d.GME_BTNARR;
    GME_LBLARR = d.GME_LBLARR;
    GME_IN_WIN_ARR = d.GME_IN_WIN_ARR;
    GME_IN_WIN_OBJ_ARR = d.GME_IN_WIN_OBJ_ARR;
    COMPLETE_ARR.assign(size_t(d.zooms) + 1, 0);
    // Must follow the assign above, which would wipe these marks.
    for (int z : d.startDone)
        if (z >= 1 && z <= d.zooms) COMPLETE_ARR[size_t(z)] = 1;
    HIT_ID_ARR.assign(size_t(d.hits) + 1, 0);
    OBJECT_PROC_ARR = d.OBJECT_PROC_ARR;
    OBJECTTAKE_ARR.assign(size_t(d.items) + 1, {});
    for (int n = 1; n <= d.items; ++n) {
        // An item without a piece count, or with one below 1, gets one piece.
        int p = n < int(d.pieces.size()) ? std::max(1, d.pieces[size_t(n)]) : 1;
        OBJECTTAKE_ARR[size_t(n)].assign(size_t(p) + 1, 0);
    }
    // A snapshot of the zoom-done rule's flag values at this moment.
    ZOOM_COMPLETE_ARR = Json::array({""});
    // Runs after the hit and taken flags are cleared, since it reads them.
    for (int z = 1; z <= d.zooms; ++z) {
        Json entry = Json::array({""});
        for (int v : zoomDoneValues(d, z)) entry.push_back(v);
        ZOOM_COMPLETE_ARR.push_back(entry);
    }
}

void LevelTables::ZOOM_CHECK_FUN(const LevelData& d, int z) {
    if (z < 1 || z >= int(COMPLETE_ARR.size())) return;
    std::vector<int> values = zoomDoneValues(d, z);
    long set = std::count(values.begin(), values.end(), 1);
    // An empty rule never completes a view, and values 1, 0 leave it as it was; a done mark is not
    // taken back here.
    if (set != 0 && size_t(set) == values.size()) COMPLETE_ARR[size_t(z)] = 1;
}

// Null when the view has no row; the pointer goes stale if zoomRows changes.
const ZoomRow* LevelData::zoomRow(int z) const {
    auto it = std::find_if(zoomRows.begin(), zoomRows.end(), [z](const ZoomRow& r) { return r.zoom == z; });
    return it == zoomRows.end() ? nullptr : &*it;
}

bool LevelTables::held(int n) const { return std::find(GME_ARRAY.begin(), GME_ARRAY.end(), n) != GME_ARRAY.end(); }

}  // namespace vm
