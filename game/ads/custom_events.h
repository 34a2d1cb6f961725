#pragma once

#include <string>

#include "engine/object.h"
#include "game/core/static_instance.h"

namespace game {

/// Reports the game's custom events (lost and won levels, claw-shop buy presses) to the
/// analytics service. One reporter lives for the whole run in the root scene; the first one
/// created wins and a later one removes its own object.
class CustomEvents : public engine::Behaviour {
 public:
  /// The live reporter, or nullptr.
  static CustomEvents* Instance() { return FirstCreatedWins<CustomEvents>::Get(); }

  /// "Game_Over" with "Level# " = level.
  void ReportGameOver(int level);
  /// "Game_Complete" with "Level# " = level (the callers pass the next level's number).
  void ReportGameComplete(int level);
  /// "Store_Purhcase" with "Item Name : " = item, unchanged.
  void ReportPurchaseWithCoin(const std::string& item);

  void Awake() override { Singleton(); }

 private:
  /// Claims the static instance or, as a duplicate, destroys its own object.
  void Singleton();
};

}  // namespace game
