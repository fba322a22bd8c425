// Each level's contract with its art: every instance name, frame and label that the engine, the
// level's tables, its rows and its scripts ask for exists in the asset library where they ask for
// it. The checks are derived from the same rows the game runs on (zoomShape), for every level of
// the registry.
#include <gtest/gtest.h>

#include <sstream>

#include "assets/library.h"
#include "engine/LevelClipNames.h"
#include "engine/use_rules.h"
#include "engine/zoom_shape.h"
#include "packages/levels.h"
#include "platform/runtime.h"

namespace vm {
// Names a level in the test's messages.
inline void PrintTo(const LevelEntry& e, std::ostream* os) { *os << "level " << e.number; }

namespace test {
namespace {

std::string str(int n) { return std::to_string(n); }

// Each test gets its own instance, with a fresh runtime and level clip, so frames moved by one
// test don't carry over to the next. The lookups work on clips as they are displayed, so a helper
// first moves the parent to the right label and then asks for the child. Misses are gathered in
// missing rather than asserted, so one run lists everything a level lacks.
class LevelContract : public ::testing::TestWithParam<LevelEntry> {
protected:
    const Library& lib = vellmoraLibrary();
    const LevelEntry& entry = GetParam();
    const LevelData& d = entry.data();
    // The order of the members from here to level matters: the stores take the log, the runtime
    // takes pointers to both, and the level clip comes from the runtime's stage. Members are built
    // in the order declared, so moving one up would use another before it exists.
    BufferLog log{false};
    FileStores stores{"/nonexistent-vellmora-contract", log};  // never written: nothing is saved here
    Runtime rt{lib, Services{&log, nullptr, &stores}};
    Clip level = rt.stage().setRoot(*lib.symbol(entry.clipSymbol));
    std::vector<std::string> missing;

    void need(bool ok, const std::string& what) {
        if (!ok) missing.push_back(what);
    }
    // Returns the clip even when it isn't displayed. The miss is already recorded, and a caller
    // that goes on to use the clip tests displayed() itself.
    Clip child(const Clip& c, const std::string& name, const std::string& where) {
        Clip k = c.child(name);
        need(k.displayed(), where + ": no " + name);
        return k;
    }
    // A clip by its path ("BoxMc/ObjectMc/hit") below c; a clip inside a sub-clip may lie on any
    // of the sub-clip's labels (a reward in the sub-clip's open state).
    Clip path(Clip c, const std::string& names, const std::string& where) {
        std::stringstream in(names);
        std::string name;
        // For "BoxMc/ObjectMc/hit", BoxMc must be on show where c already stands, while ObjectMc
        // and hit may also be looked for on their parent's other labels. The first missing name
        // ends the walk, so a path adds at most one message here.
        for (bool first = true; c.displayed() && std::getline(in, name, '/'); first = false) {
            Clip next = c.child(name);
            // The search tries "a1" to "a9", skipping labels the parent lacks, and leaves the
            // parent on the label where the child turned up, so that the child stays displayed for
            // the next name and for the caller.
            for (int l = 1; !first && !next.displayed() && l <= 9; ++l)
                if (c.frameOf("a" + str(l)) > 0) next = at(c, "a" + str(l)).child(name);
            need(next.displayed(), where + ": no " + name);
            c = next;
        }
        return c;
    }
    void labels(const Clip& c, const std::vector<std::string>& ls, const std::string& where) {
        for (const std::string& l : ls) need(c.frameOf(l) > 0, where + ": no label " + l);
    }
    // An empty label stands for frame 1. The move acts on the displayed clip itself, so callers
    // may ignore the returned handle.
    Clip at(Clip c, const std::string& label) {
        if (label.empty()) c.gotoAndStop(1);
        else c.gotoAndStop(label);
        return c;
    }
    void TearDown() override {
        for (auto& m : missing) ADD_FAILURE() << m;
    }
    // Entry 0 of the rooms is a filler, so rooms count from 1 and a table of three entries means
    // two rooms.
    int rooms() const { return int(d.rooms.size()) - 1; }
    std::vector<std::string> roomLabels() const { return labelRange(rooms()); }
    // Moves the shared level clip to the room's label, so a check that needs another label of the
    // level has to move it again afterwards.
    Clip room(int r) {
        level.gotoAndStop("a" + str(r));
        return level.child("Clip" + str(r));
    }
    // A zoom belongs to a room either by its range or by being listed among the room's spots. With
    // neither, the result is 0 and zoomClip asks for "Clip0"; the row test reports that as a zoom
    // in no room.
    int roomOf(int z) const {
        for (int r = 1; r <= rooms(); ++r) {
            const RoomDef& rd = d.rooms[size_t(r)];
            bool spot = std::find(rd.spots.begin(), rd.spots.end(), z) != rd.spots.end();
            if ((z >= rd.firstZoom && z <= rd.lastZoom) || spot) return r;
        }
        return 0;
    }
    Clip zoomClip(int z) { return room(roomOf(z)).child("m" + str(z)); }
    // Leaves the zoom clip on "a2", the label on which its inner clip is looked up.
    Clip inner(int z) { return at(zoomClip(z), "a2").child("m" + str(z) + "_1"); }
};

TEST_P(LevelContract, TheLevelClipAndItsHud) {
    std::vector<std::string> frames = roomLabels();
    labels(level, {"PLAYPAGE", "FinalPage"}, entry.clipSymbol);
    labels(level, frames, entry.clipSymbol);
    for (const auto& n : names::kLevelClipChildren) {
        std::vector<std::string> on;
        if (n.on == names::NeededChild::PlayPage) on = {"PLAYPAGE"};
        if (n.on == names::NeededChild::Rooms) on = frames;
        if (n.on == names::NeededChild::FinalPage) on = {"FinalPage"};
        for (auto& f : on) {
            level.gotoAndStop(f);
            Clip c = child(level, n.name, entry.clipSymbol + " at " + f);
            // Unused places in the inside list are null and are skipped.
            for (const char* inside : n.inside)
                if (inside) child(c, inside, std::string(n.name) + " at " + f);
        }
    }
    // LOADBTN must be absent while a room is shown, and must have two frames on the play page.
    level.gotoAndStop("a1");
    EXPECT_EQ(level.child(names::LOADBTN).displayed(), false);
    level.gotoAndStop("PLAYPAGE");
    need(level.child(names::LOADBTN).totalFrames() >= 2, "LOADBTN: frames 1 and 2");
}

TEST_P(LevelContract, EveryRoomHoldsItsZoomViewsSpotsAndPickups) {
    for (int r = 1; r <= rooms(); ++r) {
        Clip rc = room(r);
        need(rc.displayed(), "Clip" + str(r));
        const RoomDef& rd = d.rooms[size_t(r)];
        for (int z = rd.firstZoom; z <= rd.lastZoom; ++z) {
            Clip m = child(rc, "m" + str(z), "Clip" + str(r));
            // The exact frame numbers are required here, not just that the labels exist.
            need(m.frameOf("a1") == 1 && m.frameOf("a2") == 2, "m" + str(z) + ": a1 on frame 1, a2 on frame 2");
            need(d.zoomRow(z) != nullptr, "zoom " + str(z) + " has no row");
        }
        for (int z : rd.spots) child(rc, "m" + str(z), "Clip" + str(r));
        for (int n : rd.pickups) child(rc, "obj" + str(n) + "_0", "Clip" + str(r));
    }
}

TEST_P(LevelContract, EveryZoomViewHoldsWhatItsRowAsksFor) {
    for (const ZoomRow& row : d.zoomRows) {
        const ZoomShape s = zoomShape(d, row);
        const std::string m = "m" + str(row.zoom);
        Clip zc = zoomClip(row.zoom);
        need(zc.displayed(), m + ": in no room");
        if (!zc.displayed()) continue;
        labels(zc, s.zoomLabels, m);
        // The parts of each holder are checked while the holder is shown: the spot picture on the
        // zoom clip's "a1", the zoom clip's own look on its labels, the inner clip on "a2".
        auto check = [&](ZoomPart::In in, Clip holder) {
            for (const ZoomPart& p : s.parts) {
                if (p.in != in) continue;
                need(holder.displayed(), m + ": no holder for " + p.name);
                if (!holder.displayed()) continue;
                const std::string where = holder.name() + (p.label.empty() ? "" : " at " + p.label);
                // The holder has to stand on the part's label before the lookup, because a part
                // may be on show there and nowhere else.
                at(holder, p.label);
                Clip part = p.name.starts_with("obj") ? holder.find(p.name) : path(holder, p.name, where);
                need(part.displayed(), where + ": no " + p.name);
                if (!part.displayed()) continue;
                labels(part, labelRange(p.labels), p.name);
                need(part.totalFrames() >= p.frames, where + ": " + p.name + " has fewer than " + str(p.frames) + " frames");
            }
        };
        if (s.spotPicture) {
            Clip spot = child(at(zc, "a1"), m + "_2", m + " closed");
            labels(spot, s.spotLabels, m + "_2");
            check(ZoomPart::In::SpotPicture, spot);
        }
        check(ZoomPart::In::ZoomClip, zc);
        // This comes after the two checks above because they move the zoom clip to other labels,
        // while inner() puts it back on "a2".
        Clip in = inner(row.zoom);
        // A row that asks for nothing inside may have no inner clip; its absence is then no miss,
        // and the check below finds no parts to look at.
        if (!s.innerLabels.empty() || std::any_of(s.parts.begin(), s.parts.end(),
                                                  [](const ZoomPart& p) { return p.in == ZoomPart::In::Inner; })) {
            need(in.displayed(), m + "_1");
            labels(in, s.innerLabels, m + "_1");
        }
        check(ZoomPart::In::Inner, in);
    }
}

TEST_P(LevelContract, EveryTargetOfAUseRuleHasItsDropArea) {
    const Json& rules = d.OBJECT_PROC_ARR;
    for (int item = 1; item < int(rules.size()); ++item) {
        const Json& row = rules[size_t(item)];
        // A row of one entry or fewer belongs to an item without a use rule.
        if (row.size() <= 1) continue;
        std::vector<const RuleLayout*> layouts = {layoutOf(row, false)};
        // A row of this kind holds two sets of targets, read through two layouts, and both are
        // checked.
        if (layouts[0] && layouts[0]->kind == RuleKind::DualZoom) layouts.push_back(layoutOf(row, true));
        need(layouts[0] != nullptr, "item " + str(item) + ": a use rule of no kind");
        for (const RuleLayout* l : layouts) {
            if (!l) continue;
            RuleRow r{row, *l};
            for (int i = 1; i <= r.targets(); ++i) {
                const RuleTarget t = r.target(i);
                const std::string what = "item " + str(item) + ", target " + str(i) + ": ";
                Clip target;
                if (l->on == RuleLayout::On::Zoom) target = at(inner(t.place), t.label);
                // The row stores the room's number plus one: a roomFrame of 2 means room 1, shown
                // at "a1" as Clip1.
                if (l->on == RuleLayout::On::RoomSpot) target = at(room(t.roomFrame - 1).child("m" + str(t.place)), t.label);
                if (l->on == RuleLayout::On::Window) {
                    Clip win = at(level, "a1").child(names::IN_WIN_PAN);
                    target = at(at(win, "a" + str(t.place)).child("in_" + str(t.place)), t.label);
                }
                // Testing withinLabel as well shows that the target really reached the label, so a
                // hitMc seen on some other frame doesn't count.
                need(target.withinLabel(t.label) && target.child(names::hitMc).displayed(),
                     what + "hitMc in " + target.name() + " at " + t.label);
                if (l->subLabels) {
                    Clip own = target.child("s_" + str(item));
                    need(own.frameOf(t.subLabel) > 0, what + "s_" + str(item) + " with its label " + t.subLabel);
                }
            }
        }
    }
}

TEST_P(LevelContract, ItemsPanelDragImageAndWindow) {
    level.gotoAndStop("a1");
    Clip cont = level.child(names::PAN_MC).child(names::CONT_MC);
    for (int n = 1; n <= d.items; ++n) {
        Clip t = child(cont, "md" + str(n), "CONT_MC");
        child(t, names::stxt, "md" + str(n));
    }
    // The nn clips count from 0 and the md clips from 1: with 13 items they run nn0 to nn12 and
    // md1 to md13.
    for (int i = 0; i < d.items; ++i) child(cont, "nn" + str(i), "CONT_MC");
    Clip called = level.child(names::called);
    need(called.totalFrames() >= d.items, "called: a frame per item");
    for (auto [h, item] : d.changedLooks) {
        std::string md = "md" + str(item);
        need(cont.child(md).child(names::hit1).totalFrames() >= 2, md + ": hit1 with its changed frame 2");
        // The frame number of called is the item number, and the item's md clip is looked up there
        // only after the move. The changed look is needed both here and in the panel.
        called.gotoAndStop(item);
        need(called.child(md).child(names::hit1).totalFrames() >= 2, "called at " + str(item) + ": " + md + "/hit1");
    }
    Clip win = level.child(names::IN_WIN_PAN);
    const int pages = int(d.GME_IN_WIN_ARR.size()) - 1;
    labels(win, labelRange(pages), "IN_WIN_PAN");
    labels(win, {"empty"}, "IN_WIN_PAN");
    for (int f = 1; f <= pages; ++f) child(at(win, "a" + str(f)), "in_" + str(f), "IN_WIN_PAN");
    using C = WindowPageRow::Content;
    for (const WindowPageRow& p : d.pages) {
        Clip content = at(win, "a" + str(p.frame)).child("in_" + str(p.frame));
        const std::string n = "in_" + str(p.frame);
        if (p.content == C::Use || p.content == C::Switch) labels(content, labelRange(3), n);
        if (p.content == C::Use) child(at(content, "a1"), names::hitMc, n + " at a1");
        if (p.content == C::Switch) child(at(content, "a1"), names::clickmc, n + " at a1");
        // An offers value of 0 means the page holds no item; otherwise the item must be on show at
        // "a3".
        if (p.offers) need(at(content, "a3").find("obj" + str(p.offers) + "_0").displayed(), n + " at a3: obj" + str(p.offers) + "_0");
    }
}

// The suffix comes from the level number, so numbers in the registry must differ: GoogleTest
// requires unique names within a suite.
INSTANTIATE_TEST_SUITE_P(Levels, LevelContract, ::testing::ValuesIn(levelRegistry()),
                         [](const auto& info) { return "Level" + std::to_string(info.param.number); });

}  // namespace
}  // namespace test
}  // namespace vm
