#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "game/gameplay/player_lost_panel.h"
#include "game/gameplay/player_win_panel.h"

namespace game {

/// The card shown when a level ends, holding a win and a loss version; exactly one of them is
/// visible after each SetIsWin.
class LevelCompletePanel : public engine::Behaviour {
 public:
  /// Both versions show the score.
  void SetScore(int value);
  /// Shows the card with the win version (true) or the loss version (false).
  void SetIsWin(bool is_win);

  void set_lost_panel(PlayerLostPanel* panel) { lost_panel_ = panel; }
  void set_win_panel(PlayerWinPanel* panel) { win_panel_ = panel; }

 private:
  engine::Handle<PlayerLostPanel> lost_panel_;
  engine::Handle<PlayerWinPanel> win_panel_;
};

}  // namespace game
