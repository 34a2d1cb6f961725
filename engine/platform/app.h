#pragma once

#include <SDL.h>

#include <functional>
#include <string>

namespace engine {

class World;

/// What a runner needs to know of a game: how to set up a fresh world and which scene to
/// load first. The same definition runs in a window and headless.
struct AppDefinition {
  /// Registers the scenes and adds the systems to `world`; the systems draw into `renderer`.
  std::function<void(World& world, SDL_Renderer* renderer)> install;
  /// Loaded first, never unloaded.
  std::string root_scene;
  /// The window's title, and the game's name where a runner speaks of it.
  std::string title;
  /// One line for a player whose machine has no display: how to run the game without a
  /// window. Printed after the reason the window could not open; empty prints nothing.
  std::string headless_hint;
};

}  // namespace engine
