/*
 * Writes and reads the JSON rows that say where an item can be used. A layout gives the field
 * numbers of one rule kind and the selector values that mark it. The builders start from a row of
 * zeros, set the selectors and add one list per target property; layoutOf goes the other way and
 * finds the layout from the selectors, and RuleRow then reads the targets through it. Fields and
 * list entries count from 1, with "" as the placeholder at 0, so field number 0 can mean that a
 * layout has no such field.
 */
#include "engine/use_rules.h"

#include <algorithm>
#include <stdexcept>

namespace vm {

namespace {

using On = RuleLayout::On;

// A missing or non-numeric field reads as -1, which matches no handler or selector in the table,
// so a malformed row is passed over instead of throwing.
int numberAt(const Json& row, int k) {
    return k > 0 && row.is_array() && k < int(row.size()) && row[size_t(k)].is_number() ? row[size_t(k)].get<int>() : -1;
}
const Json& listAt(const Json& row, int k) {
    // The empty list is static because a reference to it is returned and must outlive the call.
    static const Json empty = Json::array();
    return k > 0 && row.is_array() && k < int(row.size()) && row[size_t(k)].is_array() ? row[size_t(k)] : empty;
}
int entryNumber(const Json& l, int i) {
    return i >= 1 && i < int(l.size()) && l[size_t(i)].is_number() ? l[size_t(i)].get<int>() : 0;
}
std::string entryText(const Json& l, int i) {
    if (i < 1 || i >= int(l.size())) return {};
    if (l[size_t(i)].is_string()) return l[size_t(i)].get<std::string>();
    // A numeric label is accepted as text, so 2 reads as "2"; other types give an empty string.
    if (l[size_t(i)].is_number()) return std::to_string(l[size_t(i)].get<int>());
    return {};
}
bool selectorsHold(const Json& row, const RuleLayout& l) {
    return std::all_of(l.selectors.begin(), l.selectors.end(), [&](auto s) { return numberAt(row, s.first) == s.second; });
}

// The highest field a layout writes.
int lastField(const RuleLayout& l) {
    // Selectors count too, since they can lie beyond the lists: SubClip's last list is field 10
    // but it has a selector in field 11, so its row needs 12 elements.
    int last = std::max({l.flags, l.places, l.labels, l.roomFrames, l.subLabels, l.prefixes, l.doneFlags, l.doneFlag, l.setFlags});
    for (auto [f, v] : l.selectors) last = std::max(last, f);
    return last;
}

template <class Get>
void putList(Json& row, int field, const std::vector<RuleTarget>& targets, Get get) {
    if (!field) return;
    // The placeholder keeps target 1 at index 1: flags 12 and 15 are stored as ["", 12, 15].
    Json l = Json::array({""});
    for (const RuleTarget& t : targets) l.push_back(get(t));
    row[size_t(field)] = l;
}

void putTargets(Json& row, const RuleLayout& l, const std::vector<RuleTarget>& targets) {
    putList(row, l.flags, targets, [](const RuleTarget& t) { return t.flag; });
    putList(row, l.places, targets, [](const RuleTarget& t) { return t.place; });
    putList(row, l.labels, targets, [](const RuleTarget& t) { return t.label; });
    putList(row, l.roomFrames, targets, [](const RuleTarget& t) { return t.roomFrame; });
    putList(row, l.subLabels, targets, [](const RuleTarget& t) { return t.subLabel; });
    putList(row, l.prefixes, targets, [](const RuleTarget& t) { return t.prefix; });
    putList(row, l.doneFlags, targets, [](const RuleTarget& t) { return t.doneFlag; });
}

Json emptyRow(const std::vector<const RuleLayout*>& layouts) {
    int last = 0;
    for (const RuleLayout* l : layouts) last = std::max(last, lastField(*l));
    Json row = Json::array({""});
    for (int f = 1; f <= last; ++f) row.push_back(0);
    // Layouts that share a row must agree on the selectors they have in common, or the later one
    // would overwrite the earlier.
    for (const RuleLayout* l : layouts)
        for (auto [f, v] : l->selectors) row[size_t(f)] = v;
    return row;
}

}  // namespace

// The table is built once and stays unchanged, so the pointers and references handed out by
// layoutOf and ruleLayout remain valid. A new variant of handler 1 needs selectors that no earlier
// variant also accepts, or its rows would be read with the wrong layout.
const std::vector<RuleLayout>& ruleLayouts() {
    // Kind 1's variants in the order they are tried: the first whose selectors hold decides.
    static const std::vector<RuleLayout> layouts = {
        {.kind = RuleKind::ZoomSpot, .handler = 1, .selectors = {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, .flags = 5, .places = 6, .labels = 7},
        {.kind = RuleKind::RoomSpot,
         .handler = 1,
         .selectors = {{1, 1}, {2, 1}, {3, 1}, {4, 2}},
         .flags = 5,
         .places = 6,
         .labels = 7,
         .roomFrames = 8,
         .on = On::RoomSpot},
        {.kind = RuleKind::PiecePlacement,
         .handler = 1,
         .selectors = {{1, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 1}},
         .flags = 6,
         .places = 8,
         .labels = 9,
         .prefixes = 7,
         .doneFlag = 10},
        {.kind = RuleKind::SubClip,
         .handler = 1,
         .selectors = {{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {11, 1}},
         .flags = 7,
         .places = 8,
         .labels = 9,
         .subLabels = 10},
        {.kind = RuleKind::GatedSubClip,
         .handler = 1,
         .selectors = {{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 2}, {11, 1}},
         .flags = 7,
         .places = 8,
         .labels = 9,
         .subLabels = 10},
        {.kind = RuleKind::SetPiece,
         .handler = 1,
         .selectors = {{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 2}, {12, 1}},
         .flags = 7,
         .places = 8,
         .labels = 9,
         .doneFlags = 10,
         .setFlags = 11},
        {.kind = RuleKind::WindowSpot, .handler = 2, .selectors = {{1, 2}, {2, 1}, {3, 1}}, .flags = 4, .places = 5, .labels = 6, .on = On::Window},
        {.kind = RuleKind::DualWindow,
         .handler = 3,
         .selectors = {{1, 3}, {2, 1}, {3, 1}},
         .flags = 5,
         .places = 6,
         .labels = 7,
         .on = On::Window,
         .leavesWhenOneTarget = false},
        {.kind = RuleKind::DualZoom,
         .handler = 3,
         .selectors = {{1, 3}, {2, 1}, {3, 1}, {4, 1}},
         .flags = 8,
         .places = 9,
         .labels = 10,
         .leavesWhenOneTarget = false},
        {.kind = RuleKind::Lens,
         .handler = 4,
         .selectors = {{1, 4}, {2, 1}, {3, 1}, {4, 1}},
         .flags = 5,
         .places = 6,
         .labels = 7,
         .testsFlag = false,
         .leavesWhenOneTarget = false},
        {.kind = RuleKind::WindowLens,
         .handler = 5,
         .selectors = {{1, 5}, {2, 1}, {3, 1}},
         .flags = 4,
         .places = 5,
         .labels = 6,
         .on = On::Window,
         .testsFlag = false,
         .leavesWhenOneTarget = false},
    };
    return layouts;
}

const RuleLayout& ruleLayout(RuleKind k) {
    for (const RuleLayout& l : ruleLayouts())
        if (l.kind == k) return l;
    throw std::logic_error("no layout for a rule kind");
}

// Finds the layout a row was written with, or null when it fits none, as with the row from
// noUseRule, whose handler reads as -1.
const RuleLayout* layoutOf(const Json& row, bool windowOpen) {
    const int handler = numberAt(row, 1);
    for (const RuleLayout& l : ruleLayouts()) {
        if (l.handler != handler) continue;
        // A handler 3 row holds two rules at once, and the window state picks which is read: open
        // skips DualZoom, closed skips DualWindow.
        if (handler == 3 && (l.kind == RuleKind::DualWindow) != windowOpen) continue;
        if (selectorsHold(row, l)) return &l;
        if (handler != 1) return nullptr;  // only kind 1 has variants to go on trying
    }
    return nullptr;
}

// Builds a row that layoutOf can recognise. ZoomSpot with flag 4, place 7 and label "b" becomes
// ["", 1, 1, 1, 1, ["", 4], ["", 7], ["", "b"]]. The doneFlag and setFlags arguments are ignored
// for kinds whose layout has no field for them.
Json useRule(RuleKind kind, const std::vector<RuleTarget>& targets, int doneFlag, const std::vector<int>& setFlags) {
    const RuleLayout& l = ruleLayout(kind);
    Json row = emptyRow({&l});
    putTargets(row, l, targets);
    if (l.doneFlag) row[size_t(l.doneFlag)] = doneFlag;
    if (l.setFlags) {
        Json set = Json::array({""});
        for (int h : setFlags) set.push_back(h);
        row[size_t(l.setFlags)] = set;
    }
    return row;
}

Json oneTargetRule(RuleKind kind, int flag, int place, const char* label) {
    return useRule(kind, {{.flag = flag, .place = place, .label = label}});
}

Json dualRule(const std::vector<RuleTarget>& window, const std::vector<RuleTarget>& zoom) {
    const RuleLayout &w = ruleLayout(RuleKind::DualWindow), &z = ruleLayout(RuleKind::DualZoom);
    // Both rules fit in one row because their lists do not overlap: the window's use fields 5 to 7
    // and the zoom's 8 to 10.
    Json row = emptyRow({&w, &z});
    putTargets(row, w, window);
    putTargets(row, z, zoom);
    return row;
}

Json noUseRule() { return Json::array({""}); }

// The places list sets the count, less its placeholder; a row without that list has no targets.
int RuleRow::targets() const {
    const Json& l = listAt(row, layout.places);
    return l.empty() ? 0 : int(l.size()) - 1;
}

// Counts from 1. A property that the layout lacks, or an index past the end of its list, comes
// back as 0 or an empty string.
RuleTarget RuleRow::target(int i) const {
    RuleTarget t;
    t.flag = entryNumber(listAt(row, layout.flags), i);
    t.place = entryNumber(listAt(row, layout.places), i);
    t.label = entryText(listAt(row, layout.labels), i);
    t.roomFrame = entryNumber(listAt(row, layout.roomFrames), i);
    t.subLabel = entryText(listAt(row, layout.subLabels), i);
    t.prefix = entryText(listAt(row, layout.prefixes), i);
    t.doneFlag = entryNumber(listAt(row, layout.doneFlags), i);
    return t;
}

std::vector<int> RuleRow::list(int field) const {
    const Json& l = listAt(row, field);
    std::vector<int> out;
    // An entry that is not a number becomes 0 rather than being dropped, so positions hold: entry
    // 1 of the field is element 0 of the result.
    for (int i = 1; i < int(l.size()); ++i) out.push_back(entryNumber(l, i));
    return out;
}

int RuleRow::number(int field) const { return numberAt(row, field); }

}  // namespace vm
