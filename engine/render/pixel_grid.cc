#include "engine/render/pixel_grid.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

int Edge(float logical, float scale) {
  return static_cast<int>(std::lround(static_cast<double>(logical) * scale));
}

// The logical coordinate whose scaled value, in float as the renderers compute it, is `pixels`
// or a hair away from zero past it: truncation and rounding then both give `pixels`.
float ToLogical(int pixels, float scale) {
  if (scale == 0) return 0;
  float logical = static_cast<float>(pixels) / scale;
  const float away =
      pixels < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  for (int step = 0; step < 8 && static_cast<int>(scale * logical) != pixels; ++step) {
    logical = std::nextafter(logical, away);
  }
  return logical;
}

}  // namespace

PixelGrid::PixelGrid(SDL_Renderer* renderer) {
  SDL_RenderGetScale(renderer, &scale_x_, &scale_y_);
  if (scale_x_ <= 0) scale_x_ = 1;
  if (scale_y_ <= 0) scale_y_ = 1;
}

int PixelGrid::EdgeX(float x) const { return Edge(x, scale_x_); }
int PixelGrid::EdgeY(float y) const { return Edge(y, scale_y_); }

SDL_FRect PixelGrid::Span(int x0, int y0, int x1, int y1) const {
  return {ToLogical(x0, scale_x_), ToLogical(y0, scale_y_), ToLogical(x1 - x0, scale_x_),
          ToLogical(y1 - y0, scale_y_)};
}

SDL_Rect PixelGrid::Covered(const SDL_FRect& rect) const {
  return {static_cast<int>(scale_x_ * rect.x), static_cast<int>(scale_y_ * rect.y),
          static_cast<int>(scale_x_ * rect.w), static_cast<int>(scale_y_ * rect.h)};
}

SDL_FRect PixelGrid::Snap(const SDL_FRect& rect) const {
  return Span(EdgeX(rect.x), EdgeY(rect.y), EdgeX(rect.x + rect.w), EdgeY(rect.y + rect.h));
}

}  // namespace engine
