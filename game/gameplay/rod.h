#pragma once

#include <nlohmann/json.hpp>

#include "engine/handle.h"
#include "engine/object.h"
#include "game/core/victim.h"
#include "game/gameplay/hook.h"

namespace game {

/// The pulley the claw hangs from (the claw object is its child). While the claw is idle it
/// swings like a pendulum, as a pure function of the game clock; every frame it draws the rope
/// (the LineRenderer on its object) from itself to the claw and shows its left or right picture
/// by the way the `hook` object is turned. It forwards the miner's commands to the claw.
class Rod : public engine::Behaviour {
 public:
  /// Angular frequency of the swing, radians per second of game time.
  float RotationSpeed = 3;
  /// Swing amplitude in degrees.
  float AngleRotationMax = 70;
  /// Shown while `hook` is turned by a positive angle; `rightimage` otherwise.
  engine::Handle<engine::GameObject> leftimage;
  engine::Handle<engine::GameObject> rightimage;
  /// Not the claw (that is `hook_`): only the object whose rotation picks the picture.
  engine::Handle<engine::GameObject> hook;

  /// The claw this rod works.
  void SetHook(Hook* claw) { hook_ = claw; }
  Hook* GetHook() const { return hook_.Get(); }

  /// True once the level was aborted: no more swinging, rope drawing or picture switching.
  bool IsAbort() const { return is_abort_; }
  void SetIsAbort(bool abort) { is_abort_ = abort; }

  bool IsIdle() const;
  void SetSpeed(float speed);
  IVictim* Victim() const;

  void DropHook();
  void PullHook();
  void CancelAttach();
  void Abort();

  /// The swing angle in degrees at game clock `t`.
  float SwingAngle(double t) const;

  void Start() override;
  void FixedUpdate() override;
  /// The rope is drawn after the frame's updates, so it meets the claw where the claw ended up.
  void LateUpdate() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  /// The claw itself, which the rod commands; `hook` is only the picture's pivot.
  engine::Handle<Hook> hook_;
  bool is_abort_ = false;
};

}  // namespace game
