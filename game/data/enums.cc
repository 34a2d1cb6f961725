/*
 * Translates the game's enum values to the names used in the data files and back. Each enum has
 * one name table, read by index in one direction and searched in the other, so a name that
 * ToString takes from a table parses back to the same value.
 */
#include "game/data/enums.h"

#include <array>

namespace game {
namespace {

// The position is the enumerator's number, so the order must match the enum: GOLD_HUGE = 2 reads
// the third entry.
constexpr std::array<std::string_view, kGoodsTypeCount> kGoodsNames = {
    "GOLD_SMALL",     "GOLD_MEDIUM",  "GOLD_HUGE",     "ROCK_SMALL",     "ROCK_MEDIUM", "ROCK_HUGE",
    "DIAMOND_VIOLET", "DIAMOND_PINK", "DIAMOND_GREEN", "DIAMOND_YELLOW", "SKULLCAP",    "BONE",
    "GIFT_BAG",       "DOLAR_BAG",    "MOUSE",         "MOUSE_PLUS"};
constexpr std::array<std::string_view, kItemPickupTypeCount> kItemNames = {
    "BOMB", "ROCK_BOOK", "CLOCK", "POWER", "CLOVER", "DIAMOND"};
constexpr std::array<std::string_view, 3> kScoreNames = {"LOW", "NORMAL", "HIGH"};
constexpr std::array<std::string_view, 4> kGiftNames = {"POWER", "SCORE_FLY", "BOOM_FLY", "NONE"};

template <typename E, size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
  // A negative value wraps to a huge index, so the single upper-bound test rejects both ends.
  const auto index = static_cast<size_t>(value);
  return index < N ? names[index] : std::string_view("?");
}

template <typename E, size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
  // The match is exact, including case: "bomb" does not find BOMB.
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view ToString(GoodsType type) { return NameOf(kGoodsNames, type); }
std::string_view ToString(ItemPickupType type) { return NameOf(kItemNames, type); }
std::string_view ToString(ScoreAmountType type) { return NameOf(kScoreNames, type); }
std::string_view ToString(GIFT_TYPE gift) { return NameOf(kGiftNames, gift); }

std::optional<GoodsType> ParseGoodsType(std::string_view name) {
  return Find<GoodsType>(kGoodsNames, name);
}
std::optional<ItemPickupType> ParseItemPickupType(std::string_view name) {
  return Find<ItemPickupType>(kItemNames, name);
}

}  // namespace game
