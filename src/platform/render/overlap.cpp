#include "platform/render/overlap.h"

#include "platform/display/node.h"

namespace vm {

namespace {
constexpr IRect kEverywhere{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};
}

bool OverlapTester::place(const Clip& c, Placed& out) {
    std::shared_ptr<Node> n = c.node();
    if (!n) return false;
    chain_.clear();
    for (const Node* p = n.get(); p; p = p->parent) {
        if (!p->visible) return false;
        chain_.push_back(p);
    }
    out.node = n.get();
    out.clip = kEverywhere;
    Transform t;
    for (size_t i = chain_.size(); i-- > 0;) {
        const Node* p = chain_[i];
        t = p->local().then(t);
        if (i > 0 && p->mask) out.clip = out.clip.intersect(IRect::centresIn(t.apply(*p->mask)));
    }
    out.toStage = t;
    out.bounds = painter_.drawnBounds(*n, t);
    return !out.clip.empty() && !out.bounds.empty();
}

void OverlapTester::draw(const Placed& p, const IRect& area, Image& into) {
    into.resize(area.width(), area.height());
    Surface s{&into, area.x0, area.y0};
    painter_.drawClip(*p.node, p.toStage, 1.0f, s, area.intersect(p.clip));
}

bool OverlapTester::overlap(const Clip& a, const Clip& b) {
    painter_.setStageScale(1, 1);
    Placed pa, pb;
    if (!place(a, pa) || !place(b, pb)) return false;
    IRect area = IRect::touching(pa.bounds.intersection(pb.bounds)).intersect(pa.clip).intersect(pb.clip);
    if (area.empty()) return false;
    draw(pa, area, a_);
    bool any = false;
    for (size_t i = 3; i < a_.bytes().size() && !any; i += 4) any = a_.bytes()[i] > kOverlapAlphaThreshold;
    if (!any) return false;
    draw(pb, area, b_);
    const auto &pxa = a_.bytes(), &pxb = b_.bytes();
    for (size_t i = 3; i < pxa.size(); i += 4)
        if (pxa[i] > kOverlapAlphaThreshold && pxb[i] > kOverlapAlphaThreshold) return true;
    return false;
}

bool pixelOverlap(const Clip& a, const Clip& b) {
    static OverlapTester tester;
    return tester.overlap(a, b);
}

}  // namespace vm
