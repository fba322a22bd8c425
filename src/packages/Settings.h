#pragma once
// The game's settings, in one place: the privacy-policy address, the walkthrough link of each
// level and the three ad unit ids (the ad network's public test units).
#include <array>
#include <string>

namespace vm::settings {

inline const std::string kPrivacyPolicyUrl = "https://vellmora.example.org/privacy";

// Indexed by level number; entry 0 is the empty text.
inline const std::array<std::string, 4> WalkIdArr = {
    "",
    "https://vellmora.example.org/walkthrough/level-1",
    "https://vellmora.example.org/walkthrough/level-2",
    "https://vellmora.example.org/walkthrough/level-3",
};

inline const std::string kBannerAdUnitId = "ca-app-pub-3940256099942544/6300978111";
inline const std::string kInterstitialAdUnitId = "ca-app-pub-3940256099942544/1033173712";
inline const std::string kRewardedAdUnitId = "ca-app-pub-3940256099942544/5224354917";

}  // namespace vm::settings
