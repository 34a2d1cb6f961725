#include "game/gameplay/player_win_panel.h"

#include <memory>
#include <string>

#include "engine/time.h"
#include "game/core/event_names.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"

namespace game {
void PlayerWinPanel::SetScore(int value) {
  if (engine::Text* label = score_.Get()) label->SetText("$" + std::to_string(value));
}

void PlayerWinPanel::SetVisible(bool visible) { gameObject().SetActive(visible); }

void PlayerWinPanel::Awake() {
  // A button may outlive the panel; a handle keeps a late click harmless.
  engine::Handle<PlayerWinPanel> self(this);
  if (engine::Button* next = btn_next_level_.Get()) {
    next->onClick().AddListener([self] {
      if (self) self->OnGoNextLevel();
    });
  }
  if (engine::Button* menu = btn_goto_menu_.Get()) {
    menu->onClick().AddListener([self] {
      if (self) self->OnGotoMenu();
    });
  }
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
