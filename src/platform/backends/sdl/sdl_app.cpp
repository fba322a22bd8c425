#include "platform/backends/sdl/sdl_app.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

#include "platform/backends/sdl/sdl_sound.h"
#include "platform/render/image.h"
#include "platform/render/scene_renderer.h"

namespace vm {

namespace {

class SdlBrowser : public Browser {
public:
    explicit SdlBrowser(DebugLog& log) : log_(log) {}
    void open(const std::string& url) override {
        if (!isWebAddress(url)) {
            log_.line("browser: refused to open an address that is not a web address");
            return;
        }
        if (SDL_OpenURL(url.c_str()) != 0) log_.line(std::string("browser: ") + SDL_GetError());
    }

private:
    DebugLog& log_;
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
        : lib_(lib), opt_(opt), sound_(lib), browser_(log_),
          stores_(opt.storeFolder.empty() ? FileStores::defaultFolder() : opt.storeFolder, log_) {
        Services s{&log_, &sound_, &stores_, &network_, &browser_, &app_, nullptr};
        rt_ = std::make_unique<Runtime>(lib_, s);
        Runtime* rt = rt_.get();
        ads_ = makeAdService(opt.ads, AdContext{rt->timers(), [rt](std::function<void()> f) { rt->post(std::move(f)); },
                                                app_, &rt->stage()});
        rt_->services().ads = ads_.get();
        game_ = factory(*rt_);
    }
    ~Desktop() {
        game_.reset();
        ads_.reset();
        rt_.reset();
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (hand_) SDL_FreeCursor(hand_);
        if (arrow_) SDL_FreeCursor(arrow_);
    }

    bool open() {
        window_ = SDL_CreateWindow("Vellmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt_.width,
                                   opt_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return fail("window");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return fail("renderer");
        hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        SDL_DisableScreenSaver();
        return true;
    }

    int run() {
        Uint64 start = SDL_GetTicks64();
        Uint64 lastPoll = start;
        uint64_t frames = 0;
        while (!app_.exitRequested() && !quit_) {
            SDL_Event e;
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
            if (ran) present();
            else SDL_Delay(2);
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
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }

    void present() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w <= 0 || h <= 0) return;
        if (w != texW_ || h != texH_) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            texW_ = w, texH_ = h;
        }
        if (!texture_) return;
        frame_.resize(w, h);
        renderer_2d_.render(rt_->stage(), frame_);
        SDL_UpdateTexture(texture_, nullptr, frame_.bytes().data(), w * 4);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        Point p = rt_->stage().pointer();
        SDL_SetCursor(rt_->stage().handCursorAt(p) ? hand_ : arrow_);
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
    std::unique_ptr<Runtime> rt_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<Game> game_;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    int texW_ = 0, texH_ = 0;
    Image frame_;
    SceneRenderer renderer_2d_;
    bool front_ = true;
    bool quit_ = false;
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
    int status = 1;
    {
        Desktop d(library, factory, options);
        if (d.open()) status = d.run();
    }
    SDL_Quit();
    return status;
}

}  // namespace vm
