#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/world.h"

namespace game {

/// Paths of the item shop's objects, for tests and the autoplay tool.
struct ShopScenePaths {
  static constexpr const char* kShop = "ShopCanvas";
  static constexpr const char* kLevelLabel = "ShopCanvas/LevelPlate/Level";
  static constexpr const char* kScoreLabel = "ShopCanvas/ScorePlate/Score";
  static constexpr const char* kSlots = "ShopCanvas/Slots";
  static constexpr const char* kNextLevelButton = "ShopCanvas/NextLevel";
  static constexpr const char* kMessage = "ShopCanvas/Message";
  static constexpr const char* kMessageLabel = "ShopCanvas/Message/Text";
  /// Number of display slots of the shop.
  static constexpr int kSlotCount = 3;

  /// The display slot `index` (0 at the top); its parts are the children "Offer" (the item's
  /// picture), "Name", "Usage", "Price", "Buy" and "Free" (the free button, whose "Label" is
  /// the caption that goes with it).
  static std::string Slot(int index) {
    return std::string(kSlots) + "/Slot" + std::to_string(index);
  }
};

/// Builds the item shop into `scene`: the backdrop, a ribbon title, the level and the total
/// score in the upper corners, the shelf of display slots (a one-column grid), the message
/// that a refused purchase shows, and the next-level button in the lower right corner.
void BuildShopScene(engine::Scene& scene);

/// Registers "Shop".
void RegisterShopScene(engine::World& world);

}  // namespace game
