#pragma once

#include <optional>
#include <string>

#include "engine/platform/app.h"
#include "engine/world.h"

namespace engine {

/// How the window opens.
struct WindowOptions {
  /// The window's size; 0 keeps the remembered size, else 1280x720.
  int width = 0;
  int height = 0;
  /// Full screen on the current display at its own resolution, or a window; unset keeps the
  /// remembered choice, else a window.
  std::optional<bool> fullscreen;
  /// The preference key under which the window's size and full-screen state are remembered
  /// across runs; empty remembers nothing. What the fields above ask for holds for this run
  /// only: the store keeps what the player does to the window (resizing it, F11, Alt+Enter).
  std::string remember_key;
};

/// Runs a game in a resizable window until it quits: the logical screen as wide as the
/// window's shape asks (engine/screen.h), refitted whenever the window changes size; F11 and
/// Alt+Enter toggle full screen; vsync, hi-DPI aware. Closing the window tells the game it quits
/// (so it saves) before everything is torn down. Returns the process exit status; without a display
/// it says so on standard error and returns 1.
int RunWindow(const AppDefinition& app, World::Options options, WindowOptions window = {});

}  // namespace engine
