#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/color.h"
#include "engine/render/sdl_ptr.h"
#include "engine/render/sprite.h"

namespace engine::testing {

/// SDL's dummy video driver and a software renderer drawing into a 1280x720 RGBA picture,
/// which the tests read back. Each test gets a fresh picture cleared to opaque black.
class HeadlessCanvas {
 public:
  HeadlessCanvas();
  ~HeadlessCanvas();
  HeadlessCanvas(const HeadlessCanvas&) = delete;
  HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_.get(); }
  void Clear(Color color = Color::Black());
  /// The pixel at (x, y) of the picture (after flushing queued draws).
  SDL_Color Pixel(int x, int y) const;

 private:
  SurfacePtr surface_;
  SDL_Renderer* renderer_ = nullptr;
};

/// A sprite of one flat colour, `width` x `height` pixels.
std::shared_ptr<Sprite> SolidSprite(const std::string& name, int width, int height, Color color,
                                    Vec2 pivot = {0.5f, 0.5f}, float pixels_per_unit = 100);

/// A fresh empty folder under the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Colour channels agree within `tolerance` (0..255).
::testing::AssertionResult ColorNear(SDL_Color actual, SDL_Color expected, int tolerance = 3);

}  // namespace engine::testing
