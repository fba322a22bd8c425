#pragma once
// The game's settings, in one place: the privacy-policy address, the walkthrough link of each
// level and the three ad unit ids (the ad network's public test units). The privacy policy and
// the walkthroughs are pages that ship with the game (web/pages): their addresses are relative,
// and each backend opens them from its own copy (beside the page in a browser, in the build's
// pages folder on the desktop).
#include <array>
#include <string>

namespace vm::settings {

inline const std::string kPrivacyPolicyUrl = "pages/privacy.html";

// Indexed by level number; entry 0 is the empty text.
inline const std::array<std::string, 4> WalkIdArr = {
    "",
    "pages/walkthrough-level-1.html",
    "pages/walkthrough-level-2.html",
    "pages/walkthrough-level-3.html",
};

inline const std::string kBannerAdUnitId = "ca-app-pub-3940256099942544/6300978111";
inline const std::string kInterstitialAdUnitId = "ca-app-pub-3940256099942544/1033173712";
inline const std::string kRewardedAdUnitId = "ca-app-pub-3940256099942544/5224354917";

}  // namespace vm::settings
