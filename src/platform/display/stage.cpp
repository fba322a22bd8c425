/*
 * Keeps the live tree of nodes in step with the symbols' timelines, moves playing clips forward,
 * runs per-frame callbacks and finds the clip under a point. advance goes through arrive, which
 * has syncChildren add, drop or re-pose children before the frame's handler runs. Nodes that leave
 * pass through detach into graveyard_, which keeps them alive for the bare pointers in the phase's
 * lists. So beginFrame comes before advanceClips, and collect waits until no callback is running.
 */
#include "platform/display/stage.h"

#include <algorithm>

namespace vm {

Stage::Stage() = default;

Stage::~Stage() {
    // Closures may hold handles into the tree; release them before the nodes go.
    for (auto& l : layers_) detach(l);
    enterFrames_.clear();
    listeners_.clear();
    graveyard_.clear();
}

std::shared_ptr<Node> Stage::makeLayer(const Symbol& symbol) {
    auto n = instantiate(&symbol, nullptr, nullptr);
    return n;
}

Clip Stage::setRoot(const Symbol& symbol) {
    // A null root slot is erased too, since detach ignores null, so the overlays keep their places
    // from index 1 up.
    if (!layers_.empty()) {
        detach(layers_.front());
        layers_.erase(layers_.begin());
    }
    layers_.insert(layers_.begin(), makeLayer(symbol));
    return Clip(layers_.front());
}

Clip Stage::root() const { return layers_.empty() ? Clip() : Clip(layers_.front()); }

Clip Stage::addOverlay(const Symbol& symbol) {
    if (layers_.empty()) layers_.push_back(nullptr);  // keep [0] for the root
    layers_.push_back(makeLayer(symbol));
    return Clip(layers_.back());
}

void Stage::removeOverlay(const Clip& overlay) {
    auto n = overlay.node();
    if (!n) return;
    for (size_t i = 1; i < layers_.size(); ++i)
        if (layers_[i] == n) {
            detach(n);
            layers_.erase(layers_.begin() + long(i));
            return;
        }
}

std::shared_ptr<Node> Stage::instantiate(const Symbol* symbol, const Placement* placement, Node* parent) {
    auto n = std::make_shared<Node>();
    n->stage = this;
    n->parent = parent;
    n->attached = true;
    n->symbol = symbol;
    n->placement = placement;
    // Compared with step_ in advanceClips, so a clip does not advance in the step that made it.
    n->bornStep = step_;
    treeChanged();
    if (placement) {
        n->name = placement->name;
        n->visible = placement->visible;
        n->mask = placement->mask;
        Keyframe k = placement->poseAt(parent ? parent->frame : 1);
        n->x = k.x, n->y = k.y, n->scaleX = k.scaleX, n->scaleY = k.scaleY, n->alpha = k.alpha;
        if (placement->text) {
            n->text = placement->text->initial;
            n->textStyle = placement->text->style;
            n->textBox = placement->text->box;
        }
    }
    if (symbol) {
        n->playing = symbol->playsAtStart;
        // One slot per placement, sized first because syncChildren indexes it. That call
        // instantiates the children in turn, so the whole subtree exists when this returns.
        n->slots.assign(symbol->placements.size(), nullptr);
        playingChanged(*n);
        syncChildren(*n);
    }
    return n;
}

void Stage::syncChildren(Node& n) {
    if (!n.symbol) return;
    const auto& placements = n.symbol->placements;
    // Children whose span ended leave first, with their handlers.
    for (size_t i = 0; i < placements.size(); ++i) {
        Node* c = n.slots[i];
        // A child that is still covered keeps its instance. With a span of 3 to 8, going from 5 to
        // 7 keeps it, while going to 2 detaches it and a later 3 makes a new one.
        if (c && !placements[i].covers(n.frame)) {
            n.slots[i] = nullptr;
            auto it = std::find_if(n.children.begin(), n.children.end(), [c](auto& p) { return p.get() == c; });
            if (it != n.children.end()) detach(*it);
        }
    }
    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        if (!p.covers(n.frame)) continue;
        Node* c = n.slots[i];
        if (!c) {
            auto child = instantiate(p.symbol, &p, &n);
            child->placementIndex = int(i);
            // Stack it by its place on the timeline among the timeline's other children.
            auto at = std::find_if(n.children.begin(), n.children.end(),
                                   [&](auto& o) { return o->placementIndex > int(i); });
            // The slot is a bare pointer, while children owns the node. With indices 0 and 2
            // present, a new 1 goes in before 2.
            n.slots[i] = child.get();
            n.children.insert(at, std::move(child));
        } else if (p.keys.size() > 1) {
            // A single key holds one pose for the whole span, so only several keys need this.
            // Values set by code are left alone.
            Keyframe k = p.poseAt(n.frame);
            if (!c->poseByCode) c->x = k.x, c->y = k.y, c->scaleX = k.scaleX, c->scaleY = k.scaleY;
            if (!c->alphaByCode) c->alpha = k.alpha;
        }
    }
}

// Cuts off a whole subtree: the closures go at once, and the cleared attached flag is what later
// checks look at. Children stay linked, so the removed top node goes on owning them.
static void release(Node& n) {
    n.attached = false;
    n.handlers.clear();
    n.listeners.clear();
    for (auto& c : n.children) release(*c);
}

// Takes n by value, so erasing it from the parent's list cannot free it before it reaches the
// graveyard. A second call for the same node does nothing.
void Stage::detach(std::shared_ptr<Node> n) {
    if (!n || !n->attached) return;
    release(*n);
    treeChanged();
    if (Node* p = n->parent) {
        if (n->placementIndex >= 0 && size_t(n->placementIndex) < p->slots.size() &&
            p->slots[size_t(n->placementIndex)] == n.get())
            p->slots[size_t(n->placementIndex)] = nullptr;
        std::erase(p->children, n);
    }
    n->parent = nullptr;
    graveyard_.push_back(std::move(n));
}

void Stage::collect() {
    if (graveyard_.empty()) return;
    // Removed clips leave the list before they may be freed.
    std::erase_if(playing_, [](Node* n) { return !n->attached ? (n->listed = false, true) : false; });
    // enterFrames_ needs no such purge, as its weak pointers simply stop locking.
    graveyard_.clear();
}

void Stage::playingChanged(Node& n) {
    // listed keeps a node from entering playing_ twice.
    if (n.listed || !n.attached || !n.playing || !n.symbol || n.symbol->frames <= 1) return;
    n.listed = true;
    playing_.push_back(&n);
    // Started during the clip phase by a clip before it in display order: it is visited in this
    // phase too, as the tree stood when the phase began (a clip made since is not, nor one the
    // phase has passed).
    if (inPhase_ && n.orderEpoch == epoch_ && n.order > phaseAt_) {
        started_.push_back(&n);
        // Puts the smallest order on top; the comparison must match `later` in advanceClips.
        std::push_heap(started_.begin(), started_.end(), [](Node* a, Node* b) { return a->order > b->order; });
    }
}

void Stage::arrive(Node& n, int frame) {
    // The new frame's children are in place before its handler runs, so the handler can reach
    // them. The arrival count lets a queued handler notice that the clip has moved since.
    n.frame = frame;
    ++n.arrivals;
    syncChildren(n);
    FrameHandler* h = n.handlerFor(frame);
    if (!h) return;
    if (!h->owner.alive()) {
        std::erase_if(n.handlers, [frame](auto& x) { return x.frame == frame; });
        return;
    }
    // The shared copy also keeps the closure alive if the handler removes its own clip, as release
    // clears the handlers.
    auto fn = h->fn;  // the handler may replace itself
    (*fn)();
}

void Stage::queueAttachedHandler(Node& n, int frame) {
    if (n.queuedFrame == frame) return;  // already waiting: it runs once
    n.queuedFrame = frame;
    std::weak_ptr<Node> weak = n.shared_from_this();
    // The count catches a clip that left this frame and came back: arrive has already looked up
    // the handler then, so the queued call must not run it again.
    uint64_t arrivals = n.arrivals;
    dispatch_.defer([weak, frame, arrivals] {
        auto n = weak.lock();
        if (!n) return;
        if (n->queuedFrame == frame) n->queuedFrame = 0;
        // Only if the clip still stands where it stood when the handler was attached.
        if (!n->attached || n->frame != frame || n->arrivals != arrivals) return;
        FrameHandler* h = n->handlerFor(frame);
        if (!h || !h->owner.alive()) return;
        auto fn = h->fn;
        (*fn)();
    });
}

void Stage::beginFrame() { ++step_; }

void Stage::advance(Node& n) {
    int total = n.symbol->frames;
    // Wraps after the last frame: a clip of three frames goes 1, 2, 3, 1.
    int next = n.frame >= total ? 1 : n.frame + 1;
    if (next == n.frame) return;
    dispatch_.run([&] { arrive(n, next); });
}

// Numbers every clip in display order: pre-order, parents before children, bottom to top.
void Stage::numberTree() {
    // The new epoch marks the nodes numbered now, so playingChanged can tell them from nodes made
    // later.
    ++epoch_;
    uint32_t next = 0;
    stack_.clear();
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it)
        if (*it) stack_.push_back(it->get());
    while (!stack_.empty()) {
        Node* n = stack_.back();
        stack_.pop_back();
        n->order = next++;
        n->orderEpoch = epoch_;
        // Pushed in reverse so that the bottom child pops first. A root holding A (which holds B)
        // and C gets root 0, A 1, B 2, C 3, and the overlays follow.
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack_.push_back(it->get());
    }
    numberedVersion_ = treeVersion_;
}

void Stage::advanceClips() {
    if (numberedVersion_ != treeVersion_) numberTree();
    // The listed clips still playing, in display order; the others leave the list.
    walk_.clear();
    // The predicate fills walk_ as it goes. The phase walks that copy because handlers may add to
    // playing_.
    std::erase_if(playing_, [&](Node* n) {
        if (!n->attached || !n->playing) return n->listed = false, true;
        walk_.push_back(n);
        return false;
    });
    std::sort(walk_.begin(), walk_.end(), [](Node* a, Node* b) { return a->order < b->order; });
    started_.clear();
    inPhase_ = true;
    auto later = [](Node* a, Node* b) { return a->order > b->order; };
    for (size_t i = 0;;) {
        Node* n;
        // Merges two ordered sources, lower order first: with 2 and 6 in walk_, a clip 4 started
        // by 2 is visited between them.
        if (!started_.empty() && (i == walk_.size() || started_.front()->order < walk_[i]->order)) {
            std::pop_heap(started_.begin(), started_.end(), later);
            n = started_.back();
            started_.pop_back();
        } else if (i < walk_.size()) {
            n = walk_[i++];
        } else {
            break;
        }
        // Set before advance runs any handler, because playingChanged compares against it.
        phaseAt_ = n->order;
        // Removed meanwhile, created this frame, stopped, or a single frame: nothing to do. The
        // graveyard keeps removed nodes alive until the frame ends, so the pointers stay valid.
        if (!n->attached || !n->playing || !n->symbol || n->symbol->frames <= 1 || n->bornStep >= step_) continue;
        advance(*n);
    }
    inPhase_ = false;
}

void Stage::addEnterFrame(const Clip& clip, std::string key, std::function<void()> fn, LifeToken owner) {
    auto n = clip.node();
    if (!n) return;
    // The entry already there for this clip and key stays and the new fn is dropped; one marked
    // removed does not stand in the way.
    for (auto& e : enterFrames_)
        if (!e.removed && e.key == key && e.clip.lock() == n) return;
    enterFrames_.push_back({n, std::move(key), std::make_shared<std::function<void()>>(std::move(fn)), owner, false});
}

void Stage::removeEnterFrame(const Clip& clip, std::string_view key) {
    auto n = clip.node();
    // Marks instead of erasing, since runEnterFrames may be partway through the list. A handle
    // without a node matches the key on every clip.
    for (auto& e : enterFrames_)
        if (e.key == key && (!n || e.clip.lock() == n)) e.removed = true;
}

bool Stage::hasEnterFrame(const Clip& clip, std::string_view key) const {
    auto n = clip.node();
    if (!n) return false;
    for (auto& e : enterFrames_)
        if (!e.removed && e.key == key && e.owner.alive() && e.clip.lock() == n) return true;
    return false;
}

void Stage::runEnterFrames() {
    // Callbacks added during the run lie past count and wait for the next run.
    size_t count = enterFrames_.size();
    for (size_t i = 0; i < count && i < enterFrames_.size(); ++i) {
        auto& e = enterFrames_[i];
        if (e.removed) continue;
        auto n = e.clip.lock();
        if (!n || !n->attached || !e.owner.alive()) {
            e.removed = true;
            continue;
        }
        // The callback may grow the list and move its entries, so fn is held by its own pointer
        // and e is not used after the call.
        auto fn = e.fn;
        dispatch_.run([&] { (*fn)(); });
    }
    std::erase_if(enterFrames_, [](const EnterFrame& e) { return e.removed; });
}

void Stage::addListener(PointerType type, std::string key, PointerHandler fn, LifeToken owner) {
    for (auto& l : listeners_)
        if (l.type == type && l.key == key && l.owner.alive()) return;
    // One whose owner has ended gives way, as on a clip.
    std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
    listeners_.push_back({type, std::move(key), std::make_shared<PointerHandler>(std::move(fn)), owner});
}

void Stage::removeListener(PointerType type, std::string_view key) {
    // Erases at once; PointerInput::dispatch calls listeners from a copy, so one may remove itself
    // during an event.
    std::erase_if(listeners_, [&](const Listener& l) { return l.type == type && l.key == key; });
}

static const Node* hitNode(const Node& n, Point p) {
    // A clip that fails here takes its whole subtree out of the search.
    if (!n.attached || !n.visible || !n.inputEnabled) return nullptr;
    Transform t = n.local();
    if (!t.invertible()) return nullptr;
    // Goes from the parent's coordinates to the clip's own, which the mask, children and shapes
    // use.
    Point q = t.invert(p);
    if (n.mask && !n.mask->contains(q)) return nullptr;
    // The topmost child comes first, and children come before the clip's shapes because those are
    // drawn beneath them.
    for (auto it = n.children.rbegin(); it != n.children.rend(); ++it)
        if (const Node* h = hitNode(**it, q)) return h;
    if (n.isText()) return n.textBox.contains(q) ? &n : nullptr;
    for (auto& s : n.symbol->shapes)
        if (s.covers(n.frame) && s.shape.contains(q)) return &n;
    return nullptr;
}

Clip Stage::hitTest(Point p) const {
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        if (!*it) continue;
        if (const Node* h = hitNode(**it, p)) return Clip(const_cast<Node*>(h)->shared_from_this());
    }
    return {};
}

bool Stage::handCursorAt(Point p) const {
    Clip c = hitTest(p);
    // Searches upwards, so a child without the flag still shows the hand of a clip that holds it.
    for (auto n = c.node(); n; n = n->parent ? n->parent->shared_from_this() : nullptr)
        if (n->handCursor) return true;
    return false;
}

}  // namespace vm
