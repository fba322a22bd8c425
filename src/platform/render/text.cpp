#include "platform/render/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <unordered_map>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace vm {

extern const unsigned char kDejaVuSans[];
extern const std::size_t kDejaVuSansSize;

namespace {

// Synthetic bold widens every glyph (and its advance) by this fraction of the em.
constexpr double kBoldEm = 1.0 / 24;
constexpr int kSubpixels = 8;                  // glyph positions per device pixel, on each axis
constexpr size_t kCacheBytes = 32u << 20;      // bitmap bytes kept at most

class Font {
public:
    Font() {
        stbtt_InitFont(&info_, kDejaVuSans, stbtt_GetFontOffsetForIndex(kDejaVuSans, 0));
        stbtt_GetFontVMetrics(&info_, &ascent_, &descent_, &lineGap_);
        unit_ = stbtt_ScaleForMappingEmToPixels(&info_, 1);
        for (int c = 0; c < 128; ++c) ascii_[c] = stbtt_FindGlyphIndex(&info_, c);
    }
    const stbtt_fontinfo* info() const { return &info_; }
    double unit() const { return unit_; }  // em per font unit
    int ascent() const { return ascent_; }
    int lineSpan() const { return ascent_ - descent_ + lineGap_; }
    int glyph(uint32_t cp) const { return cp < 128 ? ascii_[cp] : stbtt_FindGlyphIndex(&info_, int(cp)); }
    int advance(int g) const {
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&info_, g, &adv, &lsb);
        return adv;
    }
    int kern(int a, int b) const { return a && b ? stbtt_GetGlyphKernAdvance(&info_, a, b) : 0; }

private:
    stbtt_fontinfo info_{};
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    double unit_ = 0;
    std::array<int, 128> ascii_{};
};

const Font& font() {
    static const Font f;
    return f;
}

// Decodes one UTF-8 sequence at s[i], advancing i; malformed input gives U+FFFD.
uint32_t nextCodepoint(std::string_view s, size_t& i) {
    auto b = [&](size_t k) { return uint8_t(s[k]); };
    uint8_t c = b(i++);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || c >= 0xF8) return 0xFFFD;
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (b(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (b(i++) & 0x3F);
    }
    return cp;
}

struct LineShape {
    double scale, ascent, lineHeight, bold;
};

LineShape lineShape(const TextStyle& st) {
    const Font& f = font();
    double scale = f.unit() * st.size;
    return {scale, f.ascent() * scale, f.lineSpan() * scale, st.bold ? st.size * kBoldEm : 0};
}

// Pen advance of one line (no newlines in it).
double lineWidth(std::string_view line, const LineShape& ls) {
    const Font& f = font();
    double w = 0;
    int prev = 0;
    for (size_t i = 0; i < line.size();) {
        int g = f.glyph(nextCodepoint(line, i));
        w += (f.kern(prev, g) + f.advance(g)) * ls.scale + ls.bold;
        prev = g;
    }
    return w;
}

// Lays out a field's text: fn(glyph, penX, baseline) for every glyph, and line(index, left, width)
// for every line, in the field's coordinates.
template <class GlyphFn, class LineFn>
void layout(std::string_view text, const TextStyle& st, const Rect& box, GlyphFn&& fn, LineFn&& line) {
    const Font& f = font();
    LineShape ls = lineShape(st);
    int index = 0;
    for (size_t pos = 0;; ++index) {
        size_t end = text.find('\n', pos);
        std::string_view l = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        double w = lineWidth(l, ls);
        double x = st.align == TextAlign::Left     ? box.x
                   : st.align == TextAlign::Centre ? box.x + (box.w - w) / 2
                                                   : box.right() - w;
        // Baselines sit whole units below the box's top: crisp at 1:1 and whole-number scales.
        double baseline = box.y + std::round(ls.ascent + index * ls.lineHeight);
        line(index, x, w);
        int prev = 0;
        for (size_t i = 0; i < l.size();) {
            int g = f.glyph(nextCodepoint(l, i));
            x += f.kern(prev, g) * ls.scale;
            fn(g, x, baseline);
            x += f.advance(g) * ls.scale + ls.bold;
            prev = g;
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
}

struct GlyphKey {
    int glyph;
    float sx, sy;
    int subX, subY, bold;
    bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const {
        uint32_t a, b;
        std::memcpy(&a, &k.sx, 4), std::memcpy(&b, &k.sy, 4);
        uint64_t h = uint64_t(k.glyph) * 0x9E3779B97F4A7C15ull ^ (uint64_t(a) << 21) ^ (uint64_t(b) << 7) ^
                     uint64_t(k.subX) ^ (uint64_t(k.subY) << 4) ^ (uint64_t(k.bold) << 8);
        return size_t(h ^ (h >> 29));
    }
};
struct GlyphBitmap {
    int x0 = 0, y0 = 0, w = 0, h = 0;  // offset from the pen's pixel on the baseline
    std::vector<uint8_t> pixels;
};

class GlyphCache {
public:
    const GlyphBitmap& get(const GlyphKey& k) {
        auto it = map_.find(k);
        if (it != map_.end()) return it->second;
        GlyphBitmap g = make(k);
        if (map_.size() >= kGlyphCacheLimit || bytes_ + g.pixels.size() > kCacheBytes) map_.clear(), bytes_ = 0;
        bytes_ += g.pixels.size();
        return map_.emplace(k, std::move(g)).first->second;
    }
    size_t size() const { return map_.size(); }

private:
    static GlyphBitmap make(const GlyphKey& k) {
        const stbtt_fontinfo* info = font().info();
        float shiftX = float(k.subX) / kSubpixels, shiftY = float(k.subY) / kSubpixels;
        int x0, y0, x1, y1;
        stbtt_GetGlyphBitmapBoxSubpixel(info, k.glyph, k.sx, k.sy, shiftX, shiftY, &x0, &y0, &x1, &y1);
        GlyphBitmap g;
        int w = x1 - x0, h = y1 - y0;
        if (w <= 0 || h <= 0) return g;
        g.x0 = x0, g.y0 = y0, g.w = w + k.bold, g.h = h;
        std::vector<uint8_t> plain(size_t(w) * h);
        stbtt_MakeGlyphBitmapSubpixel(info, plain.data(), w, h, w, k.sx, k.sy, shiftX, shiftY, k.glyph);
        g.pixels.assign(size_t(g.w) * h, 0);
        // Thickening for bold: each pixel takes the strongest of the `bold` pixels to its left.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < g.w; ++x) {
                uint8_t v = 0;
                for (int j = 0; j <= k.bold; ++j)
                    if (x - j >= 0 && x - j < w) v = std::max(v, plain[size_t(y) * w + x - j]);
                g.pixels[size_t(y) * g.w + x] = v;
            }
        return g;
    }

    std::unordered_map<GlyphKey, GlyphBitmap, GlyphKeyHash> map_;
    size_t bytes_ = 0;
};

// Each thread that draws keeps its own glyphs, so drawing bands of a frame at once needs no lock.
GlyphCache& cache() {
    static thread_local GlyphCache c;
    return c;
}

}  // namespace

size_t cachedGlyphCount() { return cache().size(); }

namespace {
// The source word of the text colour at each of a glyph's 256 coverage levels; the tables of the
// last few colours are kept (a screen's text comes in a handful of colours).
const std::array<uint32_t, 256>& glyphSources(const Premul& colour) {
    struct Table {
        Premul colour{-1, -1, -1, -1};
        std::array<uint32_t, 256> words;
    };
    static thread_local std::array<Table, 8> tables;
    static thread_local size_t next = 0;
    for (Table& t : tables)
        if (t.colour.r == colour.r && t.colour.g == colour.g && t.colour.b == colour.b && t.colour.a == colour.a)
            return t.words;
    Table& t = tables[next++ % tables.size()];
    t.colour = colour;
    for (int c = 0; c < 256; ++c) t.words[size_t(c)] = sourceWord(colour, c * (1.0f / 255));
    return t.words;
}
}  // namespace

TextMetrics measureText(std::string_view text, const TextStyle& st, const Rect& box) {
    const Font& f = font();
    LineShape ls = lineShape(st);
    TextMetrics m;
    m.ascent = ls.ascent, m.lineHeight = ls.lineHeight;
    double l = 0, t = 0, r = 0, b = 0, al = 0, ar = 0;
    bool inked = false;
    layout(
        text, st, box,
        [&](int g, double x, double baseline) {
            int gx0, gy0, gx1, gy1;
            if (stbtt_IsGlyphEmpty(f.info(), g) || !stbtt_GetGlyphBox(f.info(), g, &gx0, &gy0, &gx1, &gy1)) return;
            double a = x + gx0 * ls.scale, c = x + gx1 * ls.scale + ls.bold;
            double top = baseline - gy1 * ls.scale, bottom = baseline - gy0 * ls.scale;
            if (!inked) l = a, r = c, t = top, b = bottom, inked = true;
            l = std::min(l, a), r = std::max(r, c), t = std::min(t, top), b = std::max(b, bottom);
        },
        [&](int index, double x, double w) {
            m.lines = index + 1;
            if (index == 0) al = x, ar = x + w;
            al = std::min(al, x), ar = std::max(ar, x + w);
        });
    m.advance = {al, box.y, ar - al, m.lines * ls.lineHeight};
    if (inked) m.ink = {l, t, r - l, b - t};
    return m;
}

void drawText(Surface& target, const IRect& clipIn, std::string_view text, const TextStyle& st, const Rect& box,
              const Transform& t, float alpha) {
    IRect clip = clipIn.intersect(target.rect());
    Premul colour = Premul::of(st.color, alpha);
    if (clip.empty() || colour.a <= 0 || text.empty()) return;
    LineShape ls = lineShape(st);
    float sx = float(ls.scale * std::abs(t.sx)), sy = float(ls.scale * std::abs(t.sy));
    if (!(sx > 1e-4f && sy > 1e-4f)) return;
    int bold = st.bold ? std::max(1, int(std::lround(ls.bold * std::abs(t.sx)))) : 0;
    // With a negative scale the field is mirrored: glyphs are drawn in mirrored device coordinates.
    const int mx = t.sx < 0 ? -1 : 1, my = t.sy < 0 ? -1 : 1;
    GlyphCache& gc = cache();
    const std::array<uint32_t, 256>& sources = glyphSources(colour);
    static thread_local std::vector<uint32_t> row;
    row.resize(size_t(std::max(0, clip.width())));
    layout(
        text, st, box,
        [&](int g, double x, double baseline) {
            double dx = mx * (t.sx * x + t.tx), dy = my * (t.sy * baseline + t.ty);
            // Whole pixels and eighths of the glyph origin, on each axis.
            long qx = std::lround(dx * kSubpixels), qy = std::lround(dy * kSubpixels);
            long px = qx >= 0 ? qx / kSubpixels : -((-qx + kSubpixels - 1) / kSubpixels);
            long py = qy >= 0 ? qy / kSubpixels : -((-qy + kSubpixels - 1) / kSubpixels);
            const GlyphBitmap& gb = gc.get({g, sx, sy, int(qx - px * kSubpixels), int(qy - py * kSubpixels), bold});
            // The glyph's box cut by the clip once; then its rows, each as one stretch of sources.
            const int gx0 = int(px) + gb.x0, gy0 = int(py) + gb.y0;
            for (int j = 0; j < gb.h; ++j) {
                int y = gy0 + j;
                if (my < 0) y = -y - 1;
                if (y < clip.y0 || y >= clip.y1) continue;
                const uint8_t* src = &gb.pixels[size_t(j) * gb.w];
                if (mx > 0) {
                    const int from = std::max(0, clip.x0 - gx0), to = std::min(gb.w, clip.x1 - gx0);
                    if (from >= to) continue;
                    for (int i = from; i < to; ++i) row[size_t(i - from)] = sources[src[i]];
                    blendEach(target.at(gx0 + from, y), to - from, row.data());
                } else {
                    for (int i = 0; i < gb.w; ++i) {
                        const int x = -(gx0 + i) - 1;
                        if (src[i] != 0 && x >= clip.x0 && x < clip.x1) blendWord(target.at(x, y), sources[src[i]]);
                    }
                }
            }
        },
        [](int, double, double) {});
}

}  // namespace vm
