#include "game/gameplay/player_win_panel.h"

#include <memory>

#include "engine/time.h"
#include "game/core/event_names.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"

namespace game {

void PlayerWinPanel::Awake() {
  BindClick(btn_next_level_.Get(), this, &PlayerWinPanel::OnGoNextLevel);
  BindClick(btn_goto_menu_.Get(), this, &PlayerWinPanel::OnGotoMenu);
}

void PlayerWinPanel::OnGoNextLevel() {
  RaiseGlobalEvent(std::make_shared<LoadSceneEventArgs>(SceneNames::SHOP, false));
  // The level end froze the game; the scene change is already under way when it thaws.
  engine::Time::SetTimeScale(1);
}

void PlayerWinPanel::OnGotoMenu() {
  RaiseGlobalEvent(std::make_shared<GameEventArgs>(EventNames::SHOW_MENU));
}

}  // namespace game
