#pragma once

#include <functional>
#include <string>

#include "engine/ads/video_ad_service.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "game/core/static_instance.h"

namespace game {

class Document;
class ShopsManager;

/// The game's side of the video-ad service: initialises it, shows its interstitial at a level
/// end when the ad SDK has none, and shows the rewarded videos of the claw shop, whose reward
/// it hands to the shop. Stands in the root scene.
class VideoAdManager : public engine::Behaviour {
 public:
  /// The live manager: the one recorded, or else the first active one in the loaded scenes
  /// (recorded then); nullptr when there is none. Never creates one.
  static VideoAdManager* Instance() { return FoundOnRead<VideoAdManager>::Get(); }

  // Settings (authored in ads.json, set by the scene).
  /// Game identifier for the video-ad service.
  std::string serviceID;
  bool isTestMode = false;
  std::string rewardedID = "rewardedVideo";
  std::string interstitialID = "video";

  /// The completion action last passed to ShowRewardedVideoAd; stored only.
  std::function<void()> RewardPlayer;
  /// Cleared when a rewarded video is skipped or fails.
  bool isRewardedWatched = false;
  /// The claw shop, target of the rewards, and the game document (GetReference).
  engine::Handle<ShopsManager> ShopManagerref;
  engine::Handle<Document> Documentref;

  /// Whether the rewarded placement is ready.
  bool RewardedAvailable() const;
  /// Whether the interstitial placement is ready.
  bool InterstitialAvailable() const;

  /// Shows the interstitial placement if it is ready; nothing otherwise.
  void ShowInterstitial();
  /// Logs "Ads: Initialized? True|False"; when a rewarded video is ready, keeps `onComplete`
  /// in RewardPlayer and shows it with RewardedCallbacks as its result handler.
  void ShowRewardedVideoAd(std::function<void()> onComplete);
  /// Finds the active claw shop and document in the loaded scenes.
  void GetReference();
  /// Result of a rewarded video: the reward on finished (coins first, else a step toward
  /// claw 2), nothing but a log line on skipped or failed.
  void RewardedCallbacks(engine::VideoAdService::ShowResult result);

  /// Initialises the service with serviceID and isTestMode and declares both placements.
  void Awake() override;
};

}  // namespace game
