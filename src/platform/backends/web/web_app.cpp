#include "platform/backends/web/web_app.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/app_host.h"
#include "platform/backends/web/web_bridge.h"
#include "platform/backends/web/web_sound.h"
#include "platform/backends/web/web_store.h"
#include "platform/render/image.h"
#include "platform/render/scene_renderer.h"

namespace vm {

namespace {

// The browser's online state as one interface.
class WebNetwork : public NetworkStatus {
public:
    bool canList() const override { return true; }
    std::vector<NetInterface> interfaces() const override { return {{"browser", vm_web_online() != 0}}; }
};

// Web addresses and the game's own pages (relative to the page) open in a new tab.
class WebBrowser : public Browser {
public:
    explicit WebBrowser(DebugLog& log) : log_(log) {}
    void open(const std::string& url) override {
        if (!isWebAddress(url) && !isPageAddress(url)) {
            log_.line("browser: refused to open an address that is neither a web address nor one of the game's pages");
            return;
        }
        if (std::string error = web::takeText(vm_web_open(url.c_str())); !error.empty())
            log_.line("browser: " + error);
    }

private:
    DebugLog& log_;
};

// Time per display frame (logic and drawing), the last few thousand, for the page's figures.
class FrameTimes {
public:
    void add(double ms) {
        ms_[next_++ % ms_.size()] = float(ms);
        count_ = std::min(count_ + 1, ms_.size());
    }
    size_t count() const { return count_; }
    const float* data() const { return ms_.data(); }

private:
    std::array<float, 4096> ms_{};
    size_t next_ = 0, count_ = 0;
};

class WebApp {
public:
    WebApp(const Library& lib, const GameFactory& factory, const WebOptions& opt)
        : opt_(opt), sound_(lib), browser_(log_), stores_(log_),
          host_(lib, Services{&log_, &sound_, &stores_, &network_, &browser_, &app_, nullptr}, opt.ads, app_, factory),
          rt_(&host_.runtime()), start_(vm_web_now()) {}

    Runtime& runtime() { return *rt_; }
    Game* game() { return host_.game(); }
    bool left() const { return app_.exitRequested(); }
    const FrameTimes& frameTimes() const { return times_; }

    // One animation frame of the page: the display frames due by the wall clock, then the
    // picture.
    void animationFrame() {
        if (opt_.manualClock || left()) return;
        double now = vm_web_now();
        int64_t dueUs = int64_t((now - start_) * 1000);
        int ran = 0;
        // A few frames at most, so a stall (a hidden tab) does not turn into a burst.
        while (rt_->clock().nextFrameUs() <= dueUs && ran < 4 && !left()) {
            double t0 = vm_web_now();
            rt_->step();
            ++ran;
            if (!left()) present();
            times_.add(vm_web_now() - t0);
        }
        if (ran == 4) start_ = now - double(rt_->clock().nowUs()) / 1000;  // drop the backlog
    }

    // The manual clock: the frames due within ms, drawn as they run.
    void advance(double ms) {
        int64_t until = rt_->extendHorizon(ms);
        while (!left() && rt_->clock().nextFrameUs() <= until) {
            rt_->step();
            if (!left()) present();
        }
    }

    // The manual clock's display frames, one after another, as the scenario runner steps them.
    void frames(int n) {
        for (int i = 0; i < n && !left(); ++i) {
            rt_->step();
            if (!left()) present();
        }
    }

    void pointer(PointerInput::Kind kind, Point p) { rt_->pointer(kind, p); }

    void key(Key k) {
        rt_->post([this, k] {
            // The back key's default action leaves the app.
            if (!app_.fireKey(k) && k == Key::Back) app_.exit();
        });
    }

    void visible(bool shown) {
        if (shown == shown_) return;
        shown_ = shown;
        if (shown) {
            rt_->post([this] { app_.stageActivate.emit(); });
            rt_->post([this] { app_.activate.emit(); });
            return;
        }
        rt_->post([this] { app_.deactivate.emit(); });
        // A hidden page gets no more animation frames and may be frozen or closed next, so the
        // deactivate event (the game pauses and saves) runs now, in a display frame of its own.
        rt_->step();
    }

    void networkChanged() {
        rt_->post([this] { network_.changed.emit(); });
    }

private:
    // Draws what changed since the last frame and puts those rows on the canvas; an unchanged
    // frame costs nothing more.
    void present() {
        int w = 0, h = 0;
        vm_web_canvas_size(&w, &h);
        if (w <= 0 || h <= 0) return;
        if (frame_.width() != w || frame_.height() != h) frame_.resize(w, h);
        IRect rows = renderer_.renderChanges(rt_->stage(), frame_);
        if (!rows.empty()) vm_web_present(frame_.bytes().data(), w, h, rows.y0, rows.y1);
        vm_web_cursor(rt_->stage().handCursorAt(rt_->stage().pointer()) ? 1 : 0);
        bool awake = shown_ && app_.keepingAwake();
        if (awake != awake_) vm_web_keep_awake(awake_ = awake);
    }

    WebOptions opt_;
    BufferLog log_{true};
    WebSound sound_;
    WebBrowser browser_;
    WebStores stores_;
    WebNetwork network_;
    AppLifecycle app_;
    AppHost host_;
    Runtime* rt_;
    Image frame_;
    SceneRenderer renderer_;
    FrameTimes times_;
    double start_ = 0;
    bool shown_ = true;
    bool awake_ = false;
};

std::unique_ptr<WebApp> theApp;

// Once the game has left, it is ended and the page shows its closing screen.
void closeIfLeft() {
    if (!theApp || !theApp->left()) return;
    emscripten_cancel_main_loop();
    theApp.reset();
    vm_web_closed();
}

void onAnimationFrame() {
    if (!theApp) return;
    theApp->animationFrame();
    closeIfLeft();
}

}  // namespace

void startWeb(const Library& library, const GameFactory& factory, const WebOptions& options) {
    vm_web_listen();
    theApp = std::make_unique<WebApp>(library, factory, options);
    emscripten_set_main_loop(onAnimationFrame, 0, 0);
}

Runtime* webRuntime() { return theApp ? &theApp->runtime() : nullptr; }
Game* webGame() { return theApp ? theApp->game() : nullptr; }

}  // namespace vm

// Called by the page (web_library.js and the test page).
extern "C" {

EMSCRIPTEN_KEEPALIVE void vm_web_pointer(int kind, double x, double y) {
    using Kind = vm::PointerInput::Kind;
    if (!vm::theApp || kind < 0 || kind > 2 || !std::isfinite(x) || !std::isfinite(y)) return;
    vm::theApp->pointer(kind == 0 ? Kind::Press : kind == 1 ? Kind::Move : Kind::Release, {x, y});
}

EMSCRIPTEN_KEEPALIVE void vm_web_key(int key) {
    if (!vm::theApp) return;
    vm::theApp->key(key == 1 ? vm::Key::Menu : vm::Key::Back);
}

EMSCRIPTEN_KEEPALIVE void vm_web_visible(int shown) {
    if (!vm::theApp) return;
    vm::theApp->visible(shown != 0);
    vm::closeIfLeft();
}

EMSCRIPTEN_KEEPALIVE void vm_web_network() {
    if (vm::theApp) vm::theApp->networkChanged();
}

EMSCRIPTEN_KEEPALIVE void vm_web_advance(double ms) {
    if (!vm::theApp || !std::isfinite(ms)) return;
    vm::theApp->advance(ms);
    vm::closeIfLeft();
}

EMSCRIPTEN_KEEPALIVE void vm_web_frames(int n) {
    if (!vm::theApp) return;
    vm::theApp->frames(n);
    vm::closeIfLeft();
}

// The frame times gathered so far: how many, and where they are (in no particular order once
// the ring is full; the figures do not need it).
EMSCRIPTEN_KEEPALIVE int vm_web_frame_time_count() { return vm::theApp ? int(vm::theApp->frameTimes().count()) : 0; }
EMSCRIPTEN_KEEPALIVE const float* vm_web_frame_times() {
    return vm::theApp ? vm::theApp->frameTimes().data() : nullptr;
}

}  // extern "C"
