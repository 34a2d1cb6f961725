/*
 * Routes both buttons of the lost card into one global SHOW_MENU event carried by ButtonEventArgs,
 * so retry and menu cannot be told apart by a listener.
 */
#include "game/gameplay/player_lost_panel.h"

#include <memory>

#include "game/core/event_names.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"

namespace game {
namespace {

void RaiseShowMenuClick() {
  RaiseGlobalEvent(std::make_shared<ButtonEventArgs>(EventNames::SHOW_MENU));
}

}  // namespace

void PlayerLostPanel::Awake() {
  // An unwired button arrives here as null, and BindClick then skips it.
  BindClick(btn_goto_menu_.Get(), this, &PlayerLostPanel::OnGotoMenu);
  BindClick(btn_retry_level_.Get(), this, &PlayerLostPanel::OnRetryPlayLevel);
}

void PlayerLostPanel::OnGotoMenu() { RaiseShowMenuClick(); }

void PlayerLostPanel::OnRetryPlayLevel() { RaiseShowMenuClick(); }

}  // namespace game
