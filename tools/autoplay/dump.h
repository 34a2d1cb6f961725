#pragma once

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace autoplay {

/// The observable state of a world: loaded scenes, time scale, game clock, every active
/// object by path with its components' state and world position, every preference, and the
/// sections the game added (World::AddDumpSection).
nlohmann::ordered_json DumpWorld(const engine::World& world);

/// Rounds to the millisecond/milli-unit so that dumps read the same on every machine.
double Stable(double value);

}  // namespace autoplay
