/*
 * Formats the score, 1250 as "$1250", and toggles the card's object; an unwired label is skipped.
 */
#include "game/gameplay/result_panel.h"

#include <string>

namespace game {

void ResultPanel::SetScore(int value) {
  if (engine::Text* label = score_.Get()) label->SetText("$" + std::to_string(value));
}

void ResultPanel::SetVisible(bool visible) { gameObject().SetActive(visible); }

}  // namespace game
