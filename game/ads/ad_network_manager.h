#pragma once

#include <memory>
#include <string>

#include "engine/ads/ad_sdk.h"
#include "engine/object.h"
#include "game/core/static_instance.h"

namespace game {

/// The game's side of the ad SDK: initialises it, loads one banner, one interstitial and the
/// shared rewarded video at start-up, and shows them on request. Nothing is requested again
/// later: once the interstitial was shown, or a load failed, there is none, and the level end
/// falls back to the video-ad service. One per run, kept across scene loads; the first one
/// created wins and a later one removes its own object.
class AdNetworkManager : public engine::Behaviour {
 public:
  /// The single manager, or nullptr.
  static AdNetworkManager* Instance() { return FirstCreatedWins<AdNetworkManager>::Get(); }

  // Settings (authored in ads.json, set by the scene).
  /// Application identifier for the ad SDK.
  std::string AppID;
  std::string bannerID;
  engine::BannerPosition bannerPosition = engine::BannerPosition::kBottom;
  /// Authored with the others; no operation reads it.
  bool showBannerOnStart = false;
  std::string interstitialID;
  std::string rewardBasedVideoID;

  // State.
  /// True after the banner was requested or shown, false after it was hidden or destroyed.
  bool isBannerShown = false;
  /// Set when the SDK reports the rewarded video loaded.
  bool isVideoReady = false;
  /// Set when the SDK reports a rewarded video's reward.
  bool isVideoWatched = false;
  std::shared_ptr<engine::AdSdk::BannerView> bannerView;
  std::shared_ptr<engine::AdSdk::InterstitialAd> interstitial;
  /// The SDK's single shared rewarded video; nullptr without an SDK.
  engine::AdSdk::RewardBasedVideoAd* rewardBasedVideo = nullptr;

  /// Whether `interstitial` exists and is loaded (what the level end asks to choose the
  /// service).
  bool InterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }

  /// Shows the interstitial if it is loaded; nothing otherwise.
  void ShowInterstitial();
  /// Shows the banner; isBannerShown = true.
  void ShowBanner();
  /// Hides the banner; isBannerShown = false.
  void HideBanner();
  /// Destroys the banner; isBannerShown = false.
  void DestroyBanner();
  /// Shows the SDK's rewarded video if it is loaded; nothing otherwise.
  void ShowRewardBasedVideo();

  /// Each creates its ad and loads it once (start-up only).
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardBasedVideo();

  /// Claims the instance (or, as a duplicate, removes its object).
  void Awake() override;
  /// Initialises the SDK with AppID and requests the three ads, in that order.
  void Start() override;

 private:
  bool duplicate_ = false;
};

}  // namespace game
