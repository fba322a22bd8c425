#include "assets/zoom_kit.h"

#include <algorithm>

namespace vm::art::zoom {

namespace {
std::string label(int n) { return "a" + std::to_string(n); }
}  // namespace

Frames Frames::of(std::vector<int> lengths) {
    Frames f;
    int at = 1;
    for (int len : lengths) {
        f.start.push_back(at);
        at += std::max(1, len);
    }
    f.total = at - 1;
    return f;
}

void Frames::label(SymbolBuilder& b) const {
    for (size_t i = 0; i < start.size(); ++i) b.label(start[i], zoom::label(int(i) + 1));
}

Frames useFrames(int animation, int hold) { return Frames::of({hold, animation, hold}); }
Frames subViewFrames(int animation, int hold) { return Frames::of({hold, hold, animation, hold}); }
Frames switchFrames(int uncover, int work, int hold) { return Frames::of({hold, uncover, hold, work, hold}); }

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

void defineSpot(Library& lib, const Names& names, int z, int states, const std::function<void(Pen&, int)>& draw,
                SpotItem item) {
    SymbolBuilder b(lib, names.spot(z), states);
    for (int s = 1; s <= states; ++s) {
        b.label(s, label(s));
        Pen p{b, s, s};
        draw(p, s);
    }
    if (!item.item) return;
    const std::string name = "obj" + std::to_string(item.item) + "_0";
    std::vector<int> st = item.states;
    std::sort(st.begin(), st.end());
    for (size_t i = 0; i < st.size();) {
        size_t j = i;
        while (j + 1 < st.size() && st[j + 1] == st[j] + 1) ++j;
        b.place(name, names.item(item.item), st[i], st[j]).at(item.at.x, item.at.y).scale(item.scale);
        i = j + 1;
    }
}

void defineRoom(Library& lib, const Names& names, int r, int firstZoom, int lastZoom,
                const std::function<void(Pen&)>& wall) {
    SymbolBuilder b(lib, names.room(r));
    Pen p{b};
    wall(p);
    for (int z = firstZoom; z <= lastZoom; ++z) b.place("m" + std::to_string(z), names.zoom(z));
}

std::string defineArt(Library& lib, const std::string& name, const std::function<void(Pen&)>& draw) {
    SymbolBuilder b(lib, name);
    Pen p{b};
    draw(p);
    return name;
}

void placeDropArea(SymbolBuilder& inner, const std::string& look, Point at, int first, int last) {
    inner.place("hitMc", look, first, last).at(at.x, at.y);
}

void placeSwitch(SymbolBuilder& inner, const std::string& symbol, const std::vector<Stretch>& shown, int total,
                 Point at, double scale) {
    constexpr double kParkedY = 3000;  // far below the stage: nothing draws or takes a tap there
    auto isShown = [&](int f) {
        return std::any_of(shown.begin(), shown.end(), [f](const Stretch& s) { return f >= s.first && f <= s.last; });
    };
    auto pl = inner.place("clickmc", symbol, 1, total);
    for (int f = 1; f <= total; ++f) {
        if (f > 1 && isShown(f) == isShown(f - 1)) continue;
        pl.key(f, at.x, isShown(f) ? at.y : kParkedY, scale);
    }
}

PlacementBuilder placePickup(SymbolBuilder& b, const Names& names, int k, Point c, double scale, int first, int last) {
    return b.place("obj" + std::to_string(k) + "_0", names.item(k), first, last).at(c.x, c.y).scale(scale);
}

}  // namespace vm::art::zoom
