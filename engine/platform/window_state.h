#pragma once

#include <optional>
#include <string>

namespace engine {

class PreferenceStore;

/// What a desktop window remembers between runs: its size as a window (kept while it fills the
/// screen, so leaving full screen gives it back) and whether it fills the screen.
struct WindowState {
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  bool operator==(const WindowState&) const = default;
};

/// Sizes a remembered window may have, in screen pixels per side; a remembered size outside
/// them (a file edited by hand, a monitor since replaced) is not used.
inline constexpr int kMinWindowSide = 320;
inline constexpr int kMaxWindowSide = 16384;

/// The state kept in `store` under `key`, as one JSON text {"width","height","fullscreen"};
/// nothing when the key is absent or its text is not such a record with a usable size.
std::optional<WindowState> LoadWindowState(const PreferenceStore& store, const std::string& key);
/// Keeps `state` under `key`; an unchanged state leaves the store untouched (not dirty).
void SaveWindowState(PreferenceStore& store, const std::string& key, const WindowState& state);

}  // namespace engine
