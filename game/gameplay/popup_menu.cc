/*
 * Switches the overlay object and raises its canvas before the requested card is filled in; a card
 * that is not wired is skipped, yet the overlay still changes.
 */
#include "game/gameplay/popup_menu.h"

#include "engine/ui/canvas.h"

namespace game {
namespace {

// A shown card draws over the field's and the status panel's canvases.
constexpr int kShownSortingOrder = 3;
constexpr int kHiddenSortingOrder = 0;

}  // namespace

void PopupMenu::ShowLevelTarget(int level, int targetScore) {
  Show(true);
  if (LevelTargetPanel* card = level_target_panel_.Get()) {
    card->SetVisible(true);
    card->SetLevel(level);
    card->SetTargetScore(targetScore);
  }
}

void PopupMenu::HideLevelTarget() {
  Show(false);
  if (LevelTargetPanel* card = level_target_panel_.Get()) card->SetVisible(false);
}

void PopupMenu::ShowLevelComplete(bool isWin, int score) {
  Show(true);
  // The target card is left as it is, so HideLevelTarget has to run first if that card is still
  // up.
  if (LevelCompletePanel* card = level_complete_panel_.Get()) {
    card->SetIsWin(isWin);
    card->SetScore(score);
  }
}

void PopupMenu::Show(bool shown) {
  gameObject().SetActive(shown);
  // Without a canvas only the active flag changes.
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
    canvas->SetSortingOrder(shown ? kShownSortingOrder : kHiddenSortingOrder);
  }
}

}  // namespace game
