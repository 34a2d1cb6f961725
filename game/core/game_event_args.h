#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/type_name.h"
#include "game/core/attacker.h"
#include "game/core/event_names.h"
#include "game/core/interface_handle.h"
#include "game/core/victim.h"

namespace game {

/// Base of every event record: what happened (Name) and whether it stands for a button press.
/// A record is built for one raise and handed unchanged to every listener.
class GameEventArgs {
 public:
  explicit GameEventArgs(std::string name, bool buttonClicked = false)
      : name_(std::move(name)), is_button_click_(buttonClicked) {}
  virtual ~GameEventArgs() = default;

  const std::string& Name() const { return name_; }
  bool IsButtonClick() const { return is_button_click_; }
  /// Spare attachment; no event of the game uses it.
  const std::any& OptionData() const { return option_data_; }
  void SetOptionData(std::any data) { option_data_ = std::move(data); }

 private:
  std::string name_;
  std::any option_data_;
  bool is_button_click_;
};

/// Records travel as shared pointers; an empty pointer is the empty record, which every
/// raising operation drops.
using GameEventPtr = std::shared_ptr<const GameEventArgs>;

/// The payload of `event` as class E, for a handler that dispatched on the name. A record of
/// another class under a name reserved for E is a programming error: it is reported on the log
/// and nullptr is returned, so the handler ignores the event.
template <typename E>
const E* EventAs(const GameEventArgs& event) {
  if (const auto* typed = dynamic_cast<const E*>(&event)) return typed;
  engine::Log::Error("[Events] '" + event.Name() + "' carries a " +
                     engine::ClassName(typeid(event)) + ", not a " + engine::ClassName<E>() +
                     "; ignored");
  return nullptr;
}

/// A button press; the only effect of a bare one (name "") is the click sound.
class ButtonEventArgs : public GameEventArgs {
 public:
  explicit ButtonEventArgs(std::string eventName) : GameEventArgs(std::move(eventName), true) {}
};

/// "Attach": an attacker accepted a victim.
class AttachEventArgs : public GameEventArgs {
 public:
  AttachEventArgs(IAttacker* attacker, IVictim* victim)
      : GameEventArgs(EventNames::ATTACK), attacker_(attacker), victim_(victim) {}

  /// nullptr once the thing was destroyed.
  IAttacker* Attacker() const { return attacker_.Get(); }
  IVictim* Victim() const { return victim_.Get(); }

 private:
  InterfaceHandle<IAttacker> attacker_;
  InterfaceHandle<IVictim> victim_;
};

/// "LoadScene": load the named game scene.
class LoadSceneEventArgs : public GameEventArgs {
 public:
  LoadSceneEventArgs(std::string name, bool isAdditive)
      : GameEventArgs(EventNames::LOAD_SCENE),
        scene_name_(std::move(name)),
        is_additive_(isAdditive) {}

  const std::string& SceneName() const { return scene_name_; }
  bool IsAdditive() const { return is_additive_; }

 private:
  std::string scene_name_;
  bool is_additive_;
};

/// "StateChanged": the game state before and after the change (GameState values).
class StateChangedEventArgs : public GameEventArgs {
 public:
  StateChangedEventArgs(int current, int next)
      : GameEventArgs(EventNames::STATE_CHANGED), current_state_(current), next_state_(next) {}

  int CurrentState() const { return current_state_; }
  int NextState() const { return next_state_; }

 private:
  int current_state_;
  int next_state_;
};

}  // namespace game
