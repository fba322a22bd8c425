#pragma once
// Text in DejaVu Sans (embedded at build time).
//
// A field's text is laid out from the top-left of its box: the first line's top is the box's top
// and its baseline one ascent below; further lines (split at '\n'; "\r\n" counts as one break) are
// stacked one line height apart, each baseline rounded to a whole unit below the box's top. Each
// line is aligned left, centred or right within the box's width; text is never wrapped, and text
// running past the box is still drawn. `size` is the em size in pixels at 1:1 (16 means a 16 px
// em). Bold is drawn by thickening the regular face.
//
// Glyphs are rasterized at the final device scale (crisp when the stage is scaled up), placed to
// an eighth of a device pixel, and kept in a bounded cache keyed by glyph, device size and
// sub-pixel position. The font is read-only and shared; each thread that draws text keeps a cache
// of its own.
#include <string_view>

#include "platform/display/geometry.h"
#include "platform/display/shape.h"
#include "platform/render/image.h"

namespace vm {

struct TextMetrics {
    // Bounds of the glyph outlines, i.e. of the ink drawn, in the field's coordinates; empty when
    // nothing visible is drawn (no text, only spaces). Every drawn pixel touches it (give or take
    // the 1/16 device pixel of placement), and the ink reaches each of its sides within a pixel.
    Rect ink;
    // The lines' advance boxes: each line's pen advance by one line height, aligned in the box.
    Rect advance;
    int lines = 0;
    double ascent = 0;      // top of a line to its baseline (before the rounding of baselines)
    double lineHeight = 0;  // baseline to baseline
};

TextMetrics measureText(std::string_view text, const TextStyle& style, const Rect& box);

// Draws a field's text through toDevice (the field's coordinates to device pixels), its colour's
// alpha times `alpha`, within clip.
void drawText(Surface& target, const IRect& clip, std::string_view text, const TextStyle& style, const Rect& box,
              const Transform& toDevice, float alpha);

// Glyph bitmaps held by this thread's cache now; a cache never holds more than kGlyphCacheLimit.
size_t cachedGlyphCount();
inline constexpr size_t kGlyphCacheLimit = 4096;

}  // namespace vm
