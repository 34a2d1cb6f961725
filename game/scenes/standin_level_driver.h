#pragma once

#include "engine/handle.h"
#include "game/core/game_script.h"
#include "game/gameplay/hook_area.h"
#include "game/gameplay/inventory.h"
#include "game/gameplay/level.h"
#include "game/gameplay/player.h"
#include "game/gameplay/popup_menu.h"
#include "game/gameplay/status_panel.h"

namespace game {

/// TEMPORARY: stands in for the level controller until it is built, so that the field can be
/// played on screen. It fills the field once, turns a touch into a drop, an accepted "Attach"
/// by the claw into a pull (half speed for heavy catches) and "PullSuccess" into the score,
/// the miner's mood and the normal claw speed. It keeps the status panel up to date, runs the
/// countdown and, when the time is up, the field is empty or the target is reached, records
/// the result and shows the level-complete card. The item bar shows what is held but is never
/// switched on: using items is the level controller's. No interstitial, no sounds.
/// Remove it, and its object in the gameplay scene, when the level controller arrives.
class StandInLevelDriver : public GameScript {
 public:
  /// Budget used while no level has been prepared (the document's LevelScore is 0).
  static constexpr int kFallbackBudget = 1800;

  void SetParts(Player* player, HookArea* hook_area, Level* level, StatusPanel* status_panel,
                PopupMenu* popup_menu, Inventory* item_bar) {
    player_ = player;
    hook_area_ = hook_area;
    level_ = level;
    status_panel_ = status_panel;
    popup_menu_ = popup_menu;
    item_bar_ = item_bar;
  }

  void Start() override;
  void Update() override;
  void OnAppEventHanlder(const GameEventPtr& event_args) override;

 private:
  void OnGameEventHandler(const GameEventPtr& event_args);
  void FinishLevel();

  engine::Handle<Player> player_;
  engine::Handle<HookArea> hook_area_;
  engine::Handle<Level> level_;
  engine::Handle<StatusPanel> status_panel_;
  engine::Handle<PopupMenu> popup_menu_;
  engine::Handle<Inventory> item_bar_;
  GameEventSubscription on_touch_;
  GameEventSubscription on_pull_;
  bool finished_ = false;
};

}  // namespace game
