// The game in a browser page (the page is web/index.html). The page's address may choose the
// advert provider (?ads=none|sim|unfilled) and a clock that moves only when the page's tests say
// (?clock=manual).
#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/game_app.h"
#include "platform/backends/web/web_app.h"
#include "platform/backends/web/web_bridge.h"
#include "platform/display/clip_path.h"
#include "platform/inspect.h"

int main() {
    vm::WebOptions opt;
    if (std::string ads = vm::web::takeText(vm_web_query("ads")); !ads.empty()) {
        if (auto mode = vm::parseAdsMode(ads)) opt.ads = *mode;
        else std::fprintf(stderr, "vellmora: ads=%s is not none, sim or unfilled; sim it is\n", ads.c_str());
    }
    opt.manualClock = vm::web::takeText(vm_web_query("clock")) == "manual";
    static vm::AppDefinition app = vm::gameApp();
    vm::startWeb(app.library(), app.factory, opt);
    return 0;
}

namespace {
// A path under the root, else under the platform's pictures above it (the test adverts).
vm::Clip clipAt(const char* path) {
    vm::Runtime* rt = vm::webRuntime();
    if (!rt || !path || !*path) return vm::Clip();
    const auto& layers = rt->stage().layers();
    for (size_t i = 0; i < layers.size(); ++i)
        if (vm::Clip c = vm::clipAtPath(vm::Clip(layers[i]), path)) return c;
    return vm::Clip();
}
}  // namespace

// What the page's tests ask of the display tree, by the scenario runner's clip paths.
extern "C" {

// The clip's bounds on the stage as x, y, width, height into out; 0 when there is no such clip.
EMSCRIPTEN_KEEPALIVE int vm_web_clip_bounds(const char* path, double* out) {
    vm::Clip c = clipAt(path);
    if (!c) return 0;
    vm::Rect r = c.stageBounds();
    out[0] = r.x, out[1] = r.y, out[2] = r.w, out[3] = r.h;
    return 1;
}

// The label of the stretch the clip stands in ("" when it has none or there is no such clip).
EMSCRIPTEN_KEEPALIVE const char* vm_web_clip_label(const char* path) {
    static std::string label;
    vm::Clip c = clipAt(path);
    label = c ? c.currentLabel() : "";
    return label.c_str();
}

// The clip's frame number, 0 when there is no such clip.
EMSCRIPTEN_KEEPALIVE int vm_web_clip_frame(const char* path) {
    vm::Clip c = clipAt(path);
    return c ? c.currentFrame() : 0;
}

// Whether the clip and its ancestors are visible.
EMSCRIPTEN_KEEPALIVE int vm_web_clip_visible(const char* path) {
    vm::Clip c = clipAt(path);
    return c && c.visibleOnStage() ? 1 : 0;
}

// Whether the root's input switch is on.
EMSCRIPTEN_KEEPALIVE int vm_web_input_on() {
    vm::Runtime* rt = vm::webRuntime();
    return rt && rt->stage().root().inputEnabled() ? 1 : 0;
}

// Whether item n of the level in play has been taken: 1, 0, or -1 when no level is in play.
EMSCRIPTEN_KEEPALIVE int vm_web_taken(int n) {
    auto* game = dynamic_cast<vm::Inspectable*>(vm::webGame());
    auto taken = game ? game->taken(n) : std::nullopt;
    return taken ? int(*taken) : -1;
}

}  // extern "C"
