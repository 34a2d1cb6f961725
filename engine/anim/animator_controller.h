#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math.h"
#include "engine/render/sprite.h"

namespace engine {

class GameObject;

/// What a frame sequence does after its last frame.
enum class FrameEnd { kLoop, kHold };

/// Pictures shown one after the other at a fixed rate.
struct FrameSequence {
  std::vector<std::shared_ptr<Sprite>> frames;
  float frames_per_second = 12;
  FrameEnd end = FrameEnd::kLoop;
};

/// A property of the animated object driven from one value to another over a duration.
struct Tween {
  enum class Property { kLocalPosition, kLocalScale, kCustom };
  /// kOnce ends at `to` and stays there (written once on arrival: whatever sets the property
  /// later keeps it); kLoop jumps back to `from`; kPingPong goes back and
  /// forth (one duration each way).
  enum class Wrap { kOnce, kLoop, kPingPong };
  /// kSmooth eases in and out (smoothstep).
  enum class Ease { kLinear, kSmooth };

  Property property = Property::kLocalPosition;
  Vec3 from;
  Vec3 to;
  float duration = 0;
  Wrap wrap = Wrap::kOnce;
  Ease ease = Ease::kLinear;
  /// Starts from the property's value when the state is entered instead of `from`, so that a
  /// slide reversed half way does not jump.
  bool from_current = false;
  /// For kCustom: reads and writes the property (e.g. a UI element's anchored position).
  std::function<Vec3(const GameObject&)> get;
  std::function<void(GameObject&, Vec3)> set;

  /// The local position from `from` to `to`.
  static Tween Slide(Vec3 from, Vec3 to, float duration, Ease ease = Ease::kSmooth);
  /// The local position from wherever it is to `to`.
  static Tween SlideTo(Vec3 to, float duration, Ease ease = Ease::kSmooth);
  /// The local scale from `rest` to `peak` and back, over and over; `period` is one way.
  static Tween ScalePulse(Vec3 rest, Vec3 peak, float period);
};

/// A condition on one animator parameter: an integer or a boolean equal to a value.
struct AnimatorCondition {
  std::string parameter;
  std::variant<int, bool> equals;
};

/// One state of a controller: a frame sequence or a tween, entered while its conditions hold.
struct AnimatorState {
  std::string name;
  std::variant<FrameSequence, Tween> motion;
  /// All must hold. A state without conditions always holds (list it last as a fallback).
  std::vector<AnimatorCondition> conditions;
};

/// Authored animation data shared by animators: an ordered list of states. The animator plays
/// the first state, in authoring order, whose conditions hold (the first state when none does).
/// Immutable once built; make one with Builder:
///
///   auto controller = AnimatorController::Builder()
///       .FrameState("idle", idle_frames, 8).When("State", 1)
///       .FrameState("explode", boom_frames, 12, FrameEnd::kHold).When("State", 5)
///       .Build();
class AnimatorController {
 public:
  class Builder;

  const std::vector<AnimatorState>& states() const { return states_; }
  /// Index of the state of that name, or -1.
  int Find(std::string_view name) const;

 private:
  std::vector<AnimatorState> states_;
};

class AnimatorController::Builder {
 public:
  Builder& FrameState(std::string name, std::vector<std::shared_ptr<Sprite>> frames,
                      float frames_per_second, FrameEnd end = FrameEnd::kLoop);
  Builder& TweenState(std::string name, Tween tween);
  /// Adds a condition to the state added last (logged and ignored before any state).
  Builder& When(std::string parameter, int equals);
  Builder& When(std::string parameter, bool equals);
  /// The controller; the builder is left empty.
  std::shared_ptr<const AnimatorController> Build();

 private:
  Builder& Add(std::string name, std::variant<FrameSequence, Tween> motion);
  Builder& AddCondition(AnimatorCondition condition);

  std::vector<AnimatorState> states_;
};

}  // namespace engine
