#pragma once

#include <SDL.h>

namespace engine {

/// The output pixels a renderer's logical coordinates land on. The renderer scales the logical
/// screen to the window by a fractional factor, and draws each rectangle on the whole pixels its
/// own rounding picks: two pictures meant to touch can then leave a column of background between
/// them. Rectangles snapped here have both edges on output pixel edges, so neighbours share them.
class PixelGrid {
 public:
  /// The grid of `renderer`'s present scale.
  explicit PixelGrid(SDL_Renderer* renderer);
  PixelGrid(float scale_x, float scale_y) : scale_x_(scale_x), scale_y_(scale_y) {}

  float scale_x() const { return scale_x_; }
  float scale_y() const { return scale_y_; }

  /// The output pixel edge nearest to a logical coordinate.
  int EdgeX(float x) const;
  int EdgeY(float y) const;
  /// The logical rectangle that covers exactly the output pixels [x0, x1) x [y0, y1) on every
  /// renderer: its corner and size, scaled, are whole numbers (never a hair below one, which a
  /// truncating renderer would take as one pixel less).
  SDL_FRect Span(int x0, int y0, int x1, int y1) const;
  /// The output pixels SDL's software renderer covers with `rect`: corner and size scaled and
  /// each cut to a whole number on its own. A copy drawn on exactly these pixels is the same
  /// picture that renderer draws for `rect`.
  SDL_Rect Covered(const SDL_FRect& rect) const;
  /// `rect` with its edges moved to the nearest output pixel edges.
  SDL_FRect Snap(const SDL_FRect& rect) const;

 private:
  float scale_x_ = 1, scale_y_ = 1;
};

}  // namespace engine
