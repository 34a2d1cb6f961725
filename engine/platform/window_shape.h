#pragma once

#include <SDL.h>

#include <string>

#include "engine/platform/sdl_context.h"
#include "engine/platform/window_runner.h"
#include "engine/platform/window_state.h"
#include "engine/world.h"

namespace engine {

/// The desktop window's shape over a run: it opens the window at the remembered (or asked)
/// size and mode, toggles full screen on F11 and Alt+Enter, refits the logical screen to every
/// new size, and remembers what the player does to the window in the preference store.
/// What the options ask for one run is not remembered unless the player changes it.
class WindowShape {
 public:
  /// Sizes and shows the (hidden) window of `sdl` and fits `world`'s logical screen to it.
  WindowShape(SdlContext& sdl, World& world, const WindowOptions& options);

  /// Takes the events that change the window's shape; true when `event` was a full-screen
  /// shortcut, which nothing else should see.
  bool Handle(const SDL_Event& event);

 private:
  static bool IsFullScreenShortcut(const SDL_KeyboardEvent& key);
  bool IsFullScreen() const;
  void ToggleFullScreen();
  void Refit();
  void OnResized();
  void Remember();

  SdlContext& sdl_;
  World& world_;
  std::string key_;
  WindowState remembered_;  // what the store holds, or will when the player changes something
  WindowState opened_;      // what the window was opened as
  bool size_changed_by_player_ = false;
};

}  // namespace engine
