// The inventory panel: offering and picking up items and pieces, the flight to the panel, the
// arrangement of tiles on slots, removal, the rebuild from the take flags, and scrolling.
#include <algorithm>

#include "engine/LevelClipNames.h"
#include "engine/LevelEngine.h"

namespace vm {

namespace {
// The lowest offset is eight steps of 399, so the panel can be scrolled eight times from the top
// before Up_Arr_FUN stops it.
constexpr double kSlotStep = 399, kLowestOffset = -3192;
// The parking place lies outside the 800 by 480 area, which keeps the image out of sight between
// flights.
constexpr Point kFlightTarget{735, 95}, kParkAfterFlight{1000, 800};

// A pick-up clip lies directly in the clip that offers it or deeper inside it.
Clip within(const Clip& holder, const std::string& name) {
    Clip c = holder.child(name);
    return c.displayed() ? c : holder.find(name);
}
}  // namespace

// The pick-up clip of item n is named "obj<n>_0". The number is also stored on the clip, where
// S_CLIP_FUN reads it; an item already taken is only hidden and gets no handler.
void LevelEngine::SINGLE_OBJECT_PROC_FUN(Clip clip, const std::vector<int>& items) {
    for (int n : items) {
        Clip pick = within(clip, "obj" + std::to_string(n) + "_0");
        if (taken(n)) {
            pick.setVisible(false);
        } else {
            pick.setVar("num", n);
            clickable(pick, "S_CLIP_FUN", [this, pick] { S_CLIP_FUN(pick); });
        }
    }
}

// The two lists run in parallel: pieces[i] holds the piece numbers of items[i], and a surplus
// entry in either is ignored. Piece 2 of item 6 is the clip "obj6_2". Only the item number is
// stored on it, so SM_CLIP_FUN has to read the piece number from the name.
void LevelEngine::MULTIPLE_OBJECT_PROC_FUN(Clip clip, const std::vector<int>& items,
                                           const std::vector<std::vector<int>>& pieces) {
    for (size_t i = 0; i < items.size() && i < pieces.size(); ++i) {
        int n = items[i];
        if (n < 1 || n >= int(OBJECTTAKE_ARR.size())) continue;
        for (int k : pieces[i]) {
            Clip pick = within(clip, "obj" + std::to_string(n) + "_" + std::to_string(k));
            if (k >= 1 && k < int(OBJECTTAKE_ARR[size_t(n)].size()) && OBJECTTAKE_ARR[size_t(n)][size_t(k)] == 1) {
                pick.setVisible(false);
            } else {
                pick.setVar("num", n);
                clickable(pick, "SM_CLIP_FUN", [this, pick] { SM_CLIP_FUN(pick); });
            }
        }
    }
}

// The flight borrows GME_CAL_CLIP, the image that drags use, and frame n of it shows item n. Input
// stays locked until it lands, so no drag can take the clip over midway. The panel meanwhile
// slides back to its top, where the newest item has its slot.
void LevelEngine::flyToPanel(int item) {
    Point touch = level_.stageToLocal(rt_.stage().pointer());
    GME_CAL_CLIP.gotoAndStop(item);
    GME_CAL_CLIP.setPos(touch.x, touch.y);
    GME_CAL_CLIP.setVisible(true);
    DisabledFunc();
    rt_.tweens().start(GME_PAN_CLIP, TweenProp::Y, 0, 0.2, Ease::QuadOut, {}, life_.token());
    rt_.tweens().start(GME_CAL_CLIP, TweenProp::X, kFlightTarget.x, 0.5, Ease::SineIn, {}, life_.token());
    // Both flight tweens last 0.5 seconds, so the end of this one stands for the end of the whole
    // flight.
    rt_.tweens().start(
        GME_CAL_CLIP, TweenProp::Y, kFlightTarget.y, 0.5, Ease::SineIn,
        [this, item] {
            GME_CAL_CLIP.setPos(kParkAfterFlight.x, kParkAfterFlight.y);
            EnabledFunc();
            if (item > 0 && item < int(data_.pieces.size()) && data_.pieces[size_t(item)] > 1)
                tile(item).child(names::stxt).setText(std::to_string(SameCount));
            // The tile is put on its slot only now, as the image arrives, although the item joined
            // GME_ARRAY before the flight began.
            OBJ_ARRANGE_FUN();
        },
        life_.token());
}

void LevelEngine::S_CLIP_FUN(Clip pickup) {
    int n = int(pickup.var("num"));
    if (n < 1 || n >= int(OBJECTTAKE_ARR.size())) return;
    pickup.setVisible(false);
    playSound("Pickup");
    OBJECTTAKE_ARR[size_t(n)][1] = 1;
    // This stands between the flag and the insertion on purpose. It counts the flag just set, and
    // if it removes the examined item it rearranges the panel, which would show the new tile
    // before its flight if the item were already listed.
    IN_WIN_OBJ_FUN();
    GME_ARRAY.insert(GME_ARRAY.begin(), n);
    flyToPanel(n);
}

// SameCount is one counter for the level and not one per item. The first piece puts the item in
// the list and flies to the panel; further pieces only raise the number on its tile. Picking up
// three pieces in turn shows 1, 2 and 3, with one flight.
void LevelEngine::SM_CLIP_FUN(Clip pickup) {
    int n = int(pickup.var("num"));
    if (n < 1 || n >= int(OBJECTTAKE_ARR.size())) return;
    pickup.setVisible(false);
    const std::string& name = pickup.name();
    // The piece number follows the underscore: "obj6_2" gives 2. A name without digits there gives
    // 0, which the next check turns away.
    int k = std::atoi(name.substr(name.find('_') + 1).c_str());
    if (k < 1 || k >= int(OBJECTTAKE_ARR[size_t(n)].size())) return;
    playSound("Pickup");
    Clip t = tile(n);
    // Both are zero before the first piece and again once all held pieces have been placed, since
    // hitTarget then clears the tile's count. A piece found after that enters the panel as a first
    // one.
    if (t.var("count") == 0 && SameCount == 0) {
        t.setVar("count", t.var("count") + 1);
        SameCount = 1;
        OBJECTTAKE_ARR[size_t(n)][size_t(k)] = 1;
        t.setVisible(true);
        IN_WIN_OBJ_FUN();
        GME_ARRAY.insert(GME_ARRAY.begin(), n);
        Clip count = t.child(names::stxt);
        count.setVisible(true);
        count.setText(std::to_string(SameCount));
        flyToPanel(n);
    } else if (SameCount >= 1) {
        OBJECTTAKE_ARR[size_t(n)][size_t(k)] = 1;
        ++SameCount;
        t.setVisible(true);
        IN_WIN_OBJ_FUN();
        Clip count = t.child(names::stxt);
        count.setVisible(true);
        count.setText(std::to_string(SameCount));
    }
}

// The held item at index i goes to slot "nn<i>", counted from 0, so the newest is at "nn0". Tiles
// of items not in GME_ARRAY are left where they are.
void LevelEngine::OBJ_ARRANGE_FUN() {
    for (size_t i = 0; i < GME_ARRAY.size(); ++i) {
        int n = GME_ARRAY[i];
        Clip slot = GME_PAN_CLIP.child("nn" + std::to_string(i));
        Clip t = tile(n);
        t.setPos(slot.x(), slot.y());
        int pieces = n > 0 && n < int(data_.pieces.size()) ? data_.pieces[size_t(n)] : 1;
        if (pieces > 1 && n < int(OBJECT_PROC_ARR.size())) {
            // The count shows while any of the item's first piece places is still empty.
            const Json& row = OBJECT_PROC_ARR[size_t(n)];
            bool open = false;
            if (row.is_array() && row.size() > 6 && row[6].is_array())
                for (int p = 1; p <= pieces && p < int(row[6].size()); ++p)
                    if (row[6][size_t(p)].is_number() && !hit(row[6][size_t(p)].get<int>())) open = true;
            if (open) t.child(names::stxt).setText(std::to_string(SameCount));
        }
    }
    arrangeExtra();
}

// The tile returns to the home position noted by OBJECT_INIT_FUN and the later items close the
// gap: removing 4 from [7, 4, 2] moves item 2 from "nn2" to "nn1". The take flags stay set, so the
// item is not offered again. An item that is not held changes nothing.
void LevelEngine::OBJECT_SPLICE_FUN(int item) {
    auto it = std::find(GME_ARRAY.begin(), GME_ARRAY.end(), item);
    if (it == GME_ARRAY.end()) return;
    Clip t = tile(item);
    t.setPos(t.var("dx"), t.var("dy"));
    GME_ARRAY.erase(it);
    OBJ_ARRANGE_FUN();
}

// Adds to GME_ARRAY without emptying it, so the list must be empty beforehand or items appear
// twice. Items are visited in rising order and put in front: with 2 and 5 taken the list becomes
// [5, 2], whatever order they were picked up in.
void LevelEngine::OBJECT_PROC_FUN() {
    for (int n = 1; n < int(OBJECTTAKE_ARR.size()); ++n) {
        const auto& takes = OBJECTTAKE_ARR[size_t(n)];
        // Element 0 is unused, so a size of 2 means one take flag, a single item without a count.
        if (takes.size() <= 2) {
            if (taken(n)) GME_ARRAY.insert(GME_ARRAY.begin(), n);
            continue;
        }
        int count = int(std::count(takes.begin() + 1, takes.end(), 1));
        Clip t = tile(n);
        t.setVar("count", count);
        if (count >= 1) {
            GME_ARRAY.insert(GME_ARRAY.begin(), n);
            t.child(names::stxt).setText(std::to_string(count));
        }
    }
    OBJ_ARRANGE_FUN();
}

// Sets each tile's count to 0, so it has to run before OBJECT_PROC_FUN writes the real counts. The
// number stored here is how the drag code knows which item a tile stands for.
void LevelEngine::OBJECT_DRAG_FUN() {
    for (int n = 1; n <= GME_TOTAL; ++n) {
        Clip t = tile(n);
        t.setVar("count", 0);
        t.setVar("num", n);
        t.setHandCursor(true);
        t.addListener(PointerType::Press, "PAN_DOWN_FUN", [this, t](const PointerEvent&) { PAN_DOWN_FUN(t); },
                      life_.token());
    }
}

// Must run while the tiles are still at their home positions; after OBJ_ARRANGE_FUN it would note
// slot positions, and removed items would then stay in the panel.
void LevelEngine::OBJECT_INIT_FUN() {
    for (int n = 1; n <= GME_TOTAL; ++n) {
        Clip t = tile(n);
        t.setVar("dx", t.x());
        t.setVar("dy", t.y());
    }
}

void LevelEngine::SCROLL_FUN() {
    Clip pan = hud(names::PAN_MC);
    clickable(pan.child(names::Up_Arr), "Up_Arr_FUN", [this] { Up_Arr_FUN(); });
    clickable(pan.child(names::Down_Arr), "Down_Arr_FUN", [this] { Down_Arr_FUN(); });
}

// Moves the tiles up to show later slots. The lock during the tween keeps the offset a whole
// number of steps, since a press midway would start from a place between two slots. From -2793 it
// goes to -3192, and there the next press does nothing.
void LevelEngine::Up_Arr_FUN() {
    double y = GME_PAN_CLIP.y();
    if (!GME_PAN_CLIP.displayed() || y <= kLowestOffset) return;
    DisabledFunc();
    rt_.tweens().start(GME_PAN_CLIP, TweenProp::Y, y - kSlotStep, 0.5, Ease::QuadOut, [this] { EnabledFunc(); },
                       life_.token());
}

// The reverse of Up_Arr_FUN, stopping at 0: from -399 one press reaches the top and the next is
// ignored.
void LevelEngine::Down_Arr_FUN() {
    double y = GME_PAN_CLIP.y();
    if (!GME_PAN_CLIP.displayed() || y >= 0) return;
    DisabledFunc();
    rt_.tweens().start(GME_PAN_CLIP, TweenProp::Y, y + kSlotStep, 0.5, Ease::QuadOut, [this] { EnabledFunc(); },
                       life_.token());
}

}  // namespace vm
