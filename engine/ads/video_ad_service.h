#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/ads/ad_creatives.h"
#include "engine/ads/ad_report.h"
#include "engine/handle.h"
#include "engine/system.h"

namespace engine {

class AdOverlay;
class World;

/// The game's video-ad service: a local service with placements, as video-ad services offer
/// them. A placement is an interstitial (a card the player closes) or a rewarded video (a
/// clip with a countdown that the player may skip). There is no network behind it: after
/// Initialize each placement becomes ready kLoadSeconds of real (unscaled) time later, and
/// again that long after each show, unless its fill is switched off. Shown ads are drawn by
/// the world's AdOverlay, above everything; while one is up the game takes no touches and
/// its time stands still. Lives in the world as a system. Main thread only.
class VideoAdService : public System {
 public:
  enum class PlacementKind { kInterstitial, kRewarded };
  enum class ShowResult { kFinished, kSkipped, kFailed };
  using ResultCallback = std::function<void(ShowResult)>;
  /// What the next rewarded video does when the fill is scripted (tests, autoplay).
  enum class Script { kPlay, kFinish, kSkip, kFail };
  /// Real seconds from initialisation, or from the end of a show, to a placement being ready.
  static constexpr float kLoadSeconds = 1.0f;

  VideoAdService(World& world, AdCreatives creatives);

  /// The service of the current world, or nullptr.
  static VideoAdService* Current();

  /// Starts the service for the game; placements fill only after this.
  void Initialize(const std::string& game_id, bool test_mode);
  bool isInitialized() const { return initialized_; }
  bool testMode() const { return test_mode_; }
  const std::string& game_id() const { return game_id_; }

  /// Declares a placement (what a hosted service keeps in its dashboard). A placement that is
  /// never declared is never ready.
  void DefinePlacement(const std::string& id, PlacementKind kind);
  /// Whether the placement has an ad ready.
  bool IsReady(const std::string& placement) const;
  /// Shows the placement if ready (nothing otherwise, nor while another ad service's card or
  /// video is up); the result goes to `callback` when given. An interstitial ends when the
  /// player closes it, a rewarded video when it played to the end (kFinished) or the player
  /// skipped it (kSkipped); one whose clip cannot be played reports kFailed at once.
  void Show(const std::string& placement, ResultCallback callback = {});

  /// Fill of a kind of placement: on (the default) or off (nothing becomes ready). Switching
  /// it on with `now` makes every placement of that kind ready at once.
  void SetFill(PlacementKind kind, bool fill, bool now = false);
  /// What the next rewarded video does: played (kPlay, the default) or ended at once with
  /// the result. Used once, then back to kPlay.
  void SetNextVideo(Script script) { next_video_ = script; }
  void SetObserver(AdObserver observer) { observer_ = std::move(observer); }
  /// Whether an ad is up.
  bool showing() const { return showing_.has_value(); }

  /// Ends the ad that is up and takes it off the screen: interstitials end with "closed"
  /// (reported as kFinished), videos with their result. The overlay calls it when the player
  /// closes, skips or watches to the end; tests may call it in the player's place.
  void EndShow(ShowResult result);

  const AdCreatives& creatives() const { return creatives_; }
  World& world() { return world_; }

  void LateFrame() override;

 private:
  struct Placement {
    PlacementKind kind;
    bool ready = false;
    double ready_at = 0;
  };
  struct Showing {
    std::string placement;
    PlacementKind kind;
    ResultCallback callback;
  };
  bool Fill(PlacementKind kind) const { return fill_[static_cast<int>(kind)]; }
  /// The world's ad overlay, built on first use.
  AdOverlay& Overlay();
  /// Whether a card or a video of either ad service is up: one at a time on the screen.
  bool ScreenTaken() const;
  void Report(PlacementKind kind, const std::string& result);

  World& world_;
  AdCreatives creatives_;
  bool initialized_ = false;
  bool test_mode_ = false;
  std::string game_id_;
  std::map<std::string, Placement> placements_;
  bool fill_[2] = {true, true};
  Script next_video_ = Script::kPlay;
  std::optional<Showing> showing_;
  Handle<AdOverlay> overlay_;
  AdObserver observer_;
};

/// "finished", "skipped" or "failed".
const char* ShowResultName(VideoAdService::ShowResult result);

}  // namespace engine
