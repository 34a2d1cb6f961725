#pragma once

#include "engine/anim/animator.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

/// The level-complete card after a lost level: the score, back to the menu, or retry.
class PlayerLostPanel : public engine::Behaviour {
 public:
  /// "$" and the score.
  void SetScore(int value);
  /// Shows or hides this version's object.
  void SetVisible(bool visible);

  void set_score(engine::Text* label) { score_ = label; }
  void set_btn_goto_menu(engine::Button* button) { btn_goto_menu_ = button; }
  void set_btn_retry_level(engine::Button* button) { btn_retry_level_ = button; }
  /// Not driven by this code.
  void set_animator(engine::Animator* animator) { animator_ = animator; }

  /// Binds the two buttons, the first time the panel becomes active.
  void Awake() override;

  /// A clicked "ShowMenu".
  void OnGotoMenu();
  /// The same as the menu button: a lost run starts again from the main menu.
  void OnRetryPlayLevel();

 private:
  engine::Handle<engine::Text> score_;
  engine::Handle<engine::Button> btn_goto_menu_;
  engine::Handle<engine::Button> btn_retry_level_;
  engine::Handle<engine::Animator> animator_;
};

}  // namespace game
