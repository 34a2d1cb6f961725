#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/handle.h"
#include "engine/routine.h"
#include "game/core/game_script.h"
#include "game/core/state_machine.h"
#include "game/core/victim.h"
#include "game/data/enums.h"
#include "game/data/player_so.h"
#include "game/gameplay/player_state.h"
#include "game/gameplay/rod.h"

namespace game {

/// The miner: a seven-state machine the level drives with a few commands. Each state's enter
/// action forwards one command to the rod; the pulling states raise "PullSuccess" on the
/// miner's local channel while the claw is back and idle; ANGRY and HAPPY go back to IDLE
/// half a second after they are entered.
class Player : public GameScript {
 public:
  /// How long the miner stays angry or happy after a pull.
  static constexpr float kMoodSeconds = 0.5f;

  Player();

  // --- Scene wiring -------------------------------------------------------------------------
  void SetRod(Rod* rod) { rod_ = rod; }
  Rod* GetRod() const { return rod_.Get(); }
  void SetCharacter(std::shared_ptr<const PlayerSo> character) {
    character_ = std::move(character);
  }

  // --- Properties ---------------------------------------------------------------------------
  /// Writes the claw's reel-in speed.
  void SetHookSpeed(float speed);
  /// What the claw holds, or nullptr.
  IVictim* Victim() const;
  /// The current PlayerState, or -1 before set-up.
  int State() const { return state_machine_.StateId(); }

  // --- Commands -----------------------------------------------------------------------------
  void DropHook();
  void Pull();
  void PullHeavy();
  void UseWeapons(ItemPickupType type);
  void Angry();
  void Happy();
  void Abort();
  /// Changes to any PlayerState; an id that is not one is ignored.
  void OnChangeState(int stateId);

  // --- Engine hooks -------------------------------------------------------------------------
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  bool ClawIdle() const;
  void RaisePullSuccessWhenBack();
  engine::Routine ReturnToIdle();

  std::shared_ptr<const PlayerSo> character_;
  engine::Handle<Rod> rod_;
  StateMachine state_machine_;
};

}  // namespace game
