#pragma once

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace autoplay {

/// The observable state of a world: loaded scenes, time scale, game clock, every active
/// object by path with its components' state and world position, every preference, and the
/// sections the game added (World::AddDumpSection).
nlohmann::ordered_json DumpWorld(const engine::World& world);

/// What a long run watches for growth: live objects in the loaded scenes (active or not) and
/// their components, the loaded scenes, and the process's resident memory now and at its peak
/// in KiB (from /proc/self/status; 0 where it cannot be read).
nlohmann::ordered_json WorldStats(const engine::World& world);

/// Rounds to the millisecond/milli-unit so that dumps read the same on every machine.
double Stable(double value);

}  // namespace autoplay
