/*
 * Runs the miner as a state machine: entering a state commands the rod, and updating it watches
 * for the claw's return. DropHook leads out of IDLE, and Pull or PullHeavy out of DROP_HOOK. Once
 * the claw is home, the two pull states raise PULL_SUCCESS but do not change state themselves,
 * while a plain or cancelled drop goes back to IDLE. Angry and Happy end through a timed routine.
 */
#include "game/gameplay/player.h"

#include "game/core/event_names.h"

namespace game {

Player::Player() {
  const StateEntity::UpdateAction nothing = [](const GameEventPtr&) {};
  const auto back_to_idle_when_claw_is = [this](const GameEventPtr&) {
    // Entering the state has to set the claw moving, because a claw still idle at the next update
    // sends the miner straight back to IDLE.
    if (ClawIdle()) state_machine_.ChangeState(PlayerState::IDLE);
  };
  const auto pull_success_when_claw_is = [this](const GameEventPtr&) {
    RaisePullSuccessWhenBack();
  };
  state_machine_.AddState(
      PlayerState::IDLE, [] {}, nothing);
  state_machine_.AddState(
      PlayerState::DROP_HOOK,
      [this] {
        if (Rod* rod = rod_.Get()) rod->DropHook();
      },
      back_to_idle_when_claw_is);
  const auto pull_hook = [this] {
    if (Rod* rod = rod_.Get()) rod->PullHook();
  };
  state_machine_.AddState(PlayerState::PULL, pull_hook, pull_success_when_claw_is);
  state_machine_.AddState(PlayerState::PULL_HEAVY, pull_hook, pull_success_when_claw_is);
  state_machine_.AddState(
      PlayerState::DROP_BOMB,
      [this] {
        if (Rod* rod = rod_.Get()) rod->CancelAttach();
      },
      back_to_idle_when_claw_is);
  const auto start_mood = [this] {
    // A routine needs an active object; a miner switched off simply keeps the mood.
    if (IsActiveAndEnabled()) StartRoutine(ReturnToIdle());
  };
  state_machine_.AddState(PlayerState::ANGRY, start_mood, nothing);
  state_machine_.AddState(PlayerState::HAPPY, start_mood, nothing);
}

void Player::SetHookSpeed(float speed) {
  if (Rod* rod = rod_.Get()) rod->SetSpeed(speed);
}

IVictim* Player::Victim() const {
  const Rod* rod = rod_.Get();
  return rod ? rod->Victim() : nullptr;
}

void Player::DropHook() {
  // A second touch while the claw is out is ignored here.
  if (State() == PlayerState::IDLE) state_machine_.ChangeState(PlayerState::DROP_HOOK);
}

void Player::Pull() {
  if (State() == PlayerState::DROP_HOOK) state_machine_.ChangeState(PlayerState::PULL);
}

void Player::PullHeavy() {
  if (State() == PlayerState::DROP_HOOK) state_machine_.ChangeState(PlayerState::PULL_HEAVY);
}

void Player::UseWeapons(ItemPickupType type) {
  // Unlike DropHook and Pull, this does not check the current state; items other than a bomb
  // change nothing.
  if (type == ItemPickupType::BOMB) state_machine_.ChangeState(PlayerState::DROP_BOMB);
}

void Player::Angry() { state_machine_.ChangeState(PlayerState::ANGRY); }

void Player::Happy() { state_machine_.ChangeState(PlayerState::HAPPY); }

void Player::Abort() {
  state_machine_.ChangeState(PlayerState::IDLE);
  if (Rod* rod = rod_.Get()) rod->Abort();
}

void Player::OnChangeState(int stateId) {
  // Bound to authored controls, which may carry any number: only real states are entered.
  if (stateId < PlayerState::IDLE || stateId > PlayerState::HAPPY) return;
  state_machine_.ChangeState(stateId);
}

void Player::Start() { state_machine_.ChangeState(PlayerState::IDLE); }

void Player::Update() { state_machine_.ProcessEvent(nullptr); }

void Player::FixedUpdate() { state_machine_.ProcessEvent(nullptr); }

bool Player::ClawIdle() const {
  const Rod* rod = rod_.Get();
  // Without a rod the claw never counts as idle, so states waiting for its return keep waiting.
  return rod != nullptr && rod->IsIdle();
}

void Player::RaisePullSuccessWhenBack() {
  // The event repeats on later updates while the miner stays in a pull state with the claw home,
  // so a state change is what ends it.
  if (ClawIdle()) NotifyEvent(std::make_shared<GameEventArgs>(EventNames::PULL_SUCCESS));
}

// A miner that has left its mood during the wait, for instance through Abort, keeps its current
// state.
engine::Routine Player::ReturnToIdle() {
  co_await engine::WaitForSeconds(kMoodSeconds);
  // Any pending mood ends here, whichever entry started this sequence.
  if (State() == PlayerState::ANGRY || State() == PlayerState::HAPPY) {
    state_machine_.ChangeState(PlayerState::IDLE);
  }
}

void Player::DumpState(nlohmann::ordered_json& out) const { out["state"] = State(); }

}  // namespace game
