#pragma once

namespace game {

/// The miner's data asset. It has no fields; nothing reads it yet.
struct PlayerSo {};

}  // namespace game
