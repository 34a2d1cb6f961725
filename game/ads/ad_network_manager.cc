/*
 * Creates the game's three ads through the ad SDK and keeps handles to them for the show, hide and
 * destroy calls that follow. Start does all the requesting; the later calls act on the stored
 * handles and leave an absent ad alone. Each request looks the SDK up afresh, so without one the
 * handles stay empty.
 */
#include "game/ads/ad_network_manager.h"

namespace game {

void AdNetworkManager::Awake() { duplicate_ = !FirstCreatedWins<AdNetworkManager>::Claim(this); }

void AdNetworkManager::Start() {
  engine::AdSdk* sdk = engine::AdSdk::Current();
  // Relies on Awake having set duplicate_, so a second manager neither initialises the SDK again
  // nor adds listeners to the shared video.
  if (duplicate_ || sdk == nullptr) return;
  sdk->Initialize(AppID);
  RequestBanner();
  RequestInterstitial();
  RequestRewardBasedVideo();
}

void AdNetworkManager::RequestBanner() {
  engine::AdSdk* sdk = engine::AdSdk::Current();
  if (sdk == nullptr) return;
  bannerView = sdk->CreateBanner(bannerID, bannerPosition);
  bannerView->LoadAd();
  isBannerShown = true;
}

void AdNetworkManager::RequestInterstitial() {
  engine::AdSdk* sdk = engine::AdSdk::Current();
  if (sdk == nullptr) return;
  interstitial = sdk->CreateInterstitial(interstitialID);
  interstitial->LoadAd();
}

void AdNetworkManager::RequestRewardBasedVideo() {
  engine::AdSdk* sdk = engine::AdSdk::Current();
  if (sdk == nullptr) return;
  rewardBasedVideo = &sdk->RewardBasedVideo();
  // The listeners go on before LoadAd, so even a load that finishes at once sets isVideoReady.
  rewardBasedVideo->OnAdLoaded.AddListener(this, [this] { isVideoReady = true; });
  rewardBasedVideo->OnAdRewarded.AddListener(this, [this] { isVideoWatched = true; });
  rewardBasedVideo->LoadAd(rewardBasedVideoID);
}

void AdNetworkManager::ShowInterstitial() {
  if (InterstitialLoaded()) interstitial->Show();
}

void AdNetworkManager::ShowBanner() {
  if (bannerView) bannerView->Show();
  isBannerShown = true;
}

void AdNetworkManager::HideBanner() {
  if (bannerView) bannerView->Hide();
  isBannerShown = false;
}

void AdNetworkManager::DestroyBanner() {
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
  isBannerShown = false;
}

void AdNetworkManager::ShowRewardBasedVideo() {
  if (rewardBasedVideo != nullptr && rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

}  // namespace game
