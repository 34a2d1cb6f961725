#pragma once

#include "engine/handle.h"
#include "engine/ui/button.h"
#include "game/gameplay/result_panel.h"

namespace game {

/// The level-complete card after a won level: the score, on to the item shop, or the menu.
class PlayerWinPanel : public ResultPanel {
 public:
  void set_btn_next_level(engine::Button* button) { btn_next_level_ = button; }

  /// Binds the two buttons, the first time the panel becomes active.
  void Awake() override;

  /// "LoadScene" for the item shop, then time back to normal speed.
  void OnGoNextLevel();
  /// "ShowMenu", deliberately not marked as a click: this one makes no click sound.
  void OnGotoMenu();

 private:
  engine::Handle<engine::Button> btn_next_level_;
};

}  // namespace game
