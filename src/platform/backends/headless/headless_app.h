#pragma once
// The headless backend: runs the app on virtual time with no window. Input is injected at stage
// coordinates, keys and lifecycle events are injected, and exit is reported. Services are the
// recording fakes, the file store under a chosen folder and the chosen advert provider.
#include <memory>
#include <string>

#include "platform/app_host.h"
#include "platform/runtime.h"
#include "platform/services/ads_providers.h"

namespace vm {

struct HeadlessOptions {
    std::string storeFolder;  // required: where the named stores live
    AdsMode ads = AdsMode::Sim;
    bool net = true;
    bool echoLog = false;  // copy debug log lines to standard error
    FileLayer* files = nullptr;  // the stores' file operations; null: the real file system
};

class HeadlessApp {
public:
    HeadlessApp(const Library& library, const GameFactory& factory, HeadlessOptions options);
    ~HeadlessApp();

    Runtime& runtime() { return *runtime_; }
    Game* game() { return host_->game(); }
    BufferLog& log() { return log_; }
    RecordingSound& sound() { return sound_; }
    FakeNetwork& network() { return network_; }
    RecordingBrowser& browser() { return browser_; }
    FileStores& stores() { return *stores_; }
    AppLifecycle& app() { return app_; }
    AdService& ads() { return host_->ads(); }

    // Nothing runs any more once the app has exited.
    bool exited() const { return exited_; }
    void step();
    void advance(double ms);

    // Injected input and events, delivered at the start of the next display frame.
    void press(Point p);
    void move(Point p);
    void release(Point p);
    void key(Key k);
    void deactivate();  // the app goes to the background
    void activate();    // the app is back in front: the stage's and the app's activate events
    void setNet(bool on);  // switches the interfaces and fires the change event
    bool closeAd();        // closes the full-screen advert on screen; false when none

private:
    void checkExit();

    BufferLog log_;
    RecordingSound sound_;
    FakeNetwork network_;
    RecordingBrowser browser_;
    AppLifecycle app_;
    std::unique_ptr<FileStores> stores_;
    std::unique_ptr<AppHost> host_;
    Runtime* runtime_ = nullptr;
    bool exited_ = false;
};

}  // namespace vm
