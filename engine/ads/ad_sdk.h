#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_creatives.h"
#include "engine/ads/ad_event.h"
#include "engine/ads/ad_report.h"
#include "engine/ads/banner_position.h"
#include "engine/handle.h"
#include "engine/system.h"

namespace engine {

class AdOverlay;
class World;

/// The game's ad SDK: a local service with banners, interstitials and one shared rewarded
/// video, as ad SDKs offer them. There is no network behind it: a load is answered after
/// kLoadSeconds of real (unscaled) time with one of the game's house ads (AdCreatives), unless
/// the fill of that kind is switched off, in which case the load waits. Shown ads are drawn by
/// the world's AdOverlay, above everything: an interstitial is a card the player closes (its
/// close button comes after AdCreatives::close_after_seconds), a video plays with its
/// countdown and a skip button, a visible banner is a strip. While an interstitial or a video
/// is up the game takes no touches and its time stands still. Lives in the world as a system. Main
/// thread only.
class AdSdk : public System {
 public:
  enum class Kind { kBanner, kInterstitial, kRewarded };
  /// Real seconds from a load request to the ad being loaded.
  static constexpr float kLoadSeconds = 1.0f;

  /// What all ad units share: an ad-unit identifier, a load and its events.
  class Ad {
   public:
    virtual ~Ad() = default;
    const std::string& unit_id() const { return unit_id_; }
    bool IsLoaded() const { return loaded_; }

    AdEvent OnAdLoaded;
    AdEvent OnAdOpening;
    AdEvent OnAdClosed;

   protected:
    Ad(AdSdk& sdk, Kind kind, std::string unit_id)
        : sdk_(sdk), kind_(kind), unit_id_(std::move(unit_id)) {}
    /// Asks for an ad; a no-op while one is loaded or a load is under way.
    void RequestLoad();

    AdSdk& sdk_;
    Kind kind_;
    std::string unit_id_;
    bool loaded_ = false;
    bool loading_ = false;
    double load_due_ = 0;

   private:
    friend class AdSdk;
  };

  /// A banner strip across the screen's width (the "smart" banner size).
  class BannerView : public Ad {
   public:
    BannerView(AdSdk& sdk, std::string unit_id, BannerPosition position)
        : Ad(sdk, Kind::kBanner, std::move(unit_id)), position_(position) {}
    ~BannerView() override;
    BannerPosition position() const { return position_; }
    /// Starts a load. A loaded banner stays hidden until Show(): nothing covers the game
    /// unless the game asks for it.
    void LoadAd() { RequestLoad(); }
    /// Shows the banner (once loaded; a banner shown before it loads appears when it does).
    void Show();
    void Hide();
    /// Removes the banner for good.
    void Destroy();
    bool visible() const { return wants_visible_ && loaded_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }

   private:
    friend class AdSdk;
    BannerPosition position_;
    bool wants_visible_ = false;
    bool destroyed_ = false;
  };

  /// A full-screen card, used once: after it was shown it is never loaded again (a new
  /// interstitial object is needed for another).
  class InterstitialAd : public Ad {
   public:
    InterstitialAd(AdSdk& sdk, std::string unit_id)
        : Ad(sdk, Kind::kInterstitial, std::move(unit_id)) {}
    ~InterstitialAd() override;
    void LoadAd() {
      if (!used_) RequestLoad();
    }
    /// Shows the card when loaded; nothing otherwise.
    void Show();
    bool used() const { return used_; }

   private:
    bool used_ = false;
  };

  /// The SDK's single shared rewarded video.
  class RewardBasedVideoAd : public Ad {
   public:
    explicit RewardBasedVideoAd(AdSdk& sdk) : Ad(sdk, Kind::kRewarded, "") {}
    /// Starts a load for the given ad unit.
    void LoadAd(const std::string& unit_id) {
      unit_id_ = unit_id;
      RequestLoad();
    }
    /// Plays the video when loaded; nothing otherwise. Watched to the end: OnAdRewarded,
    /// then OnAdClosed.
    void Show();

    AdEvent OnAdRewarded;
  };

  AdSdk(World& world, AdCreatives creatives);
  ~AdSdk() override;

  /// The SDK of the current world, or nullptr.
  static AdSdk* Current();

  /// Starts the SDK for the application; ads load only after this.
  void Initialize(const std::string& app_id);
  bool initialized() const { return initialized_; }
  const std::string& app_id() const { return app_id_; }

  std::shared_ptr<BannerView> CreateBanner(const std::string& unit_id, BannerPosition position);
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unit_id);
  /// The shared rewarded video (the same object on every call).
  RewardBasedVideoAd& RewardBasedVideo() { return *rewarded_; }

  /// Whether loads of `kind` are answered (the default) or wait (no fill). Switching the fill
  /// on with `now` answers every waiting load of that kind at once.
  void SetFill(Kind kind, bool fill, bool now = false);
  /// Called on every ad that goes up or ends (the autoplay tool prints them).
  void SetObserver(AdObserver observer) { observer_ = std::move(observer); }
  /// Whether an interstitial or a video is up.
  bool showing() const { return showing_ != nullptr; }
  /// Shows or hides every live banner, as the game's own calls would.
  void ShowBanners(bool show);

  /// Ends the interstitial or video that is up with `result` ("closed", "finished",
  /// "skipped", "failed") and takes it off the screen. The overlay calls it when the player
  /// closes, skips or watches to the end; tests may call it in the player's place.
  void EndShow(const std::string& result);

  const AdCreatives& creatives() const { return creatives_; }
  World& world() { return world_; }

  void LateFrame() override;

 private:
  friend class Ad;
  void Report(Kind kind, const std::string& result);
  bool Fill(Kind kind) const { return fill_[static_cast<int>(kind)]; }
  void Forget(Ad* ad);
  void StartShow(Ad& ad);
  /// Puts the last visible banner on the overlay, or takes the strip down. Builds the
  /// overlay only when `may_build` (never while units die with the world).
  void UpdateBanners(bool may_build = true);
  /// Whether a card or a video of either ad service is up: one at a time on the screen.
  bool ScreenTaken() const;
  /// The world's ad overlay, built on first use.
  AdOverlay& Overlay();

  World& world_;
  AdCreatives creatives_;
  bool initialized_ = false;
  std::string app_id_;
  bool fill_[3] = {true, true, true};
  std::vector<Ad*> ads_;  // every live ad, for the load ticks
  std::unique_ptr<RewardBasedVideoAd> rewarded_;
  Ad* showing_ = nullptr;
  Handle<AdOverlay> overlay_;
  AdObserver observer_;
};

/// Name of an ad kind as reports print it: "banner", "interstitial", "rewarded".
const char* AdKindName(AdSdk::Kind kind);
/// The banner position named "top", "bottom", "top_left", "top_right", "bottom_left",
/// "bottom_right" or "center"; nullopt for any other text.
std::optional<BannerPosition> ParseBannerPosition(const std::string& name);

}  // namespace engine
