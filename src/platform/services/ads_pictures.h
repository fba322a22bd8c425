#pragma once
// What the simulated advert network draws: plain test adverts, put on the stage as overlays
// above the game. A banner is a strip at the bottom centre; a full-screen interstitial or
// rewarded video covers the whole stage, swallowing every tap, and has a close button in the top
// right corner. The rewarded video counts down on virtual time and shows its close button only
// when the countdown reaches 0. Taps on a banner do nothing and do not reach the game.
//
// Without a stage nothing is drawn and every call does nothing.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/stage.h"
#include "platform/display/symbol.h"
#include "platform/time/timers.h"

namespace vm {

class AdPictures {
public:
    // Instance names inside a full-screen picture.
    static constexpr std::string_view kClose = "close";          // the close button
    static constexpr std::string_view kCountdown = "countdown";  // the rewarded video's countdown
    static constexpr int kRewardSeconds = 5;
    // Where the banner strip stands: 728 wide (the stage's width, at most 728), 60 high.
    static constexpr Rect kBannerBox{36, 420, 728, 60};

    // Both must outlive the pictures.
    AdPictures(Stage* stage, Timers& timers);
    ~AdPictures();  // takes everything it drew off the stage
    AdPictures(const AdPictures&) = delete;
    AdPictures& operator=(const AdPictures&) = delete;

    // One strip per banner, told apart by any pointer that stands for it.
    void showBanner(const void* banner);
    void hideBanner(const void* banner);

    // kind is "interstitial" or "rewarded". A tap on the close button runs onClose, which is
    // expected to call hideFullScreen().
    void showFullScreen(std::string_view kind, std::function<void()> onClose);
    void hideFullScreen();
    Clip fullScreen() const { return full_; }

    static std::string countdownText(int secondsLeft);

private:
    void putFullScreenUp();
    void tick();

    Stage* stage_;
    Timers& timers_;
    Library lib_;
    std::vector<std::pair<const void*, Clip>> banners_;
    Clip full_;
    std::string kind_;
    std::function<void()> onClose_;
    int secondsLeft_ = 0;
    TimerId countdown_ = 0;
};

}  // namespace vm
