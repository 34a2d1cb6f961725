#include "engine/physics/sprite_outline.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/physics/convex_hull.h"

namespace engine {
namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Keeps a surface locked while the pixels are read.
class SurfaceLock {
 public:
  explicit SurfaceLock(SDL_Surface* surface) : surface_(surface) {
    locked_ = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  }
  ~SurfaceLock() {
    if (locked_) SDL_UnlockSurface(surface_);
  }
  SurfaceLock(const SurfaceLock&) = delete;
  SurfaceLock& operator=(const SurfaceLock&) = delete;

 private:
  SDL_Surface* surface_;
  bool locked_ = false;
};

}  // namespace

namespace {

std::vector<Vec2> ReadOutline(const Sprite& sprite, int alpha_threshold) {
  SDL_Surface* source = sprite.surface();
  if (!source || sprite.pixels_per_unit() <= 0) return {};
  // Sprites are RGBA32 by contract; anything else is converted once rather than misread.
  SurfacePtr converted;
  if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};
    source = converted.get();
  }
  SDL_Rect rect = sprite.rect();
  const SDL_Rect whole{0, 0, source->w, source->h};
  SDL_Rect inside;
  if (!SDL_IntersectRect(&rect, &whole, &inside)) return {};

  // The outer corners of the leftmost and rightmost opaque pixel of each row are enough for
  // the hull of all the pixel squares. Pixel coordinates here are relative to the sprite's
  // rectangle, y down.
  std::vector<Vec2> corners;
  {
    SurfaceLock lock(source);
    const auto* pixels = static_cast<const Uint8*>(source->pixels);
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
      const Uint8* row = pixels + static_cast<std::ptrdiff_t>(y) * source->pitch;
      int first = -1, last = -1;
      for (int x = inside.x; x < inside.x + inside.w; ++x) {
        // RGBA32 is R, G, B, A in memory order.
        if (row[x * 4 + 3] > alpha_threshold) {
          if (first < 0) first = x;
          last = x;
        }
      }
      if (first < 0) continue;
      const float top = static_cast<float>(y - rect.y);
      const float left = static_cast<float>(first - rect.x);
      const float right = static_cast<float>(last + 1 - rect.x);
      corners.insert(corners.end(), {{left, top}, {left, top + 1}, {right, top}, {right, top + 1}});
    }
  }
  if (corners.empty()) return {};

  // To local space: units of pixels_per_unit, y up, the pivot (a fraction of the rectangle
  // from its bottom-left corner) at the origin.
  const float ppu = sprite.pixels_per_unit();
  const float pivot_x = sprite.pivot().x * static_cast<float>(rect.w);
  const float pivot_y = sprite.pivot().y * static_cast<float>(rect.h);
  for (Vec2& p : corners) {
    p = {(p.x - pivot_x) / ppu, (static_cast<float>(rect.h) - p.y - pivot_y) / ppu};
  }
  return ReduceConvexPolygon(ConvexHull(std::move(corners)), kMaxPolygonVertices);
}

}  // namespace

std::vector<Vec2> OutlineFromSprite(const Sprite& sprite, int alpha_threshold) {
  // A field places the same few kinds of goods dozens of times: each sprite's pixels are read
  // once.
  if (const std::vector<Vec2>* kept = sprite.kept_outline(alpha_threshold)) return *kept;
  std::vector<Vec2> outline = ReadOutline(sprite, alpha_threshold);
  sprite.keep_outline(alpha_threshold, outline);
  return outline;
}

}  // namespace engine
