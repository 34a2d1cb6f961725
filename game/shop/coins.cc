/*
 * Reads and writes the coin balance in the preferences, clamping on both sides; AddCoins goes
 * through the other two functions, so it shares their limits.
 */
#include "game/shop/coins.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "engine/prefs.h"
#include "game/data/pref_keys.h"

namespace game {

int StoredCoins() {
  // Marks "no integer stored"; a real entry with this value would take the text path too.
  constexpr int kMissing = std::numeric_limits<int>::min();
  const int stored = engine::Prefs::GetInt(PrefKeys::kCoins, kMissing);
  if (stored != kMissing) return std::max(stored, 0);
  // Not an integer: absent, or a text (an old or hand-edited store).
  const std::string text = engine::Prefs::GetString(PrefKeys::kCoins);
  int value = 0;
  // The whole text must parse: "12" gives 12, while "12x" stops early and is rejected.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return PrefKeys::kCoinsAbsent;
  return std::max(value, 0);
}

void StoreCoins(long long balance) {
  const long long clamped = std::clamp<long long>(balance, 0, std::numeric_limits<int>::max());
  engine::Prefs::SetInt(PrefKeys::kCoins, static_cast<int>(clamped));
}

int AddCoins(long long amount) {
  // Widened before adding: 2147483647 + 1 becomes 2147483648, which StoreCoins clamps back to
  // 2147483647.
  StoreCoins(static_cast<long long>(StoredCoins()) + amount);
  return StoredCoins();
}

}  // namespace game
