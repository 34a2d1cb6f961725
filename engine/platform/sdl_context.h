#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/screen.h"

namespace engine {

/// SDL, its image, font and mixer libraries, and one render target: a window or, headless,
/// an offscreen picture drawn by the software renderer. One per process at a time.
class SdlContext {
 public:
  enum class Mode { kWindow, kHeadless };

  /// Starts SDL; a window is titled `title`. Headless, the offscreen picture is
  /// `output_width` x `output_height` pixels and shows the logical screen as a window of that
  /// size would (see FitLogicalScreen). Returns nullptr and sets `error` when it cannot (no
  /// display, say, or a size below 1 pixel).
  static std::unique_ptr<SdlContext> Create(Mode mode, const std::string& title, std::string* error,
                                            int output_width = kLogicalWidth,
                                            int output_height = kLogicalHeight);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  Mode mode() const { return mode_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  bool audio_open() const { return audio_open_; }

  /// Fits the logical screen to the output's present size and returns it: as wide as the
  /// output's shape asks (engine/screen.h) and filling the whole output; an output of a shape
  /// beyond the range shows the nearest screen scaled to fit and centred, black bars on the
  /// sides that are left over. Call it again whenever the window changes size.
  ScreenSize FitLogicalScreen();
  /// The logical screen the last fit chose.
  ScreenSize logical_screen() const { return logical_screen_; }
  /// Whether the last fit drew the logical screen over every output pixel (no bars), from the
  /// output's corner.
  bool fills_output() const { return fills_output_; }

  /// Writes what the screen shows now (the last rendered frame) as a PNG of the output size,
  /// bars included.
  bool SaveScreenshot(const std::filesystem::path& path) const;

 private:
  SdlContext() = default;

  Mode mode_ = Mode::kHeadless;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;  // headless only
  SDL_Renderer* renderer_ = nullptr;
  bool audio_open_ = false;
  ScreenSize logical_screen_;
  bool fills_output_ = false;
};

}  // namespace engine
