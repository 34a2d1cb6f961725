#pragma once

#include <memory>

#include "engine/world.h"
#include "game/data/definitions.h"

namespace game {

/// Registers a minimal root scene "Root": the event controller and the game document (with
/// the item catalogue), and, until the menus exist, a loader that opens "Main" at start.
void RegisterRootScene(engine::World& world, std::shared_ptr<const Definitions> definitions);

}  // namespace game
