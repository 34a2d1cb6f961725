#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_creatives.h"
#include "engine/ads/banner_position.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/routine.h"

namespace engine {

class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class World;

/// What the local ad services put on the screen: a full-screen interstitial card that the
/// player closes, a rewarded video with its countdown and skip button, and a banner strip.
/// One overlay per world, an object kept across scene loads with a canvas far above any of the
/// game's, built the first time an ad needs it. The ad services drive it; the game never talks
/// to it.
///
/// While a card or a video is up, a full-screen shade takes every touch (nothing of the game
/// under it can be pressed) and game time is held (Time::HoldTime): the game stands still
/// and its own time scale is left as it was. The overlay runs on real (unscaled) time. One
/// card or video at a time; the banner is independent of them and holds nothing.
class AdOverlay : public Behaviour {
 public:
  enum class VideoEnd { kFinished, kSkipped, kFailed };

  /// Sorting order of the overlay's canvas: above every canvas a game builds.
  static constexpr int kSortingOrder = 30000;
  /// Object paths (constant, so tests and scripts can find and press them).
  static constexpr const char* kPath = "AdOverlay";
  static constexpr const char* kShadePath = "AdOverlay/Shade";
  static constexpr const char* kCardPath = "AdOverlay/Interstitial";
  static constexpr const char* kCardPicturePath = "AdOverlay/Interstitial/Card";
  static constexpr const char* kCloseButtonPath = "AdOverlay/Interstitial/Card/CloseButton";
  static constexpr const char* kCloseTimerPath = "AdOverlay/Interstitial/Card/CloseTimer";
  static constexpr const char* kVideoPath = "AdOverlay/Video";
  static constexpr const char* kClipPath = "AdOverlay/Video/Frame/Clip";
  static constexpr const char* kCountdownPath = "AdOverlay/Video/Frame/Clip/Countdown";
  static constexpr const char* kSkipButtonPath = "AdOverlay/Video/Frame/Clip/SkipButton";
  static constexpr const char* kBannerPath = "AdOverlay/Banner";

  /// The overlay of `world`, built (in the world's scene of kept objects) on first use.
  static AdOverlay& Of(World& world);
  /// The overlay of `world` if it was built and is alive; nullptr otherwise. Builds nothing.
  static AdOverlay* Find(const World& world);

  /// Whether a card or a video is up.
  bool busy() const { return showing_ != Showing::kNone; }
  bool showing_card() const { return showing_ == Showing::kCard; }
  bool showing_video() const { return showing_ == Showing::kVideo; }
  /// Whether the banner strip shows.
  bool showing_banner() const;

  /// Puts up an interstitial card: the next of `creatives.interstitial_pictures` in turn
  /// (a plain card when there is none or it is missing) and, after
  /// `creatives.close_after_seconds` of real time, its close button. The player's close
  /// calls `on_close`. Returns false (and shows nothing) while a card or a video is up.
  bool ShowCard(const AdCreatives& creatives, std::function<void()> on_close);
  /// Plays `creatives.video_animation` in a frame for `creatives.video_seconds` of real
  /// time, with the seconds left and a skip button; `on_end` gets kFinished when it played
  /// to the end, kSkipped when the player skipped it. Returns false (and shows nothing)
  /// when the clip has no frames in the picture library or while a card or a video is up;
  /// `on_end` is then not called.
  bool PlayVideo(const AdCreatives& creatives, std::function<void(VideoEnd)> on_end);
  /// Takes the card or the video down without calling its callback (the service ended the
  /// ad itself); nothing when none is up.
  void Close();

  /// Shows the banner picture of `creatives` at `position` (nothing when the picture is
  /// missing), or moves it there when it shows.
  void ShowBanner(const AdCreatives& creatives, BannerPosition position);
  void HideBanner();

  /// Whole seconds the video still plays (0 when none is up).
  int video_seconds_left() const { return video_seconds_left_; }

  /// Releases the time hold of an ad still up.
  void OnDestroy() override;
  /// Writes what is up ("none", "interstitial", "video") and whether the banner shows.
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  enum class Showing { kNone, kCard, kVideo };
  static AdOverlay& Build(World& world);
  Routine CountToClose(float seconds);
  Routine Play(float seconds);
  /// Takes down what is up and releases the time hold; the callbacks are cleared.
  void TakeDown();
  void OnClosePressed();
  void OnSkipPressed();
  void EndVideo(VideoEnd end);

  Showing showing_ = Showing::kNone;
  std::function<void()> on_close_;
  std::function<void(VideoEnd)> on_video_end_;
  RoutineId routine_ = 0;
  int next_card_ = 0;
  int video_seconds_left_ = 0;
  std::vector<std::shared_ptr<Sprite>> clip_frames_;
  float clip_fps_ = 10;
  bool holds_time_ = false;

  // The overlay's parts, wired by its builder.
  Handle<GameObject> shade_, card_, close_button_, close_timer_, video_, skip_button_, banner_;
  Handle<Image> shade_image_, card_image_, clip_image_, progress_, banner_image_;
  Handle<Text> close_timer_text_, countdown_text_;
  Handle<RectTransform> banner_rect_;
};

}  // namespace engine
