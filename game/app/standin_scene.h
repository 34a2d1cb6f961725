#pragma once

#include "engine/world.h"

namespace game {

/// A small scene that keeps both runners and the autoplay tool busy until the game's own
/// root scene is assembled: a swinging weight and a start button. It goes when that arrives.
void RegisterStandInScene(engine::World& world, SDL_Renderer* renderer);

}  // namespace game
