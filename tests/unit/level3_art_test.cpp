// Level 3's art as a player meets it: everything its rows have the player tap or drop on lies in
// the room area, above the banner and, in a close-up, clear of the Down button; a room's spots
// stand apart; the dials hold a position for every target. What the names and labels are is the
// contract test's part; this is where they are.
#include <gtest/gtest.h>

#include "assets/library.h"
#include "engine/zoom_shape.h"
#include "packages/Level3.h"
#include "platform/runtime.h"

namespace vm::test {
namespace {

std::string str(int n) { return std::to_string(n); }

class Level3Art : public ::testing::Test {
protected:
    const Library& lib = vellmoraLibrary();
    const LevelData& d = level3Data();
    Runtime rt{lib, Services{}};
    Clip level = rt.stage().setRoot(*lib.symbol("Level3Clip"));
    std::vector<std::string> faults;

    void need(bool ok, const std::string& what) {
        if (!ok) faults.push_back(what);
    }
    void TearDown() override {
        for (auto& f : faults) ADD_FAILURE() << f;
    }
    Clip at(Clip c, const std::string& label) {
        if (label.empty()) c.gotoAndStop(1);
        else c.gotoAndStop(label);
        return c;
    }
    int roomOf(int z) const {
        for (int r = 1; r <= 3; ++r) {
            const RoomDef& rd = d.rooms[size_t(r)];
            if ((z >= rd.firstZoom && z <= rd.lastZoom) || std::find(rd.spots.begin(), rd.spots.end(), z) != rd.spots.end())
                return r;
        }
        return 0;
    }
    Clip room(int r) { return at(level, "a" + str(r)).child("Clip" + str(r)); }
    Clip zoomClip(int z) { return room(roomOf(z)).child("m" + str(z)); }
    // Where a player reaches it: its middle in the room area beside the panel, below the HUD's top
    // row and above the banner; in a close-up also clear of the Down button.
    void reachable(const Clip& c, const std::string& what, bool inCloseUp) {
        const Rect b = c.stageBounds();
        need(b.w > 0 && b.h > 0, what + ": has a size");
        const Point m = b.centre();
        need(m.x > 0 && m.x < 680 && m.y > 56 && m.y < 420, what + ": its middle lies in the room area");
        const Rect down{312, 360, 56, 56};
        if (inCloseUp)
            need(!(m.x > down.x && m.x < down.right() && m.y > down.y && m.y < down.bottom()), what + ": clear of Down");
    }
};

TEST_F(Level3Art, EverythingTheRowsHaveThePlayerTapOrDropOnIsWithinReach) {
    for (const ZoomRow& row : d.zoomRows) {
        const std::string m = "m" + str(row.zoom);
        Clip zc = zoomClip(row.zoom);
        if (row.zoom <= d.zooms) reachable(at(zc, "a1"), m + " closed", false);
        for (const ZoomPart& p : zoomShape(d, row).parts) {
            if (p.in == ZoomPart::In::SpotPicture) continue;  // the door and the items lying in it
            const bool inner = p.in == ZoomPart::In::Inner;
            if (!inner && p.name.starts_with("obj")) continue;  // the reward's picture on "a3": looked at only
            Clip holder = inner ? at(zc, "a2").child(m + "_1") : zc;
            reachable(at(holder, p.label).child(p.name), holder.name() + "/" + p.name + " at " + p.label, inner);
        }
    }
    for (int n : d.rooms[3].pickups) reachable(room(3).child("obj" + str(n) + "_0"), "Clip3/obj" + str(n) + "_0", false);
    Clip page = at(level, "a1").child("IN_WIN_PAN");
    Clip in1 = at(page, "a1").child("in_1");
    reachable(at(in1, "a1").child("clickmc"), "in_1/clickmc", true);
    reachable(at(in1, "a3").child("obj19_0"), "in_1/obj19_0", true);
}

TEST_F(Level3Art, SpotsOfARoomStandApart) {
    auto text = [](const Rect& q) {
        return str(int(q.x)) + "," + str(int(q.y)) + " " + str(int(q.w)) + "x" + str(int(q.h));
    };
    for (int r = 1; r <= 3; ++r) {
        std::vector<std::pair<int, Rect>> spots;
        const RoomDef& rd = d.rooms[size_t(r)];
        for (int z = rd.firstZoom; z <= rd.lastZoom; ++z) spots.push_back({z, at(zoomClip(z), "a1").stageBounds()});
        for (int z : rd.spots) spots.push_back({z, at(zoomClip(z), "a1").stageBounds()});
        for (size_t i = 0; i < spots.size(); ++i)
            for (size_t j = i + 1; j < spots.size(); ++j) {
                const Rect &a = spots[i].second, &b = spots[j].second;
                const bool apart = a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
                need(apart, "room " + str(r) + ": m" + str(spots[i].first) + " (" + text(a) + ") and m" +
                                str(spots[j].first) + " (" + text(b) + ") overlap");
            }
    }
}

}  // namespace
}  // namespace vm::test
