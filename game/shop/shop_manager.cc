#include "game/shop/shop_manager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/random.h"
#include "game/ads/custom_events.h"
#include "game/core/event_names.h"
#include "game/data/item_events.h"

namespace game {
namespace {

// The name ShopBuyItemEventArgs gives itself.
constexpr const char* kBuyItem = "BuyItem";

}  // namespace

void ShopManager::SetLevel(int level) {
  if (engine::Text* label = txt_level_.Get()) label->SetText("LEVEL " + std::to_string(level));
}

void ShopManager::SetScore(int score) {
  if (engine::Text* label = txt_score_.Get()) label->SetText("$" + std::to_string(score));
}

void ShopManager::Awake() {
  document_ = Document::Instance();
  game_event_controller_ = GameEventController::Instance();
  if (engine::Button* next = btn_next_level_.Get()) {
    engine::Handle<ShopManager> self(this);
    next->onClick().AddListener([self] {
      if (self) self->OnNextLevel();
    });
  }
  if (engine::GameObject* panel = message_panel_.Get()) panel->SetActive(false);
}

void ShopManager::Start() {
  spawn_indexes_.clear();
  Document* document = document_.Get();
  if (document == nullptr) return;
  document->Clear();
  // Winning advanced the progress, so this is already the level about to be played.
  SetLevel(document->Level());
  SetScore(document->TotalScore());

  const auto& catalogue = document->PickupSos;
  ChooseOffers(static_cast<int>(catalogue.size()));
  for (std::size_t i = 0; i < spawn_indexes_.size(); ++i) {
    ShopItemDisplay* display = items_display_[i].Get();
    if (display == nullptr) continue;
    display->SetCharacter(catalogue[static_cast<std::size_t>(spawn_indexes_[i])]);
    engine::Handle<ShopItemDisplay> slot = items_display_[i];
    on_slots_.push_back(display->GameEvent.Subscribe(
        this, [this, slot](const GameEventPtr& event) { OnBuyItem(slot, event); }));
  }
}

void ShopManager::ChooseOffers(int catalogue_size) {
  // A catalogue with fewer kinds than slots offers each of its kinds once, and the slots left
  // over are hidden: the same item twice on one shelf would look like a mistake (and could
  // never be drawn as distinct, so the draw below would not end). The grid closes up over
  // hidden slots, so the shelf still looks full.
  const int offers = std::min(static_cast<int>(items_display_.size()), catalogue_size);
  while (static_cast<int>(spawn_indexes_.size()) < offers) {
    const int index = engine::Random::Range(0, catalogue_size);
    if (std::find(spawn_indexes_.begin(), spawn_indexes_.end(), index) == spawn_indexes_.end()) {
      spawn_indexes_.push_back(index);
    }
  }
  for (std::size_t i = static_cast<std::size_t>(offers); i < items_display_.size(); ++i) {
    if (ShopItemDisplay* display = items_display_[i].Get()) display->gameObject().SetActive(false);
  }
}

void ShopManager::OnBuyItem(const engine::Handle<ShopItemDisplay>& slot,
                            const GameEventPtr& event) {
  if (event == nullptr || event->Name() != kBuyItem || leaving_) return;
  const auto* buy = EventAs<ShopBuyItemEventArgs>(*event);
  Document* document = document_.Get();
  if (buy == nullptr || document == nullptr) return;
  ItemPickup* offer = buy->BuyItem();
  if (offer == nullptr || offer->Character() == nullptr) return;

  const int amount = buy->Amount();
  if (amount > 0 && amount > document->TotalScore()) {
    // The total never goes below zero for a purchase: the press is refused, the buttons stay
    // usable for when the player can pay, and it still clicks like every button.
    if (ShopItemDisplay* display = slot.Get()) display->RefusePurchase();
    Raise(std::make_shared<ButtonEventArgs>(""));
    ShowMessage(kNotEnoughMoney);
    return;
  }
  // Marked as a button click, so the game manager plays the click; nothing else acts on it.
  Raise(event);
  document->BuyPickupItem(offer->Character(), amount, 1);
  SetScore(document->TotalScore());
  // Only what is paid for is a purchase; a free piece is not reported.
  if (amount > 0) {
    if (CustomEvents* reporter = CustomEvents::Instance()) {
      reporter->ReportPurchaseWithCoin(offer->Name());
    }
  }
}

void ShopManager::OnNextLevel() {
  // The scene goes at the start of the next frame; a second press before that must not
  // prepare the level again (that would roll a new target over the new one).
  if (leaving_) return;
  leaving_ = true;
  if (engine::Button* next = btn_next_level_.Get()) next->SetInteractable(false);
  if (Document* document = document_.Get()) document->GoNextLevel();
  Raise(std::make_shared<ButtonEventArgs>(""));
  Raise(std::make_shared<LoadSceneEventArgs>(SceneNames::MAIN, false));
}

void ShopManager::ShowMessage(const std::string& text) {
  if (engine::Text* label = txt_message_.Get()) label->SetText(text);
  if (engine::GameObject* panel = message_panel_.Get()) panel->SetActive(true);
  StartRoutine(HideMessage(++messages_shown_));
}

engine::Routine ShopManager::HideMessage(int shown) {
  co_await engine::WaitForSeconds(kMessageSeconds);
  // A later refusal keeps the message up for its own full time.
  if (shown != messages_shown_) co_return;
  if (engine::GameObject* panel = message_panel_.Get()) panel->SetActive(false);
}

void ShopManager::Raise(const GameEventPtr& event) {
  if (GameEventController* controller = game_event_controller_.Get()) {
    controller->NotifyEvent(event);
  }
}

void ShopManager::DumpState(nlohmann::ordered_json& out) const {
  out["spawn_indexes"] = spawn_indexes_;
}

}  // namespace game
