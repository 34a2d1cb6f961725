#pragma once

#include "engine/anim/animator.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

/// The level-complete card after a won level: the score, on to the item shop, or the menu.
class PlayerWinPanel : public engine::Behaviour {
 public:
  /// "$" and the score.
  void SetScore(int value);
  /// Shows or hides this version's object.
  void SetVisible(bool visible);

  void set_score(engine::Text* label) { score_ = label; }
  void set_btn_goto_menu(engine::Button* button) { btn_goto_menu_ = button; }
  void set_btn_next_level(engine::Button* button) { btn_next_level_ = button; }
  /// Not driven by this code.
  void set_animator(engine::Animator* animator) { animator_ = animator; }

  /// Binds the two buttons, the first time the panel becomes active.
  void Awake() override;

  /// "LoadScene" for the item shop, then time back to normal speed.
  void OnGoNextLevel();
  /// "ShowMenu", deliberately not marked as a click: this one makes no click sound.
  void OnGotoMenu();

 private:
  engine::Handle<engine::Text> score_;
  engine::Handle<engine::Button> btn_goto_menu_;
  engine::Handle<engine::Button> btn_next_level_;
  engine::Handle<engine::Animator> animator_;
};

}  // namespace game
