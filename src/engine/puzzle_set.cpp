/*
 * Builds the live puzzles of a level from its rows and passes calls on to the right one. The
 * constructor fills five lists, one per kind; later calls search them by zoom number, or by field
 * name for queries. The lists are searched in a fixed order and the first match wins, so a zoom is
 * expected to hold one puzzle.
 */
#include "engine/puzzle_set.h"

namespace vm {

namespace {
template <class Kind, class Row>
void build(std::vector<std::unique_ptr<Kind>>& out, PuzzleHost& host, const std::vector<Row>& rows) {
    // The puzzles are held by pointer, so their addresses stay put while the vector grows.
    for (const Row& r : rows) out.push_back(std::make_unique<Kind>(host, r));
}
template <class Kind>
Kind* ofZoom(const std::vector<std::unique_ptr<Kind>>& all, int zoom) {
    // The first row with this zoom wins; null tells the caller to try the next kind.
    for (auto& p : all)
        if (p->row().zoom == zoom) return p.get();
    return nullptr;
}
template <class Kind>
std::optional<std::string> fieldOf(const std::vector<std::unique_ptr<Kind>>& all, std::string_view name) {
    for (auto& p : all)
        if (auto v = p->field(name)) return v;
    return std::nullopt;
}
}  // namespace

PuzzleSet::PuzzleSet(PuzzleHost& host, const PuzzleRows& rows) {
    build(press_, host, rows.pressSequences);
    build(dials_, host, rows.dials);
    build(swaps_, host, rows.swaps);
    build(mazes_, host, rows.mazes);
    build(clicks_, host, rows.orderedClicks);
}

void PuzzleSet::arm(int zoom, Clip inner) {
    if (auto* p = ofZoom(press_, zoom)) return p->arm(inner);
    if (auto* d = ofZoom(dials_, zoom)) return d->arm(inner);
    if (auto* s = ofZoom(swaps_, zoom)) return s->arm(inner);
    if (auto* m = ofZoom(mazes_, zoom)) return m->arm(inner);
    if (auto* o = ofZoom(clicks_, zoom)) return o->arm(inner);
}

// A dial settles the answer for its zoom: form B gives true, another form false. Without a dial,
// an ordered click gives true and the remaining kinds false.
bool PuzzleSet::finishesAtLabel(int zoom) const {
    if (auto* d = ofZoom(dials_, zoom)) return d->row().form == CyclingDialRow::Form::B;
    return ofZoom(clicks_, zoom) != nullptr;
}

void PuzzleSet::finishAtLabel(int zoom) {
    if (auto* d = ofZoom(dials_, zoom); d && d->row().form == CyclingDialRow::Form::B) return d->openedAtFinish();
    if (auto* o = ofZoom(clicks_, zoom)) o->openedAtFinish();
}

// LevelEngine::inspectField asks here last, after its own names; nullopt means that no puzzle
// knows the name.
std::optional<std::string> PuzzleSet::field(std::string_view name) const {
    if (auto v = fieldOf(press_, name)) return v;
    if (auto v = fieldOf(dials_, name)) return v;
    if (auto v = fieldOf(swaps_, name)) return v;
    if (auto v = fieldOf(mazes_, name)) return v;
    return fieldOf(clicks_, name);
}

}  // namespace vm
