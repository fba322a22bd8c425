// Level 1's contract with its art: every instance name, frame and label that the engine, the
// level's tables and its zoom-view scripts ask for exists where they ask for it. The checks are
// derived from the same tables the game runs on.
#include <gtest/gtest.h>

#include "assets/library.h"
#include "engine/LevelClipNames.h"
#include "packages/Level1.h"
#include "platform/runtime.h"

namespace vm::test {
namespace {

using Zoom = Level1Zoom;
using S = Zoom::Scene;

// Puts Level1Clip on a stage and moves it from frame to frame, looking up the clips, labels and
// frame counts that the level's own tables name. The helpers share this one clip and move its
// playhead, so a lookup holds only for the frame it was made on. Gaps do not stop a test: they
// collect in missing, and TearDown reports them together. The members must keep this order, since
// rt is built from lib, log and stores, and level from rt.
class Level1Contract : public ::testing::Test {
protected:
    const Library& lib = vellmoraLibrary();
    BufferLog log{false};
    FileStores stores{"/nonexistent-vellmora-contract", log};  // never written: nothing is saved here
    Runtime rt{lib, Services{&log, nullptr, &stores}};
    Clip level = rt.stage().setRoot(*lib.symbol("Level1Clip"));
    std::vector<std::string> missing;

    void need(bool ok, const std::string& what) {
        if (!ok) missing.push_back(what);
    }
    // Records a gap when the clip is not on display but still returns what the lookup gave, so
    // callers may go on with a clip that is absent.
    Clip child(const Clip& c, const std::string& name, const std::string& where) {
        Clip k = c.child(name);
        need(k.displayed(), where + ": no " + name);
        return k;
    }
    void labels(const Clip& c, std::initializer_list<const char*> ls, const std::string& where) {
        for (const char* l : ls) need(c.frameOf(l) > 0, where + ": no label " + l);
    }
    // Clip is a handle: although c is passed by value, the jump moves the clip itself, and the
    // caller's own copy then stands on the new frame too.
    Clip at(Clip c, const char* label) {
        c.gotoAndStop(label);
        return c;
    }
    void TearDown() override {
        for (auto& m : missing) ADD_FAILURE() << m;
    }
    Clip room(int r) {
        level.gotoAndStop("a" + std::to_string(r));
        return level.child("Clip" + std::to_string(r));
    }
    // Finds the room by its range of zooms and moves the level there. Zoom 20, for one, is passed
    // over by rooms 1 and 2 and taken by room 3, which holds 18 to 26. A zoom in no range gives an
    // empty Clip and leaves the level where it was.
    Clip zoomClip(int z) {
        for (int r = 1; r <= 4; ++r) {
            const RoomDef& d = level1Data().rooms[size_t(r)];
            if (z >= d.firstZoom && z <= d.lastZoom) return room(r).child("m" + std::to_string(z));
        }
        return {};
    }
    // The close-up exists on frame 2 of its zoom view, so the view has to be moved before the
    // lookup; zoom 20 gives m20_1.
    Clip inner(int z) {
        Clip m = zoomClip(z);
        m.gotoAndStop(2);
        return m.child("m" + std::to_string(z) + "_1");
    }
};

TEST_F(Level1Contract, TheLevelClipAndItsHud) {
    labels(level, {"PLAYPAGE", "a1", "a2", "a3", "a4", "FinalPage"}, "Level1Clip");
    for (const auto& n : names::kLevelClipChildren) {
        // A row whose place is none of these three leaves frames empty and is not checked. A Rooms
        // row is looked up four times, once in each room.
        std::vector<std::string> frames;
        if (n.on == names::NeededChild::PlayPage) frames = {"PLAYPAGE"};
        if (n.on == names::NeededChild::Rooms) frames = {"a1", "a2", "a3", "a4"};
        if (n.on == names::NeededChild::FinalPage) frames = {"FinalPage"};
        for (auto& f : frames) {
            level.gotoAndStop(f);
            Clip c = child(level, n.name, "Level1Clip at " + f);
            for (const char* inside : n.inside)
                if (inside) child(c, inside, std::string(n.name) + " at " + f);
        }
    }
    level.gotoAndStop("a1");
    EXPECT_EQ(level.child(names::LOADBTN).displayed(), false);
    level.gotoAndStop("PLAYPAGE");
    need(level.child(names::LOADBTN).totalFrames() >= 2, "LOADBTN: frames 1 and 2");
}

TEST_F(Level1Contract, RoomsAndZoomViews) {
    for (int r = 1; r <= 4; ++r) {
        Clip rc = room(r);
        need(rc.displayed(), "Clip" + std::to_string(r));
        const RoomDef& d = level1Data().rooms[size_t(r)];
        for (int z = d.firstZoom; z <= d.lastZoom; ++z) {
            std::string n = "m" + std::to_string(z);
            Clip m = child(rc, n, "Clip" + std::to_string(r));
            // The exact numbers matter, not just that the labels exist: inner() and the spot
            // checks move these views by frame number.
            need(m.frameOf("a1") == 1 && m.frameOf("a2") == 2, n + ": a1 on frame 1, a2 on frame 2");
        }
    }
}

TEST_F(Level1Contract, SpotPicturesFollowTheirRules) {
    for (const Zoom& z : level1Zooms()) {
        if (!z.zoom || z.look.none) continue;
        std::string n = "m" + std::to_string(z.zoom);
        Clip m = zoomClip(z.zoom);
        m.gotoAndStop(1);
        Clip spot = child(m, n + "_2", n + " closed");
        labels(spot, {"a1"}, n + "_2");
        // Every spot checked here needs a1; a2 and a3 are asked for only where the view's own look
        // rules use them.
        if (z.look.a2Flag || z.look.a2Taken) labels(spot, {"a2"}, n + "_2");
        if (z.look.a3Flag) labels(spot, {"a3"}, n + "_2");
        if (z.look.hideItem) {
            // The item lies in the spot on one of its looks until it is taken.
            bool lies = false;
            // Labels the spot lacks are passed over. Once the item is found the spot is not moved
            // again, and find() also reaches clips below the direct children.
            for (const char* l : {"a1", "a2", "a3"})
                if (spot.frameOf(l)) lies = lies || at(spot, l).find("obj" + std::to_string(z.look.hideItem) + "_0").displayed();
            need(lies, n + "_2: the item lying there, obj" + std::to_string(z.look.hideItem) + "_0");
        }
        if (z.scene == S::Door) {
            Clip door = child(at(spot, "a2"), "door", n + "_2 at a2");
            labels(door, {"a1", "a2", "a3", "a4"}, "door");
        }
    }
}

TEST_F(Level1Contract, CloseUpsHoldTheirScenes) {
    for (const Zoom& z : level1Zooms()) {
        if (!z.zoom) continue;
        std::string n = "m" + std::to_string(z.zoom) + "_1";
        Clip in = inner(z.zoom);
        need(in.displayed(), n);
        // Without the close-up the label checks below would fail as well and bury the one real
        // cause.
        if (!in.displayed()) continue;
        // The label where the reward must lie: a3 by default, a4 for the sub-view scenes, and null
        // for OpenPickup, whose close-up is searched on the frame it stands on.
        const char* end = "a3";
        switch (z.scene) {
            case S::Use:
            case S::Lock:
            case S::Lens:
            case S::Door:
                labels(in, {"a1", "a2", "a3"}, n);
                break;
            case S::SubView:
            case S::SubViewDrop:
                labels(in, {"a1", "a2", "a3", "a4"}, n);
                child(at(in, "a1"), "clickmc", n + " at a1");
                end = "a4";
                break;
            case S::Switch:
                labels(in, {"a1", "a2", "a3", "a4", "a5"}, n);
                child(at(in, "a3"), "clickmc", n + " at a3");
                break;
            case S::LookOnly:
                break;
            case S::OpenPickup:
                end = nullptr;
                break;
        }
        if (z.offer) {
            Clip holder = end ? at(in, end) : in;
            need(holder.find("obj" + std::to_string(z.offer) + "_0").displayed(),
                 n + (end ? std::string(" at ") + end : std::string()) + ": the reward obj" + std::to_string(z.offer) +
                     "_0");
        }
    }
}

TEST_F(Level1Contract, EveryUseRuleHasItsDropTarget) {
    const Json& rules = level1Data().OBJECT_PROC_ARR;
    for (size_t item = 1; item < rules.size(); ++item) {
        const Json& row = rules[item];
        if (row.size() <= 1) continue;
        // Columns 6 and 7 run in parallel: entry i of one is a zoom, entry i of the other the
        // label in that close-up where the item is dropped. Both must have the same length, and
        // entry 0 of each is skipped.
        const Json &zooms = row[6], &labelsOf = row[7];
        for (size_t i = 1; i < zooms.size(); ++i) {
            int z = zooms[i].get<int>();
            std::string label = labelsOf[i].get<std::string>();
            Clip in = inner(z);
            in.gotoAndStop(label);
            // Seeing hitMc is not enough: the playhead must also stand inside the label, or a
            // hitMc on some other frame could pass for the right one.
            need(in.withinLabel(label) && in.child(names::hitMc).displayed(),
                 "item " + std::to_string(item) + ": hitMc in m" + std::to_string(z) + "_1 at " + label);
        }
    }
}

TEST_F(Level1Contract, PuzzlePiecesWhereTheyAreArmed) {
    // Built on an empty Clip and not started: it only supplies the puzzle rows, while the clips
    // come from the fixture's level.
    Level1 l(rt, Clip());
    for (auto& lock : l.pressLocks()) {
        const auto& r = lock->row();
        Clip in = at(inner(r.zoom), r.armLabel.c_str());
        for (int i = 1; i <= r.pieces; ++i)
            child(in, "c" + std::to_string(i), "m" + std::to_string(r.zoom) + "_1 at " + r.armLabel);
        labels(in, {r.finishLabel.c_str()}, "m" + std::to_string(r.zoom) + "_1");
    }
    for (auto& dial : l.dialLocks()) {
        const auto& r = dial->row();
        Clip in = at(inner(r.zoom), r.armLabel.c_str());
        for (int k = 1; k <= r.dials; ++k) {
            Clip c = child(in, "c" + std::to_string(k), "m" + std::to_string(r.zoom) + "_1 at " + r.armLabel);
            // With a wrap frame of 9, a dial of 8 frames is reported, as it could not show its
            // last position.
            need(c.totalFrames() >= r.wrapFrame, "dial c" + std::to_string(k) + " of zoom " + std::to_string(r.zoom) +
                                                     ": at least " + std::to_string(r.wrapFrame) + " frames");
        }
    }
    const auto& s = l.swapPuzzle().row();
    Clip in = at(inner(s.zoom), s.armLabel.c_str());
    // The tiles are named m1, m2 and so on, just like zoom views, so they must be looked up in the
    // close-up and not in the room.
    for (int i = 1; i <= s.tiles; ++i) {
        Clip t = child(in, "m" + std::to_string(i), "m5_1 at " + s.armLabel);
        need(t.totalFrames() >= s.tiles, "tile m" + std::to_string(i) + ": a frame per picture part");
    }
}

TEST_F(Level1Contract, ItemsPanelDragImageAndWindow) {
    level.gotoAndStop("a1");
    Clip cont = level.child(names::PAN_MC).child(names::CONT_MC);
    const LevelData& d = level1Data();
    for (int n = 1; n <= d.items; ++n) {
        Clip t = child(cont, "md" + std::to_string(n), "CONT_MC");
        child(t, names::stxt, "md" + std::to_string(n));
    }
    // The two series count differently: with 22 items the panel needs md1 to md22 but nn0 to nn21.
    for (int i = 0; i < d.items; ++i) child(cont, "nn" + std::to_string(i), "CONT_MC");
    Clip called = level.child(names::called);
    need(called.totalFrames() >= d.items, "called: a frame per item");
    for (auto [h, item] : d.changedLooks) {
        std::string md = "md" + std::to_string(item);
        need(cont.child(md).child(names::hit1).totalFrames() >= 2, md + ": hit1 with its changed frame 2");
        // Frame n of called holds the picture of item n, so it must be moved there before that
        // item's md clip can be found.
        called.gotoAndStop(item);
        need(called.child(md).child(names::hit1).totalFrames() >= 2, "called at " + std::to_string(item) + ": " + md +
                                                                          "/hit1");
    }
    Clip win = level.child(names::IN_WIN_PAN);
    labels(win, {"a1", "a2", "empty"}, "IN_WIN_PAN");
    for (int f = 1; f <= 2; ++f) child(at(win, ("a" + std::to_string(f)).c_str()), "in_" + std::to_string(f), "IN_WIN_PAN");
}

}  // namespace
}  // namespace vm::test
