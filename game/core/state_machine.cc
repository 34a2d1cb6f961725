/*
 * Registers states and switches between them: ChangeState picks the entry that ProcessEvent then
 * feeds with events, and events arriving before that are dropped.
 */
#include "game/core/state_machine.h"

#include <stdexcept>
#include <string>

namespace game {

void StateMachine::AddState(int id, StateEntity::EnterAction enter,
                            StateEntity::UpdateAction update) {
  if (state_dict_.count(id) > 0) {
    throw std::invalid_argument("state " + std::to_string(id) + " is already registered");
  }
  // Checked at registration because calling an empty std::function throws std::bad_function_call,
  // which would otherwise surface only on entering or updating the state.
  if (!enter || !update) {
    throw std::invalid_argument("state " + std::to_string(id) + " needs both actions");
  }
  state_dict_.emplace(id, StateEntity(id, std::move(enter), std::move(update)));
}

void StateMachine::ChangeState(int Id) {
  const auto found = state_dict_.find(Id);
  if (found == state_dict_.end()) {
    throw std::invalid_argument("state " + std::to_string(Id) + " is not registered");
  }
  current_state_ = &found->second;
  // Current first, so an Enter action that changes state again leaves its target current.
  found->second.Enter()();
}

void StateMachine::ProcessEvent(const GameEventPtr& gameEvent) {
  if (current_state_ != nullptr) current_state_->Update()(gameEvent);
}

}  // namespace game
