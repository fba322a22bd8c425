// The level's save record: one key per table and counter, written out at once by SAVE_FUN and
// read back by LOAD_FUN. A record that does not fit this level (a damaged file, another level's
// or another program's record) is never used: a copy is kept aside as a new store
// "<name>.rejected" (or "<name>.rejected-2", ... when that is taken), a log line says why, and the
// play page offers only a new game. When no copy could be written the record is left in place.
#include <cmath>
#include <optional>
#include <set>

#include "engine/LevelEngine.h"
#include "engine/save_record.h"

namespace vm {

namespace {

// Keys the record holds; the last four are the tables that never change during play, which
// level 3 leaves out.
const char* kKeys[] = {"SameCount", "SAME_HIT_ARR", "GME_TOPCOUNT", "GME_TOTAL", "GME_FRAME", "GME_ID",
                       "GME_ARRAY", "GME_STARTED", "GME_FINKEY", "Score", "TIMECNT", "GameComplete",
                       "GME_BTNARR", "COMPLETE_ARR", "HIT_ID_ARR", "OBJECTTAKE_ARR", "ZOOM_COMPLETE_ARR",
                       "GME_LBLARR", "GME_IN_WIN_ARR", "GME_IN_WIN_OBJ_ARR", "OBJECT_PROC_ARR"};
constexpr int kAlwaysStored = 17;

// The value as a whole number within [lo, hi], judged on the value as stored: a number too large
// for any integer type, a fraction or a float beyond the range is no whole number of the range,
// and nothing is converted before that is known. Ranges stay within 2^53, where every whole
// double is exact.
std::optional<int64_t> whole(const Json& j, int64_t lo, int64_t hi) {
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > uint64_t(hi)) return std::nullopt;
        return int64_t(u) >= lo ? std::optional<int64_t>(int64_t(u)) : std::nullopt;
    }
    if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        return v >= lo && v <= hi ? std::optional<int64_t>(v) : std::nullopt;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (!(d >= double(lo) && d <= double(hi)) || d != std::floor(d)) return std::nullopt;
        return int64_t(d);
    }
    return std::nullopt;
}

constexpr int64_t kIntMax = 2147483647;
constexpr int64_t kScoreMax = int64_t(1) << 53;  // the score grows by 7 a second: never reached

bool within(const Json& j, int64_t lo, int64_t hi) { return whole(j, lo, hi).has_value(); }
// Only for values `within` has passed.
int asInt(const Json& j) { return int(*whole(j, -kIntMax - 1, kIntMax)); }
bool isFlag(const Json& j) { return within(j, 0, 1); }

// A list whose element 0 is the placeholder and whose entries are flags.
bool flagList(const Json& j, size_t entries) {
    if (!j.is_array() || j.size() != entries + 1) return false;
    for (size_t i = 1; i < j.size(); ++i)
        if (!isFlag(j[i])) return false;
    return true;
}

std::vector<int> toFlags(const Json& j) {
    std::vector<int> out(j.size(), 0);
    for (size_t i = 1; i < j.size(); ++i) out[i] = asInt(j[i]);
    return out;
}

}  // namespace

bool recordFits(const LevelData& level, const Json& r, std::string& why) {
    int keys = level.storesConstantTables ? int(std::size(kKeys)) : kAlwaysStored;
    for (int k = 0; k < keys; ++k)
        if (!r.contains(kKeys[k])) return why = std::string("no ") + kKeys[k], false;
    auto check = [&](bool ok, const char* key) {
        if (!ok) why = std::string("bad ") + key;
        return ok;
    };
    const int rooms = int(level.rooms.size()) - 1;
    const Json& frame = r["GME_FRAME"];
    const Json& top = r["GME_TOPCOUNT"];
    if (!check(within(r["SameCount"], 0, kIntMax), "SameCount") ||
        !check(r["SAME_HIT_ARR"].is_boolean(), "SAME_HIT_ARR") ||
        !check(within(top, 0, level.zooms), "GME_TOPCOUNT") ||
        !check(within(r["GME_TOTAL"], level.items, level.items), "GME_TOTAL") ||
        !check(within(frame, 2, rooms + 1), "GME_FRAME") ||
        !check(within(r["GME_ID"], 0, 9999), "GME_ID") ||
        !check(r["GME_STARTED"].is_boolean(), "GME_STARTED") || !check(r["GME_FINKEY"].is_boolean(), "GME_FINKEY") ||
        !check(r["GameComplete"].is_boolean(), "GameComplete") ||
        !check(within(r["Score"], 0, kScoreMax), "Score") ||
        !check(within(r["TIMECNT"], 1, 480), "TIMECNT") ||
        !check(flagList(r["COMPLETE_ARR"], size_t(level.zooms)), "COMPLETE_ARR") ||
        !check(flagList(r["HIT_ID_ARR"], size_t(level.hits)), "HIT_ID_ARR") ||
        !check(r["GME_BTNARR"] == level.GME_BTNARR, "GME_BTNARR"))
        return false;
    // A zoom view is open only in the room that holds it.
    if (asInt(top) > 0) {
        const RoomDef& room = level.rooms[size_t(asInt(frame) - 1)];
        if (!check(asInt(top) >= room.firstZoom && asInt(top) <= room.lastZoom, "GME_TOPCOUNT")) return false;
    }
    const Json& takes = r["OBJECTTAKE_ARR"];
    if (!check(takes.is_array() && takes.size() == size_t(level.items) + 1, "OBJECTTAKE_ARR")) return false;
    for (int n = 1; n <= level.items; ++n) {
        size_t pieces = n < int(level.pieces.size()) ? size_t(std::max(1, level.pieces[size_t(n)])) : 1;
        if (!check(flagList(takes[size_t(n)], pieces), "OBJECTTAKE_ARR")) return false;
    }
    const Json& held = r["GME_ARRAY"];
    if (!check(held.is_array(), "GME_ARRAY")) return false;
    std::set<int> seen;
    for (const Json& h : held) {
        // Held items are real items of this level, each once, and taken.
        if (!check(within(h, 1, level.items) && seen.insert(asInt(h)).second, "GME_ARRAY")) return false;
        const Json& t = takes[size_t(asInt(h))];
        bool any = false;
        for (size_t k = 1; k < t.size(); ++k) any = any || asInt(t[k]) == 1;
        if (!check(any, "GME_ARRAY")) return false;
    }
    // The snapshot table: one entry per zoom view, with as many values as the rule names.
    const Json& snap = r["ZOOM_COMPLETE_ARR"];
    if (!check(snap.is_array() && snap.size() == size_t(level.zooms) + 1, "ZOOM_COMPLETE_ARR")) return false;
    for (int z = 1; z <= level.zooms; ++z) {
        size_t names = z < int(level.zoomDone.size()) ? level.zoomDone[size_t(z)].size() : 0;
        if (!check(flagList(snap[size_t(z)], names), "ZOOM_COMPLETE_ARR")) return false;
    }
    // The tables that never change during play are the level's own, or the record is not its.
    if (level.storesConstantTables) {
        if (!check(r["GME_LBLARR"] == level.GME_LBLARR, "GME_LBLARR") ||
            !check(r["GME_IN_WIN_ARR"] == level.GME_IN_WIN_ARR, "GME_IN_WIN_ARR") ||
            !check(r["GME_IN_WIN_OBJ_ARR"] == level.GME_IN_WIN_OBJ_ARR, "GME_IN_WIN_OBJ_ARR") ||
            !check(r["OBJECT_PROC_ARR"] == level.OBJECT_PROC_ARR, "OBJECT_PROC_ARR"))
            return false;
    }
    return true;
}

void LevelEngine::SAVE_FUN() {
    // A finished level leaves no save: on the final page the tables are already reset.
    if (level_.withinLabel("FinalPage")) return;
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

bool LevelEngine::keepAside(const std::string& why) {
    const std::string aside = data_.storeName + ".rejected";
    std::optional<std::string> kept = rt_.stores().keepCopy(aside, store_.record());
    if (!kept) {
        // Without a copy elsewhere the record stays where it is, untouched.
        rt_.log().line("save record of " + data_.storeName + " not used (" + why +
                       "); it could not be kept aside and is left in place");
        return false;
    }
    rt_.log().line("save record of " + data_.storeName + " not used (" + why + "); kept aside as " + *kept);
    store_.clear();
    return true;
}

bool LevelEngine::LOAD_FUN() {
    const Json& r = store_.record();
    std::string why;
    if (!recordFits(data_, r, why)) {
        keepAside(why);
        return false;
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
    Score = *whole(r["Score"], 0, kScoreMax);
    TIMECNT = asInt(r["TIMECNT"]);
    GameComplete = r["GameComplete"].get<bool>();
    COMPLETE_ARR = toFlags(r["COMPLETE_ARR"]);
    HIT_ID_ARR = toFlags(r["HIT_ID_ARR"]);
    OBJECTTAKE_ARR.assign(size_t(data_.items) + 1, {});
    for (int n = 1; n <= data_.items; ++n) OBJECTTAKE_ARR[size_t(n)] = toFlags(r["OBJECTTAKE_ARR"][size_t(n)]);
    ZOOM_COMPLETE_ARR = r["ZOOM_COMPLETE_ARR"];
    // The constant tables were checked equal to the level's own, which they keep.
    return true;
}

std::optional<std::string> LevelEngine::inspectField(std::string_view name) const {
    auto b = [](bool v) { return std::optional<std::string>(v ? "true" : "false"); };
    auto i = [](int64_t v) { return std::optional<std::string>(std::to_string(v)); };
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
    return puzzles_.field(name);
}

}  // namespace vm
