#include "platform/input/pointer_input.h"

#include <vector>

namespace vm {

namespace {
// Only the stage takes input: a point outside it (where a window's bars may map) is on no clip,
// not even one parked off the stage.
bool onStage(Point p) { return p.x >= 0 && p.x < Stage::kWidth && p.y >= 0 && p.y < Stage::kHeight; }
}  // namespace

void PointerInput::handle(Kind kind, Point p) {
    stage_.setPointer(p);
    if (kind != Kind::Move && !onStage(p)) {
        // A press there starts nothing and a release there ends the press without a tap.
        down_ = kind == Kind::Press;
        pressTarget_ = {};
        pressOnStage_ = false;
        outsidePress_ = kind == Kind::Press;
        return;
    }
    switch (kind) {
        case Kind::Move:
            return;
        case Kind::Press: {
            Clip target = stage_.hitTest(p);
            outsidePress_ = false;
            pressTarget_ = target;
            pressOnStage_ = !target.displayed();
            down_ = true;
            dispatch(PointerType::Press, target, p);
            return;
        }
        case Kind::Release: {
            Clip target = stage_.hitTest(p);
            bool wasDown = down_ && !outsidePress_;
            down_ = false;
            outsidePress_ = false;
            dispatch(PointerType::Release, target, p);
            bool same = target.displayed() ? target == pressTarget_ : pressOnStage_;
            if (wasDown && same) dispatch(PointerType::Tap, target, p);
            pressTarget_ = {};
            pressOnStage_ = false;
            return;
        }
    }
}

void PointerInput::dispatch(PointerType type, const Clip& target, Point p) {
    // The path is fixed when the event starts: the target, its ancestors, then the stage.
    std::vector<Clip> path;
    for (Clip c = target; c.displayed(); c = c.parent()) path.push_back(c);
    stage_.dispatch().run([&] {
        PointerEvent e{type, p.x, p.y, target, {}};
        for (const Clip& c : path) {
            auto n = c.node();
            if (!n) continue;  // removed by an earlier listener of this event
            std::vector<Listener> ls;
            for (auto& l : n->listeners)
                if (l.type == type) ls.push_back(l);
            for (auto& l : ls) {
                if (!l.owner.alive() || !c.hasListener(type, l.key)) continue;
                e.currentTarget = c;
                (*l.fn)(e);
            }
        }
        e.currentTarget = {};
        std::vector<Listener> ls;
        for (auto& l : stage_.listeners())
            if (l.type == type) ls.push_back(l);
        for (auto& l : ls)
            if (l.owner.alive()) (*l.fn)(e);
    });
}

void makeTappable(Clip c, std::string key, std::function<void()> fn, LifeToken owner) {
    c.setHandCursor(true);
    c.addListener(PointerType::Tap, std::move(key), [fn = std::move(fn)](const PointerEvent&) { fn(); }, owner);
}

void makeInert(Clip c, std::string_view key) {
    c.removeListener(PointerType::Tap, key);
    c.setHandCursor(false);
}

bool boundsOverlap(const Clip& a, const Clip& b) {
    if (!a.displayed() || !b.displayed()) return false;
    return a.stageBounds().intersects(b.stageBounds());
}

}  // namespace vm
