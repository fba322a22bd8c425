#include "packages/Level3.h"

#include "packages/MainClass.h"

namespace vm {

namespace {

Json L(std::initializer_list<Json> entries) { return numbered(entries); }

// A one-target row of the zoom spot rule: the item sets hitFlag on zoom view `zoom` at "a1".
Json zoomRule(int hitFlag, int zoom, const char* label = "a1") { return L({1, 1, 1, 1, L({hitFlag}), L({zoom}), L({label})}); }

FlagRef taken(int n) { return {FlagRef::Taken, n}; }
FlagRef hitFlag(int h) { return {FlagRef::Hit, h}; }

using K = Level3Zoom::Kind;

// Every dial lock of the level: form B, armed at "a2", opening at "a3" 100 ms after the last dial.
CyclingDialRow dials(int zoom, std::vector<int> targets, int pre, int result, int spent = 0) {
    CyclingDialRow r;
    r.zoom = zoom, r.dials = int(targets.size()), r.targets = std::move(targets);
    r.form = CyclingDialRow::Form::B;
    r.preconditions = {pre};
    r.armLabel = "a2";
    r.resultFlag = result, r.spentItem = spent, r.finishDelayMs = 100, r.finishLabel = "a3";
    return r;
}

OrderedClickRow clicks(int zoom, int buttons, std::vector<int> order, int pre, int result, int reward) {
    OrderedClickRow r;
    r.zoom = zoom, r.buttons = buttons, r.order = std::move(order);
    r.preconditions = {pre};
    r.resultFlag = result, r.rewardItem = reward;
    return r;
}

}  // namespace

const LevelData& level3Data() {
    static const LevelData d = [] {
        LevelData d;
        d.level = 3;
        d.storeName = "Vellmora_03";
        d.items = 20;
        d.zooms = 32;
        d.hits = 50;  // flags 3, 12, 32 and 46 to 50 are never used
        d.pieces.assign(21, 1);
        d.GME_BTNARR = Json::array({"", "", L({1, 0, 0, 0}), L({1, 1, 0, 0}), L({0, 1, 0, 0})});
        d.GME_LBLARR = Json::array({"", "", L({"a2", 0, 0, 0}), L({"a3", "a1", 0, 0}), L({0, "a2", 0, 0})});
        d.GME_IN_WIN_ARR = L({14, 10});
        d.GME_IN_WIN_OBJ_ARR = L({Json::array({Json::array({0}), Json::array({19})}),
                                  Json::array({Json::array({1}), Json::array({0})})});
        d.OBJECT_PROC_ARR = Json::array({
            "",
            zoomRule(28, 21),                                   // 1
            zoomRule(30, 23),                                   // 2
            zoomRule(37, 28, "a3"),                             // 3
            zoomRule(23, 17),                                   // 4
            L({1, 1, 1, 2, L({42}), L({33}), L({"a1"}), L({3})}),  // 5: the room spot 33 in room 2
            zoomRule(16, 12),                                   // 6
            zoomRule(22, 16),                                   // 7
            zoomRule(40, 31),                                   // 8
            zoomRule(14, 10),                                   // 9
            L({}),                                              // 10: examined (window page 2)
            zoomRule(41, 32),                                   // 11
            zoomRule(15, 11),                                   // 12
            zoomRule(11, 9),                                    // 13
            L({}),                                              // 14: examined (window page 1)
            zoomRule(8, 6),                                     // 15
            zoomRule(29, 22),                                   // 16
            zoomRule(24, 18),                                   // 17
            zoomRule(27, 20),                                   // 18
            zoomRule(2, 2),                                     // 19
            zoomRule(6, 4),                                     // 20
        });
        // Zoom z is done when its flag is 1.
        d.zoomDone = {{},
                      {taken(1)},   {hitFlag(26)}, {taken(2)},   {hitFlag(39)}, {taken(3)},   {hitFlag(10)},
                      {taken(4)},   {taken(5)},    {hitFlag(38)}, {hitFlag(31)}, {hitFlag(19)}, {hitFlag(16)},
                      {taken(6)},   {taken(7)},    {taken(8)},    {taken(9)},    {taken(10)},  {hitFlag(5)},
                      {taken(11)},  {hitFlag(1)},  {taken(12)},   {hitFlag(9)},  {taken(13)},  {taken(14)},
                      {hitFlag(35)}, {taken(15)},  {hitFlag(20)}, {taken(16)},   {hitFlag(21)}, {taken(17)},
                      {hitFlag(7)}, {taken(18)}};
        d.startDone = {25};  // opened by spot 33
        d.rooms = {{}, {1, 12}, {13, 25}, {26, 32, {20}, false}};
        d.storesConstantTables = false;
        return d;
    }();
    return d;
}

const std::vector<Level3Zoom>& level3Zooms() {
    static const std::vector<Level3Zoom> rows = {
        {},
        {1, K::Dials, 1, 1},     {2, K::Reveal, 2, 0, 4},  {3, K::Dials, 5, 2},     {4, K::Use, 6, 0},
        {5, K::Dials, 7, 3},     {6, K::Use, 8, 0},        {7, K::Dials, 9, 4},     {8, K::Clicks, 10, 5},
        {9, K::Reveal, 11, 0, 13}, {10, K::Use, 14, 0},    {11, K::Use, 15, 0},     {12, K::Door, 16, 0, 17},
        {13, K::Dials, 19, 6},   {14, K::Clicks, 20, 7},   {15, K::Dials, 21, 8},   {16, K::Use, 22, 9},
        {17, K::Use, 23, 10},    {18, K::Swap, 24, 0, 25}, {19, K::Dials, 26, 11},  {20, K::Use, 27, 0},
        {21, K::Use, 28, 12},    {22, K::Use, 29, 0},      {23, K::Use, 30, 13},    {24, K::Dials, 31, 14},
        {25, K::Show, 33, 0},    {26, K::Dials, 34, 15},   {27, K::Dials, 35, 0},   {28, K::Tap, 36, 16, 37},
        {29, K::Dials, 38, 0},   {30, K::Dials, 39, 17},   {31, K::Use, 40, 0},     {32, K::Use, 41, 18},
    };
    return rows;
}

const std::vector<CyclingDialRow>& level3Dials() {
    static const std::vector<CyclingDialRow> rows = {
        dials(1, {1, 3, 2}, 27, 1),
        dials(3, {4, 7, 2}, 25, 5),
        dials(5, {2, 2, 2, 1, 1, 1, 1, 1}, 40, 7),
        dials(7, {6, 2, 4}, 29, 9),
        dials(13, {3, 2, 4, 1}, 15, 19),
        dials(15, {1, 3, 2}, 38, 21),
        dials(19, {1, 2, 1, 2, 2, 1, 2, 1, 1, 2, 2, 1}, 4, 26),
        dials(24, {5, 3, 10}, 14, 31),
        dials(26, {1, 2, 1, 2, 1, 2}, 45, 34, 10),
        dials(27, {6, 3}, 33, 35),
        dials(29, {4, 2}, 13, 38),
        dials(30, {5, 2, 3}, 6, 39),
    };
    return rows;
}

const std::vector<OrderedClickRow>& level3Clicks() {
    static const std::vector<OrderedClickRow> rows = {
        clicks(8, 3, {1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3}, 8, 10, 5),
        clicks(14, 4, {4, 2, 1, 3}, 35, 20, 7),
    };
    return rows;
}

const NeighbourSwapRow& level3Swap() {
    static const NeighbourSwapRow row = [] {
        NeighbourSwapRow s;
        s.zoom = 18, s.tiles = 3;
        s.startFrames = {1, 3, 2};
        s.neighbours = {{2, 3}, {1, 3}, {2, 1}};
        s.answerFrames = {3, 2, 1};
        s.armLabel = "a3";
        s.glow = OrderedClickRow::kPress;
        s.resultFlag = 25;
        s.finishLabel = "a4";
        s.finishAtOnce = true;
        s.unlockBeforeCheck = true;
        s.checkOnRejectedTap = true;
        s.leavesDownClip = true;
        return s;
    }();
    return row;
}

Level3::Level3(Runtime& rt, Clip levelClip) : LevelEngine(rt, levelClip, level3Data()), Z_CLIP(34) {
    PuzzleHost& host = *this;
    for (const auto& row : level3Dials()) dials_.push_back(std::make_unique<CyclingDial>(host, row));
    for (const auto& row : level3Clicks()) clicks_.push_back(std::make_unique<OrderedClick>(host, row));
    swap_ = std::make_unique<NeighbourSwap>(host, level3Swap());
}

CyclingDial* Level3::dialsOf(int zoom) {
    for (auto& d : dials_)
        if (d->row().zoom == zoom) return d.get();
    return nullptr;
}

OrderedClick* Level3::clicksOf(int zoom) {
    for (auto& c : clicks_)
        if (c->row().zoom == zoom) return c.get();
    return nullptr;
}

// ---------------------------------------------------------------- wiring

void Level3::ZOOM_SHOTS_FUN(int room) {
    const RoomDef& r = data().rooms[size_t(room)];
    for (int z = r.firstZoom; z <= r.lastZoom; ++z) Z_FUN(level3Zooms()[size_t(z)]);
    if (room == 2) Z_33_FUN();
}

void Level3::Z_FUN(const Level3Zoom& z) {
    Clip m = currentRoom().child("m" + std::to_string(z.zoom));
    Z_CLIP[size_t(z.zoom)] = m;
    onFrame(m, "a1", [this, &z] { Z_CLIP_FUN_1(z); });
    onFrame(m, "a2", [this, &z] { Z_CLIP_FUN_2(z); });
    if (z.kind != K::Door) onFrame(m, "a3", [this, &z] { Z_CLIP_FUN_3(z); });
}

// The closed spot: "a3" once its key flag is set; zoom views 18 and 28 show "a4" after their
// first event.
void Level3::Z_CLIP_FUN_1(const Level3Zoom& z) {
    Clip m = Z_CLIP[size_t(z.zoom)];
    switch (z.kind) {
        case K::Door:
            m.gotoAndStop("a1");
            Z_12_door(m.child("m12_2"));
            return;
        case K::Swap:
            if (hit(z.flag2)) return m.gotoAndStop("a3");
            if (hit(z.flag)) return m.gotoAndStop("a4");
            return m.gotoAndStop("a1");
        case K::Tap:
            if (hit(z.flag2)) return m.gotoAndStop("a3");
            if (hit(z.flag)) return m.gotoAndStop("a4");
            return m.gotoAndStop("a1");
        default:
            m.gotoAndStop(hit(z.flag) ? "a3" : "a1");
    }
}

void Level3::Z_CLIP_FUN_3(const Level3Zoom& z) {
    Clip m = Z_CLIP[size_t(z.zoom)];
    m.stop();
    if (z.offer && taken(z.offer)) m.child("obj" + std::to_string(z.offer) + "_0").setVisible(false);
}

void Level3::Z_CLIP_FUN_2(const Level3Zoom& z) {
    Clip m = Z_CLIP[size_t(z.zoom)];
    m.gotoAndStop("a2");
    Clip inner = m.child("m" + std::to_string(z.zoom) + "_1");
    switch (z.kind) {
        case K::Swap:
            return Z_18_scene(inner);
        case K::Tap:
            return Z_28_scene(inner);
        case K::Door:
            return Z_12_scene(inner);
        default:
            return scene(z, inner);
    }
}

void Level3::offer(Clip inner, int item) {
    if (item) SINGLE_OBJECT_PROC_FUN(inner, {item});
}

// The handlers of the inner clip's labels, by scene kind.
void Level3::scene(const Level3Zoom& z, Clip inner) {
    const int flag = z.flag;
    auto endScene = [this, inner, item = z.offer]() mutable {
        EnabledFunc();
        inner.stop();
        offer(inner, item);
    };
    switch (z.kind) {
        case K::Use:
            onFrame(inner, "a1", [this, flag, inner]() mutable { hit(flag) ? inner.gotoAndStop("a3") : inner.stop(); });
            onFrame(inner, "a2", [this] { DisabledFunc(); });
            onFrame(inner, "a3", endScene);
            break;
        case K::Dials: {
            CyclingDial* lock = dialsOf(z.zoom);
            Clip click = inner.child("clickmc");
            onFrame(inner, "a1", [this, flag, inner, click]() mutable {
                if (hit(flag)) return inner.gotoAndStop("a4");
                inner.stop();
                clickable(click, "Z_CLIP_CLICK", [this, inner, click]() mutable {
                    setDownClip(inner);
                    inert(click, "Z_CLIP_CLICK");
                    inner.gotoAndStop("a2");
                });
            });
            onFrame(inner, "a2", [this, flag, inner, lock]() mutable {
                if (hit(flag)) return inner.gotoAndStop("a4");
                inner.stop();
                lock->arm(inner);
            });
            onFrame(inner, "a3", [this, lock] {
                DisabledFunc();
                lock->openedAtFinish();
            });
            onFrame(inner, "a4", [this, inner, item = z.offer]() mutable {
                inner.stop();
                EnabledFunc();
                offer(inner, item);
            });
            break;
        }
        case K::Clicks: {
            OrderedClick* lock = clicksOf(z.zoom);
            onFrame(inner, "a1", [this, flag, inner, lock]() mutable {
                if (hit(flag)) return inner.gotoAndStop("a3");
                lock->arm(inner);
            });
            onFrame(inner, "a2", [this, lock] {
                lock->openedAtFinish();
                DisabledFunc();
            });
            onFrame(inner, "a3", endScene);
            break;
        }
        case K::Reveal: {
            const int clue = z.flag2;
            onFrame(inner, "a1", [this, flag, inner]() mutable { hit(flag) ? inner.gotoAndStop("a3") : inner.stop(); });
            onFrame(inner, "a2", [this] { DisabledFunc(); });
            onFrame(inner, "a3", [this, clue, inner]() mutable {
                if (hit(clue)) return inner.gotoAndStop("a5");
                EnabledFunc();
                inner.stop();
                inner.gotoAndPlay("a4");
            });
            onFrame(inner, "a4", [this, clue] {
                setHit(clue);
                DisabledFunc();
            });
            onFrame(inner, "a5", [this, inner]() mutable {
                inner.stop();
                EnabledFunc();
            });
            break;
        }
        case K::Show:
            onFrame(inner, "a1", [this, flag, inner]() mutable {
                if (hit(flag)) return inner.gotoAndStop("a3");
                inner.stop();
                inner.gotoAndPlay("a2");
            });
            onFrame(inner, "a2", [this, flag] {
                setHit(flag);
                DisabledFunc();
            });
            onFrame(inner, "a3", [this, inner]() mutable {
                inner.stop();
                EnabledFunc();
            });
            break;
        default:
            break;
    }
}

// Zoom view 18: item 17 uncovers three tiles; swapped into their order, they show the clue.
void Level3::Z_18_scene(Clip inner) {
    onFrame(inner, "a1", [this, inner]() mutable { hit(24) ? inner.gotoAndStop("a3") : inner.stop(); });
    onFrame(inner, "a2", [this] { DisabledFunc(); });
    onFrame(inner, "a3", [this, inner]() mutable {
        if (hit(25)) return inner.gotoAndStop("a5");
        EnabledFunc();
        inner.stop();
        swap_->MoveFunZ(inner);
    });
    onFrame(inner, "a4", [this] {
        DisabledFunc();
        setHit(25);
    });
    onFrame(inner, "a5", [this, inner]() mutable {
        inner.stop();
        EnabledFunc();
    });
}

// Zoom view 28: a tap opens the compartment, item 3 goes in and item 16 comes out.
void Level3::Z_28_scene(Clip inner) {
    Clip click = inner.child("clickmc");
    onFrame(inner, "a1", [this, inner, click]() mutable {
        if (hit(36)) return inner.gotoAndStop("a3");
        inner.stop();
        clickable(click, "Z_28_CLIP_CLICK", [this, inner, click]() mutable {
            setHit(36);
            inert(click, "Z_28_CLIP_CLICK");
            inner.gotoAndPlay("a2");
        });
    });
    onFrame(inner, "a2", [this] { DisabledFunc(); });
    onFrame(inner, "a3", [this, inner]() mutable {
        if (hit(37)) return inner.gotoAndStop("a5");
        EnabledFunc();
        inner.stop();
    });
    onFrame(inner, "a4", [this] { DisabledFunc(); });
    onFrame(inner, "a5", [this, inner]() mutable {
        inner.stop();
        EnabledFunc();
        offer(inner, 16);
    });
}

// Zoom view 12: item 6 unlocks the exit; the view closes by itself and the door opens in the room.
void Level3::Z_12_scene(Clip inner) {
    onFrame(inner, "a1", [this, inner]() mutable { hit(16) ? inner.gotoAndStop("a3") : inner.stop(); });
    onFrame(inner, "a2", [this] { DisabledFunc(); });
    onFrame(inner, "a3", [this, inner]() mutable {
        inner.stop();
        if (!hit(17))
            after(120, [this] {
                setHit(17);
                DOWN_SET_FUN();
            });
    });
}

void Level3::Z_12_door(Clip spot) {
    if (!hit(17)) {
        spot.gotoAndStop("a1");
        return;
    }
    spot.gotoAndStop("a2");
    Clip d = spot.child("door");
    onFrame(d, "a1", [this, d]() mutable {
        if (hit(18)) return d.gotoAndStop("a4");
        if (hit(17)) d.gotoAndPlay("a2");
    });
    onFrame(d, "a2", [this] {
        setHit(18);
        DisabledFunc();
        hud("RightBtn").setVisible(false);
        hud("LeftBtn").setVisible(false);
        if (MainClass* s = shell()) s->LevelCompletbg = true;
    });
    onFrame(d, "a3", [this, d]() mutable {
        d.stop();
        MainClass* s = shell();
        if (!s) return;
        s->ADSCLIP.setVisible(true);
        s->ADSCLIP.gotoAndStop("a2");
        s->ADS_SUBCLIP.gotoAndPlay("a2");
    });
    onFrame(d, "a4", [this, d]() mutable {
        d.stop();
        EnabledFunc();
        REMOVE_LIST();
        levelClip().gotoAndStop("FinalPage");
    });
}

// Spot 33 in room 2 is no zoom view: item 5 dropped on it plays it on, and once it has played,
// zoom view 25 opens for the first time.
void Level3::Z_33_FUN() {
    Clip m = currentRoom().child("m33");
    Z_CLIP[33] = m;
    onFrame(m, "a1", [this, m]() mutable { hit(42) ? m.gotoAndStop("a4") : m.stop(); });
    onFrame(m, "a2", [this] { DisabledFunc(); });
    onFrame(m, "a3", [this] { EnabledFunc(); });
    onFrame(m, "a4", [this, m]() mutable {
        m.stop();
        if (hit(43)) return;
        after(120, [this] {
            setHit(43);
            COMPLETE_ARR[25] = 0;
            const RoomDef& r = data().rooms[2];
            ZOOM_CALL_FUN(roomClip(2), r.firstZoom, r.lastZoom);
        });
    });
}

// ---------------------------------------------------------------- inspection window

void Level3::IN_WIN_FUN(int frame) {
    if (frame == 1) IN_WIN_1_FUN();
    if (frame == 2) IN_WIN_2_FUN();
}

// Item 14's page: a tap opens it and item 19 lies inside.
void Level3::IN_WIN_1_FUN() {
    GME_IW_CLIP.gotoAndStop("a1");
    Clip in = GME_IW_CLIP.child("in_1");
    Clip click = in.child("clickmc");
    onFrame(in, "a1", [this, in, click]() mutable {
        if (hit(44)) return in.gotoAndStop("a3");
        in.stop();
        clickable(click, "Z_in_1_CLIP_CLICK", [this, in, click]() mutable {
            setHit(44);
            inert(click, "Z_in_1_CLIP_CLICK");
            in.gotoAndPlay("a2");
        });
    });
    onFrame(in, "a2", [this] { DisabledFunc(); });
    onFrame(in, "a3", [this, in]() mutable {
        EnabledFunc();
        in.stop();
        SINGLE_OBJECT_PROC_FUN(in, {19});
    });
}

// Item 10's page: reading it is the clue of zoom view 26's lock.
void Level3::IN_WIN_2_FUN() {
    GME_IW_CLIP.gotoAndStop("a2");
    Clip in = GME_IW_CLIP.child("in_2");
    onFrame(in, "a1", [this, in]() mutable {
        in.stop();
        setHit(45);
    });
}

// ---------------------------------------------------------------- fields

std::optional<std::string> Level3::inspectField(std::string_view name) const {
    if (auto v = LevelEngine::inspectField(name)) return v;
    // The ordered-click locks answer as Z<n>_ORDER_ARR, Z<n>_CLICK_COUNT, Z<n>_ORDER_COUNT,
    // Z<n>_ORDER_CLIP; the press glow as glow.
    for (const auto& c : clicks_) {
        const std::string prefix = "Z" + std::to_string(c->row().zoom) + "_";
        if (name.starts_with(prefix))
            if (auto v = c->field(name.substr(prefix.size()))) return v;
    }
    if (name == "glow") return clicks_.front()->field("glow");
    // The swap puzzle of zoom view 18 answers by its level's own names.
    static const std::pair<const char*, const char*> swapNames[] = {
        {"Z_18_CLIP_temp", "PuzztempZ"},          {"Z_18_CLIP_secondclip", "PuzzsecondclipZ"},
        {"Z_18_CLIP_clip", "PuzzclipZ"},          {"Z_18_CLIP_correctCount", "PuzzcorrectCountZ"},
        {"Z_18_CLIP_GlowCount", "PuzzGlowCountZ"}, {"Z_18_CLIP_frmArr", "PuzzfrmArrZ"},
        {"Z_18_CLIP_nextArr", "PuzznextArrZ"},    {"Z18_FIN_ARR", "PuzzAnsArrZ"},
    };
    for (auto [own, kind] : swapNames)
        if (name == own) return swap_->field(puzzle::instanceName(kind, 18));
    return std::nullopt;
}

}  // namespace vm
