#pragma once

#include "engine/platform/app.h"
#include "engine/world.h"

namespace engine {

/// Runs a game in a resizable window until it quits: the logical screen letterboxed
/// into the window, vsync, hi-DPI aware. Closing the window tells the game it quits (so it
/// saves) before everything is torn down. Returns the process exit status; without a display
/// it says so on standard error and returns 1.
int RunWindow(const AppDefinition& app, World::Options options);

}  // namespace engine
