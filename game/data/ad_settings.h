#pragma once

#include <string>
#include <vector>

namespace game {

/// The ad settings, authored in ads.json: the identifiers both ad services are started with,
/// the banner's place, the test mode, and the house ads the local services show.
struct AdSettings {
  // The ad SDK.
  std::string AppID;
  std::string bannerID;
  /// "top", "bottom", "top_left", "top_right", "bottom_left", "bottom_right" or "center".
  std::string bannerPosition = "bottom";
  bool showBannerOnStart = false;
  std::string interstitialID;
  std::string rewardBasedVideoID;
  // The video-ad service.
  std::string serviceID;
  bool isTestMode = true;
  std::string rewardedID = "rewardedVideo";
  std::string interstitialPlacement = "video";
  // What the ads show (picture-library names).
  std::vector<std::string> interstitialPictures;
  std::string bannerPicture;
  std::string videoAnimation;
  float videoSeconds = 6;
  /// Icons of the interstitial's close button and of the video's skip button.
  std::string closePicture;
  std::string skipPicture;
};

}  // namespace game
