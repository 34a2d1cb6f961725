/*
 * Runs one ad at a time through a fixed cycle: LateFrame marks a placement ready once its time has
 * come, Show uses that readiness up and puts the ad on the overlay, and EndShow clears the show,
 * closes the overlay and delivers the result. The record in `showing_` ties the steps together:
 * Show fills it, LateFrame checks it and EndShow empties it. Readiness is timed on the unscaled
 * clock and needs Initialize to have run first.
 */
#include "engine/ads/video_ad_service.h"

#include "engine/ads/ad_overlay.h"
#include "engine/world.h"

namespace engine {

const char* ShowResultName(VideoAdService::ShowResult result) {
  switch (result) {
    case VideoAdService::ShowResult::kFinished:
      return "finished";
    case VideoAdService::ShowResult::kSkipped:
      return "skipped";
    case VideoAdService::ShowResult::kFailed:
      return "failed";
  }
  return "";
}

VideoAdService::VideoAdService(World& world, AdCreatives creatives)
    : world_(world), creatives_(std::move(creatives)) {}

VideoAdService* VideoAdService::Current() {
  World* world = World::Current();
  return world ? world->GetSystem<VideoAdService>() : nullptr;
}

void VideoAdService::Initialize(const std::string& game_id, bool test_mode) {
  game_id_ = game_id;
  test_mode_ = test_mode;
  initialized_ = true;
  for (auto& [id, placement] : placements_) {
    placement.ready_at = world_.clock().unscaled_time + kLoadSeconds;
  }
}

void VideoAdService::DefinePlacement(const std::string& id, PlacementKind kind) {
  Placement placement{kind, false, world_.clock().unscaled_time + kLoadSeconds};
  // Defining an id again replaces its entry: readiness is dropped and the load time starts over.
  placements_[id] = placement;
}

bool VideoAdService::IsReady(const std::string& placement) const {
  const auto it = placements_.find(placement);
  return initialized_ && it != placements_.end() && it->second.ready;
}

void VideoAdService::Show(const std::string& placement, ResultCallback callback) {
  // A refused call returns without a report and without calling `callback`, so a caller must not
  // wait for one.
  if (!IsReady(placement) || showing_ || ScreenTaken()) return;
  Placement& entry = placements_[placement];
  entry.ready = false;
  entry.ready_at = world_.clock().unscaled_time + kLoadSeconds;
  // Set before any path that may end the show, because EndShow does nothing while `showing_` is
  // empty.
  showing_ = Showing{placement, entry.kind, std::move(callback)};
  Report(entry.kind, "shown");
  if (entry.kind == PlacementKind::kRewarded && next_video_ != Script::kPlay) {
    // The script is consumed here, so it decides this one video; interstitials do not use it up.
    const Script script = std::exchange(next_video_, Script::kPlay);
    EndShow(script == Script::kFinish ? ShowResult::kFinished
            : script == Script::kSkip ? ShowResult::kSkipped
                                      : ShowResult::kFailed);
    return;
  }
  AdOverlay& overlay = Overlay();
  if (entry.kind == PlacementKind::kInterstitial) {
    overlay.ShowCard(creatives_, [this] { EndShow(ShowResult::kFinished); });
    return;
  }
  const bool playing = overlay.PlayVideo(creatives_, [this](AdOverlay::VideoEnd end) {
    EndShow(end == AdOverlay::VideoEnd::kFinished  ? ShowResult::kFinished
            : end == AdOverlay::VideoEnd::kSkipped ? ShowResult::kSkipped
                                                   : ShowResult::kFailed);
  });
  // Without its clip the video cannot be played: it fails at once.
  if (!playing) EndShow(ShowResult::kFailed);
}

AdOverlay& VideoAdService::Overlay() {
  if (AdOverlay* overlay = overlay_.Get()) return *overlay;
  AdOverlay& overlay = AdOverlay::Of(world_);
  overlay_ = &overlay;
  return overlay;
}

bool VideoAdService::ScreenTaken() const {
  const AdOverlay* overlay = AdOverlay::Find(world_);
  return overlay != nullptr && overlay->busy();
}

void VideoAdService::EndShow(ShowResult result) {
  if (!showing_) return;
  // The show is moved out and cleared before the callback runs as the last step, so a callback
  // that calls Show for another placement does not find this one still up.
  Showing ended = std::move(*showing_);
  showing_.reset();
  // A scripted result can arrive before this service has used an overlay; then there is nothing to
  // close.
  if (AdOverlay* overlay = overlay_.Get()) overlay->Close();
  Report(ended.kind,
         ended.kind == PlacementKind::kInterstitial ? "closed" : ShowResultName(result));
  if (ended.callback) ended.callback(result);
}

void VideoAdService::SetFill(PlacementKind kind, bool fill, bool now) {
  fill_[static_cast<int>(kind)] = fill;
  for (auto& [id, placement] : placements_) {
    if (placement.kind != kind) continue;
    if (!fill) placement.ready = false;
    if (fill && now) placement.ready_at = world_.clock().unscaled_time;
  }
  // Fills at once instead of at the next frame; before Initialize this has no effect.
  if (fill && now) LateFrame();
}

void VideoAdService::LateFrame() {
  if (!initialized_) return;
  const double now = world_.clock().unscaled_time;
  for (auto& [id, placement] : placements_) {
    // With Initialize at 5.0 s, `ready_at` is 6.0: a call at 5.9 passes the placement over, one at
    // 6.0 fills it.
    if (placement.ready || !Fill(placement.kind) || now < placement.ready_at) continue;
    // The placement being shown refills only once its show has ended.
    if (showing_ && showing_->placement == id) continue;
    placement.ready = true;
  }
}

void VideoAdService::Report(PlacementKind kind, const std::string& result) {
  if (observer_) {
    observer_(
        {"video_ads", kind == PlacementKind::kRewarded ? "rewarded" : "interstitial", result});
  }
}

}  // namespace engine
