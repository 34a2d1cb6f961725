/*
 * Creates one object for each ad manager in the given scene and copies the settings into their
 * fields. Only the banner position is parsed; the other values are passed on unchecked.
 */
#include "game/scenes/ad_managers.h"

#include "engine/ads/ad_sdk.h"
#include "engine/log.h"
#include "game/ads/ad_network_manager.h"
#include "game/ads/video_ad_manager.h"

namespace game {

void AddAdManagers(engine::Scene& scene, const AdSettings& settings) {
  auto* network = scene.CreateObject("AdNetworkManager")->AddComponent<AdNetworkManager>();
  network->AppID = settings.AppID;
  network->bannerID = settings.bannerID;
  // An unknown name is not fatal: it is logged, and bannerPosition keeps the value the manager was
  // created with.
  if (auto position = engine::ParseBannerPosition(settings.bannerPosition)) {
    network->bannerPosition = *position;
  } else {
    engine::Log::Warning("[Ads] unknown banner position \"" + settings.bannerPosition +
                         "\"; the banner goes to the bottom");
  }
  network->showBannerOnStart = settings.showBannerOnStart;
  network->interstitialID = settings.interstitialID;
  network->rewardBasedVideoID = settings.rewardBasedVideoID;

  auto* videos = scene.CreateObject("VideoAdManager")->AddComponent<VideoAdManager>();
  videos->serviceID = settings.serviceID;
  videos->isTestMode = settings.isTestMode;
  videos->rewardedID = settings.rewardedID;
  // The settings hold two interstitial values: interstitialID went to the network manager above,
  // and interstitialPlacement goes here.
  videos->interstitialID = settings.interstitialPlacement;
}

}  // namespace game
