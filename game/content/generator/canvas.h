#ifndef GAME_CONTENT_GENERATOR_CANVAS_H_
#define GAME_CONTENT_GENERATOR_CANVAS_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "game/content/generator/color.h"
#include "game/content/generator/geometry.h"
#include "game/content/generator/paint.h"
#include "game/content/generator/shape.h"

namespace content {

// An alpha coverage mask, e.g. rendered text.
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<float> alpha;
};

// A float RGBA picture (premultiplied internally) that shapes are painted onto with
// anti-aliased edges. Pixel (x, y) covers [x, x+1) x [y, y+1); y grows downwards.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Moves everything painted from now on `x` pixels to the right: art laid out for a narrower
  // picture lands in the middle of a wider one, whose sides the art paints at negative x and
  // beyond its own width. Get() and the pixel operations (FlipX, MapColors) are not moved.
  void SetOriginX(int x) { origin_x_ = x; }
  int origin_x() const { return origin_x_; }

  void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
  void Fill(const Shape& shape, Color color, float opacity = 1.0f) {
    Fill(shape, Solid(color), opacity);
  }
  // Blurred edge of the given half-width: soft shadows, glows, light shafts.
  void FillSoft(const Shape& shape, const Paint& paint, float softness, float opacity = 1.0f);
  void Stroke(const Shape& shape, float width, const Paint& paint, float opacity = 1.0f);
  // Lightens (amount > 0) or darkens (< 0) what is already painted inside the shape,
  // keeping its alpha: grain, speckles, texture.
  void Modulate(const Shape& shape, const std::function<float(Vec2)>& amount);
  void FillMask(const Mask& mask, Vec2 top_left, const Paint& paint, float opacity = 1.0f);
  // Draws `source` scaled into `target` (filtered, so thumbnails stay smooth).
  void Draw(const Canvas& source, Rect target, float opacity = 1.0f);
  void FlipX();
  // Multiplies every pixel's colour, keeping alpha: e.g. greying out a disabled look.
  void MapColors(const std::function<Color(Color)>& fn);

  // Straight-alpha colour of a pixel.
  Color Get(int x, int y) const;
  // Straight-alpha RGBA bytes, row by row from the top.
  std::vector<uint8_t> ToRgba8() const;

 private:
  void Blend(int x, int y, Color straight, float coverage);
  template <typename CoverageFn>
  void Cover(const Rect& bounds, const Paint& paint, float opacity, CoverageFn coverage);

  int width_;
  int height_;
  int origin_x_ = 0;
  std::vector<Color> pixels_;  // premultiplied
};

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_CANVAS_H_
