#pragma once
// Small scenes for the renderer's tests: a library, a stage and helpers to read pixels back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/display/builder.h"
#include "platform/display/stage.h"
#include "platform/render/scene_renderer.h"

namespace vm::test {

struct Scene {
    Library lib;
    Stage stage;
    Clip root;

    SymbolBuilder symbol(std::string name, int frames = 1) { return SymbolBuilder(lib, std::move(name), frames); }
    // A symbol holding just these shapes.
    void shapes(std::string name, std::vector<Shape> list) {
        SymbolBuilder b = symbol(std::move(name));
        for (auto& s : list) b.shape(std::move(s));
    }
    Clip show(std::string_view name) { return root = stage.setRoot(*lib.symbol(name)); }
    Image render(int w = 800, int h = 480) {
        Image img(w, h);
        renderStage(stage, img);
        return img;
    }
};

inline std::string describe(Color c) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "rgba(%d,%d,%d,%d)", c.r, c.g, c.b, c.a);
    return buf;
}

// Each channel within tol.
inline ::testing::AssertionResult colourNear(Color got, Color want, int tol = 2) {
    auto d = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)); };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol && d(got.a, want.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(got) << " instead of " << describe(want);
}

// Bounding box of the pixels that differ from the background colour: {x0, y0, x1, y1}, half-open.
inline IRect inkBox(const Image& img, Color background = Color::rgb(0xFFFFFF)) {
    IRect r{img.width(), img.height(), 0, 0};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!(img.pixel(x, y) == background))
                r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x + 1), std::max(r.y1, y + 1)};
    return r.empty() ? IRect{} : r;
}

}  // namespace vm::test
