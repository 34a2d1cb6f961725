#pragma once

#include <cstdint>

namespace engine {

/// Clock state of one world; the world advances it, game code reads it through Time.
struct Clock {
  double time = 0;           ///< Game clock: scaled seconds since start.
  double unscaled_time = 0;  ///< Real seconds since start.
  double fixed_time = 0;     ///< Game clock of the physics steps.
  float delta_time = 0;      ///< Scaled seconds of this frame (or of the step, in a step).
  float unscaled_delta_time = 0;
  float time_scale = 1;
  std::int64_t frame_count = 0;
  bool in_fixed_step = false;
};

/// Game-time queries of the current world. Inside a physics step DeltaTime() is the fixed
/// step and Now() the physics clock, so physics code needs no special case.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return kFixedDeltaTime; }
  /// Seconds of scaled game time since start: stands still while the time scale is 0.
  static double Now();
  static double UnscaledNow();
  static float TimeScale();
  /// Negative scales are treated as 0.
  static void SetTimeScale(float scale);
  static std::int64_t FrameCount();
};

}  // namespace engine
