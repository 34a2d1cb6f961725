#pragma once

#include <string>

#include "game/data/enums.h"

namespace game {

/// Definition of one kind of goods on the level field (authored data, read-only at run time).
struct GoodsSo {
  GoodsType Type = GoodsType::GOLD_SMALL;
  /// Name of the picture; the media layer resolves it to a sprite.
  std::string Icon;
  /// Uniform size factor of a placed object and of its spawn clearance.
  float Scale = 1;
  /// Reeled in at half the hook speed.
  bool IsHeavy = false;
  /// Base value: lower bound of the score roll and what the spawner takes from the budget.
  int ScoreAmount = 0;
  /// Exclusive upper bound of the roll when above ScoreAmount; otherwise the value is fixed.
  int MaxAmount = 0;
  /// Scoring category ("Rock", "GiftBag", "DiamondGold"...); compared exactly.
  std::string Tag;
};

}  // namespace game
