#pragma once

namespace game {

/// The coin balance as stored under "Coins": never negative. A stored negative number reads
/// as 0, and so does a text that is not a plain decimal number (a decimal text reads as its
/// value), so a damaged entry can neither crash the shop nor show a debt. The entry keeps its
/// format: an integer.
int StoredCoins();
/// Stores the balance, clamped to 0 … the largest integer.
void StoreCoins(long long balance);
/// Adds `amount` (may be negative) to the stored balance without overflowing; returns it.
int AddCoins(long long amount);

}  // namespace game
