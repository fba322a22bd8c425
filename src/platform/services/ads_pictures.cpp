/*
 * Draws a handful of symbols into a library once, then puts instances of them on the stage as
 * overlays. Banners sit in a list keyed by the caller's pointer, while at most one full-screen
 * picture is up, described by its kind, close handler and seconds left. That state has to be set
 * before the overlay is added, because the picture's symbol, close button and countdown text are
 * all chosen from it. A repeating timer then lowers the seconds, rewrites the text and finally
 * reveals the close button.
 */
#include "platform/services/ads_pictures.h"

#include <algorithm>

#include "platform/display/builder.h"

namespace vm {

namespace {

constexpr const char* kBanner = "TestAdBanner";
constexpr const char* kInterstitial = "TestAdInterstitial";
constexpr const char* kRewarded = "TestAdRewarded";
constexpr const char* kCloseButton = "TestAdClose";

constexpr uint32_t kInk = 0x202124, kGrey = 0x5F6368, kFaint = 0x9AA0A6, kBadge = 0xF4B400;
constexpr uint32_t kBlue = 0x1A73E8;

TextStyle style(double size, uint32_t color, bool bold = false, TextAlign align = TextAlign::Centre) {
    return TextStyle{size, Color::rgb(color), align, bold};
}

// A line of text whose capitals are centred on y across the box's width.
Rect line(double x, double w, double y, double size) { return {x, y - 0.56 * size, w, 1.2 * size}; }

// The small yellow "Ad" badge with its top-left corner at x, y.
void badge(SymbolBuilder& b, double x, double y) {
    b.shape(Shape::roundRect({x, y, 30, 18}, 4, Paint::solid(kBadge)));
    b.text("", line(x, 30, y + 9, 12), style(12, kInk, true), "Ad");
}

void build(Library& lib) {
    {
        const Rect r = AdPictures::kBannerBox;
        SymbolBuilder b(lib, kBanner);
        b.shape(Shape::rect(r, Paint::solid(0xFFFFFF), Paint::solid(0xDADCE0), 1));
        badge(b, r.x + 8, r.y + 8);
        // The strip's middle is 420 + 60 / 2 = 450, so the 20-unit text gets a box from 438.8 that
        // is 24 high.
        b.text("", line(r.x, r.w, r.y + r.h / 2, 20), style(20, kInk), "Test ad \u2014 banner");
    }
    {
        SymbolBuilder b(lib, kCloseButton);
        b.shape(Shape::ellipse({0, 0, 36, 36}, Paint::solid(0xF1F3F4), Paint::solid(0x000000, 0.25), 1));
        b.text("", {0, -1.5, 36, 36}, style(30, kInk), "\u00D7");
    }
    for (bool rewarded : {false, true}) {
        SymbolBuilder b(lib, rewarded ? kRewarded : kInterstitial);
        // The backdrop covers the whole stage: taps anywhere on it stop here.
        b.shape(Shape::rect({0, 0, Stage::kWidth, Stage::kHeight}, Paint::solid(0x17191D)));
        // The card's middle is 220 + 360 / 2 = 400, the same centre line as the banner strip (36 +
        // 728 / 2).
        const Rect card{220, 100, 360, 280};
        b.shape(Shape::roundRect(card, 14, Paint::solid(0xFFFFFF)));
        badge(b, card.x + 14, card.y + 14);
        b.text("", line(card.x, card.w, 185, 40), style(40, kInk, true), "Test ad");
        b.text("", line(card.x, card.w, 232, 22), style(22, kGrey), rewarded ? "Rewarded video" : "Interstitial");
        b.shape(Shape::line({{card.x + 40, 262}, {card.right() - 40, 262}}, Paint::solid(0xDADCE0), 1));
        if (rewarded)
            b.text(std::string(AdPictures::kCountdown), line(card.x, card.w, 296, 20), style(20, kBlue, true),
                   AdPictures::countdownText(AdPictures::kRewardSeconds));
        else
            b.text("", line(card.x, card.w, 296, 16), style(16, kGrey), "Tap \u00D7 to close");
        b.text("", line(card.x, card.w, 350, 13), style(13, kFaint), "Simulated advert network");
        // The button is 36 wide, so starting 52 from the right edge leaves a margin of 16, equal
        // to the one above it.
        auto close = b.place(std::string(AdPictures::kClose), kCloseButton).at(Stage::kWidth - 52, 16);
        if (rewarded) close.hidden();
    }
}

}  // namespace

AdPictures::AdPictures(Stage* stage, Timers& timers) : stage_(stage), timers_(timers) {
    // Without a stage the library stays empty, so code that looks up a symbol must first check
    // stage_.
    if (stage_) build(lib_);
}

AdPictures::~AdPictures() {
    // Cancels the countdown, whose callback holds this object's pointer and must not fire once it
    // is gone.
    hideFullScreen();
    if (stage_)
        for (auto& b : banners_) stage_->removeOverlay(b.second);
}

std::string AdPictures::countdownText(int secondsLeft) {
    return secondsLeft > 0 ? "Reward in " + std::to_string(secondsLeft) : "Reward earned";
}

void AdPictures::showBanner(const void* banner) {
    if (!stage_) return;
    // Showing the same pointer twice keeps the first strip, so a single hideBanner is enough to
    // remove it.
    for (auto& b : banners_)
        if (b.first == banner) return;
    banners_.emplace_back(banner, stage_->addOverlay(*lib_.symbol(kBanner)));
    // A full-screen advert stays above every banner.
    if (full_) {
        // The picture is taken down and built again from the kept state. The timer is left
        // running: with 3 seconds left the new picture opens at "Reward in 3", and the next tick
        // reaches it through full_.
        stage_->removeOverlay(full_);
        putFullScreenUp();
    }
}

void AdPictures::hideBanner(const void* banner) {
    auto it = std::find_if(banners_.begin(), banners_.end(), [&](auto& b) { return b.first == banner; });
    // Without a stage the list is always empty, so this return also keeps the null stage_ from
    // being used.
    if (it == banners_.end()) return;
    stage_->removeOverlay(it->second);
    banners_.erase(it);
}

void AdPictures::showFullScreen(std::string_view kind, std::function<void()> onClose) {
    if (!stage_) return;
    // Stops an earlier countdown, which would otherwise lower the new secondsLeft_ as well. The
    // earlier onClose is dropped without being run.
    hideFullScreen();
    kind_ = kind;
    onClose_ = std::move(onClose);
    // An interstitial starts at 0, which means no timer and a close button that is visible at
    // once.
    secondsLeft_ = kind_ == "rewarded" ? kRewardSeconds : 0;
    if (secondsLeft_ > 0) countdown_ = timers_.every(1000, [this] { tick(); });
    putFullScreenUp();
}

void AdPictures::hideFullScreen() {
    if (!stage_) return;
    if (countdown_) timers_.cancel(countdown_);
    countdown_ = 0;
    stage_->removeOverlay(full_);
    full_ = {};
    onClose_ = nullptr;
}

// Adds the full-screen picture as the topmost overlay, showing the countdown where it stands.
void AdPictures::putFullScreenUp() {
    full_ = stage_->addOverlay(*lib_.symbol(kind_ == "rewarded" ? kRewarded : kInterstitial));
    Clip close = full_.child(kClose);
    close.setHandCursor(true);
    close.setVisible(secondsLeft_ == 0);
    close.addListener(PointerType::Tap, "close", [this](const PointerEvent&) {
        if (onClose_) {
            // hideFullScreen() also empties onClose_, so calling the member directly would destroy
            // the function while it is still running.
            auto fn = onClose_;  // it takes the picture down, and this handler with it
            fn();
        }
    });
    // Only the rewarded picture has this child; for an interstitial the lookup gives a clip that
    // tests false.
    if (Clip text = full_.child(kCountdown)) text.setText(countdownText(secondsLeft_));
}

void AdPictures::tick() {
    if (secondsLeft_ <= 0) return;
    // From 5, four ticks show 4, 3, 2 and 1; the fifth shows "Reward earned", stops the timer and
    // reveals the close button.
    --secondsLeft_;
    full_.child(kCountdown).setText(countdownText(secondsLeft_));
    if (secondsLeft_ > 0) return;
    timers_.cancel(countdown_);
    countdown_ = 0;
    full_.child(kClose).setVisible(true);
}

}  // namespace vm
