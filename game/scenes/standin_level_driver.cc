/*
 * Runs one level by passing events between the claw, the document and the panels. Start subscribes
 * to the touch area and the player, and both subscriptions share OnGameEventHandler with the
 * events of the base class. A catch is noted in the document at the attach and scored when the
 * pull succeeds. Update polls the clock and the field, the handler checks the target, and either
 * way FinishLevel closes the level once.
 */
#include "game/scenes/standin_level_driver.h"

#include <algorithm>

#include "engine/time.h"
#include "game/ads/custom_events.h"
#include "game/core/event_names.h"
#include "game/data/document.h"
#include "game/gameplay/hook.h"

namespace game {

void StandInLevelDriver::Start() {
  RegisterGameEventController();
  auto forward = [this](const GameEventPtr& event) { OnGameEventHandler(event); };
  if (HookArea* area = hook_area_.Get()) on_touch_ = area->GameEvent.Subscribe(this, forward);
  if (Player* player = player_.Get()) on_pull_ = player->GameEvent.Subscribe(this, forward);

  Document* document = Document::Instance();
  if (document == nullptr) return;
  if (Player* player = player_.Get()) player->SetHookSpeed(document->HookSpeed());
  if (Level* level = level_.Get()) {
    // A document with level 0 and level score 0 loads level 1 with a budget of 1800, while the
    // panel below still gets level 0.
    const int budget = document->LevelScore() > 0 ? document->LevelScore() : kFallbackBudget;
    level->LoadLevel(std::max(1, document->Level()), budget);
  }
  if (StatusPanel* panel = status_panel_.Get()) {
    panel->SetLevel(document->Level());
    panel->SetTargetScore(document->TagetScore());
    panel->SetScore(document->TotalScore());
  }
  if (Inventory* bar = item_bar_.Get()) bar->SetDisplayItems(document->BuyItems());
  document->StartTimer();
}

void StandInLevelDriver::Update() {
  Document* document = Document::Instance();
  if (finished_ || document == nullptr) return;
  if (StatusPanel* panel = status_panel_.Get()) panel->SetTimeCounter(document->Counter());
  const Level* level = level_.Get();
  if (document->IsFinished() || (level && level->IsFinish())) FinishLevel();
}

void StandInLevelDriver::FinishLevel() {
  Document* document = Document::Instance();
  if (finished_ || document == nullptr) return;
  // Set before the calls below, so that neither a later Update nor an event raised during them
  // records the result twice.
  finished_ = true;
  if (Player* player = player_.Get()) player->Abort();
  const bool won = document->IsVictory();
  // Read before the document closes the level, since a win moves its level on.
  const int level = document->Level();
  document->FinishLevel();
  if (PopupMenu* popup = popup_menu_.Get()) popup->ShowLevelComplete(won, document->TotalScore());
  if (CustomEvents* reporter = CustomEvents::Instance()) {
    // A win reports the level the win advanced to.
    if (won) {
      reporter->ReportGameComplete(document->Level());
    } else {
      reporter->ReportGameOver(level);
    }
  }
  document->TimeReward(1.0f);
  // Stopped time also makes GameManager ignore the pause key and a switch to the background while
  // the result card is up.
  engine::Time::SetTimeScale(0);
}

void StandInLevelDriver::OnAppEventHanlder(const GameEventPtr& event_args) {
  OnGameEventHandler(event_args);
}

void StandInLevelDriver::OnGameEventHandler(const GameEventPtr& event_args) {
  Player* player = player_.Get();
  Document* document = Document::Instance();
  if (player == nullptr || document == nullptr) return;
  const std::string& name = event_args->Name();
  if (name == EventNames::HOOK_AREA_TOUCH) {
    player->DropHook();
  } else if (name == EventNames::ATTACK) {
    const auto* attach = EventAs<AttachEventArgs>(*event_args);
    if (attach == nullptr || attach->Attacker() == nullptr || attach->Victim() == nullptr) return;
    if (attach->Attacker()->Name() != Hook::MyName) return;
    document->SetScoreAmount(*attach->Victim());
    if (attach->Victim()->IsHeavy()) {
      // The heavy speed holds until PULL_SUCCESS restores the normal one.
      player->SetHookSpeed(document->HookHeavySpeed());
      player->PullHeavy();
    } else {
      player->Pull();
    }
  } else if (name == EventNames::PULL_SUCCESS) {
    document->UpdateScore();
    if (StatusPanel* panel = status_panel_.Get()) panel->SetScore(document->TotalScore());
    if (document->AmountType() == ScoreAmountType::LOW) {
      player->Angry();
    } else {
      player->Happy();
    }
    player->SetHookSpeed(document->HookSpeed());
    // Checked last, because FinishLevel aborts the player and stops time; reaching the target
    // exactly is enough, so 500 of 500 ends the level.
    if (document->TotalScore() >= document->TagetScore()) FinishLevel();
  }
}

}  // namespace game
