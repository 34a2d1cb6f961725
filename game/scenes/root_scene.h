#pragma once

#include <memory>

#include "engine/world.h"
#include "game/data/definitions.h"

namespace game {

/// Registers a minimal root scene "Root": the event controller, the game document (with the
/// item catalogue), the sound manager and the game manager (with the click sound of the audio
/// system's library), and, until the menus exist, a loader that asks for "Main" at start.
void RegisterRootScene(engine::World& world, std::shared_ptr<const Definitions> definitions);

}  // namespace game
