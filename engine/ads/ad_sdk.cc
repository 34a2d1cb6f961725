/*
 * Runs the life of each ad unit, from load request to close. A request marks the unit as loading
 * with a due time, LateFrame turns it into a loaded one, and Show passes it through StartShow to
 * the overlay; EndShow then reports the result and calls the listeners. The game owns banners and
 * interstitials, while the SDK keeps raw pointers to them in ads_, which their destructors remove
 * through Forget. At most one interstitial or video is current, in showing_, and that pointer is
 * set or cleared before listeners run, so they can call back into the SDK.
 */
#include "engine/ads/ad_sdk.h"

#include <algorithm>

#include "engine/ads/ad_overlay.h"
#include "engine/time.h"
#include "engine/world.h"

namespace engine {

const char* AdKindName(AdSdk::Kind kind) {
  switch (kind) {
    case AdSdk::Kind::kBanner:
      return "banner";
    case AdSdk::Kind::kInterstitial:
      return "interstitial";
    case AdSdk::Kind::kRewarded:
      return "rewarded";
  }
  return "";
}

// The match is exact, including case: "Top" gives nullopt.
std::optional<BannerPosition> ParseBannerPosition(const std::string& name) {
  static const std::pair<const char*, BannerPosition> kNames[] = {
      {"top", BannerPosition::kTop},
      {"bottom", BannerPosition::kBottom},
      {"top_left", BannerPosition::kTopLeft},
      {"top_right", BannerPosition::kTopRight},
      {"bottom_left", BannerPosition::kBottomLeft},
      {"bottom_right", BannerPosition::kBottomRight},
      {"center", BannerPosition::kCenter},
  };
  for (const auto& [text, position] : kNames) {
    if (name == text) return position;
  }
  return std::nullopt;
}

// --- Ads ------------------------------------------------------------------------------------

void AdSdk::Ad::RequestLoad() {
  // Repeating the request while one is under way does not push the due time back.
  if (loaded_ || loading_) return;
  loading_ = true;
  // A request at 10.0 s is due at 11.0 s. It is answered by the first LateFrame from then on that
  // finds the SDK initialized and the kind's fill switched on.
  load_due_ = sdk_.world_.clock().unscaled_time + kLoadSeconds;
}

AdSdk::BannerView::~BannerView() { sdk_.Forget(this); }

void AdSdk::BannerView::Show() {
  if (destroyed_) return;
  // Only the wish is stored. If the banner is not loaded yet, visible() stays false, and the
  // UpdateBanners call in LateFrame brings it up later.
  wants_visible_ = true;
  sdk_.UpdateBanners();
}

void AdSdk::BannerView::Hide() {
  wants_visible_ = false;
  sdk_.UpdateBanners();
}

void AdSdk::BannerView::Destroy() {
  wants_visible_ = false;
  // Never reset, so visible() stays false from here on. The unit remains in ads_ until its owner
  // lets go of it.
  destroyed_ = true;
  loaded_ = loading_ = false;
  sdk_.UpdateBanners();
}

AdSdk::InterstitialAd::~InterstitialAd() { sdk_.Forget(this); }

void AdSdk::InterstitialAd::Show() {
  // A refused call keeps the ad loaded, so the game can try again later. ScreenTaken covers an ad
  // that the other service has put on the shared overlay.
  if (!loaded_ || sdk_.showing() || sdk_.ScreenTaken()) return;
  // The load is spent before any listener runs, so a listener that calls Show again gets nothing.
  // The used mark also blocks every later LoadAd.
  loaded_ = false;
  used_ = true;
  sdk_.StartShow(*this);
}

void AdSdk::RewardBasedVideoAd::Show() {
  if (!loaded_ || sdk_.showing() || sdk_.ScreenTaken()) return;
  loaded_ = false;
  sdk_.StartShow(*this);
}

// --- The SDK --------------------------------------------------------------------------------

AdSdk::AdSdk(World& world, AdCreatives creatives)
    : world_(world),
      creatives_(std::move(creatives)),
      rewarded_(std::make_unique<RewardBasedVideoAd>(*this)) {
  // The shared video joins the list here and stays for the SDK's whole life, so unlike the other
  // units it has no Forget call.
  ads_.push_back(rewarded_.get());
}

AdSdk::~AdSdk() {
  // Units the game still holds must not reach back into a gone SDK: they are only ever
  // destroyed by their owners, which live in the world, which goes before its systems.
  ads_.clear();
}

AdSdk* AdSdk::Current() {
  World* world = World::Current();
  return world ? world->GetSystem<AdSdk>() : nullptr;
}

// Loads may be requested earlier: their due times are kept, and those already due are answered in
// the first LateFrame after this.
void AdSdk::Initialize(const std::string& app_id) {
  app_id_ = app_id;
  initialized_ = true;
}

std::shared_ptr<AdSdk::BannerView> AdSdk::CreateBanner(const std::string& unit_id,
                                                       BannerPosition position) {
  auto banner = std::make_shared<BannerView>(*this, unit_id, position);
  // The list does not own the banner. If the caller drops the returned pointer, the banner is
  // destroyed and leaves the list.
  ads_.push_back(banner.get());
  return banner;
}

std::shared_ptr<AdSdk::InterstitialAd> AdSdk::CreateInterstitial(const std::string& unit_id) {
  auto interstitial = std::make_shared<InterstitialAd>(*this, unit_id);
  ads_.push_back(interstitial.get());
  return interstitial;
}

void AdSdk::Forget(Ad* ad) {
  // Called from the unit's destructor, so it must leave the list before UpdateBanners below walks
  // over it and casts the banners.
  ads_.erase(std::remove(ads_.begin(), ads_.end(), ad), ads_.end());
  if (showing_ == ad) {
    // The unit is gone: its card or video goes with it, ended as closed for nobody.
    showing_ = nullptr;
    if (AdOverlay* overlay = overlay_.Get()) overlay->Close();
  }
  if (ad->kind_ == Kind::kBanner) UpdateBanners(/*may_build=*/false);
}

AdOverlay& AdSdk::Overlay() {
  // The handle saves the lookup. When it is empty, AdOverlay::Of returns the world's overlay,
  // which the other service may have built already.
  if (AdOverlay* overlay = overlay_.Get()) return *overlay;
  AdOverlay& overlay = AdOverlay::Of(world_);
  overlay_ = &overlay;
  return overlay;
}

bool AdSdk::ScreenTaken() const {
  // Asks the world rather than overlay_, which is still empty if only the other service has used
  // the overlay. Find builds nothing.
  const AdOverlay* overlay = AdOverlay::Find(world_);
  return overlay != nullptr && overlay->busy();
}

// Switching the fill off leaves waiting loads waiting. With `now`, loads not yet due are brought
// forward and answered inside this call, listeners included; loads of other kinds that happen to
// be due are answered too, and nothing is before Initialize.
void AdSdk::SetFill(Kind kind, bool fill, bool now) {
  fill_[static_cast<int>(kind)] = fill;
  if (!fill || !now) return;
  for (Ad* ad : ads_) {
    if (ad->kind_ == kind && ad->loading_) ad->load_due_ = world_.clock().unscaled_time;
  }
  LateFrame();
}

void AdSdk::LateFrame() {
  if (!initialized_) return;
  const double now = world_.clock().unscaled_time;
  // A listener may create or destroy ads: work on a copy and look each one up again.
  const std::vector<Ad*> ads = ads_;
  for (Ad* ad : ads) {
    // Must come before any access through `ad`: an earlier listener may have destroyed the unit,
    // leaving this copy of the pointer dangling.
    if (std::find(ads_.begin(), ads_.end(), ad) == ads_.end()) continue;
    if (!ad->loading_ || now < ad->load_due_ || !Fill(ad->kind_)) continue;
    // The flags and the banner strip are updated before the event, so a listener sees IsLoaded()
    // as true and can call Show at once.
    ad->loading_ = false;
    ad->loaded_ = true;
    if (ad->kind_ == Kind::kBanner) UpdateBanners();
    ad->OnAdLoaded.Invoke();
  }
}

void AdSdk::StartShow(Ad& ad) {
  // Set before the listeners run, so showing() is already true for them and a nested Show is
  // refused.
  showing_ = &ad;
  Report(ad.kind_, "shown");
  ad.OnAdOpening.Invoke();
  if (showing_ != &ad) return;  // a listener ended it already
  AdOverlay& overlay = Overlay();
  if (ad.kind_ == Kind::kInterstitial) {
    overlay.ShowCard(creatives_, [this] { EndShow("closed"); });
    return;
  }
  const bool playing = overlay.PlayVideo(creatives_, [this](AdOverlay::VideoEnd end) {
    EndShow(end == AdOverlay::VideoEnd::kFinished  ? "finished"
            : end == AdOverlay::VideoEnd::kSkipped ? "skipped"
                                                   : "failed");
  });
  // Without its clip the video cannot be played: it fails at once, and gives no reward.
  if (!playing) EndShow("failed");
}

// The first end wins, since showing_ is cleared at once and a later call returns. Clearing it
// before the events also lets an OnAdClosed listener show the next ad.
void AdSdk::EndShow(const std::string& result) {
  Ad* ad = showing_;
  if (ad == nullptr) return;
  showing_ = nullptr;
  // Does nothing when the overlay reported the end, as it has already taken itself down. When
  // EndShow is called directly, this removes the ad, and without a callback that would lead back
  // here.
  if (AdOverlay* overlay = overlay_.Get()) overlay->Close();
  Report(ad->kind_, result);
  // Only "finished" earns the reward, and it is given before OnAdClosed.
  if (ad->kind_ == Kind::kRewarded && result == "finished") rewarded_->OnAdRewarded.Invoke();
  ad->OnAdClosed.Invoke();
}

// Goes through Show and Hide, so a banner still loading remembers the wish and a destroyed one
// stays hidden.
void AdSdk::ShowBanners(bool show) {
  for (Ad* ad : std::vector<Ad*>(ads_)) {
    if (ad->kind_ != Kind::kBanner) continue;
    auto* banner = static_cast<BannerView*>(ad);
    if (show) {
      banner->Show();
    } else {
      banner->Hide();
    }
  }
}

void AdSdk::UpdateBanners(bool may_build) {
  const BannerView* shown = nullptr;
  for (const Ad* ad : ads_) {
    if (ad->kind_ != Kind::kBanner) continue;
    const auto* banner = static_cast<const BannerView*>(ad);
    // No break here: the latest created visible banner wins. With A and then B visible, B shows;
    // once B is hidden, A takes its place.
    if (banner->visible()) shown = banner;
  }
  AdOverlay* overlay = overlay_.Get();
  if (shown != nullptr && overlay == nullptr && may_build) overlay = &Overlay();
  // If no overlay exists, there is no strip on the screen to take down.
  if (overlay == nullptr) return;
  if (shown != nullptr) {
    overlay->ShowBanner(creatives_, shown->position());
  } else {
    overlay->HideBanner();
  }
}

void AdSdk::Report(Kind kind, const std::string& result) {
  if (observer_) observer_({"ad_sdk", AdKindName(kind), result});
}

}  // namespace engine
