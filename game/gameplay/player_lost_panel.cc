#include "game/gameplay/player_lost_panel.h"

#include <memory>
#include <string>

#include "game/core/event_names.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"

namespace game {
namespace {

void RaiseShowMenuClick() {
  RaiseGlobalEvent(std::make_shared<ButtonEventArgs>(EventNames::SHOW_MENU));
}

}  // namespace

void PlayerLostPanel::SetScore(int value) {
  if (engine::Text* label = score_.Get()) label->SetText("$" + std::to_string(value));
}

void PlayerLostPanel::SetVisible(bool visible) { gameObject().SetActive(visible); }

void PlayerLostPanel::Awake() {
  // A button may outlive the panel; a handle keeps a late click harmless.
  engine::Handle<PlayerLostPanel> self(this);
  if (engine::Button* menu = btn_goto_menu_.Get()) {
    menu->onClick().AddListener([self] {
      if (self) self->OnGotoMenu();
    });
  }
  if (engine::Button* retry = btn_retry_level_.Get()) {
    retry->onClick().AddListener([self] {
      if (self) self->OnRetryPlayLevel();
    });
  }
}

void PlayerLostPanel::OnGotoMenu() { RaiseShowMenuClick(); }

void PlayerLostPanel::OnRetryPlayLevel() { RaiseShowMenuClick(); }

}  // namespace game
