#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "game/core/attacker.h"
#include "game/core/interface_handle.h"
#include "game/core/state_machine.h"
#include "game/core/victim.h"
#include "game/gameplay/hook_state.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

/// The claw at the end of the rope. Idle it hangs under the swinging rod (its parent); Drop()
/// sends it along the rope at 6 units/s; a victim that touches it offers itself (OnAttach) and
/// Pull() reels it in at Speed(); leaving the screen brings it back empty at 5 x Speed(), a
/// cancelled catch at 6 x Speed(). Back at the rest position the catch dies.
///
/// The claw object carries a kinematic Rigidbody2D (moved only by the velocity set here) and a
/// trigger collider; its looks are child objects, one full and one half claw per skin.
class Hook : public engine::Behaviour, public IAttacker {
 public:
  static constexpr const char* MyName = "Hook";
  /// Drop speed in world units per second, whatever Speed() is.
  static constexpr float kDropSpeed = 6;
  static constexpr float kEmptyReturnFactor = 5;
  static constexpr float kCancelFactor = 6;

  Hook();

  // --- Scene wiring -------------------------------------------------------------------------
  /// The full and half claw pictures, indexed by skin 0..5.
  void SetHookPictures(std::vector<engine::Handle<engine::GameObject>> hook,
                       std::vector<engine::Handle<engine::GameObject>> half_hook);
  /// The rope's anchor: drop directions point away from it.
  void SetOriginalCoordinates(engine::GameObject* anchor) { original_coordinates_ = anchor; }

  // --- Properties ---------------------------------------------------------------------------
  /// Reel-in speed in world units per second; 0 until written.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  bool IsIdle() const { return state_machine_.StateId() == HookState::IDLE; }
  /// The claw's renderer is on screen.
  bool IsVisible() const;
  /// The current HookState, or -1 before set-up.
  int State() const { return state_machine_.StateId(); }
  bool pull_without_victim() const { return pull_without_victim_; }
  engine::Vec3 original_position() const { return original_position_; }

  // --- IAttacker ----------------------------------------------------------------------------
  std::string Name() const override { return MyName; }
  IVictim* Target() const override { return target_.Get(); }
  void SetTarget(IVictim* victim) override { target_ = victim; }
  void CancelAttach() override;
  bool OnAttach(IVictim& victim) override;

  // --- Commands -----------------------------------------------------------------------------
  void Drop();
  void Pull();
  void Abort();
  /// Shows at most the full and the half claw of skin `hooknum`; every other picture is hidden.
  void SelectedHook(int hooknum, bool halfhook, bool hook);
  void CalculateVelocity();

  // --- Engine hooks -------------------------------------------------------------------------
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  void EnterIdle();
  void EnterDrop();
  void UpdateDrop();
  void EnterPull();
  void UpdatePull();
  void EnterCancel();
  void UpdateCancel();
  /// True (after snapping to the rest position) once the way back has passed it.
  bool ArrivedHome();
  void SetBodyVelocity(engine::Vec2 velocity);
  engine::Rigidbody2D* Body() const;

  float speed_ = 0;
  InterfaceHandle<IVictim> target_;
  std::vector<engine::Handle<engine::GameObject>> hook_;
  std::vector<engine::Handle<engine::GameObject>> half_hook_;
  engine::Vec3 original_position_;
  engine::Vec2 velocity_;
  engine::Handle<engine::GameObject> original_coordinates_;
  bool pull_without_victim_ = false;
  StateMachine state_machine_;
};

/// The claw skin to show: the saved "Currentclaw", or skin 0 when the stored value is not a
/// skin the game has (0..count-1).
int CurrentClawSkin(int count);

}  // namespace game
