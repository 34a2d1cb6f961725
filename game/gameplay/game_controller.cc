#include "game/gameplay/game_controller.h"

#include <algorithm>
#include <string>

#include "engine/physics/box_collider2d.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/render/sprite_library.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/ads/ad_network_manager.h"
#include "game/ads/custom_events.h"
#include "game/ads/video_ad_manager.h"
#include "game/core/event_names.h"
#include "game/data/item_events.h"
#include "game/data/pref_keys.h"
#include "game/gameplay/bomb.h"
#include "game/gameplay/hook.h"
#include "game/shell/game_manager.h"
#include "game/shell/game_state.h"
#include "game/shop/coins.h"
#include "game/shop/shops_manager.h"

namespace game {
namespace {

std::shared_ptr<const ItemPickupSo> FirstOfType(const Document& document, ItemPickupType type) {
  for (const auto& item : document.PickupSos) {
    if (item && item->Type == type) return item;
  }
  return nullptr;
}

}  // namespace

void GameController::Awake() {
  game_event_controller_ = GameEventController::Instance();
  auto handler = [this](const GameEventPtr& e) { OnGameEventHandler(e); };
  if (GameEventController* events = game_event_controller_.Get()) {
    on_global_ = events->GameEvent.Subscribe(this, handler);
  }
  if (HookArea* area = hook_area_.Get()) on_touch_ = area->GameEvent.Subscribe(this, handler);
  if (Player* player = player_.Get()) on_player_ = player->GameEvent.Subscribe(this, handler);

  document_ = Document::Instance();
  sound_manager_ = SoundManager::Instance();
  playerwinref = gameObject().GetComponent<PlayerWinPanel>();

  if (engine::GameObject* hint = firstimeimage.Get()) {
    if (engine::Prefs::GetInt(PrefKeys::kFirstTimeImage, PrefKeys::kFirstTimeImageAbsent) == 0) {
      hint->SetActive(true);
    }
  }

  if (!bottomimages.empty()) {
    randomimage = engine::Random::Range(0, static_cast<int>(bottomimages.size()));
    if (engine::SpriteRenderer* bottom = bottomimage.Get()) {
      bottom->SetSprite(bottomimages[static_cast<size_t>(randomimage)]);
    }
  }
}

void GameController::Start() {
  level_finished_ = false;
  Document* document = document_.Get();
  if (document == nullptr) return;
  if (StatusPanel* panel = status_panel_.Get()) {
    panel->SetLevel(document->Level());
    panel->SetTargetScore(document->TagetScore());
    panel->SetScore(document->TotalScore());
  }
  if (Player* player = player_.Get()) player->SetHookSpeed(document->HookSpeed());
  if (Inventory* inventory = inventory_.Get()) inventory->SetDisplayItems(document->BuyItems());
  StartRoutine(LoadLevel());
  InvokeRepeating([this] { Callbirds(); }, pariclegaptime, pariclegaptime);
}

void GameController::Callbirds() {
  if (engine::GameObject* birds = birdsparicle.Get()) birds->SetActive(true);
  Invoke([this] { cancelbirds(); }, kBirdsSeconds);
}

void GameController::cancelbirds() {
  if (engine::GameObject* birds = birdsparicle.Get()) birds->SetActive(false);
}

engine::Routine GameController::LoadLevel() {
  Document* document = document_.Get();
  if (document == nullptr) co_return;
  if (PopupMenu* popup = popup_menu_.Get()) {
    popup->ShowLevelTarget(document->Level(), document->TagetScore());
  }
  if (Level* level = level_.Get()) level->LoadLevel(document->Level(), document->LevelScore());
  co_await engine::WaitForSeconds(1);
  if (PopupMenu* popup = popup_menu_.Get()) popup->HideLevelTarget();
  if (Document* doc = document_.Get()) doc->StartTimer();
  countdown_started_ = true;
  if (SoundManager* sound = sound_manager_.Get()) sound->PlayBackground(background_audio_clip_);
  co_await engine::NextFrame();
}

void GameController::Update() {
  if (level_finished_) return;
  Document* document = document_.Get();
  if (document == nullptr) return;
  const Level* level = level_.Get();
  if (document->IsFinished() || (level != nullptr && level->IsFinish())) {
    if (Player* player = player_.Get()) player->Abort();
    StartFinish();
    // The level start may still be waiting, and the level end waits one empty frame.
    StopAllRoutines();
    return;
  }
  // Under the target card the clock has not started, and after the shop it may already run
  // from the shop's next-level press. The plate shows the seconds the countdown will show as
  // soon as it runs (a 61-second level reads 60 at once), so it neither jumps nor counts
  // down under the card.
  if (!countdown_started_) {
    if (StatusPanel* panel = status_panel_.Get()) {
      panel->SetTimeCounter(std::max(document->TotalTime() - 1, 0));
    }
    return;
  }
  const int seconds = document->Counter();
  if (StatusPanel* panel = status_panel_.Get()) panel->SetTimeCounter(seconds);
  if (seconds <= 10) {
    if (SoundManager* sound = sound_manager_.Get()) sound->PlayRepeatClip(timeup_count_audio_);
  }
}

void GameController::OnGameEventHandler(const GameEventPtr& e) {
  if (!e) return;
  const std::string& name = e->Name();
  Player* player = player_.Get();
  Document* document = document_.Get();
  if (name == EventNames::HOOK_AREA_TOUCH) {
    if (player != nullptr) player->DropHook();
    if (engine::GameObject* hint = firstimeimage.Get()) hint->SetActive(false);
    engine::Prefs::SetInt(PrefKeys::kFirstTimeImage, 1);
  } else if (name == EventNames::ATTACK) {
    const auto* attach = EventAs<AttachEventArgs>(*e);
    if (attach == nullptr || attach->Attacker() == nullptr || attach->Victim() == nullptr) return;
    if (attach->Attacker()->Name() != Hook::MyName) return;
    if (player == nullptr || document == nullptr) return;
    if (Inventory* inventory = inventory_.Get()) inventory->SetCanUse(true);
    document->SetScoreAmount(*attach->Victim());
    if (SoundManager* sound = sound_manager_.Get()) sound->PlayRepeatClip(pulling_audio_);
    if (attach->Victim()->IsHeavy()) {
      player->SetHookSpeed(document->HookHeavySpeed());
      player->PullHeavy();
    } else {
      player->Pull();
    }
  } else if (name == EventNames::PULL_SUCCESS) {
    if (document == nullptr) return;
    if (Inventory* inventory = inventory_.Get()) inventory->SetCanUse(false);
    OnPullSuccess();
    if (document->Gift() != GIFT_TYPE::NONE) DoGift();
    if (player != nullptr) player->SetHookSpeed(document->HookSpeed());
  } else if (name == EventNames::STATE_CHANGED) {
    OnGameStateChanged(e);
  } else if (name == EventNames::USE_ITEM_PICKUP) {
    OnUseItemPickupHandler(e);
  }
}

void GameController::OnPullSuccess() {
  Document* document = document_.Get();
  if (document == nullptr) return;
  document->UpdateScore();
  CheckGameComplete();
  if (StatusPanel* panel = status_panel_.Get()) panel->SetScore(document->TotalScore());
  if (engine::Text* label = timescoretext.Get()) {
    label->SetText(std::to_string(document->TimeScore));
  }
  if (engine::Text* label = totalscoretext.Get()) {
    label->SetText(std::to_string(document->TotalScore()));
  }
  Player* player = player_.Get();
  std::shared_ptr<engine::AudioClip> clip;
  switch (document->AmountType()) {
    case ScoreAmountType::NORMAL:
      clip = catch_victim_normal_score_audio_;
      if (player != nullptr) player->Happy();
      break;
    case ScoreAmountType::HIGH:
      clip = catch_victim_high_score_audio_;
      if (player != nullptr) player->Happy();
      break;
    case ScoreAmountType::LOW:
      clip = catch_victim_low_score_audio_;
      if (player != nullptr) player->Angry();
      break;
  }
  SoundManager* sound = sound_manager_.Get();
  if (sound == nullptr) return;
  sound->StopRepeatClip(pulling_audio_);
  if (clip) sound->PlayClip(clip, false);
}

void GameController::CheckGameComplete() {
  const Document* document = document_.Get();
  if (document == nullptr || document->TotalScore() < document->TagetScore()) return;
  StartFinish();
}

void GameController::StartFinish() {
  // A catch that reaches the target and empties the field is seen by both checks; the level
  // ends once.
  if (level_finished_) return;
  level_finished_ = true;
  StartRoutine(FinishLevel());
}

void GameController::DoGift() {
  Document* document = document_.Get();
  if (document == nullptr) return;
  switch (document->Gift()) {
    case GIFT_TYPE::POWER:
      if (auto power = FirstOfType(*document, ItemPickupType::POWER)) {
        document->BuyPickupItem(power, 0, 1);
      }
      break;
    case GIFT_TYPE::BOOM_FLY:
      if (auto bomb = FirstOfType(*document, ItemPickupType::BOMB)) {
        document->BuyPickupItem(bomb, 0, 1);
        if (Inventory* inventory = inventory_.Get()) inventory->AddDisplayItem(bomb);
      }
      break;
    case GIFT_TYPE::SCORE_FLY:
    case GIFT_TYPE::NONE:
      break;
  }
}

void GameController::OnUseItemPickupHandler(const GameEventPtr& e) {
  const auto* use = EventAs<UseItemPickupEventArgs>(*e);
  if (use == nullptr || use->UseItem() == nullptr) return;
  const std::shared_ptr<const ItemPickupSo>& item = use->UseItem();
  if (item->Type == ItemPickupType::BOMB) {
    ThrowBomb(*item);
    // The bomb ends the pull without a "PullSuccess"; the claw comes back empty, so there is
    // nothing left to use an item on until the next catch. Switching the bar off keeps a
    // second press from wasting a bomb that has no target.
    if (Inventory* inventory = inventory_.Get()) inventory->SetCanUse(false);
  }
  if (Document* document = document_.Get()) document->UseItemPickup(item);
  if (Player* player = player_.Get()) player->UseWeapons(item->Type);
}

void GameController::ThrowBomb(const ItemPickupSo& item) {
  if (SoundManager* sound = sound_manager_.Get()) sound->StopRepeatClip(pulling_audio_);
  Player* player = player_.Get();
  if (player == nullptr || !pickup_item_prefab_.valid()) return;
  engine::GameObject* object = world().Instantiate(
      pickup_item_prefab_, player->transform().Position(), &player->gameObject());
  if (object == nullptr) return;
  auto* picture = object->GetComponent<engine::SpriteRenderer>();
  if (picture != nullptr) {
    picture->SetSprite(engine::SpriteLibrary::Of(world()).Get(item.InventoryIcon));
    picture->SetSortingOrder(1);
  }
  Bomb* bomb = object->AddComponent<Bomb>();
  if (auto* box = object->GetComponent<engine::BoxCollider2D>()) {
    if (picture != nullptr && picture->sprite()) box->set_size(picture->sprite()->size());
  }
  bomb->Waypoints = bomb_waypoints_;
  bomb->SetTarget(player->Victim());
}

void GameController::OnGameStateChanged(const GameEventPtr& e) {
  const auto* change = EventAs<StateChangedEventArgs>(*e);
  if (change == nullptr) return;
  if (level_finished_) {
    // The result card is up and the level is over: nothing may run behind it. Going back to
    // RUNNING (a second back key press) sets the time scale to 1 again, so freeze it again;
    // the countdown and the sounds stay stopped.
    if (change->NextState() == static_cast<int>(GameState::RUNNING)) {
      engine::Time::SetTimeScale(0);
    }
    return;
  }
  SoundManager* sound = sound_manager_.Get();
  Document* document = document_.Get();
  if (change->NextState() == static_cast<int>(GameState::PAUSED)) {
    if (sound != nullptr) {
      sound->PauseClip();
      sound->PauseAllRepeatClip();
    }
    if (document != nullptr) document->PauseLevel();
  } else if (change->NextState() == static_cast<int>(GameState::RUNNING)) {
    if (sound != nullptr) {
      sound->ResumeClip();
      sound->ResumeAllRepeatClip();
    }
    if (document != nullptr) document->ResumeLevel();
  }
}

void GameController::onlcickpausebtn() {
  if (GameManager* manager = GameManager::Instance()) manager->TogglePause();
}

engine::Routine GameController::FinishLevel() {
  // The level-finish interstitial: the ad SDK's when one is loaded, else the video service's.
  // A bare world may lack either manager; what is missing is skipped.
  AdNetworkManager* network = AdNetworkManager::Instance();
  if (network != nullptr && network->InterstitialLoaded()) {
    network->ShowInterstitial();
  } else if (VideoAdManager* video = VideoAdManager::Instance()) {
    video->ShowInterstitial();
  }
  Document* document = document_.Get();
  if (document == nullptr) co_return;
  document->FinishLevel();
  const bool won = document->TotalScore() >= document->TagetScore();
  if (PopupMenu* popup = popup_menu_.Get()) popup->ShowLevelComplete(won, document->TotalScore());
  if (CustomEvents* reporter = CustomEvents::Instance()) {
    // Read after the bookkeeping: a win reports the level it advanced to.
    if (won) {
      reporter->ReportGameComplete(document->Level());
    } else {
      reporter->ReportGameOver(document->Level());
    }
  }
  document->TimeReward(1.0f);
  // The bonus and the new total stand on the card's labels however the level ended: a pull
  // that reaches the target has just set them, a time-out or an empty field has not.
  if (engine::Text* label = timescoretext.Get()) {
    label->SetText(std::to_string(document->TimeScore));
  }
  if (engine::Text* label = totalscoretext.Get()) {
    label->SetText(std::to_string(document->TotalScore()));
  }
  // A hint nobody followed would show at the edges of the card.
  if (engine::GameObject* hint = firstimeimage.Get()) hint->SetActive(false);
  // A damaged stored balance reads as 0 and the sum cannot overflow.
  const int coins = AddCoins(document->TotalScore());
  // The level, the total with its time bonus and the coins reach the disk in one write.
  document->SaveData();
  if (ShopsManager* shop = ShopsManager::instance()) {
    if (engine::Text* label = shop->coinstext.Get()) label->SetText(std::to_string(coins));
  }
  engine::Time::SetTimeScale(0);
  if (SoundManager* sound = sound_manager_.Get()) {
    sound->StopClip();
    sound->StopAllRepeatClip();
  }
  co_await engine::NextFrame();
}

}  // namespace game
