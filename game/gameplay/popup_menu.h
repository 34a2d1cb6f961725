#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "game/gameplay/level_complete_panel.h"
#include "game/gameplay/level_target_panel.h"

namespace game {

/// The level's overlay, on an object that carries its own canvas: the level-target card at
/// the start of a level and the level-complete card at its end.
class PopupMenu : public engine::Behaviour {
 public:
  void ShowLevelTarget(int level, int targetScore);
  void HideLevelTarget();
  void ShowLevelComplete(bool isWin, int score);

  void set_level_target_panel(LevelTargetPanel* panel) { level_target_panel_ = panel; }
  void set_level_complete_panel(LevelCompletePanel* panel) { level_complete_panel_ = panel; }

 private:
  /// Activates or deactivates the overlay and moves its canvas over or back among the others.
  void Show(bool shown);

  engine::Handle<LevelTargetPanel> level_target_panel_;
  engine::Handle<LevelCompletePanel> level_complete_panel_;
};

}  // namespace game
