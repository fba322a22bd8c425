#pragma once
// Symbols are timelines: numbered frames (from 1), labels, the shapes drawn on spans of frames and
// the placements of named child instances. Clips are live instances of symbols (clip.h).
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/shape.h"

namespace vm {

struct Symbol;

// The placement's pose on one keyframe. With `tweened`, properties interpolate linearly up to the
// next keyframe; otherwise they hold until it.
struct Keyframe {
    int frame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool tweened = false;
};

// A text field placed on a timeline.
struct TextDef {
    Rect box;  // in the parent's coordinates before the placement's pose; usually at 0,0
    TextStyle style;
    std::string initial;
};

// One named child on a span of the parent's frames: a clip of `symbol`, or a text field.
struct Placement {
    std::string name;             // instance name; may be empty
    const Symbol* symbol = nullptr;  // clip placement
    std::optional<TextDef> text;     // text field placement (symbol is null)
    int first = 1, last = 1;         // inclusive frame span
    std::vector<Keyframe> keys;      // sorted by frame; at least one, at `first`
    bool visible = true;
    std::optional<Rect> mask;  // in the child's own coordinates

    bool covers(int frame) const { return frame >= first && frame <= last; }
    Keyframe poseAt(int frame) const;
};

// A shape drawn on a span of frames, in the symbol's own coordinates.
struct ShapeSpan {
    Shape shape;
    int first = 1, last = 1;
    bool covers(int frame) const { return frame >= first && frame <= last; }
};

struct Symbol {
    std::string name;
    int frames = 1;
    bool playsAtStart = true;  // false: a new instance rests on frame 1 until code plays it
    std::vector<std::pair<int, std::string>> labels;  // sorted by frame, one per frame
    std::vector<ShapeSpan> shapes;                    // drawn beneath the child clips, in order
    std::deque<Placement> placements;  // bottom to top; stable addresses while clips refer to them

    // Frame number of a label, or 0 when the symbol has no such label.
    int frameOf(std::string_view label) const;
    // The label of the stretch a frame stands in (the last label at or before it), or "".
    const std::string& labelAt(int frame) const;
    // The label placed exactly on a frame, or "".
    const std::string& labelOn(int frame) const;
};

// A sound asset: 16-bit mono samples.
struct Sound {
    std::string name;
    int rate = 44100;
    std::vector<int16_t> samples;
};

// The asset library: symbols and sounds by name. Symbols refer to each other by pointer, so the
// library owns them for as long as any clip may exist.
class Library {
public:
    Symbol& add(std::string name);  // a new empty symbol; a name used twice replaces nothing and throws
    const Symbol* symbol(std::string_view name) const;
    Symbol* mutableSymbol(std::string_view name);
    void addSound(Sound s);
    const Sound* sound(std::string_view name) const;
    std::vector<std::string> symbolNames() const;

private:
    std::map<std::string, std::unique_ptr<Symbol>, std::less<>> symbols_;
    std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace vm
