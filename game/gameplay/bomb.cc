/*
 * Flies a bomb along its waypoints and then to its victim, one step per frame in a coroutine.
 * SetTarget starts the flight; contact reported through OnAttach kills the victim and clears the
 * target, which also ends the flight.
 */
#include "game/gameplay/bomb.h"

#include <algorithm>

#include "engine/time.h"
#include "engine/world.h"
#include "game/core/victim.h"

namespace game {
namespace {

constexpr float kArrivedSquared = 1e-10f;
constexpr float kRemovalDelay = 0.5f;

float SquaredDistance(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

// An index out of range or a marker that is gone yields the bomb's own position, so callers need
// no check.
engine::Vec3 Bomb::WaypointPosition(int index) const {
  if (index >= 0 && index < static_cast<int>(Waypoints.size())) {
    if (const Waypoint* waypoint = Waypoints[static_cast<size_t>(index)].Get()) {
      return waypoint->transform().Position();
    }
  }
  return transform().Position();
}

void Bomb::SetTarget(IVictim* victim) {
  target_ = victim;
  transform().SetPosition(WaypointPosition(0));
  // Aiming again restarts the flight rather than running two at once.
  if (flight_ != 0) StopRoutine(flight_);
  flight_ = StartRoutine(Flight());
}

void Bomb::Start() {
  current_pos_ = 0;
  transform().SetPosition(WaypointPosition(0));
}

bool Bomb::OnAttach(IVictim& victim) {
  if (&victim == target_.Get()) {
    // Cleared before Death, so a repeated contact cannot kill twice and Flight returns when it
    // next resumes.
    target_ = nullptr;
    victim.Death(*this);
    world().Destroy(&gameObject(), kRemovalDelay);
  }
  return true;
}

engine::Routine Bomb::Flight() {
  // A path of fewer than two markers has no legs: the bomb goes straight for the victim.
  int next = current_pos_ + 1;
  engine::Vec3 start = WaypointPosition(current_pos_);
  engine::Vec3 end = WaypointPosition(next);
  if (next > last_waypoint() && target_) end = target_->Position();
  float t = 0;
  for (;;) {
    IVictim* victim = target_.Get();
    if (victim == nullptr) co_return;
    if (SquaredDistance(transform().Position(), end) >= kArrivedSquared) {
      t += engine::Time::DeltaTime();
      // A leg takes half a second whatever its length: t = 0.25 is halfway. The clamp lands the
      // bomb on the end point, which the arrival test relies on.
      const float along = std::min(2 * t, 1.0f);
      transform().SetPosition(start + (end - start) * along);
    } else {
      t = 0;
      if (next < last_waypoint()) {
        ++current_pos_;
        ++next;
        start = WaypointPosition(current_pos_);
        end = WaypointPosition(next);
      } else {
        current_pos_ = std::max(last_waypoint(), 0);
        start = WaypointPosition(current_pos_);
        // The victim's position is sampled here, not followed during the leg.
        end = victim->Position();
      }
    }
    co_await engine::NextFrame{};
  }
}

}  // namespace game
