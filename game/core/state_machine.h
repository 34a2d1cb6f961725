#pragma once

#include <functional>
#include <map>

#include "game/core/game_event_args.h"

namespace game {

/// One state of a StateMachine: an id, an action on entering and an action on every update.
class StateEntity {
 public:
  using EnterAction = std::function<void()>;
  using UpdateAction = std::function<void(const GameEventPtr&)>;

  StateEntity(int id, EnterAction enter, UpdateAction update)
      : id_(id), enter_(std::move(enter)), update_(std::move(update)) {}

  int Id() const { return id_; }
  const EnterAction& Enter() const { return enter_; }
  /// Its argument may be the empty record.
  const UpdateAction& Update() const { return update_; }

 private:
  int id_;
  EnterAction enter_;
  UpdateAction update_;
};

/// States keyed by integer id, with no transition table: the owner's code changes state.
class StateMachine {
 public:
  /// Registers a state; never changes the current one. A duplicate id, or a missing action,
  /// throws std::invalid_argument and changes nothing.
  void AddState(int id, StateEntity::EnterAction enter, StateEntity::UpdateAction update);
  /// Makes the state current, then runs its Enter action (also when it already was current).
  /// An unregistered id throws std::invalid_argument and changes nothing.
  void ChangeState(int Id);
  /// Runs the current state's Update action with the record; nothing without a state.
  void ProcessEvent(const GameEventPtr& gameEvent);
  /// The current state's id, or -1 before the first ChangeState.
  int StateId() const { return current_state_ ? current_state_->Id() : -1; }

 private:
  std::map<int, StateEntity> state_dict_;  // node-based: current_state_ stays valid
  const StateEntity* current_state_ = nullptr;
};

}  // namespace game
