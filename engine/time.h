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
  /// The game's own time scale (Time::SetTimeScale); holds do not change it.
  float time_scale = 1;
  /// Holds on game time (Time::HoldTime). While any is held the effective scale is 0: no
  /// game time passes, no physics step runs and waits in seconds stand still, whatever
  /// time_scale says. A full-screen ad holds the time while it is up. time_scale itself is
  /// left alone, so the value the game set before or during the hold (the level end's 0, the
  /// menu's 1) applies again as soon as the last hold is released.
  int time_holds = 0;
  std::int64_t frame_count = 0;
  bool in_fixed_step = false;

  /// The scale game time runs at this frame: 0 while held, else time_scale.
  float EffectiveTimeScale() const { return time_holds > 0 ? 0 : time_scale; }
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
  /// The game's own time scale, as last set; a hold (below) does not change it.
  static float TimeScale();
  /// Negative scales are treated as 0.
  static void SetTimeScale(float scale);
  /// Stops game time from the next frame on until every hold is released again, without
  /// touching TimeScale() (see Clock::time_holds). Each HoldTime needs one ReleaseTime.
  static void HoldTime();
  /// Releases one hold; a release without a hold does nothing.
  static void ReleaseTime();
  /// Whether game time is held.
  static bool TimeHeld();
  static std::int64_t FrameCount();
};

}  // namespace engine
