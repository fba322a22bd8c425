/*
 * Turns calls on a Clip handle into reads and writes of the live Node behind it. Methods reach the
 * node through node(), which gives null once the clip has left the tree, and then fall back to a
 * neutral value or do nothing. Setters for pose, text and effects write straight to the node,
 * while frame moves and handlers attached to the frame shown pass through the stage's dispatch.
 */
#include "platform/display/clip.h"

#include <algorithm>
#include <deque>

#include "platform/display/node.h"
#include "platform/display/stage.h"

namespace vm {

namespace {
// Methods that return a string by reference need something that outlives the call when there is no
// node.
const std::string kEmpty;
}

Clip::Clip(const std::shared_ptr<Node>& n) : n_(n) {}

// Locking alone is not enough: a node that has left the tree can still be held by a shared pointer
// elsewhere, so the attached flag decides too. The returned pointer keeps the node alive while the
// caller works on it.
std::shared_ptr<Node> Clip::node() const {
    auto n = n_.lock();
    return n && n->attached ? n : nullptr;
}

bool Clip::displayed() const { return node() != nullptr; }

// Two handles that are not displayed compare equal, since both yield null, even if they once named
// different clips.
bool Clip::operator==(const Clip& o) const {
    auto a = node(), b = o.node();
    return a == b;
}

Stage* Clip::stage() const {
    auto n = node();
    return n ? n->stage : nullptr;
}

// The reference points into the node without keeping it alive, so copy the string before doing
// anything that may remove the clip.
const std::string& Clip::name() const {
    auto n = node();
    return n ? n->name : kEmpty;
}

const Symbol* Clip::symbol() const {
    auto n = node();
    return n ? n->symbol : nullptr;
}

bool Clip::isText() const {
    auto n = node();
    return n && n->isText();
}

Clip Clip::parent() const {
    auto n = node();
    return n && n->parent ? Clip(n->parent->shared_from_this()) : Clip();
}

Clip Clip::child(std::string_view instanceName) const {
    auto n = node();
    if (!n) return {};
    for (auto& c : n->children)
        if (c->name == instanceName) return Clip(c);
    return {};
}

// The queue takes in a whole level before the next, so a direct child wins over a match nested in
// an earlier sibling. The search starts at the children and does not consider the clip itself.
Clip Clip::find(std::string_view instanceName) const {
    auto n = node();
    if (!n) return {};
    std::deque<Node*> queue;
    for (auto& c : n->children) queue.push_back(c.get());
    while (!queue.empty()) {
        Node* c = queue.front();
        queue.pop_front();
        if (c->name == instanceName) return Clip(c->shared_from_this());
        for (auto& g : c->children) queue.push_back(g.get());
    }
    return {};
}

int Clip::numChildren() const {
    auto n = node();
    return n ? int(n->children.size()) : 0;
}

Clip Clip::childAt(int index) const {
    auto n = node();
    if (!n || index < 0 || index >= int(n->children.size())) return {};
    return Clip(n->children[size_t(index)]);
}

int Clip::indexOf(const Clip& child) const {
    auto n = node(), c = child.node();
    if (!n || !c) return -1;
    for (size_t i = 0; i < n->children.size(); ++i)
        if (n->children[i] == c) return int(i);
    return -1;
}

void Clip::setChildIndex(const Clip& child, int index) {
    auto n = node();
    int from = indexOf(child);
    if (!n || from < 0) return;
    // The index counts positions after the child has been taken out: in [a, b, c, d], moving a to
    // 2 gives [b, c, a, d]. The upper bound size - 1 is then the very end.
    int to = std::clamp(index, 0, int(n->children.size()) - 1);
    auto c = n->children[size_t(from)];
    n->children.erase(n->children.begin() + from);
    n->children.insert(n->children.begin() + to, std::move(c));
    // Nodes carry a display-order number given by the stage, which this move can make outdated.
    n->stage->treeChanged();
}

void Clip::raiseToTop(const Clip& child) { setChildIndex(child, numChildren() - 1); }

// The local pointer holds the node until the expression has been evaluated. Both arguments must
// convert to a common type, hence fallbacks such as 0.0 for doubles.
#define VM_GET(expr, fallback)      \
    auto n = node();                \
    return n ? (expr) : (fallback)

double Clip::x() const { VM_GET(n->x, 0.0); }
double Clip::y() const { VM_GET(n->y, 0.0); }
double Clip::scaleX() const { VM_GET(n->scaleX, 0.0); }
double Clip::scaleY() const { VM_GET(n->scaleY, 0.0); }
double Clip::alpha() const { VM_GET(n->alpha, 0.0); }
bool Clip::visible() const { VM_GET(n->visible, false); }
int Clip::currentFrame() const { VM_GET(n->frame, 0); }
int Clip::totalFrames() const { VM_GET(n->totalFrames(), 0); }
// Nodes start with playing set, so a single-frame clip needs the second test to count as not
// playing.
bool Clip::isPlaying() const { VM_GET(n->playing && n->totalFrames() > 1, false); }
bool Clip::handCursor() const { VM_GET(n->handCursor, false); }
bool Clip::inputEnabled() const { VM_GET(n->inputEnabled, false); }
std::optional<Rect> Clip::mask() const { VM_GET(n->mask, std::nullopt); }
std::optional<Glow> Clip::glow() const { VM_GET(n->glow, std::nullopt); }
std::string Clip::text() const { VM_GET(n->text, std::string()); }
TextStyle Clip::textStyle() const { VM_GET(n->textStyle, TextStyle()); }

#undef VM_GET

// Only the visible flags count here; a clip with alpha 0 still passes.
bool Clip::visibleOnStage() const {
    auto n = node();
    if (!n) return false;
    for (const Node* p = n.get(); p; p = p->parent)
        if (!p->visible) return false;
    return true;
}

// One flag covers position and scale together, so setting x alone also takes y and the scale away
// from the timeline.
void Clip::setX(double v) {
    if (auto n = node()) n->x = v, n->poseByCode = true;
}
void Clip::setY(double v) {
    if (auto n = node()) n->y = v, n->poseByCode = true;
}
void Clip::setPos(double x, double y) {
    if (auto n = node()) n->x = x, n->y = y, n->poseByCode = true;
}
void Clip::setScale(double s) { setScaleXY(s, s); }
void Clip::setScaleXY(double sx, double sy) {
    if (auto n = node()) n->scaleX = sx, n->scaleY = sy, n->poseByCode = true;
}
// Alpha has its own flag, separate from the pose. Values are clamped, so 1.5 is stored as 1.
void Clip::setAlpha(double a) {
    if (auto n = node()) n->alpha = std::clamp(a, 0.0, 1.0), n->alphaByCode = true;
}
void Clip::setVisible(bool v) {
    if (auto n = node()) n->visible = v;
}

const std::string& Clip::currentLabel() const {
    auto n = node();
    return n && n->symbol ? n->symbol->labelAt(n->frame) : kEmpty;
}

// An empty label never matches, whatever labelAt() returns for the frame.
bool Clip::withinLabel(std::string_view label) const {
    auto n = node();
    return n && n->symbol && !label.empty() && n->symbol->labelAt(n->frame) == label;
}

int Clip::frameOf(std::string_view label) const {
    auto n = node();
    return n && n->symbol ? n->symbol->frameOf(label) : 0;
}

// Moves by code: the destination's handler runs inside the move. Moving to the frame shown is
// no arrival and runs nothing.
static void moveTo(const std::shared_ptr<Node>& n, int frame, bool play) {
    // The playing state is set before the early return below, so gotoAndPlay() to the frame shown
    // still starts the clip.
    n->playing = play;
    n->stage->playingChanged(*n);
    // Clamping comes before the comparison: in a 10-frame clip, 99 becomes 10, and a clip already
    // on 10 does not arrive again.
    frame = std::clamp(frame, 1, n->totalFrames());
    if (frame == n->frame) return;
    // The caller's shared pointer keeps the node alive even if the handler removes the clip from
    // the tree.
    n->stage->dispatch().run([&] { n->stage->arrive(*n, frame); });
}

void Clip::gotoAndStop(int frame) {
    if (auto n = node()) moveTo(n, frame, false);
}
void Clip::gotoAndPlay(int frame) {
    if (auto n = node()) moveTo(n, frame, true);
}
// Frames start at 1, so 0 from frameOf() can mean "no such label"; the clip then stays as it is,
// whereas a frame number out of range is clamped.
void Clip::gotoAndStop(std::string_view label) {
    if (int f = frameOf(label)) gotoAndStop(f);
}
void Clip::gotoAndPlay(std::string_view label) {
    if (int f = frameOf(label)) gotoAndPlay(f);
}
void Clip::play() {
    if (auto n = node()) {
        n->playing = true;
        n->stage->playingChanged(*n);
    }
}
void Clip::stop() {
    // The stage is not told: its list holds clips that may be playing, so the flag has the last
    // word.
    if (auto n = node()) n->playing = false;
}

void Clip::setFrameHandler(int frame, std::function<void()> fn, LifeToken owner) {
    auto n = node();
    // A frame out of range is ignored here, not clamped, so a handler cannot land on a frame
    // nobody asked for.
    if (!n || frame < 1 || frame > n->totalFrames() || !fn) return;
    auto shared = std::make_shared<std::function<void()>>(std::move(fn));
    if (FrameHandler* h = n->handlerFor(frame)) {
        h->fn = std::move(shared);
        h->owner = owner;
    } else {
        n->handlers.push_back({frame, std::move(shared), owner});
    }
    if (n->frame == frame) {
        // Runs once after the attaching step, provided the clip still stands here.
        Stage* s = n->stage;
        s->dispatch().run([&] { s->queueAttachedHandler(*n, frame); });
    }
}

// The label is resolved to a frame number now; an unknown label attaches nothing.
void Clip::setFrameHandler(std::string_view label, std::function<void()> fn, LifeToken owner) {
    if (int f = frameOf(label)) setFrameHandler(f, std::move(fn), owner);
}

void Clip::clearFrameHandler(int frame) {
    if (auto n = node()) std::erase_if(n->handlers, [frame](auto& h) { return h.frame == frame; });
}

void Clip::clearFrameHandlers() {
    if (auto n = node()) n->handlers.clear();
}

bool Clip::hasFrameHandler(int frame) const {
    auto n = node();
    if (!n) return false;
    FrameHandler* h = n->handlerFor(frame);
    // An entry whose owner is gone stays in the list but counts as no handler.
    return h && h->owner.alive();
}

void Clip::setText(std::string s) {
    if (auto n = node(); n && n->isText()) n->text = std::move(s);
}

void Clip::setTextColor(Color c) {
    if (auto n = node(); n && n->isText()) n->textStyle.color = c;
}

void Clip::setMask(std::optional<Rect> localRect) {
    if (auto n = node()) n->mask = localRect;
}
void Clip::setGlow(const Glow& g) {
    if (auto n = node()) n->glow = g;
}
void Clip::clearEffects() {
    if (auto n = node()) n->glow.reset();
}
void Clip::setHandCursor(bool on) {
    if (auto n = node()) n->handCursor = on;
}
void Clip::setInputEnabled(bool on) {
    if (auto n = node()) n->inputEnabled = on;
}

void Clip::addListener(PointerType type, std::string key, PointerHandler fn, LifeToken owner) {
    auto n = node();
    if (!n || !fn) return;
    // A live listener keeps its place and the new function is dropped, the opposite of frame
    // handlers, where the last one wins.
    for (auto& l : n->listeners)
        if (l.type == type && l.key == key && l.owner.alive()) return;
    // Only entries with a dead owner can still match here; removing them leaves one entry per type
    // and key.
    std::erase_if(n->listeners, [&](auto& l) { return l.type == type && l.key == key; });
    n->listeners.push_back({type, std::move(key), std::make_shared<PointerHandler>(std::move(fn)), owner});
}

void Clip::removeListener(PointerType type, std::string_view key) {
    if (auto n = node()) std::erase_if(n->listeners, [&](auto& l) { return l.type == type && l.key == key; });
}

bool Clip::hasListener(PointerType type, std::string_view key) const {
    auto n = node();
    if (!n) return false;
    for (auto& l : n->listeners)
        if (l.type == type && l.key == key && l.owner.alive()) return true;
    return false;
}

Rect Clip::localBounds() const {
    auto n = node();
    return n ? n->bounds() : Rect();
}

Transform Clip::toStage() const {
    auto n = node();
    return n ? n->toStage() : Transform();
}

Rect Clip::stageBounds() const {
    auto n = node();
    if (!n) return {};
    Transform t = n->toStage();
    Rect b = n->bounds();
    // An empty box keeps its place on the stage with zero size; intersecting it with a mask would
    // throw the position away.
    if (b.empty()) return {t.tx + b.x * t.sx, t.ty + b.y * t.sy, 0, 0};
    // Masks of ancestors clip what is seen of it.
    Rect r = t.apply(b);
    // The clip's own mask is already in bounds(), so the walk starts at the parent. Each mask is
    // in its own clip's coordinates: {0, 0, 50, 50} on a parent at x 100 with scale 2 spans 100 to
    // 200 on the stage, cutting a child at 150 to 250 down to 150 to 200.
    for (const Node* p = n->parent; p; p = p->parent)
        if (p->mask) r = r.intersection(p->toStage().apply(*p->mask));
    return r;
}

Point Clip::localToStage(Point p) const { return toStage().apply(p); }

// A zero scale cannot be undone and gives (0, 0). A dead handle has the identity transform, so the
// point comes back unchanged.
Point Clip::stageToLocal(Point p) const {
    Transform t = toStage();
    return t.invertible() ? t.invert(p) : Point{};
}

void Clip::setController(void* c) {
    if (auto n = node()) n->controller = c;
}

// Looks at this clip only; the caller walks up through parent() and must know the type behind the
// pointer.
void* Clip::controller() const {
    auto n = node();
    return n ? n->controller : nullptr;
}

void Clip::setVar(std::string_view key, double v) {
    auto n = node();
    if (!n) return;
    for (auto& [k, val] : n->vars)
        if (k == key) {
            val = v;
            return;
        }
    n->vars.emplace_back(std::string(key), v);
}

double Clip::var(std::string_view key, double fallback) const {
    auto n = node();
    if (!n) return fallback;
    for (auto& [k, val] : n->vars)
        if (k == key) return val;
    return fallback;
}

// Tells a stored 0 from a missing key, which var() with its default fallback cannot.
bool Clip::hasVar(std::string_view key) const {
    auto n = node();
    if (!n) return false;
    for (auto& [k, val] : n->vars)
        if (k == key) return true;
    return false;
}

}  // namespace vm
