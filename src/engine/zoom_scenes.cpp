// The zoom views of a level, run from its rows: the room's zoom scripts, each zoom view's closed
// look and open close-up, the scene kinds of the inner clips, and the inspection window's pages.
#include "engine/LevelClipNames.h"
#include "engine/LevelEngine.h"

namespace vm {

namespace {
std::string itemClip(int item) { return "obj" + std::to_string(item) + "_0"; }
bool isSet(const LevelTables& t, const FlagRef& f) {
    return f.kind == FlagRef::Taken ? t.taken(f.number) : t.hit(f.number);
}
}  // namespace

// The script is looked up when Z_FUN wires the room, so it must be registered before
// ZOOM_SHOTS_FUN runs for that room. A second script for the same zoom replaces the first.
void LevelEngine::ownScript(int zoom, std::function<void(Clip)> script) { ownScripts_[zoom] = std::move(script); }

// Wires the room's zoom range, both ends included, then the spots listed apart from it. Numbers
// without a row are skipped. ObjectTakenOuterFun comes last, once the handlers are attached and
// Z_CLIP is filled for this room.
void LevelEngine::ZOOM_SHOTS_FUN(int room) {
    const RoomDef& r = data_.rooms[size_t(room)];
    for (int z = r.firstZoom; z <= r.lastZoom; ++z)
        if (const ZoomRow* row = data_.zoomRow(z)) Z_FUN(*row);
    for (int z : r.spots)
        if (const ZoomRow* row = data_.zoomRow(z)) Z_FUN(*row);
    ObjectTakenOuterFun();
}

// The handlers keep a reference to the row, not a copy, so the level's rows must stay where they
// are in memory for as long as these handlers can run.
void LevelEngine::Z_FUN(const ZoomRow& z) {
    Clip m = currentRoom().child("m" + std::to_string(z.zoom));
    // The table is indexed by the zoom number itself, so zoom 7 needs at least 8 entries. Growing
    // it keeps the clips stored earlier.
    if (Z_CLIP.size() <= size_t(z.zoom)) Z_CLIP.resize(size_t(z.zoom) + 1);
    Z_CLIP[size_t(z.zoom)] = m;
    // An Own row has its clip stored but gets none of the standard handlers, so its script must
    // also draw the closed look. With no script registered nothing is attached.
    if (z.kind == SceneKind::Own) {
        if (auto it = ownScripts_.find(z.zoom); it != ownScripts_.end()) it->second(m);
        return;
    }
    onFrame(m, "a1", [this, &z] { Z_CLIP_FUN_1(z); });
    onFrame(m, "a2", [this, &z] { Z_CLIP_FUN_2(z); });
    // The item is hidden in the state's own handler because closedLook returns right after moving
    // the zoom clip and does not touch the item itself.
    if (z.look.on == ClosedLook::On::ZoomClip)
        for (const LookState& st : z.look.states)
            onFrame(m, st.label, [this, &z, m]() mutable {
                m.stop();
                if (z.look.hidesItem && taken(z.look.hidesItem)) m.find(itemClip(z.look.hidesItem)).setVisible(false);
            });
}

void LevelEngine::Z_CLIP_FUN_1(const ZoomRow& z) {
    Clip m = Z_CLIP[size_t(z.zoom)];
    m.gotoAndStop("a1");
    if (z.kind == SceneKind::Door) return doorInRoom(m.child("m" + std::to_string(z.zoom) + "_2"));
    closedLook(z, m);
}

// The order of the states decides: with "a2" on flag 17 and "a3" on flag 18, both set, the first
// listed wins and "a2" shows. A state that should override another must therefore stand before it.
void LevelEngine::closedLook(const ZoomRow& z, Clip m) {
    const ClosedLook& look = z.look;
    if (look.on == ClosedLook::On::Nothing) return;
    std::string label = "a1";
    for (const LookState& st : look.states)
        if (isSet(*this, st.when)) {
            label = st.label;
            break;
        }
    if (look.on == ClosedLook::On::ZoomClip) {
        // For "a1" no move is needed, since Z_CLIP_FUN_1 has already stopped the clip there.
        if (label != "a1") m.gotoAndStop(label);  // its state handler hides a taken item
        return;
    }
    Clip spot = m.child("m" + std::to_string(z.zoom) + "_2");
    // The picture moves to its label before the item is looked up, as the item may exist on that
    // label's frames alone.
    spot.gotoAndStop(label);
    if (look.hidesItem && taken(look.hidesItem)) spot.find(itemClip(look.hidesItem)).setVisible(false);
}

// Runs each time the zoom clip reaches "a2" and attaches the inner clip's handlers again through
// scene. Own rows do not get here, because Z_FUN returns before attaching this handler.
void LevelEngine::Z_CLIP_FUN_2(const ZoomRow& z) {
    Clip m = Z_CLIP[size_t(z.zoom)];
    m.gotoAndStop("a2");
    Clip inner = innerOf(z);
    switch (z.kind) {
        case SceneKind::LookOnly:
            setHit(z.flag);  // opening it is the clue
            return;
        case SceneKind::OpenPickup:
            offer(inner, z.offers);
            return;
        case SceneKind::Door:
            return doorLock(inner);
        default:
            scene(z, inner);
    }
}

// An item with several targets comes back to the panel after each use, until every target's
// flag is set: then it leaves the panel.
void LevelEngine::sharedItemBack(int item) {
    std::vector<int> flags = useTargetFlags(item);
    // Starting from false for an empty list keeps an item without targets in the panel; a plain
    // "all set" test would remove it. With flags 12 and 13, setting 12 alone shows the tile again,
    // and setting both removes the item.
    bool all = !flags.empty();
    for (int h : flags) all = all && hit(h);
    if (all)
        OBJECT_SPLICE_FUN(item);
    else
        tile(item).setVisible(true);
}

// The handlers of the inner clip's labels, by scene kind.
void LevelEngine::scene(const ZoomRow& z, Clip inner) {
    const int flag = z.flag;
    auto to = [inner](const char* label) mutable { inner.gotoAndStop(label); };
    auto lockIn = [this] { DisabledFunc(); };
    // Also reached straight from "a1" when the flag is already set, so reopening a finished view
    // unlocks input and calls offer again.
    auto endScene = [this, inner, &z]() mutable {
        inner.stop();
        EnabledFunc();
        if (z.sharedItem) sharedItemBack(z.sharedItem);
        offer(inner, z.offers);
    };
    // The flag is read when the label is reached, not when the handler is built. The handler keeps
    // the bare `next` pointer, so callers must pass a string literal or text that lives as long.
    auto waitsUntil = [this, flag, inner, to](const char* next) mutable {
        return [this, flag, inner, to, next]() mutable { hit(flag) ? to(next) : inner.stop(); };
    };
    switch (z.kind) {
        case SceneKind::Use:
            onFrame(inner, "a1", waitsUntil("a3"));
            onFrame(inner, "a2", lockIn);
            onFrame(inner, "a3", endScene);
            break;
        case SceneKind::Lock:
            // The puzzle is armed after the flag test, so one already solved goes to the end scene
            // and is not armed again.
            onFrame(inner, "a1", [this, flag, inner, to, &z]() mutable {
                if (hit(flag)) return to("a3");
                inner.stop();
                puzzles_.arm(z.zoom, inner);
            });
            onFrame(inner, "a2", [this, &z] {
                if (puzzles_.finishesAtLabel(z.zoom)) puzzles_.finishAtLabel(z.zoom);
                DisabledFunc();
            });
            onFrame(inner, "a3", endScene);
            break;
        case SceneKind::SubView:
        case SceneKind::SubViewDrop: {
            Clip click = inner.child(names::clickmc);
            onFrame(inner, "a1", [this, flag, inner, to, click]() mutable {
                if (hit(flag)) return to("a4");
                inner.stop();
                // Every pass through "a1" with the flag unset arms the tap anew, which is what
                // lets Down return there and the player enter again. The tap disarms itself first,
                // so it acts once per pass.
                clickable(click, "Z_CLIP_CLICK", [this, inner, click]() mutable {
                    inert(click, "Z_CLIP_CLICK");
                    setDownClip(inner);
                    inner.gotoAndStop("a2");
                });
            });
            onFrame(inner, "a2", [this, flag, inner, to, &z]() mutable {
                if (hit(flag)) return to("a4");
                inner.stop();
                // Arming waits for the sub-view, so the puzzle is not live while the clip still
                // rests at "a1".
                if (z.kind == SceneKind::SubView) puzzles_.arm(z.zoom, inner);
            });
            onFrame(inner, "a3", [this, &z] {
                DisabledFunc();
                // Clearing the down clip once the item is used stops Down from sending the inner
                // clip back to "a1" during the scene.
                if (z.kind == SceneKind::SubViewDrop) clearDownClip();
                if (z.kind == SceneKind::SubView && puzzles_.finishesAtLabel(z.zoom)) puzzles_.finishAtLabel(z.zoom);
            });
            onFrame(inner, "a4", endScene);
            break;
        }
        case SceneKind::Switch: {
            Clip click = inner.child(names::clickmc);
            onFrame(inner, "a1", waitsUntil("a3"));
            onFrame(inner, "a2", lockIn);
            // Reached after the item's scene, on reopening, and from "a5" when the switch repeats.
            // Each arrival unlocks input and arms the tap again.
            onFrame(inner, "a3", [this, inner, click]() mutable {
                EnabledFunc();
                inner.stop();
                clickable(click, "Z_CLIP_CLICK", [this, inner, click]() mutable {
                    // Input is locked here and again at "a4", with a single unlock afterwards, so
                    // the lock has to work as an on/off state and not as a count.
                    DisabledFunc();
                    inert(click, "Z_CLIP_CLICK");
                    inner.gotoAndPlay("a4");
                });
            });
            onFrame(inner, "a4", [this, &z] {
                DisabledFunc();
                setHit(z.sets);
            });
            onFrame(inner, "a5", [this, inner, to, &z]() mutable {
                // No unlock is needed on this path, because the handler of "a3" does it.
                if (z.returnsToSwitch) return to("a3");
                inner.stop();
                EnabledFunc();
            });
            break;
        }
        case SceneKind::Lens:
            onFrame(inner, "a1", waitsUntil("a3"));
            onFrame(inner, "a2", lockIn);
            onFrame(inner, "a3", [this, inner, to, &z]() mutable {
                inner.stop();
                setHit(z.sets);
                // The lens flag must be cleared before going back to "a1": while it is set, "a1"
                // jumps to "a3" again and the two labels would loop without end. The clue flag
                // stays set.
                setHit(z.flag, 0);
                EnabledFunc();
                tile(z.lensItem).setVisible(true);
                to("a1");
            });
            break;
        case SceneKind::Reveal:
            onFrame(inner, "a1", waitsUntil("a3"));
            onFrame(inner, "a2", lockIn);
            onFrame(inner, "a3", [this, inner, to, &z]() mutable {
                // On the first pass the clip plays from "a4", which sets the reveal flag. On
                // reopening the path is "a1", "a3", "a5", so the reveal is not played twice.
                if (hit(z.sets)) return to("a5");
                EnabledFunc();
                inner.stop();
                inner.gotoAndPlay("a4");
            });
            onFrame(inner, "a4", [this, &z] {
                setHit(z.sets);
                DisabledFunc();
            });
            onFrame(inner, "a5", [this, inner]() mutable {
                inner.stop();
                EnabledFunc();
            });
            break;
        case SceneKind::SelfReveal:
            onFrame(inner, "a1", [this, flag, inner, to]() mutable {
                if (hit(flag)) return to("a3");
                inner.stop();
                inner.gotoAndPlay("a2");
            });
            onFrame(inner, "a2", [this, flag] {
                // Set as the scene starts, so a view left halfway opens at "a3" next time.
                setHit(flag);
                DisabledFunc();
            });
            onFrame(inner, "a3", [this, inner]() mutable {
                inner.stop();
                EnabledFunc();
            });
            break;
        // These kinds are dealt with before scene is called. Naming them instead of using a
        // default lets the compiler warn when a new kind is not handled here.
        case SceneKind::LookOnly:
        case SceneKind::OpenPickup:
        case SceneKind::Door:
        case SceneKind::Own:
            break;
    }
}

// ---------------------------------------------------------------- inspection window pages

void LevelEngine::IN_WIN_FUN(int frame) {
    // The search does not stop at a match, so if two rows name the same frame the later one is
    // used. The pointer is kept by the handlers below, so the page rows must not move either.
    const WindowPageRow* page = nullptr;
    for (const WindowPageRow& p : data_.pages)
        if (p.frame == frame) page = &p;
    GME_IW_CLIP.gotoAndStop("a" + std::to_string(frame));
    if (!page) return;
    // The flag is set before ObjectTakenOuterFun can run below, so looks that depend on it see the
    // new value.
    if (page->setsOnOpen) setHit(page->setsOnOpen);
    using C = WindowPageRow::Content;
    if (page->content == C::None) {
        if (page->changesLooks) ObjectTakenOuterFun();
        return;
    }
    Clip content = GME_IW_CLIP.child("in_" + std::to_string(frame));
    const int flag = page->flag;
    if (page->content == C::Mark) {
        onFrame(content, "a1", [this, content, flag]() mutable {
            content.stop();
            setHit(flag);
        });
        return;
    }
    onFrame(content, "a1", [this, content, flag, page]() mutable {
        if (hit(flag)) return content.gotoAndStop("a3");
        content.stop();
        if (page->content != C::Switch) return;
        Clip click = content.child(names::clickmc);
        clickable(click, "Z_in_CLIP_CLICK", [this, content, click, flag]() mutable {
            // Set at the tap, not at the end, so a page reopened during its scene goes straight to
            // "a3".
            setHit(flag);
            inert(click, "Z_in_CLIP_CLICK");
            content.gotoAndPlay("a2");
        });
    });
    onFrame(content, "a2", [this] { DisabledFunc(); });
    onFrame(content, "a3", [this, content, page]() mutable {
        content.stop();
        EnabledFunc();
        // Runs on each arrival at "a3", also when a finished page is opened again.
        if (page->changesLooks) ObjectTakenOuterFun();
        offer(content, page->offers);
    });
}

}  // namespace vm
