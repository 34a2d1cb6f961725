/*
 * Writes the level number and target score into their labels, skipping a label that is not set,
 * and switches the card's object on or off.
 */
#include "game/gameplay/level_target_panel.h"

#include <string>

namespace game {

void LevelTargetPanel::SetLevel(int value) {
  if (engine::Text* label = level_.Get()) label->SetText("LEVEL" + std::to_string(value));
}

void LevelTargetPanel::SetTargetScore(int value) {
  if (engine::Text* label = target_score_.Get()) label->SetText("$" + std::to_string(value));
}

void LevelTargetPanel::SetVisible(bool visible) { gameObject().SetActive(visible); }

}  // namespace game
