#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/ad_settings.h"
#include "game/data/goods_so.h"
#include "game/data/item_pickup_so.h"

namespace game {

/// The three lists the spawner fills a level from.
struct SpawnLists {
  std::vector<std::shared_ptr<const GoodsSo>> common;
  std::vector<std::shared_ptr<const GoodsSo>> precious;
  std::vector<std::shared_ptr<const GoodsSo>> monster;
};

/// The game's authored definitions, shared read-only by everything that shows or scores them.
struct Definitions {
  /// One per goods kind, in file order.
  std::vector<std::shared_ptr<const GoodsSo>> goods;
  SpawnLists spawn_lists;
  /// One per power-up kind, in file order: the item shop's catalogue (Document::PickupSos).
  std::vector<std::shared_ptr<const ItemPickupSo>> items;
  /// The ad services' settings (ads.json).
  AdSettings ads;

  std::shared_ptr<const GoodsSo> FindGoods(GoodsType type) const;
  std::shared_ptr<const ItemPickupSo> FindItem(ItemPickupType type) const;
};

/// Either the definitions or a start-up error naming the file and the field at fault.
struct DefinitionsResult {
  std::optional<Definitions> definitions;
  std::string error;

  bool ok() const { return definitions.has_value(); }
};

/// File names inside the data folder.
inline constexpr const char* kGoodsFile = "goods.json";
inline constexpr const char* kItemsFile = "items.json";
inline constexpr const char* kAdsFile = "ads.json";

/// Reads goods.json, items.json and ads.json from `folder`. Never throws: a missing, unreadable or
/// malformed file gives an error such as "goods.json: goods[2].MaxAmount: expected an integer".
DefinitionsResult LoadDefinitions(const std::filesystem::path& folder);

/// The folder of the game's own data files.
std::filesystem::path DefaultDataDir();

}  // namespace game
