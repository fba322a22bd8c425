/*
 * Drives the game frame by frame on demand: keys and lifecycle events are queued on the runtime
 * and take effect in a later step. Once exited_ is set, by an exit request or an unprevented back
 * key, step runs no more frames.
 */
#include "platform/backends/headless/headless_app.h"

#include <cmath>
#include <utility>

namespace vm {

HeadlessApp::HeadlessApp(const Library& library, const GameFactory& factory, HeadlessOptions options)
    : log_(options.echoLog), sound_(library), network_(options.net) {
    stores_ = std::make_unique<FileStores>(options.storeFolder, log_, options.files ? *options.files : FileLayer::system());
    Services services;
    services.log = &log_;
    services.sound = &sound_;
    services.stores = stores_.get();
    services.network = &network_;
    services.browser = &browser_;
    services.app = &app_;
    host_ = std::make_unique<AppHost>(library, services, options.ads, app_, factory);
    runtime_ = &host_->runtime();
}

// Members die in reverse order of declaration, so host_, and the game with it, ends before the
// stores, log and other services it uses.
HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::checkExit() {
    if (app_.exitRequested()) exited_ = true;
}

void HeadlessApp::step() {
    if (exited_) return;
    runtime_->step();
    checkExit();
}

void HeadlessApp::advance(double ms) {
    // A frame due exactly at the horizon still runs, a later one waits for the next call; an exit
    // midway ends the loop early.
    const int64_t until = runtime_->extendHorizon(ms);
    while (!exited_ && runtime_->clock().nextFrameUs() <= until) step();
}

void HeadlessApp::press(Point p) { runtime_->pointer(PointerInput::Kind::Press, p); }
void HeadlessApp::move(Point p) { runtime_->pointer(PointerInput::Kind::Move, p); }
void HeadlessApp::release(Point p) { runtime_->pointer(PointerInput::Kind::Release, p); }

void HeadlessApp::key(Key k) {
    runtime_->post([this, k] {
        bool prevented = app_.fireKey(k);
        // The back key's default action leaves the app.
        if (k == Key::Back && !prevented) exited_ = true;
    });
}

void HeadlessApp::deactivate() {
    runtime_->post([this] { app_.deactivate.emit(); });
}

void HeadlessApp::activate() {
    runtime_->post([this] { app_.stageActivate.emit(); });
    runtime_->post([this] { app_.activate.emit(); });
}

void HeadlessApp::setNet(bool on) {
    // The state switches at once but the event is queued, so its listeners already find the new
    // value.
    network_.setOn(on);
    runtime_->post([this] { network_.changed.emit(); });
}

bool HeadlessApp::closeAd() { return host_->ads().closeFullScreen(); }

}  // namespace vm
