/*
 * Builds the symbols of a level's close-ups: a clip with a small view on label a1 and the opened
 * view on a2, the spot picture with its states, and the inner timeline. Free functions define
 * these pieces directly, while ZoomView builds them from a ZoomShape and throws std::logic_error
 * when the art and the shape disagree. Its spot picture can be drawn from construction on, but
 * layout() must run once before anything goes into the inner timeline or the zoom clip. Names such
 * as m3_1, obj2_0, hitMc and clickmc tie placements to the parts a shape lists.
 */
#include "assets/zoom_kit.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace vm::art::zoom {

namespace {

std::string label(int n) { return "a" + std::to_string(n); }

// The number of a label "a<n>", 0 for any other.
int labelNumber(const std::string& l) {
    // A bare "a" and "a0" also give 0, so callers can treat any result below 1 as "not a label".
    // "a12" goes through n = 1 and then n = 12.
    if (l.size() < 2 || l[0] != 'a') return 0;
    int n = 0;
    for (size_t i = 1; i < l.size(); ++i) {
        if (l[i] < '0' || l[i] > '9') return 0;
        n = n * 10 + (l[i] - '0');
    }
    return n;
}

// Compares by number because plain string order would put a10 before a2, and a label's place in
// this order becomes its frame.
std::vector<std::string> byNumber(std::vector<std::string> labels) {
    std::sort(labels.begin(), labels.end(),
              [](const std::string& a, const std::string& b) { return labelNumber(a) < labelNumber(b); });
    return labels;
}

// The result is a frame number counted from 1, which leaves 0 free to mean that the label is
// absent.
int indexOf(const std::vector<std::string>& labels, const std::string& l) {
    auto it = std::find(labels.begin(), labels.end(), l);
    return it == labels.end() ? 0 : int(it - labels.begin()) + 1;
}

// Item k's picture obj<k>_0 on the frames `states` of a spot picture: one placement per run of
// consecutive states, so the child is the same clip across a run. Returns the last placement.
PlacementBuilder placeOnStates(SymbolBuilder& b, const Names& names, int k, std::vector<int> states, Point at,
                               double scale) {
    if (states.empty()) throw std::logic_error("an item lying in a spot picture needs a state");
    std::sort(states.begin(), states.end());
    std::optional<PlacementBuilder> last;
    // Sorted states 1, 2, 5 give two placements, one on frames 1 to 2 and one on 5. List each
    // state once: a repeated state ends the run and places the item a second time on that frame.
    for (size_t i = 0; i < states.size();) {
        size_t j = i;
        while (j + 1 < states.size() && states[j + 1] == states[j] + 1) ++j;
        last.emplace(b.place("obj" + std::to_string(k) + "_0", names.item(k), states[i], states[j]));
        last->at(at.x, at.y).scale(scale);
        i = j + 1;
    }
    return *last;
}

// Swaps the first letter for "a" so that labelNumber can check the rest: "c12" becomes "a12" and
// passes, while "clickmc" becomes "alickmc", gives 0 and is no piece.
bool isPiece(const std::string& name) {
    return name.size() >= 2 && (name[0] == 'c' || name[0] == 'm') && labelNumber("a" + name.substr(1)) > 0;
}

}  // namespace

// Lays the stretches end to end from frame 1. Lengths 3, 0, 5 start at frames 1, 4 and 5 with a
// total of 9; an empty list has no starts and a total of 0.
Frames Frames::of(std::vector<int> lengths) {
    Frames f;
    int at = 1;
    for (int len : lengths) {
        f.start.push_back(at);
        // A length of zero or less still takes one frame, so no two labels share a start.
        at += std::max(1, len);
    }
    f.total = at - 1;
    return f;
}

// The free function needs its namespace here, because inside the struct the name label means this
// method.
void Frames::label(SymbolBuilder& b) const {
    for (size_t i = 0; i < start.size(); ++i) b.label(start[i], zoom::label(int(i) + 1));
}

// These three differ in which label carries the movement: a2 here, a3 in subViewFrames, and both
// a2 and a4 in switchFrames. With animation 20 and hold 5, the labels here start at frames 1, 6
// and 26 of 30.
Frames useFrames(int animation, int hold) { return Frames::of({hold, animation, hold}); }
Frames subViewFrames(int animation, int hold) { return Frames::of({hold, hold, animation, hold}); }
Frames switchFrames(int uncover, int work, int hold) { return Frames::of({hold, uncover, hold, work, hold}); }

// The spot picture takes precedence: when spot is true, prop is never called. With neither, the
// first frame stays empty and only the inner view on frame 2 is placed.
void defineZoom(Library& lib, const Names& names, int z, bool spot, const std::function<void(Pen&)>& prop) {
    const std::string n = std::to_string(z);
    SymbolBuilder b(lib, names.zoom(z), 2);
    b.label(1, "a1").label(2, "a2");
    if (spot) {
        b.place("m" + n + "_2", names.spot(z), 1, 1);
    } else if (prop) {
        Pen p{b, 1, 1};
        prop(p);
    }
    b.place("m" + n + "_1", names.inner(z), 2, 2);
}

// Calls draw once per state with a pen confined to that state's frame, so nothing drawn for one
// state shows in another. An item number of 0 means that no item lies in the picture.
void defineSpot(Library& lib, const Names& names, int z, int states, const std::function<void(Pen&, int)>& draw,
                SpotItem item) {
    SymbolBuilder b(lib, names.spot(z), states);
    for (int s = 1; s <= states; ++s) {
        b.label(s, label(s));
        Pen p{b, s, s};
        draw(p, s);
    }
    if (item.item) placeOnStates(b, names, item.item, item.states, item.at, item.scale);
}

// Each zoom clip is placed without a position, so its art has to be drawn in room coordinates. The
// range includes both ends, and a lastZoom below firstZoom places none.
void defineRoom(Library& lib, const Names& names, int r, int firstZoom, int lastZoom,
                const std::function<void(Pen&)>& wall) {
    SymbolBuilder b(lib, names.room(r));
    Pen p{b};
    wall(p);
    for (int z = firstZoom; z <= lastZoom; ++z) b.place("m" + std::to_string(z), names.zoom(z));
}

namespace {
// Widens what frame `frame` of `s` draws to at least `least` in each direction with a rectangle
// of no colour, which takes taps and draws nothing.
void widenTapArea(Symbol& s, int frame, double least) {
    // A frame that draws nothing is left alone, so it gains no tap area. Otherwise each side grows
    // only if it is short, about the same centre: with least 40, a 20 by 60 drawing gets a 40 by
    // 60 rectangle.
    const Rect drawn = symbolBoundsOn(s, frame);
    if (drawn.empty() || (drawn.w >= least && drawn.h >= least)) return;
    const double w = std::max(drawn.w, least), h = std::max(drawn.h, least);
    const Point c = drawn.centre();
    s.shapes.push_back({Shape::rect({c.x - w / 2, c.y - h / 2, w, h}, Paint::solid(pal::black, 0)), frame, frame});
}
}  // namespace

// Run this after the clips and spot pictures are drawn, since it measures what they hold at that
// moment. Numbers without a symbol are skipped.
void fingertipSpots(Library& lib, const Names& names, int firstZoom, int lastZoom, double least) {
    for (int z = firstZoom; z <= lastZoom; ++z) {
        Symbol* zoom = lib.mutableSymbol(names.zoom(z));
        if (!zoom) continue;
        const std::string spotName = "m" + std::to_string(z) + "_2";
        for (int f = 1; f <= zoom->frames; ++f) {
            if (f == zoom->frameOf("a2")) continue;  // the open close-up
            // A frame showing the spot picture gets no rectangle of its own; the spot symbol is
            // widened below instead, state by state, because its states can differ in size.
            const bool showsSpot = std::any_of(zoom->placements.begin(), zoom->placements.end(),
                                               [&](const Placement& p) { return p.name == spotName && p.covers(f); });
            if (!showsSpot) widenTapArea(*zoom, f, least);
        }
        if (Symbol* spot = lib.mutableSymbol(names.spot(z)))
            for (int f = 1; f <= spot->frames; ++f) widenTapArea(*spot, f, least);
    }
}

void placeDropArea(SymbolBuilder& inner, const std::string& look, Point at, int first, int last) {
    inner.place("hitMc", look, first, last).at(at.x, at.y);
}

// Keeps one placement over the whole timeline and moves it in and out of view, instead of placing
// the switch anew for each stretch, so it stays the same clip throughout.
void placeSwitch(SymbolBuilder& inner, const std::string& symbol, const std::vector<Stretch>& shown, int total,
                 Point at, double scale) {
    constexpr double kParkedY = 3000;  // far below the stage: nothing draws or takes a tap there
    auto isShown = [&](int f) {
        return std::any_of(shown.begin(), shown.end(), [f](const Stretch& s) { return f >= s.first && f <= s.last; });
    };
    auto pl = inner.place("clickmc", symbol, 1, total);
    for (int f = 1; f <= total; ++f) {
        // Keys go on frame 1 and wherever visibility flips. Shown on 11 to 20 of 30 frames, the
        // switch is keyed at 1 (parked), 11 (in place) and 21 (parked).
        if (f > 1 && isShown(f) == isShown(f - 1)) continue;
        pl.key(f, at.x, isShown(f) ? at.y : kParkedY, scale);
    }
}

std::string tapHandSymbol(Library& lib, const Names& names, TapHandLook look) {
    const std::string name = names.prefix + "TapHand";
    // The symbol is drawn once per name prefix and then reused, so the look passed by the first
    // call decides the colours for all later ones.
    if (lib.symbol(name)) return name;
    SymbolBuilder b(lib, name);
    Pen p{b};
    p.circle({0, 0}, 13, solid(look.disc), solid(look.rim), 2);
    // A hand pointing up, drawn as one outline: the raised finger, the curled fingers' knuckles to
    // its right, the thumb folded in on the left; three short strokes over the fingertip say "tap".
    Pen h = p.at(0.5, 2.2, 0.92);
    h.poly({{-2.4, -7.4}, {-2.1, -8.7}, {-1.1, -9.5}, {0.3, -9.5}, {1.3, -8.7}, {1.6, -7.4}, {1.6, -3.2},
            {2.3, -4.0}, {3.5, -4.0}, {4.1, -3.2}, {4.8, -3.6}, {5.9, -3.3}, {6.5, -2.2}, {6.7, -0.8},
            {6.7, 4.6}, {5.7, 7.2}, {3.2, 8.4}, {-1.8, 8.4}, {-4.3, 7.0}, {-5.4, 4.4}, {-6.9, 2.3},
            {-7.2, 0.6}, {-6.3, -0.4}, {-4.7, 0.1}, {-2.4, 1.6}},
           solid(pal::white), solid(look.rim), 1.3);
    h.line({{4.0, -3.0}, {4.0, -0.6}}, look.rim, 0.9);
    h.line({{-3.9, -10.4}, {-5.9, -12.4}}, pal::white, 2);
    h.line({{0.3, -11.4}, {0.3, -13.8}}, pal::white, 2);
    h.line({{4.5, -10.4}, {6.5, -12.4}}, pal::white, 2);
    return name;
}

void placeTapHand(Library& lib, const Names& names, TapHandLook look, SymbolBuilder& b, Point c, double scale, int first,
                  int last) {
    b.place("", tapHandSymbol(lib, names, look), first, last).at(c.x, c.y).scale(scale);
}

// The name is built the same way as in placeOnStates, so item 3 is called obj3_0 in both the spot
// picture and the inner view.
PlacementBuilder placePickup(SymbolBuilder& b, const Names& names, int k, Point c, double scale, int first, int last) {
    return b.place("obj" + std::to_string(k) + "_0", names.item(k), first, last).at(c.x, c.y).scale(scale);
}

std::string defineArt(Library& lib, const std::string& name, const std::function<void(Pen&)>& draw) {
    SymbolBuilder b(lib, name);
    Pen p{b};
    draw(p);
    return name;
}

// The ground is drawn before the picture: either a faint shadow disc set 2 units down, or a
// slightly larger, almost transparent white disc.
std::string defineItemPicture(Library& lib, const std::string& name, ItemGround ground,
                              const std::function<void(Pen&)>& draw) {
    return defineArt(lib, name, [&](Pen& p) {
        if (ground == ItemGround::Shadow) p.circle({0, 2}, 27, solid(pal::black, 0.12));
        else p.circle({0, 0}, 30, solid(pal::white, 0.01));
        draw(p);
    });
}

// ---------------------------------------------------------------- the skeleton from the shape

ZoomView::ZoomView(Library& lib, const Names& names, const ZoomShape& shape) : lib_(lib), names_(names), shape_(shape) {
    // Frames follow the sorted position of a label, not its number: with labels a1 and a3, a3 is
    // frame 2. Use spotFrame to get from one to the other.
    if (shape.spotPicture) {
        spotLabels_ = byNumber(shape.spotLabels);
        spot_.emplace(lib, names.spot(shape.zoom), int(spotLabels_.size()));
        for (size_t i = 0; i < spotLabels_.size(); ++i) spot_->label(int(i) + 1, spotLabels_[i]);
    }
    zoomLabels_ = byNumber(shape.zoomLabels);
}

// Never returns. Lookups such as need, zoomItem and pickup end in this call instead of a return
// value, and others use a pointer or index right after it.
void ZoomView::fail(const std::string& what) const {
    throw std::logic_error("zoom view " + std::to_string(zoom()) + ": " + what);
}

void ZoomView::layout(Frames frames) {
    if (inner_) fail("laid out twice");
    const std::vector<std::string> labels = byNumber(shape_.innerLabels);
    // Labels must run from a1 without gaps or repeats, because stretch uses a label's number
    // directly as its index into the frames. Labels a1 and a3 fail at the second one.
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i] != label(int(i) + 1)) fail("its inner labels are not a1..a" + std::to_string(labels.size()));
    if (labels.empty() && !frames.start.empty()) fail("the art lays out labels its row does not drive");
    if (!labels.empty() && frames.start.size() != labels.size())
        fail("the art lays out " + std::to_string(frames.start.size()) + " labels, its row drives " +
             std::to_string(labels.size()));
    // A shape without inner labels gets a single unlabelled frame, whatever total was passed in.
    frames_ = labels.empty() ? Frames{{}, 1} : std::move(frames);
    const std::string z = std::to_string(zoom());
    inner_.emplace(lib_, names_.inner(zoom()), frames_.total);
    frames_.label(*inner_);
    zoom_.emplace(lib_, names_.zoom(zoom()), int(zoomLabels_.size()));
    for (size_t i = 0; i < zoomLabels_.size(); ++i) zoom_->label(int(i) + 1, zoomLabels_[i]);
    // zoomFrame throws if the shape's clip lacks a1 or a2; a1 is required only when there is a
    // spot picture.
    if (spot_) zoom_->place("m" + z + "_2", names_.spot(zoom()), zoomFrame("a1"), zoomFrame("a1"));
    zoom_->place("m" + z + "_1", names_.inner(zoom()), zoomFrame("a2"), zoomFrame("a2"));
}

SymbolBuilder& ZoomView::inner() {
    if (!inner_) fail("not laid out yet");
    return *inner_;
}

SymbolBuilder& ZoomView::zoomClip() {
    if (!zoom_) fail("not laid out yet");
    return *zoom_;
}

SymbolBuilder& ZoomView::spot() {
    if (!spot_) fail("its row gives it no spot picture");
    return *spot_;
}

int ZoomView::spotFrame(const std::string& l) const {
    int f = indexOf(spotLabels_, l);
    if (!f) fail("no spot state " + l);
    return f;
}

// The number handed to draw is the frame, which differs from the label's number when the labels
// have gaps.
void ZoomView::spotStates(const std::function<void(Pen&, int)>& draw) {
    SymbolBuilder& b = spot();
    for (int f = 1; f <= int(spotLabels_.size()); ++f) {
        Pen p{b, f, f};
        draw(p, f);
    }
}

PlacementBuilder ZoomView::spotItem(Point at, double scale, std::vector<int> states) {
    // The loop runs to the end, so the last matching part is used if several exist; zoomItem and
    // pickup take the first.
    const ZoomPart* part = nullptr;
    for (const ZoomPart& p : shape_.parts)
        if (p.in == ZoomPart::In::SpotPicture && p.name.starts_with("obj")) part = &p;
    if (!part) fail("its look hides no item");
    // Given states are frame numbers and replace the part's own label; without them the item shows
    // only in that label's state.
    if (states.empty()) states = {spotFrame(part->label)};
    // std::stoi stops at the underscore, so "obj3_0" yields item 3.
    return placeOnStates(spot(), names_, std::stoi(part->name.substr(3)), states, at, scale);
}

// A part without a label appears on frame 1 only, not across all states as an unlabelled inner
// part would.
PlacementBuilder ZoomView::spotPart(const std::string& name, const std::string& symbol) {
    const ZoomPart& p = need(ZoomPart::In::SpotPicture, name);
    const int f = p.label.empty() ? 1 : spotFrame(p.label);
    return spot().place(name, symbol, f, f);
}

int ZoomView::zoomFrame(const std::string& l) const {
    int f = indexOf(zoomLabels_, l);
    if (!f) fail("its clip has no label " + l);
    return f;
}

PlacementBuilder ZoomView::zoomItem(Point at, double scale) {
    for (const ZoomPart& p : shape_.parts)
        if (p.in == ZoomPart::In::ZoomClip && p.name.starts_with("obj")) {
            const int f = zoomFrame(p.label);
            return zoomClip().place(p.name, names_.item(std::stoi(p.name.substr(3))), f, f).at(at.x, at.y).scale(scale);
        }
    fail("its clip's look hides no item");
}

// An empty label means the whole inner timeline. After a layout of 5, 20, 5 frames, "a2" begins at
// frame 6. A malformed label has number 0 and fails the range check.
Stretch ZoomView::stretch(const std::string& l) const {
    if (l.empty()) return {1, frames_.total};
    const int n = labelNumber(l);
    if (n < 1 || n > int(frames_.start.size())) fail("no label " + l);
    return {frames_.at(n), frames_.end(n)};
}

const ZoomPart* ZoomView::find(ZoomPart::In in, const std::string& name) const {
    for (const ZoomPart& p : shape_.parts)
        if (p.in == in && p.name == name) return &p;
    return nullptr;
}

const ZoomPart& ZoomView::need(ZoomPart::In in, const std::string& name) const {
    if (const ZoomPart* p = find(in, name)) return *p;
    fail("its row asks for no " + name);
}

// A span given by the art overrides the part's label, which is then not looked up at all.
Stretch ZoomView::spanOf(const ZoomPart& p, const std::optional<Stretch>& span) const {
    return span ? *span : stretch(p.label);
}

PlacementBuilder ZoomView::dropArea(const std::string& look, Point at, std::optional<Stretch> span) {
    const Stretch s = spanOf(need(ZoomPart::In::Inner, "hitMc"), span);
    return inner().place("hitMc", look, s.first, s.last).at(at.x, at.y);
}

void ZoomView::switchPart(const std::string& symbol, Point at, double scale, std::vector<Stretch> shown) {
    // Only an empty list falls back to the label of the clickmc part; a given list is used as it
    // stands, without looking that part up.
    if (shown.empty()) shown = {stretch(need(ZoomPart::In::Inner, "clickmc").label)};
    placeSwitch(inner(), symbol, shown, frames_.total, at, scale);
}

PlacementBuilder ZoomView::pickup(Point c, double scale, std::optional<Stretch> span) {
    for (const ZoomPart& p : shape_.parts)
        if (p.in == ZoomPart::In::Inner && p.name.starts_with("obj")) {
            const Stretch s = spanOf(p, span);
            return placePickup(inner(), names_, std::stoi(p.name.substr(3)), c, scale, s.first, s.last);
        }
    fail("offers no item");
}

// Pieces keep the order of the shape's parts and are not sorted by number. The pointers refer into
// that list, so it must not change while they are in use.
std::vector<const ZoomPart*> ZoomView::pieceParts() const {
    std::vector<const ZoomPart*> out;
    for (const ZoomPart& p : shape_.parts)
        if (p.in == ZoomPart::In::Inner && isPiece(p.name)) out.push_back(&p);
    return out;
}

int ZoomView::pieceCount() const { return int(pieceParts().size()); }

void ZoomView::pieces(const std::vector<std::string>& symbols, const std::vector<Point>& at, double scale,
                      std::optional<Stretch> span) {
    const auto parts = pieceParts();
    // Takes one symbol shared by all pieces or one for each, and exactly one point per piece: four
    // pieces accept one or four symbols with four points.
    if (at.size() != parts.size() || symbols.empty() || (symbols.size() > 1 && symbols.size() != parts.size()))
        fail("its puzzle has " + std::to_string(parts.size()) +
                               " pieces, the art places " + std::to_string(at.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
        const Stretch s = spanOf(*parts[i], span);
        inner()
            .place(parts[i]->name, symbols[symbols.size() == 1 ? 0 : i], s.first, s.last)
            .at(at[i].x, at[i].y)
            .scale(scale);
    }
}

// Here i counts from 1 in the shape's order, not by the number in the name: if c3 is listed before
// c1, piece 1 is c3.
PlacementBuilder ZoomView::piece(int i, const std::string& symbol, std::optional<Stretch> span) {
    const auto parts = pieceParts();
    if (i < 1 || i > int(parts.size()))
        fail("its puzzle has no piece " + std::to_string(i));
    const Stretch s = spanOf(*parts[size_t(i - 1)], span);
    return inner().place(parts[size_t(i - 1)]->name, symbol, s.first, s.last);
}

// Sets no position or scale, so the caller does that through the returned builder. The name must
// match an inner part exactly.
PlacementBuilder ZoomView::part(const std::string& name, const std::string& symbol, std::optional<Stretch> span) {
    const Stretch s = spanOf(need(ZoomPart::In::Inner, name), span);
    return inner().place(name, symbol, s.first, s.last);
}

}  // namespace vm::art::zoom
