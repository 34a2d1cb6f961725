/*
 * Turns parameter values and elapsed game time into a sprite frame or a tweened value. The setters
 * only store a parameter and flag a change; the next Update then chooses a state and either enters
 * it or advances the current one. Both routes end in Apply, which works out the motion from
 * `state_time_` alone instead of stepping it. `state_` indexes the controller's states, so the two
 * must change together.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/time.h"

namespace engine {
namespace {

// Frame boundaries reached by summed float frame times count as reached.
constexpr double kTimeTolerance = 1e-6;

// Gives the start value for a `from_current` tween. A custom property without a getter falls back
// to the authored `from`.
Vec3 Read(const Tween& tween, const GameObject& object) {
  switch (tween.property) {
    case Tween::Property::kLocalPosition:
      return object.transform().LocalPosition();
    case Tween::Property::kLocalScale:
      return object.transform().LocalScale();
    case Tween::Property::kCustom:
      return tween.get ? tween.get(object) : tween.from;
  }
  return tween.from;
}

void Write(const Tween& tween, GameObject& object, Vec3 value) {
  switch (tween.property) {
    case Tween::Property::kLocalPosition:
      object.transform().SetLocalPosition(value);
      break;
    case Tween::Property::kLocalScale:
      object.transform().SetLocalScale(value);
      break;
    case Tween::Property::kCustom:
      if (tween.set) tween.set(object, value);
      break;
  }
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller, SpriteTarget sprite_target)
    : controller_(std::move(controller)), sprite_target_(std::move(sprite_target)) {}

// Resetting `state_` matters because it indexes the old controller's list. Raising the flag makes
// the next Update choose even if no parameter changed; stored parameters are kept.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  state_ = -1;
  state_time_ = 0;
  shown_frame_ = -1;
  tween_ended_ = false;
  parameters_changed_ = true;
}

void Animator::SetSpriteTarget(SpriteTarget target) {
  sprite_target_ = std::move(target);
  // Forgetting the shown frame gets the picture past the same-frame check in ApplyFrames, so the
  // new target receives it.
  shown_frame_ = -1;
  if (controller_ && state_ >= 0) {
    if (const auto* sequence = std::get_if<FrameSequence>(&controller_->states()[state_].motion)) {
      ApplyFrames(*sequence);
    }
  }
}

void Animator::SetInteger(std::string_view name, int value) {
  auto found = integers_.find(name);
  if (found == integers_.end()) {
    integers_.emplace(std::string(name), value);
  } else if (found->second != value) {
    found->second = value;
  } else {
    // An equal value leaves the flag alone, so rewriting a parameter every frame does not cause a
    // new choice.
    return;
  }
  parameters_changed_ = true;
}

int Animator::GetInteger(std::string_view name) const {
  auto found = integers_.find(name);
  return found == integers_.end() ? 0 : found->second;
}

void Animator::SetBool(std::string_view name, bool value) {
  auto found = booleans_.find(name);
  if (found == booleans_.end()) {
    booleans_.emplace(std::string(name), value);
  } else if (found->second != value) {
    found->second = value;
  } else {
    return;
  }
  parameters_changed_ = true;
}

bool Animator::GetBool(std::string_view name) const {
  auto found = booleans_.find(name);
  return found != booleans_.end() && found->second;
}

std::string_view Animator::current_state() const {
  if (!controller_ || state_ < 0) return "";
  return controller_->states()[state_].name;
}

// Integers and booleans live in separate maps, so the condition's type picks the map. An unset
// parameter satisfies a condition on 0 or false.
bool Animator::Holds(const AnimatorCondition& condition) const {
  if (const int* value = std::get_if<int>(&condition.equals)) {
    return GetInteger(condition.parameter) == *value;
  }
  return GetBool(condition.parameter) == std::get<bool>(condition.equals);
}

int Animator::Choose() const {
  const auto& states = controller_->states();
  for (size_t i = 0; i < states.size(); ++i) {
    const auto& conditions = states[i].conditions;
    if (std::all_of(conditions.begin(), conditions.end(),
                    [&](const AnimatorCondition& c) { return Holds(c); })) {
      return static_cast<int>(i);
    }
  }
  // Nothing holds: Update keeps the current state, or starts the first one if none was entered
  // yet.
  return -1;
}

void Animator::Update() {
  if (!controller_ || controller_->states().empty()) return;
  if (parameters_changed_) {
    parameters_changed_ = false;
    int next = Choose();
    if (next < 0 && state_ < 0) next = 0;
    if (next >= 0 && next != state_) {
      Enter(next);
      // The entered state has already been applied at time 0; this frame's delta is not added to
      // it.
      return;
    }
  }
  state_time_ += static_cast<double>(Time::DeltaTime()) * speed_;
  Apply();
}

void Animator::Enter(int state) {
  state_ = state;
  state_time_ = 0;
  shown_frame_ = -1;
  tween_ended_ = false;
  if (const auto* tween = std::get_if<Tween>(&controller_->states()[state_].motion)) {
    // Captured once per entry and before Apply, which interpolates from it. Looping tweens also
    // return to this captured value.
    tween_from_ = tween->from_current ? Read(*tween, gameObject()) : tween->from;
  }
  Apply();
}

void Animator::Apply() {
  const auto& motion = controller_->states()[state_].motion;
  if (const auto* sequence = std::get_if<FrameSequence>(&motion)) {
    ApplyFrames(*sequence);
  } else {
    ApplyTween(std::get<Tween>(motion));
  }
}

void Animator::ApplyFrames(const FrameSequence& sequence) {
  const int count = static_cast<int>(sequence.frames.size());
  if (count == 0) return;
  int frame = 0;
  if (sequence.frames_per_second > 0) {
    // With 12 frames per second, a summed time of 0.24999999 gives 2.99999988; the tolerance lifts
    // it over 3, so frame 3 is not shown late. With 5 frames, 12 reached gives index 2 when
    // looping and 4 when holding.
    const double reached = std::floor(state_time_ * sequence.frames_per_second + kTimeTolerance);
    // A whole number of frames reached: its remainder is fmod's, without the call.
    const double index = sequence.end != FrameEnd::kLoop ? std::min<double>(reached, count - 1)
                         : reached >= 0 && reached < 0x1p62
                             ? static_cast<double>(static_cast<std::int64_t>(reached) % count)
                             : std::fmod(reached, count);
    frame = static_cast<int>(index);
  }
  if (frame == shown_frame_) return;
  shown_frame_ = frame;
  if (sprite_target_) sprite_target_(sequence.frames[static_cast<size_t>(frame)]);
}

void Animator::ApplyTween(const Tween& tween) {
  // Progress through one leg, 0..1; exactly 1 at the end of a kOnce tween.
  double progress = 1;
  // Without a positive duration, progress stays 1 and the tween goes straight to `to`.
  if (tween.duration > 0) {
    const double legs = state_time_ / tween.duration + kTimeTolerance;
    switch (tween.wrap) {
      case Tween::Wrap::kOnce:
        progress = std::min(legs, 1.0);
        break;
      case Tween::Wrap::kLoop:
        progress = legs - std::floor(legs);
        break;
      case Tween::Wrap::kPingPong: {
        // One cycle is two legs: 1.25 legs gives phase 1.25, hence progress 0.75 on the way back.
        const double phase = std::fmod(legs, 2.0);
        progress = phase <= 1 ? phase : 2 - phase;
        break;
      }
    }
  }
  if (tween.wrap == Tween::Wrap::kOnce && progress >= 1) {
    if (tween_ended_) return;
    tween_ended_ = true;
  }
  Vec3 value;
  if (progress >= 1) {
    // Assigned directly, so the end is exactly `to`, free of interpolation rounding.
    value = tween.to;
  } else if (progress <= 0) {
    value = tween_from_;
  } else {
    const auto t = static_cast<float>(progress);
    // Smoothstep: a quarter of the way, 0.25, eases to 0.15625.
    const float eased = tween.ease == Tween::Ease::kSmooth ? t * t * (3 - 2 * t) : t;
    value = tween_from_ + (tween.to - tween_from_) * eased;
  }
  Write(tween, gameObject(), value);
}

void Animator::DumpState(nlohmann::ordered_json& out) const {
  out["state"] = std::string(current_state());
  out["speed"] = speed_;
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& [name, value] : integers_) parameters[name] = value;
  // A boolean sharing an integer's name replaces it in the output, as both use one JSON object.
  for (const auto& [name, value] : booleans_) parameters[name] = value;
  out["parameters"] = std::move(parameters);
  if (shown_frame_ >= 0) out["frame"] = shown_frame_;
}

}  // namespace engine
