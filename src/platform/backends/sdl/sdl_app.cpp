#include "platform/backends/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <thread>
#include <memory>

#include "platform/app_host.h"
#include "platform/backends/sdl/sdl_sound.h"
#include "platform/render/image.h"
#include "platform/render/scene_renderer.h"

namespace vm {

namespace {

// A path as it stands in a file address: bytes other than letters, digits and "/._-~" escaped.
std::string percentEncoded(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '.' || c == '_' || c == '-' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Web addresses, and the game's own pages as file addresses of the installed copy.
class SdlBrowser : public Browser {
public:
    SdlBrowser(DebugLog& log, std::string pagesRoot) : log_(log), pagesRoot_(std::move(pagesRoot)) {}
    void open(const std::string& url) override {
        std::string address = url;
        if (isPageAddress(url) && !pagesRoot_.empty()) {
            address = "file://" + percentEncoded(pagesRoot_) + "/" + url;
        } else if (!isWebAddress(url)) {
            log_.line("browser: refused to open an address that is neither a web address nor one of the game's pages");
            return;
        }
        if (SDL_OpenURL(address.c_str()) != 0) log_.line(std::string("browser: ") + SDL_GetError());
    }

private:
    DebugLog& log_;
    std::string pagesRoot_;
};

std::optional<Key> keyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_MENU:
        case SDLK_APPLICATION:
            return Key::Menu;
        case SDLK_AC_SEARCH:
            return Key::Search;
        default:
            return std::nullopt;
    }
}

class Desktop {
public:
    Desktop(const Library& lib, const GameFactory& factory, const DesktopOptions& opt)
        : lib_(lib), opt_(opt), sound_(lib), browser_(log_, opt.pagesRoot),
          stores_(opt.storeFolder.empty() ? FileStores::defaultFolder() : opt.storeFolder, log_) {
        host_ = std::make_unique<AppHost>(lib_, Services{&log_, &sound_, &stores_, &network_, &browser_, &app_, nullptr},
                                          opt.ads, app_, factory);
        rt_ = &host_->runtime();
        // Large windows are drawn on up to four threads.
        renderer2d_.setThreads(int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)));
    }
    ~Desktop() {
        host_.reset();
        if (window_) SDL_DestroyWindow(window_);
        if (hand_) SDL_FreeCursor(hand_);
        if (arrow_) SDL_FreeCursor(arrow_);
    }

    bool open() {
        window_ = SDL_CreateWindow("Vellmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt_.width,
                                   opt_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return fail("window");
        // The frame is drawn by the CPU and shown through the window's own surface: no renderer,
        // so no GL stack is loaded for a picture that is already made.
        if (!SDL_GetWindowSurface(window_)) return fail("window surface");
        hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        SDL_DisableScreenSaver();
        return true;
    }

    int run() {
        Uint64 start = SDL_GetTicks64();
        Uint64 lastPoll = start;
        uint64_t frames = 0;
        present();  // the first frame at once, before the first display frame is due
        while (!app_.exitRequested() && !quit_) {
            // Sleep until the next display frame is due, or until an event comes.
            SDL_Event e;
            const Uint64 due = start + Uint64((rt_->clock().nextFrameUs() + 999) / 1000);
            const Uint64 before = SDL_GetTicks64();
            if (due > before && SDL_WaitEventTimeout(&e, int(std::min<Uint64>(due - before, 1000)))) handle(e);
            while (SDL_PollEvent(&e)) handle(e);
            Uint64 now = SDL_GetTicks64();
            if (now - lastPoll >= 1000) {
                lastPoll = now;
                network_.poll();  // fires the change event on this thread
            }
            // Real time drives virtual time: run the frames that are due, a few at most, so a
            // stall does not turn into a burst.
            int64_t dueUs = int64_t(now - start) * 1000;
            int ran = 0;
            while (rt_->clock().nextFrameUs() <= dueUs && ran < 4 && !app_.exitRequested()) {
                rt_->step();
                ++frames, ++ran;
                if (opt_.maxFrames && int(frames) >= opt_.maxFrames) quit_ = true;
            }
            if (ran == 4) start = now - Uint64(rt_->clock().nowUs() / 1000);  // drop the backlog
            if (ran || exposed_) present();
        }
        return 0;
    }

private:
    bool fail(const char* what) {
        std::fprintf(stderr, "vellmora: cannot create the %s: %s\n", what, SDL_GetError());
        return false;
    }

    Point toStage(int wx, int wy) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        return {wx * Stage::kWidth / std::max(w, 1), wy * Stage::kHeight / std::max(h, 1)};
    }

    void setFront(bool front) {
        if (front == front_) return;
        front_ = front;
        if (front) {
            rt_->post([this] { app_.stageActivate.emit(); });
            rt_->post([this] { app_.activate.emit(); });
            SDL_DisableScreenSaver();
        } else {
            rt_->post([this] { app_.deactivate.emit(); });
            SDL_EnableScreenSaver();
        }
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                rt_->pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerInput::Kind::Press : PointerInput::Kind::Release,
                             toStage(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                rt_->pointer(PointerInput::Kind::Move, toStage(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                Point p{e.tfinger.x * Stage::kWidth, e.tfinger.y * Stage::kHeight};
                auto kind = e.type == SDL_FINGERDOWN ? PointerInput::Kind::Press
                            : e.type == SDL_FINGERUP ? PointerInput::Kind::Release
                                                     : PointerInput::Kind::Move;
                rt_->pointer(kind, p);
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
                } else if (auto k = keyOf(e.key.keysym.sym); k && !e.key.repeat) {
                    Key key = *k;
                    int code = int(e.key.keysym.sym);
                    rt_->post([this, key, code] {
                        // The back key's default action leaves the app.
                        if (!app_.fireKey(key, code) && key == Key::Back) app_.exit();
                    });
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        setFront(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        setFront(true);
                        exposed_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        exposed_ = true;  // the window's picture is lost: show it all again
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }

    // Draws what changed since the last frame and shows those rows; an unchanged frame is
    // neither drawn nor shown.
    void present() {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);  // a new one after a resize
        if (!surface || surface->w <= 0 || surface->h <= 0) return;
        if (surface->w != frame_.width() || surface->h != frame_.height()) frame_.resize(surface->w, surface->h);
        IRect rows = renderer2d_.renderChanges(rt_->stage(), frame_);
        if (exposed_) rows = frame_.rect(), exposed_ = false;
        if (!rows.empty()) {
            if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
            auto* pixels = static_cast<uint8_t*>(surface->pixels) + size_t(rows.y0) * size_t(surface->pitch);
            SDL_ConvertPixels(rows.width(), rows.height(), SDL_PIXELFORMAT_ABGR8888, frame_.at(0, rows.y0),
                              frame_.width() * 4, surface->format->format, pixels, surface->pitch);
            if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
            const SDL_Rect r{rows.x0, rows.y0, rows.width(), rows.height()};
            SDL_UpdateWindowSurfaceRects(window_, &r, 1);
        }
        const bool hand = rt_->stage().handCursorAt(rt_->stage().pointer());
        if (hand != handShown_) {
            SDL_SetCursor(hand ? hand_ : arrow_);
            handShown_ = hand;
        }
        if (front_ && app_.keepingAwake()) SDL_DisableScreenSaver();
    }

    const Library& lib_;
    DesktopOptions opt_;
    BufferLog log_{true};
    SdlSound sound_;
    SdlBrowser browser_;
    FileStores stores_;
    SystemNetwork network_;
    AppLifecycle app_;
    std::unique_ptr<AppHost> host_;
    Runtime* rt_ = nullptr;

    SDL_Window* window_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    Image frame_;
    SceneRenderer renderer2d_;
    bool front_ = true;
    bool quit_ = false;
    bool exposed_ = false;    // the window needs the whole picture again
    bool handShown_ = false;  // the cursor shown is the hand
};

}  // namespace

int runDesktop(const Library& library, const GameFactory& factory, const DesktopOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
        // Sound is optional; a window is not.
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "vellmora: cannot start the display: %s\n", SDL_GetError());
            return 1;
        }
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The window's surface is plain memory the frame is copied into, never a texture of a renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int status = 1;
    {
        Desktop d(library, factory, options);
        if (d.open()) status = d.run();
    }
    SDL_Quit();
    return status;
}

}  // namespace vm
