/*
 * Computes a node's stage transform and bounds by walking up its parents or down its children.
 */
#include "platform/display/node.h"

namespace vm {

Transform Node::toStage() const {
    Transform t = local();
    // Goes from the inside out: x 5 under a parent at x 100 with scale 2 lands on 110.
    for (const Node* p = parent; p; p = p->parent) t = t.then(p->local());
    return t;
}

FrameHandler* Node::handlerFor(int f) {
    for (auto& h : handlers)
        if (h.frame == f) return &h;
    return nullptr;
}

Rect Node::ownBounds() const {
    if (isText()) return textBox;
    Rect r;
    for (auto& s : symbol->shapes)
        if (s.covers(frame)) r = r.unite(s.shape.bounds());
    return r;
}

Rect Node::bounds() const {
    Rect r = ownBounds();
    for (auto& c : children) r = r.unite(c->local().apply(c->bounds()));
    // The mask is applied last, so it cuts descendants too.
    if (mask) r = r.intersection(*mask);
    return r;
}

}  // namespace vm
