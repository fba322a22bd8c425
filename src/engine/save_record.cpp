// The level's save record: one key per table and counter, written out at once by SAVE_FUN and
// read back by LOAD_FUN. A record that does not fit this level (a damaged file, another level's
// or another program's record) is never used: it is kept aside in the store "<name>.rejected",
// a log line says why, and the play page offers only a new game.
#include <set>

#include "engine/LevelEngine.h"

namespace vm {

namespace {

// Keys the record holds; the last four are the tables that never change during play, which
// level 3 leaves out.
const char* kKeys[] = {"SameCount", "SAME_HIT_ARR", "GME_TOPCOUNT", "GME_TOTAL", "GME_FRAME", "GME_ID",
                       "GME_ARRAY", "GME_STARTED", "GME_FINKEY", "Score", "TIMECNT", "GameComplete",
                       "GME_BTNARR", "COMPLETE_ARR", "HIT_ID_ARR", "OBJECTTAKE_ARR", "ZOOM_COMPLETE_ARR",
                       "GME_LBLARR", "GME_IN_WIN_ARR", "GME_IN_WIN_OBJ_ARR", "OBJECT_PROC_ARR"};
constexpr int kAlwaysStored = 17;

bool isInt(const Json& j) {
    return j.is_number_integer() || (j.is_number_float() && j.get<double>() == double(int64_t(j.get<double>())));
}
int asInt(const Json& j) { return j.is_number_integer() ? j.get<int>() : int(j.get<double>()); }
bool isFlag(const Json& j) { return isInt(j) && (asInt(j) == 0 || asInt(j) == 1); }

// A list whose element 0 is the placeholder and whose entries are flags.
bool flagList(const Json& j, size_t entries) {
    if (!j.is_array() || j.size() != entries + 1) return false;
    for (size_t i = 1; i < j.size(); ++i)
        if (!isFlag(j[i])) return false;
    return true;
}

// The same nesting and kinds of values as the level's constant table.
bool sameShape(const Json& a, const Json& b) {
    if (a.is_array() != b.is_array()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameShape(a[i], b[i])) return false;
        return true;
    }
    return (a.is_string() && b.is_string()) || (isInt(a) && isInt(b)) || (a.is_boolean() && b.is_boolean());
}

std::vector<int> toFlags(const Json& j) {
    std::vector<int> out(j.size(), 0);
    for (size_t i = 1; i < j.size(); ++i) out[i] = asInt(j[i]);
    return out;
}

}  // namespace

void LevelEngine::SAVE_FUN() {
    Json values[] = {SameCount,         SAME_HIT_ARR, GME_TOPCOUNT,       GME_TOTAL,
                     GME_FRAME,         GME_ID,       GME_ARRAY,          GME_STARTED,
                     GME_FINKEY,        Score,        TIMECNT,            GameComplete,
                     GME_BTNARR,        flagsToJson(COMPLETE_ARR), flagsToJson(HIT_ID_ARR),
                     takesToJson(OBJECTTAKE_ARR), ZOOM_COMPLETE_ARR, GME_LBLARR, GME_IN_WIN_ARR,
                     GME_IN_WIN_OBJ_ARR, OBJECT_PROC_ARR};
    int keys = data_.storesConstantTables ? int(std::size(kKeys)) : kAlwaysStored;
    for (int k = 0; k < keys; ++k) store_.set(kKeys[k], values[k]);
    store_.flush();  // a failed write is logged by the store and leaves the previous file whole
}

bool LevelEngine::recordUsable(const Json& r, std::string& why) const {
    int keys = data_.storesConstantTables ? int(std::size(kKeys)) : kAlwaysStored;
    for (int k = 0; k < keys; ++k)
        if (!r.contains(kKeys[k])) return why = std::string("no ") + kKeys[k], false;
    auto check = [&](bool ok, const char* key) {
        if (!ok) why = std::string("bad ") + key;
        return ok;
    };
    const int rooms = int(data_.rooms.size()) - 1;
    const Json& frame = r["GME_FRAME"];
    const Json& top = r["GME_TOPCOUNT"];
    if (!check(isInt(r["SameCount"]) && asInt(r["SameCount"]) >= 0, "SameCount") ||
        !check(r["SAME_HIT_ARR"].is_boolean(), "SAME_HIT_ARR") ||
        !check(isInt(top) && (asInt(top) == 0 || (asInt(top) >= 1 && asInt(top) <= data_.zooms)), "GME_TOPCOUNT") ||
        !check(isInt(r["GME_TOTAL"]) && asInt(r["GME_TOTAL"]) == data_.items, "GME_TOTAL") ||
        !check(isInt(frame) && asInt(frame) >= 2 && asInt(frame) <= rooms + 1, "GME_FRAME") ||
        !check(isInt(r["GME_ID"]) && asInt(r["GME_ID"]) >= 0 && asInt(r["GME_ID"]) < 10000, "GME_ID") ||
        !check(r["GME_STARTED"].is_boolean(), "GME_STARTED") || !check(r["GME_FINKEY"].is_boolean(), "GME_FINKEY") ||
        !check(r["GameComplete"].is_boolean(), "GameComplete") ||
        !check(isInt(r["Score"]) && r["Score"].get<double>() >= 0 && r["Score"].get<double>() <= 2147483647.0, "Score") ||
        !check(isInt(r["TIMECNT"]) && asInt(r["TIMECNT"]) >= 1 && asInt(r["TIMECNT"]) <= 480, "TIMECNT") ||
        !check(flagList(r["COMPLETE_ARR"], size_t(data_.zooms)), "COMPLETE_ARR") ||
        !check(flagList(r["HIT_ID_ARR"], size_t(data_.hits)), "HIT_ID_ARR") ||
        !check(sameShape(r["GME_BTNARR"], data_.GME_BTNARR), "GME_BTNARR"))
        return false;
    // A zoom view is open only in the room that holds it.
    if (asInt(top) > 0) {
        const RoomDef& room = data_.rooms[size_t(asInt(frame) - 1)];
        if (!check(asInt(top) >= room.firstZoom && asInt(top) <= room.lastZoom, "GME_TOPCOUNT")) return false;
    }
    const Json& takes = r["OBJECTTAKE_ARR"];
    if (!check(takes.is_array() && takes.size() == size_t(data_.items) + 1, "OBJECTTAKE_ARR")) return false;
    for (int n = 1; n <= data_.items; ++n) {
        size_t pieces = n < int(data_.pieces.size()) ? size_t(std::max(1, data_.pieces[size_t(n)])) : 1;
        if (!check(flagList(takes[size_t(n)], pieces), "OBJECTTAKE_ARR")) return false;
    }
    const Json& held = r["GME_ARRAY"];
    if (!check(held.is_array(), "GME_ARRAY")) return false;
    std::set<int> seen;
    for (const Json& h : held) {
        // Held items are real items of this level, each once, and taken.
        if (!check(isInt(h) && asInt(h) >= 1 && asInt(h) <= data_.items && seen.insert(asInt(h)).second, "GME_ARRAY"))
            return false;
        const Json& t = takes[size_t(asInt(h))];
        bool any = false;
        for (size_t k = 1; k < t.size(); ++k) any = any || asInt(t[k]) == 1;
        if (!check(any, "GME_ARRAY")) return false;
    }
    // The snapshot table: one entry per zoom view, with as many values as the rule names.
    const Json& snap = r["ZOOM_COMPLETE_ARR"];
    if (!check(snap.is_array() && snap.size() == size_t(data_.zooms) + 1, "ZOOM_COMPLETE_ARR")) return false;
    for (int z = 1; z <= data_.zooms; ++z) {
        size_t names = z < int(data_.zoomDone.size()) ? data_.zoomDone[size_t(z)].size() : 0;
        if (!check(flagList(snap[size_t(z)], names), "ZOOM_COMPLETE_ARR")) return false;
    }
    if (data_.storesConstantTables) {
        if (!check(sameShape(r["GME_LBLARR"], data_.GME_LBLARR), "GME_LBLARR") ||
            !check(sameShape(r["GME_IN_WIN_ARR"], data_.GME_IN_WIN_ARR), "GME_IN_WIN_ARR") ||
            !check(sameShape(r["GME_IN_WIN_OBJ_ARR"], data_.GME_IN_WIN_OBJ_ARR), "GME_IN_WIN_OBJ_ARR") ||
            !check(sameShape(r["OBJECT_PROC_ARR"], data_.OBJECT_PROC_ARR), "OBJECT_PROC_ARR"))
            return false;
    }
    return true;
}

void LevelEngine::keepAside(const std::string& why) {
    Store& aside = rt_.stores().open(data_.storeName + ".rejected");
    aside.clear();
    Json record = store_.record();
    for (auto it = record.begin(); it != record.end(); ++it) aside.set(it.key(), it.value());
    aside.flush();
    rt_.log().line("save record of " + data_.storeName + " not used (" + why + "); kept aside as " +
                   data_.storeName + ".rejected");
    store_.clear();
}

void LevelEngine::LOAD_FUN() {
    Json r = store_.record();
    std::string why;
    if (!recordUsable(r, why)) {
        keepAside(why);
        return;
    }
    SameCount = asInt(r["SameCount"]);
    SAME_HIT_ARR = r["SAME_HIT_ARR"].get<bool>();
    GME_TOPCOUNT = asInt(r["GME_TOPCOUNT"]);
    GME_TOTAL = asInt(r["GME_TOTAL"]);
    GME_FRAME = asInt(r["GME_FRAME"]);
    GME_ID = asInt(r["GME_ID"]);
    GME_ARRAY.clear();
    for (const Json& h : r["GME_ARRAY"]) GME_ARRAY.push_back(asInt(h));
    GME_STARTED = r["GME_STARTED"].get<bool>();
    GME_FINKEY = r["GME_FINKEY"].get<bool>();
    Score = asInt(r["Score"]);
    TIMECNT = asInt(r["TIMECNT"]);
    GameComplete = r["GameComplete"].get<bool>();
    GME_BTNARR = r["GME_BTNARR"];
    COMPLETE_ARR = toFlags(r["COMPLETE_ARR"]);
    HIT_ID_ARR = toFlags(r["HIT_ID_ARR"]);
    OBJECTTAKE_ARR.assign(size_t(data_.items) + 1, {});
    for (int n = 1; n <= data_.items; ++n) OBJECTTAKE_ARR[size_t(n)] = toFlags(r["OBJECTTAKE_ARR"][size_t(n)]);
    ZOOM_COMPLETE_ARR = r["ZOOM_COMPLETE_ARR"];
    if (data_.storesConstantTables) {
        GME_LBLARR = r["GME_LBLARR"];
        GME_IN_WIN_ARR = r["GME_IN_WIN_ARR"];
        GME_IN_WIN_OBJ_ARR = r["GME_IN_WIN_OBJ_ARR"];
        OBJECT_PROC_ARR = r["OBJECT_PROC_ARR"];
    }
}

std::optional<std::string> LevelEngine::inspectField(std::string_view name) const {
    auto b = [](bool v) { return std::optional<std::string>(v ? "true" : "false"); };
    auto i = [](int v) { return std::optional<std::string>(std::to_string(v)); };
    if (name == "GME_TOPCOUNT") return i(GME_TOPCOUNT);
    if (name == "GME_FRAME") return i(GME_FRAME);
    if (name == "GME_ID") return i(GME_ID);
    if (name == "GME_TOTAL") return i(GME_TOTAL);
    if (name == "Score") return i(Score);
    if (name == "TIMECNT") return i(TIMECNT);
    if (name == "SameCount") return i(SameCount);
    if (name == "SAME_HIT_ARR") return b(SAME_HIT_ARR);
    if (name == "GME_STARTED") return b(GME_STARTED);
    if (name == "GameComplete") return b(GameComplete);
    if (name == "PAN_PRESSED") return b(PAN_PRESSED);
    if (name == "GME_IN_WIN_NUM") return i(GME_IN_WIN_NUM);
    if (name == "GME_IN_WIN_PRESSED") return b(GME_IN_WIN_PRESSED);
    if (name == "DOWN_PRESS") return b(DOWN_PRESS);
    if (name == "hasWifi") return b(hasWifi);
    if (name == "PAN_OFFSET") return i(int(GME_PAN_CLIP.y()));
    return std::nullopt;
}

}  // namespace vm
