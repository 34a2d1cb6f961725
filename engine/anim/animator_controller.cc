/*
 * Builds the state lists that animators share, and offers presets for common tweens. The builder
 * methods append to a private list and return the builder for chaining, so a condition attaches to
 * the state added just before it; Build then moves the list into the controller.
 */
#include "engine/anim/animator_controller.h"

#include "engine/log.h"

namespace engine {

Tween Tween::Slide(Vec3 from, Vec3 to, float duration, Ease ease) {
  Tween tween;
  tween.from = from;
  tween.to = to;
  tween.duration = duration;
  tween.ease = ease;
  return tween;
}

Tween Tween::SlideTo(Vec3 to, float duration, Ease ease) {
  // The start value is only a filler: `from_current` makes the animator read the real one on
  // entry.
  Tween tween = Slide({}, to, duration, ease);
  tween.from_current = true;
  return tween;
}

Tween Tween::ScalePulse(Vec3 rest, Vec3 peak, float period) {
  // `period` is the length of one leg, so 0.5 gives a full pulse every second.
  Tween tween = Slide(rest, peak, period, Ease::kSmooth);
  tween.property = Property::kLocalScale;
  tween.wrap = Wrap::kPingPong;
  return tween;
}

int AnimatorController::Find(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

using Builder = AnimatorController::Builder;

Builder& Builder::Add(std::string name, std::variant<FrameSequence, Tween> motion) {
  states_.push_back({std::move(name), std::move(motion), {}});
  return *this;
}

Builder& Builder::FrameState(std::string name, std::vector<std::shared_ptr<Sprite>> frames,
                             float frames_per_second, FrameEnd end) {
  return Add(std::move(name), FrameSequence{std::move(frames), frames_per_second, end});
}

Builder& Builder::TweenState(std::string name, Tween tween) {
  return Add(std::move(name), std::move(tween));
}

Builder& Builder::AddCondition(AnimatorCondition condition) {
  // Calling `back()` on an empty vector is undefined, so a condition without a state has to stop
  // here.
  if (states_.empty()) {
    Log::Error("Animator condition on \"" + condition.parameter + "\" given before any state");
    return *this;
  }
  states_.back().conditions.push_back(std::move(condition));
  return *this;
}

// The chosen overload fixes the variant's type, which decides whether the animator compares
// integers or booleans.
Builder& Builder::When(std::string parameter, int equals) {
  return AddCondition({std::move(parameter), equals});
}

Builder& Builder::When(std::string parameter, bool equals) {
  return AddCondition({std::move(parameter), equals});
}

std::shared_ptr<const AnimatorController> Builder::Build() {
  auto controller = std::make_shared<AnimatorController>();
  controller->states_ = std::move(states_);
  // A moved-from vector has no guaranteed content; clearing it lets the builder start over empty.
  states_.clear();
  return controller;
}

}  // namespace engine
