/*
 * Runs the two placements of the video-ad service and turns a finished rewarded video into a shop
 * reward. Awake declares the placements, the availability checks ask the service anew on each
 * call, and ShowRewardedVideoAd passes a handler that leads to RewardedCallbacks. There the shop's
 * static flags, read when the result arrives, decide what is given.
 */
#include "game/ads/video_ad_manager.h"

#include "engine/log.h"
#include "engine/world.h"
#include "game/data/document.h"
#include "game/shop/shops_manager.h"

namespace game {

using engine::VideoAdService;

void VideoAdManager::Awake() {
  VideoAdService* service = VideoAdService::Current();
  if (service == nullptr) return;
  service->DefinePlacement(rewardedID, VideoAdService::PlacementKind::kRewarded);
  service->DefinePlacement(interstitialID, VideoAdService::PlacementKind::kInterstitial);
  service->Initialize(serviceID, isTestMode);
}

bool VideoAdManager::RewardedAvailable() const {
  const VideoAdService* service = VideoAdService::Current();
  return service != nullptr && service->IsReady(rewardedID);
}

bool VideoAdManager::InterstitialAvailable() const {
  const VideoAdService* service = VideoAdService::Current();
  return service != nullptr && service->IsReady(interstitialID);
}

void VideoAdManager::ShowInterstitial() {
  // InterstitialAvailable() is true only with a service present, so Current() needs no second null
  // check.
  if (InterstitialAvailable()) VideoAdService::Current()->Show(interstitialID);
}

void VideoAdManager::ShowRewardedVideoAd(std::function<void()> onComplete) {
  VideoAdService* service = VideoAdService::Current();
  const bool initialized = service != nullptr && service->isInitialized();
  engine::Log::Info(std::string("Ads: Initialized? ") + (initialized ? "True" : "False"));
  // Also covers a missing service, which makes the Show call below valid. On this return
  // RewardPlayer keeps its previous action.
  if (!RewardedAvailable()) return;
  RewardPlayer = std::move(onComplete);
  // The result may come after this manager is gone; the handle then yields null and the result is
  // dropped.
  engine::Handle<VideoAdManager> self(this);
  service->Show(rewardedID, [self](VideoAdService::ShowResult result) {
    if (VideoAdManager* manager = self.Get()) manager->RewardedCallbacks(result);
  });
}

void VideoAdManager::GetReference() {
  ShopManagerref = world().FindObjectOfType<ShopsManager>();
  Documentref = world().FindObjectOfType<Document>();
}

void VideoAdManager::RewardedCallbacks(VideoAdService::ShowResult result) {
  switch (result) {
    case VideoAdService::ShowResult::kFinished: {
      engine::Log::Info("Ads: Rewarded Video Completed");
      // The menus refresh the reference whenever they show; until they exist (and should a
      // refresh have found nothing) the shop is looked up here, so a reward is never lost to
      // a stale reference.
      if (!ShopManagerref) GetReference();
      ShopsManager* shop = ShopManagerref.Get();
      // With both flags set only the coins are paid; with neither, nothing is.
      if (ShopsManager::RewardForCoins()) {
        if (shop != nullptr) shop->GetRewardedCoins();
      } else if (ShopsManager::RewardForCount()) {
        if (shop != nullptr) {
          // Raised before CountAfterReward, so the shop works with the new count.
          ShopsManager::CountForAd() += 1;
          shop->CountAfterReward();
        }
      }
      break;
    }
    case VideoAdService::ShowResult::kSkipped:
      engine::Log::Info("Ads: Rewarded Video Skipped");
      isRewardedWatched = false;
      break;
    case VideoAdService::ShowResult::kFailed:
      engine::Log::Info("Ads: Rewarded Video failed to be shown");
      isRewardedWatched = false;
      break;
  }
}

}  // namespace game
