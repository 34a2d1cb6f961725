#pragma once

#include "engine/platform/app.h"
#include "engine/world.h"

namespace engine {

/// How the window opens. A size of 0 keeps the runner's default (the logical screen's size).
struct WindowOptions {
  int width = 0;
  int height = 0;
  /// Full screen on the current display at its own resolution, instead of a window.
  bool fullscreen = false;
};

/// Runs a game in a resizable window until it quits: the logical screen letterboxed
/// into the window, vsync, hi-DPI aware. Closing the window tells the game it quits (so it
/// saves) before everything is torn down. Returns the process exit status; without a display
/// it says so on standard error and returns 1.
int RunWindow(const AppDefinition& app, World::Options options, WindowOptions window = {});

}  // namespace engine
