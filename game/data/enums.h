#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The game's vocabulary of goods, power-ups, score classes and gifts. The data files name the
// values (e.g. "GOLD_SMALL"); the functions below translate.

/// Kind of grabbable goods; a goods object's Id. Scoring never branches on it (tags do).
enum class GoodsType : std::int32_t {
  GOLD_SMALL = 0,
  GOLD_MEDIUM = 1,
  GOLD_HUGE = 2,
  ROCK_SMALL = 3,
  ROCK_MEDIUM = 4,
  ROCK_HUGE = 5,
  DIAMOND_VIOLET = 6,
  DIAMOND_PINK = 7,
  DIAMOND_GREEN = 8,
  DIAMOND_YELLOW = 9,
  SKULLCAP = 10,
  BONE = 11,
  GIFT_BAG = 12,
  DOLAR_BAG = 13,
  MOUSE = 14,
  MOUSE_PLUS = 15,
};
inline constexpr int kGoodsTypeCount = 16;

/// Kind of power-up; the key of the document's table of held items.
enum class ItemPickupType : std::int32_t {
  BOMB = 0,
  ROCK_BOOK = 1,
  CLOCK = 2,
  POWER = 3,
  CLOVER = 4,
  DIAMOND = 5,
};
inline constexpr int kItemPickupTypeCount = 6;

/// Class of the last catch's value: LOW up to 150, NORMAL up to 400, HIGH above.
enum class ScoreAmountType : std::int32_t { LOW = 0, NORMAL = 1, HIGH = 2 };

/// What a gift bag holds.
enum class GIFT_TYPE : std::int32_t { POWER = 0, SCORE_FLY = 1, BOOM_FLY = 2, NONE = 3 };

std::string_view ToString(GoodsType type);
std::string_view ToString(ItemPickupType type);
std::string_view ToString(ScoreAmountType type);
std::string_view ToString(GIFT_TYPE gift);

std::optional<GoodsType> ParseGoodsType(std::string_view name);
std::optional<ItemPickupType> ParseItemPickupType(std::string_view name);

}  // namespace game
