/*
 * Two records steer the window: remembered_ comes from the store and is what gets saved, while
 * opened_ is a copy of it overlaid with this run's options. The constructor settles both before
 * showing the window. Afterwards Handle sends shortcuts to ToggleFullScreen and size changes to
 * OnResized, which update remembered_ and save it, so a run's options reach the store only through
 * a later change.
 */
#include "engine/platform/window_shape.h"

#include <algorithm>

#include "engine/prefs/preference_store.h"

namespace engine {

WindowShape::WindowShape(SdlContext& sdl, World& world, const WindowOptions& options)
    : sdl_(sdl), world_(world), key_(options.remember_key) {
  remembered_ = {kLogicalWidth, kLogicalHeight, false};
  if (world_.prefs() != nullptr && !key_.empty()) {
    if (auto state = LoadWindowState(*world_.prefs(), key_)) remembered_ = *state;
  }
  opened_ = remembered_;
  // Both sides must be positive to count: 800x0 leaves the remembered pair whole.
  if (options.width > 0 && options.height > 0) {
    opened_.width = options.width;
    opened_.height = options.height;
  }
  if (options.fullscreen) opened_.fullscreen = *options.fullscreen;

  SDL_Window* window = sdl_.window();
  // A size remembered on a bigger monitor is cut to the one the window opens on.
  SDL_Rect usable;
  int width = opened_.width, height = opened_.height;
  // A failed display lookup is negative and falls back to display 0. With a usable area of
  // 1920x1040, a remembered 2560x1440 opens at 1920x1040.
  if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &usable) == 0 &&
      usable.w >= kMinWindowSide && usable.h >= kMinWindowSide) {
    width = std::min(width, usable.w);
    height = std::min(height, usable.h);
  }
  // OnResized compares against opened_, so it must hold the cut size, or the cut would pass for a
  // player's resize.
  opened_.width = width;
  opened_.height = height;
  SDL_SetWindowMinimumSize(window, kMinWindowSide, kMinWindowSide);
  SDL_SetWindowSize(window, width, height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  if (opened_.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window);
  Refit();
}

bool WindowShape::Handle(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && IsFullScreenShortcut(event.key)) {
    // Holding the key sends repeats, which are swallowed so the mode flips once per press.
    if (!event.key.repeat) ToggleFullScreen();
    return true;
  }
  if (event.type == SDL_KEYUP && IsFullScreenShortcut(event.key)) return true;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    OnResized();
  }
  return false;
}

bool WindowShape::IsFullScreenShortcut(const SDL_KeyboardEvent& key) {
  if (key.keysym.scancode == SDL_SCANCODE_F11) return true;
  const bool enter =
      key.keysym.scancode == SDL_SCANCODE_RETURN || key.keysym.scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (key.keysym.mod & KMOD_ALT) != 0;
}

bool WindowShape::IsFullScreen() const {
  // The desktop full-screen flag includes this bit, so one test covers both modes.
  return (SDL_GetWindowFlags(sdl_.window()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowShape::ToggleFullScreen() {
  const bool fullscreen = !IsFullScreen();
  if (SDL_SetWindowFullscreen(sdl_.window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return;
  }
  remembered_.fullscreen = fullscreen;
  Remember();
  Refit();
}

void WindowShape::Refit() { world_.SetLogicalScreen(sdl_.FitLogicalScreen()); }

void WindowShape::OnResized() {
  Refit();
  // The size here is the screen's, and saving it would lose the windowed size to return to.
  if (IsFullScreen()) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(sdl_.window(), &width, &height);
  // The window's first size is the one the runner asked for (or the desktop's answer to it);
  // any other is the player's doing.
  if (width != opened_.width || height != opened_.height) size_changed_by_player_ = true;
  // The flag stays set, so dragging back to the opening size is saved too.
  if (!size_changed_by_player_) return;
  remembered_.width = std::clamp(width, kMinWindowSide, kMaxWindowSide);
  remembered_.height = std::clamp(height, kMinWindowSide, kMaxWindowSide);
  Remember();
}

void WindowShape::Remember() {
  if (world_.prefs() == nullptr || key_.empty()) return;
  SaveWindowState(*world_.prefs(), key_, remembered_);
}

}  // namespace engine
