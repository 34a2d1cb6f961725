#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/data/document.h"
#include "game/gameplay/hook_area.h"
#include "game/gameplay/inventory.h"
#include "game/gameplay/level.h"
#include "game/gameplay/player.h"
#include "game/gameplay/player_win_panel.h"
#include "game/gameplay/popup_menu.h"
#include "game/gameplay/status_panel.h"
#include "game/gameplay/waypoint.h"
#include "game/shell/sound_manager.h"

namespace game {

/// The level controller: runs one level of "Main" from the scene's creation to the result
/// card. It turns touches into drops, has the document value every catch, reels it in,
/// scores it, applies gifts and items, keeps the status panel and the sounds up to date,
/// watches the countdown and the field, and runs the level end (interstitial, bookkeeping,
/// result card, analytics, time bonus, coins, freeze).
///
/// Update order: the per-frame end checks must see a catch's "PullSuccess" before they see
/// the field it emptied, or the last catch would be lost. The player raises "PullSuccess"
/// from its own Update, and behaviours update in creation order, so the scene creates this
/// controller after the claw and the miner (see main_scene.cc); the last catch is then
/// scored, and may win, before the empty field is noticed.
class GameController : public engine::Behaviour {
 public:
  /// Seconds the birds stay on within each gap.
  static constexpr float kBirdsSeconds = 9;

  // --- Scene wiring (before the scene wakes) -----------------------------------------------
  void set_player(Player* player) { player_ = player; }
  void set_hook_area(HookArea* area) { hook_area_ = area; }
  void set_level(Level* level) { level_ = level; }
  void set_catch_victim_low_score_audio(std::shared_ptr<engine::AudioClip> clip) {
    catch_victim_low_score_audio_ = std::move(clip);
  }
  void set_catch_victim_high_score_audio(std::shared_ptr<engine::AudioClip> clip) {
    catch_victim_high_score_audio_ = std::move(clip);
  }
  void set_catch_victim_normal_score_audio(std::shared_ptr<engine::AudioClip> clip) {
    catch_victim_normal_score_audio_ = std::move(clip);
  }
  void set_bomb_explosive_audio(std::shared_ptr<engine::AudioClip> clip) {
    bomb_explosive_audio_ = std::move(clip);
  }
  void set_timeup_count_audio(std::shared_ptr<engine::AudioClip> clip) {
    timeup_count_audio_ = std::move(clip);
  }
  void set_pulling_audio(std::shared_ptr<engine::AudioClip> clip) {
    pulling_audio_ = std::move(clip);
  }
  void set_status_panel(StatusPanel* panel) { status_panel_ = panel; }
  void set_popup_menu(PopupMenu* popup) { popup_menu_ = popup; }
  void set_inventory(Inventory* inventory) { inventory_ = inventory; }
  void set_bomb_waypoints(std::vector<engine::Handle<Waypoint>> waypoints) {
    bomb_waypoints_ = std::move(waypoints);
  }
  void set_background_audio_clip(std::shared_ptr<engine::AudioClip> clip) {
    background_audio_clip_ = std::move(clip);
  }
  /// The thrown bomb's template: a sprite renderer and a box collider.
  void set_pickup_item_prefab(engine::Prefab prefab) { pickup_item_prefab_ = std::move(prefab); }

  /// The first-time hint, shown until the player first touches the field.
  engine::Handle<engine::GameObject> firstimeimage;
  /// The possible pictures of the field's bottom; one is drawn at creation.
  std::vector<std::shared_ptr<engine::Sprite>> bottomimages;
  int randomimage = 0;
  engine::Handle<engine::SpriteRenderer> bottomimage;
  /// Seconds between two appearances of the birds.
  float pariclegaptime = 10;
  engine::Handle<engine::GameObject> birdsparicle;
  /// On the result card: the time bonus and the total with it.
  engine::Handle<engine::Text> timescoretext;
  engine::Handle<engine::Text> totalscoretext;

  // --- Operations ---------------------------------------------------------------------------
  /// Shows the birds and hides them kBirdsSeconds later.
  void Callbirds();
  void cancelbirds();
  /// The level start: target card, fill, then one second later countdown and music.
  engine::Routine LoadLevel();
  /// The level end; all its work happens in its first step.
  engine::Routine FinishLevel();
  void OnGameEventHandler(const GameEventPtr& e);
  void OnPullSuccess();
  void DoGift();
  void OnUseItemPickupHandler(const GameEventPtr& e);
  void OnGameStateChanged(const GameEventPtr& e);
  /// Ends the level, once, when the running total has reached the target.
  void CheckGameComplete();
  /// Bound to the level's pause button.
  void onlcickpausebtn();

  bool level_finished() const { return level_finished_; }

  // --- Engine hooks -------------------------------------------------------------------------
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  /// Starts the level end once, whichever check noticed it first.
  void StartFinish();
  void ThrowBomb(const ItemPickupSo& item);

  engine::Handle<GameEventController> game_event_controller_;
  engine::Handle<Player> player_;
  engine::Handle<HookArea> hook_area_;
  engine::Handle<Level> level_;
  std::shared_ptr<engine::AudioClip> bomb_explosive_audio_;
  std::shared_ptr<engine::AudioClip> catch_victim_low_score_audio_;
  std::shared_ptr<engine::AudioClip> catch_victim_high_score_audio_;
  std::shared_ptr<engine::AudioClip> catch_victim_normal_score_audio_;
  std::shared_ptr<engine::AudioClip> timeup_count_audio_;
  std::shared_ptr<engine::AudioClip> pulling_audio_;
  std::shared_ptr<engine::AudioClip> user_lost_audio_;
  std::shared_ptr<engine::AudioClip> user_win_audio_;
  engine::Handle<StatusPanel> status_panel_;
  engine::Handle<PopupMenu> popup_menu_;
  engine::Handle<Inventory> inventory_;
  std::vector<engine::Handle<Waypoint>> bomb_waypoints_;
  std::shared_ptr<engine::AudioClip> background_audio_clip_;
  engine::Prefab pickup_item_prefab_;
  engine::Handle<Document> document_;
  bool level_finished_ = false;
  engine::Handle<SoundManager> sound_manager_;
  // The controller's listeners on the global, touch-area and miner channels; they end with it.
  GameEventSubscription on_global_;
  GameEventSubscription on_touch_;
  GameEventSubscription on_player_;
  /// The level start has started the countdown; until then the time plate shows the seconds
  /// it will start from.
  bool countdown_started_ = false;

 public:
  /// Looked up on the controller's own object at creation; nothing uses it.
  engine::Handle<PlayerWinPanel> playerwinref;
};

}  // namespace game
