#pragma once

#include <nlohmann/json.hpp>

#include "game/core/game_script.h"

namespace game {

/// The level clock: counts seconds down in game time, so it stands still while the time scale
/// is 0 as well as while it is paused. The counter is never clamped: a running timer goes on
/// below 0. It raises no events; its users poll IsFire().
class CountdownTimer : public GameScript {
 public:
  float StartTime() const { return start_time_; }
  /// Sets the start value and the counter; leaves the paused flag as it is.
  void SetStartTime(float seconds) {
    start_time_ = seconds;
    counter_ = seconds;
  }
  float Counter() const { return counter_; }
  void SetCounter(float seconds) { counter_ = seconds; }
  /// Running with nothing left.
  bool IsFire() const { return counter_ <= 0 && !pause_; }
  bool IsPaused() const { return pause_; }

  void Restart() {
    pause_ = false;
    counter_ = start_time_;
  }
  void Resume() { pause_ = false; }
  void Pause() { pause_ = true; }
  void Stop() {
    pause_ = true;
    counter_ = 0;
  }

  void Start() override { pause_ = true; }
  void Update() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  float start_time_ = 0;
  float counter_ = 0;
  bool pause_ = true;
};

}  // namespace game
