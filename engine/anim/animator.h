#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "engine/object.h"

namespace engine {

/// Plays an AnimatorController on its object, driven by integer and boolean parameters.
///
/// Each Update, after a parameter changed, the animator picks the controller's first state
/// whose conditions hold and, if it differs from the current one, enters it from the start.
/// Time in a state advances by the game's delta time × speed(), so animations stand still at
/// time scale 0 or speed 0. Frames go to the sprite target; tweens write the object's own
/// transform (or their custom setter).
///
/// Without a controller the parameters are only stored.
class Animator : public Behaviour {
 public:
  /// Receives the picture to show; bound by the scene to the object's renderer or image.
  using SpriteTarget = std::function<void(std::shared_ptr<Sprite>)>;

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller,
                    SpriteTarget sprite_target = {});

  /// The controller, or nullptr.
  const AnimatorController* controller() const { return controller_.get(); }
  /// Replaces the controller; its state is chosen afresh at the next Update.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  /// Replaces the sprite target; the current frame is shown on it at once.
  void SetSpriteTarget(SpriteTarget target);

  /// Parameters are created on first write; an unset one reads 0 or false.
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  /// Playback speed factor; 1 by default, negative values count as 0.
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }

  /// Name of the state playing, or "" before the first Update with a controller.
  std::string_view current_state() const;
  /// Seconds spent in the current state, in animation time (game time × speed).
  double state_time() const { return state_time_; }

  void Update() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  int Choose() const;
  bool Holds(const AnimatorCondition& condition) const;
  void Enter(int state);
  void Apply();
  void ApplyFrames(const FrameSequence& sequence);
  void ApplyTween(const Tween& tween);

  std::shared_ptr<const AnimatorController> controller_;
  SpriteTarget sprite_target_;
  std::map<std::string, int, std::less<>> integers_;
  std::map<std::string, bool, std::less<>> booleans_;
  float speed_ = 1;
  bool parameters_changed_ = true;
  int state_ = -1;
  double state_time_ = 0;
  int shown_frame_ = -1;
  // A kOnce tween wrote its end value: it is not written again until a state is entered, as a
  // held frame is not shown again.
  bool tween_ended_ = false;
  Vec3 tween_from_;
};

}  // namespace engine
