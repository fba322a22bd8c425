/*
 * Builds the close-up clips of the level from plain descriptions. A room fills in a UseScene (an
 * item is used on something) or a SubViewScene (a puzzle is opened and solved), and the two define
 * functions turn it into a labelled timeline. The scene's own draw callback runs once per frame
 * through eachStretch, while captions, tap areas and pickups are placed over whole stretches.
 */
#include "assets/level2/scenes.h"

#include <algorithm>

namespace vm::art::glasshouse {

// Labels count from 1. Each frame gets its own Pen limited to that frame, so draw must paint the
// full picture every time.
void eachStretch(SymbolBuilder& b, const zoom::Frames& fr, const std::function<void(Pen&, int, double)>& draw) {
    for (int l = 1; l <= int(fr.start.size()); ++l)
        for (int f = fr.at(l); f <= fr.end(l); ++f) {
            Pen p{b, f, f};
            draw(p, l, ease::progress(f, fr.at(l), fr.end(l)));
        }
}

// The first frame is part of the symbol's name, so one owner can hold several areas as long as
// they start on different frames.
void placeHitArea(Library& lib, SymbolBuilder& b, const std::string& owner, Rect area, int first, int last) {
    const std::string name = owner + ".hit" + std::to_string(first);
    SymbolBuilder h(lib, name);
    Pen p{h};
    p.ellipse({0, 0, area.w, area.h}, solid(pal::white, 0.06));
    // 16 dashes of 12 degrees, one every 22.5, close the circle with gaps of 10.5.
    for (int i = 0; i < 16; ++i)  // a dashed ring
        p.line(arc(area.w / 2, area.h / 2, area.w / 2 - 2, area.h / 2 - 2, i * 22.5, i * 22.5 + 12, 4), 0xFFF4C0, 3.5, 0.9);
    zoom::placeDropArea(b, name, {area.x, area.y}, first, last);
}

// The name carries no frame number, so an owner can have one click area; list further stretches in
// shown instead.
void placeClick(Library& lib, SymbolBuilder& b, const std::string& owner, Rect area, const std::vector<zoom::Stretch>& shown,
                int total) {
    const std::string name = owner + ".click";
    SymbolBuilder k(lib, name);
    Pen p{k};
    p.rrect({0, 0, area.w, area.h}, 16, solid(col::brassLight, 0.08), solid(col::brassLight, 0.8), 3);
    zoom::placeTapHand(lib, kNames, {col::brass, col::outline}, k, {area.w - 20, area.h - 18});  // in the corner
    zoom::placeSwitch(b, name, shown, total, {area.x, area.y});
}

void flyIn(SymbolBuilder& b, int item, Point to, double scale, int first, int last) {
    // Frames 2 to 25 give 2 + 11 = 13: fading in until 13, fading out until 25.
    const int arrive = first + std::max(1, (last - first) / 2);
    b.place("", kNames.item(item), first, last)
        .key(first, 640, 420, scale, 0.2)
        .tweenTo(arrive, to.x, to.y, scale, 1)
        .tweenTo(last, to.x, to.y, scale * 0.9, 0);
}

void defineUseScene(Library& lib, const UseScene& s) {
    const zoom::Frames fr = zoom::useFrames(kAnimation);
    SymbolBuilder b(lib, kNames.inner(s.zoom), fr.total);
    fr.label(b);
    closeupBackdrop(b);
    eachStretch(b, fr, [&](Pen& p, int label, double t) {
        // Draw sees 0 while waiting and 1 once done, so it needs no stage of its own.
        s.draw(p, label == 1 ? 0 : label == 2 ? ease::quadOut(t) : 1);
        if (label == 3 && s.reveal) s.reveal(p);
    });
    caption(b, s.before, 1, fr.end(1));
    placeHitArea(lib, b, kNames.inner(s.zoom), s.hit, 1, fr.end(1));
    flyIn(b, s.used, s.useAt, s.useScale, fr.at(2), fr.end(2));
    // An offer of 0 means no item; found marks a success without one, as at the garden door.
    caption(b, s.after, fr.at(3), fr.end(3), s.offer != 0 || s.found);
    if (s.offer) zoom::placePickup(b, kNames, s.offer, s.offerAt, s.offerScale, fr.at(3), fr.end(3));
}

void defineSubViewScene(Library& lib, const SubViewScene& s) {
    const zoom::Frames fr = zoom::subViewFrames(kAnimation);
    SymbolBuilder b(lib, kNames.inner(s.zoom), fr.total);
    fr.label(b);
    closeupBackdrop(b);
    // Unlike in a UseScene, t falls back to 0 in stage 4, so draw must test the stage to keep the
    // thing open.
    eachStretch(b, fr, [&](Pen& p, int label, double t) { s.draw(p, label, label == 3 ? ease::quadOut(t) : 0); });
    caption(b, s.closed, 1, fr.end(1));
    placeClick(lib, b, kNames.inner(s.zoom), s.click, {{1, fr.end(1)}}, fr.total);
    caption(b, s.puzzle, fr.at(2), fr.end(2));
    if (s.pieces) s.pieces(b, fr.at(2), fr.end(2));
    caption(b, s.open, fr.at(4), fr.end(4), s.offer != 0);
    if (s.offer) zoom::placePickup(b, kNames, s.offer, s.offerAt, s.offerScale, fr.at(4), fr.end(4));
}

}  // namespace vm::art::glasshouse
