/*
 * Takes the frame's delta off the counter unless paused, and writes the raw fields into state
 * dumps.
 */
#include "game/core/countdown_timer.h"

#include "engine/time.h"

namespace game {

void CountdownTimer::Update() {
  if (!pause_) counter_ -= engine::Time::DeltaTime();
}

void CountdownTimer::DumpState(nlohmann::ordered_json& out) const {
  out["start_time"] = start_time_;
  out["counter"] = counter_;
  out["paused"] = pause_;
}

}  // namespace game
