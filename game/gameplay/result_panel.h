#pragma once

#include "engine/anim/animator.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

/// What both versions of the level-complete card share: the score label, the button back to
/// the menu, the animator reference and the binding of a button to a handler of the card.
class ResultPanel : public engine::Behaviour {
 public:
  /// "$" and the score.
  void SetScore(int value);
  /// Shows or hides this version's object.
  void SetVisible(bool visible);

  void set_score(engine::Text* label) { score_ = label; }
  void set_btn_goto_menu(engine::Button* button) { btn_goto_menu_ = button; }
  /// Not driven by this code.
  void set_animator(engine::Animator* animator) { animator_ = animator; }

 protected:
  /// Calls `handler` on `panel` when `button` is clicked; a button may outlive the card, so
  /// a late click after the card is gone does nothing. No button, no binding.
  template <typename Panel>
  static void BindClick(engine::Button* button, Panel* panel, void (Panel::*handler)()) {
    if (button == nullptr) return;
    engine::Handle<Panel> self(panel);
    button->onClick().AddListener([self, handler] {
      if (Panel* card = self.Get()) (card->*handler)();
    });
  }

  engine::Handle<engine::Text> score_;
  engine::Handle<engine::Button> btn_goto_menu_;
  engine::Handle<engine::Animator> animator_;
};

}  // namespace game
