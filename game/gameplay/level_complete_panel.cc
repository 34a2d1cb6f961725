/*
 * Hands the score and the result to the loss and win panels, skipping one that is not set.
 */
#include "game/gameplay/level_complete_panel.h"

#include "engine/log.h"

namespace game {

void LevelCompletePanel::SetScore(int value) {
  if (PlayerLostPanel* lost = lost_panel_.Get()) lost->SetScore(value);
  if (PlayerWinPanel* win = win_panel_.Get()) win->SetScore(value);
}

void LevelCompletePanel::SetIsWin(bool is_win) {
  gameObject().SetActive(true);
  if (is_win) engine::Log::Info("yo noob clear");
  // Both panels are set on each call, so a result also hides the opposite one.
  if (PlayerLostPanel* lost = lost_panel_.Get()) lost->SetVisible(!is_win);
  if (PlayerWinPanel* win = win_panel_.Get()) win->SetVisible(is_win);
}

}  // namespace game
