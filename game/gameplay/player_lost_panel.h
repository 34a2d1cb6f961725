#pragma once

#include "engine/handle.h"
#include "engine/ui/button.h"
#include "game/gameplay/result_panel.h"

namespace game {

/// The level-complete card after a lost level: the score, back to the menu, or retry.
class PlayerLostPanel : public ResultPanel {
 public:
  void set_btn_retry_level(engine::Button* button) { btn_retry_level_ = button; }

  /// Binds the two buttons, the first time the panel becomes active.
  void Awake() override;

  /// A clicked "ShowMenu".
  void OnGotoMenu();
  /// The same as the menu button: a lost run starts again from the main menu.
  void OnRetryPlayLevel();

 private:
  engine::Handle<engine::Button> btn_retry_level_;
};

}  // namespace game
