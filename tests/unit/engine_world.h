#pragma once
// The fixture level running in the real shell on the headless backend, with helpers that press,
// drag and tap the way a player does.
#include <filesystem>
#include <functional>
#include <memory>

#include "level_fixture.h"
#include "platform/backends/headless/headless_app.h"

namespace vm::test {

struct EngineWorld {
    // Makes the started controller of the level on its clip.
    using Maker = std::function<std::unique_ptr<LevelController>(Runtime&, Clip)>;

    std::filesystem::path dir;
    std::unique_ptr<HeadlessApp> app;
    FileLayer* files = nullptr;  // the stores' file operations for the next start; null: the real ones

    explicit EngineWorld(std::filesystem::path folder = {}) : EngineWorld(fixtureLevelLibrary(), fixtureMaker(), folder) {}
    // Another level (its art and its controller) in the same shell.
    EngineWorld(const Library& lib, Maker make, std::filesystem::path folder = {}) : lib_(lib), make_(std::move(make)) {
        if (folder.empty()) {
            char tmpl[] = "/tmp/vm-engine-XXXXXX";
            folder = mkdtemp(tmpl);
            owned_ = true;
        }
        dir = folder;
        start();
    }
    ~EngineWorld() {
        app.reset();
        if (owned_) std::filesystem::remove_all(dir);
    }

    void start() {
        HeadlessOptions o;
        o.storeFolder = dir.string();
        o.files = files;
        app = std::make_unique<HeadlessApp>(
            lib_,
            [this](Runtime& rt) {
                return std::make_unique<VellmoraGame>(rt, lib_, [this, &rt](int, Clip clip) { return make_(rt, clip); });
            },
            o);
        app->step();  // the shell's start
    }
    // The app stops as if killed and a new one starts on the same store.
    void restart() {
        app.reset();
        start();
    }

    Runtime& rt() { return app->runtime(); }
    MainClass& shell() { return static_cast<VellmoraGame*>(app->game())->shell(); }
    FixtureLevel* level() { return static_cast<FixtureLevel*>(shell().Obj1.get()); }
    LevelEngine* engine() { return static_cast<LevelEngine*>(shell().Obj1.get()); }
    const LevelTables& t() { return engine()->tables(); }
    Clip lc() { return shell().GAME_MC_SUB_LEVEL1; }
    Clip hud(const char* name) { return lc().child(name); }
    Clip room(int r) { return lc().child("Clip" + std::to_string(r)); }
    Clip zoom(int z) { return lc().find("m" + std::to_string(z)); }
    Clip inner(int z) { return zoom(z).child("m" + std::to_string(z) + "_1"); }
    Clip tile(int n) { return hud("PAN_MC").child("CONT_MC").child("md" + std::to_string(n)); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) app->step();
    }
    void wait(double ms) { app->advance(ms); }
    // Enters the game screen of the fixture level, on its play page.
    void enterLevel() {
        shell().LEVEL_NUM = 1;
        rt().stage().dispatch().run([&] { shell().GAME_MC.gotoAndStop("a5"); });
        wait(300);  // the game-screen loader plays through
    }
    void tapAt(Point p) {
        app->press(p);
        app->step();
        app->release(p);
        app->step();
    }
    void tap(const Clip& c) { tapAt(c.stageBounds().centre()); }
    void newGame() {
        tap(hud("Play_level"));
        wait(100);
    }
    void openZoom(int z) {
        tap(zoom(z).stageBounds().empty() ? Clip() : zoom(z));
        wait(100);
    }
    // Takes the items an open zoom view offers: taps each pick-up and waits for its flight.
    void take(int item, int piece = 0) {
        Clip pick = lc().find("obj" + std::to_string(item) + "_" + std::to_string(piece));
        tap(pick);
        wait(600);
    }
    // Presses a tile and lets go where it was: an examined item's window opens.
    void pressTile(int item) {
        Point c = tile(item).stageBounds().centre();
        app->press(c);
        app->step();
        app->release(c);
        app->step();
    }
    // Presses a tile, moves to a stage point over a few frames and releases there.
    void drag(int item, Point to) {
        Point from = tile(item).stageBounds().centre();
        app->press(from);
        app->step();
        for (int i = 1; i <= 4; ++i) {
            app->move({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
            app->step();
        }
        frames(15);
        app->release(to);
        app->step();
    }
    std::vector<int> held() { return t().GME_ARRAY; }
    // What the shell does at the end of the end-of-level advert: the level stops, its final page.
    void endLevel() {
        rt().stage().dispatch().run([&] {
            level()->REMOVE_LIST();
            level()->FINAL_PAGE_FUN();
        });
    }

private:
    static Maker fixtureMaker() {
        return [](Runtime& rt, Clip clip) {
            auto l = std::make_unique<FixtureLevel>(rt, clip, fixtureLevelData());
            l->start();
            return std::unique_ptr<LevelController>(std::move(l));
        };
    }
    const Library& lib_;
    Maker make_;
    bool owned_ = false;
};

}  // namespace vm::test
