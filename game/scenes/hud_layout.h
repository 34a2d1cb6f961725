#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "game/gameplay/popup_menu.h"
#include "game/gameplay/status_panel.h"

namespace game {

/// Paths of the HUD's objects below the parent given to BuildLevelHud.
struct HudPaths {
  static constexpr const char* kStatusPanel = "HudCanvas";
  static constexpr const char* kTimeLabel = "HudCanvas/TimePlate/Time";
  static constexpr const char* kScoreLabel = "HudCanvas/ScorePlate/Score";
  static constexpr const char* kTargetLabel = "HudCanvas/ScorePlate/TargetScore";
  static constexpr const char* kLevelLabel = "HudCanvas/TimePlate/Level";
  static constexpr const char* kPopupMenu = "PopupMenu";
  static constexpr const char* kLevelTarget = "PopupMenu/LevelTarget";
  static constexpr const char* kLevelComplete = "PopupMenu/LevelComplete";
  static constexpr const char* kWin = "PopupMenu/LevelComplete/Win";
  static constexpr const char* kLost = "PopupMenu/LevelComplete/Lost";
  static constexpr const char* kWinNextButton = "PopupMenu/LevelComplete/Win/Card/Next";
  static constexpr const char* kWinMenuButton = "PopupMenu/LevelComplete/Win/Card/Menu";
  static constexpr const char* kLostRetryButton = "PopupMenu/LevelComplete/Lost/Card/Retry";
  static constexpr const char* kLostMenuButton = "PopupMenu/LevelComplete/Lost/Card/Menu";
  static constexpr const char* kTimeScore = "PopupMenu/LevelComplete/Bonus/TimeScore";
  static constexpr const char* kTotalScore = "PopupMenu/LevelComplete/Bonus/TotalScore";
};

/// The parts of the level's display the level controller talks to.
struct LevelHud {
  engine::Handle<StatusPanel> status_panel;
  engine::Handle<PopupMenu> popup_menu;
  /// On the level-complete card, under the score: the time bonus and the total with it.
  engine::Handle<engine::Text> time_score;
  engine::Handle<engine::Text> total_score;
};

/// Builds the status panel along the top edge (its own canvas, over the field) and the popup
/// overlay with the level-target and level-complete cards under `parent`, in its scene. The
/// overlay and its cards start hidden: the level controller shows them.
LevelHud BuildLevelHud(engine::GameObject& parent);

}  // namespace game
