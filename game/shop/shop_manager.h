#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/data/document.h"
#include "game/shop/shop_item_display.h"

namespace game {

/// The item shop between two levels, one per visit of the "Shop" scene. It shows the level
/// about to be played and the running total, fills its display slots with distinct kinds
/// drawn from the document's catalogue, sells through the document (refusing a price the
/// total cannot pay, with a short message), reports each paid purchase to analytics, and its
/// next-level button prepares the next level and loads "Main".
class ShopManager : public engine::Behaviour {
 public:
  /// The text shown while a refused purchase's message is up.
  static constexpr const char* kNotEnoughMoney = "Not enough money!";
  /// Seconds of game time the message stays up.
  static constexpr float kMessageSeconds = 2.0f;

  // --- Scene wiring -------------------------------------------------------------------------
  void set_txt_level(engine::Text* label) { txt_level_ = label; }
  void set_txt_score(engine::Text* label) { txt_score_ = label; }
  void set_btn_next_level(engine::Button* button) { btn_next_level_ = button; }
  void set_items_display(std::vector<engine::Handle<ShopItemDisplay>> slots) {
    items_display_ = std::move(slots);
  }
  /// Where a refused purchase's message shows: `panel` is hidden until then, `label` gets
  /// the text.
  void set_message(engine::GameObject* panel, engine::Text* label) {
    message_panel_ = panel;
    txt_message_ = label;
  }

  // --- Properties ---------------------------------------------------------------------------
  /// Shows "LEVEL " and the number.
  void SetLevel(int level);
  /// Shows "$" and the amount.
  void SetScore(int score);
  /// The catalogue positions offered, slot by slot, in the order drawn.
  const std::vector<int>& spawn_indexes() const { return spawn_indexes_; }

  // --- Engine hooks -------------------------------------------------------------------------
  /// Takes the document and the event controller and binds the next-level button.
  void Awake() override;
  /// Drops the one-level power-ups, shows level and total, and fills the slots.
  void Start() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  // The listeners on the slots' channels; they end with the shop.
  std::vector<GameEventSubscription> on_slots_;
  /// Draws distinct catalogue positions for the slots; hides the slots left without one.
  void ChooseOffers(int catalogue_size);
  void OnBuyItem(const engine::Handle<ShopItemDisplay>& slot, const GameEventPtr& event);
  void OnNextLevel();
  void ShowMessage(const std::string& text);
  engine::Routine HideMessage(int shown);
  void Raise(const GameEventPtr& event);

  engine::Handle<engine::Text> txt_level_;
  engine::Handle<engine::Text> txt_score_;
  engine::Handle<engine::Button> btn_next_level_;
  engine::Handle<Document> document_;
  std::vector<engine::Handle<ShopItemDisplay>> items_display_;
  std::vector<int> spawn_indexes_;
  engine::Handle<GameEventController> game_event_controller_;

  engine::Handle<engine::GameObject> message_panel_;
  engine::Handle<engine::Text> txt_message_;
  /// Counts the messages shown, so only the latest one's timer hides it.
  int messages_shown_ = 0;
  /// Set by the first next-level press: the level is prepared once per visit.
  bool leaving_ = false;
};

}  // namespace game
