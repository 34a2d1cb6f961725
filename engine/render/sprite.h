#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace engine {

/// A picture: a region of a texture with a pivot, as the content manifest describes it.
/// Sprites are shared, immutable assets; components refer to them by shared pointer.
class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<SDL_Surface> surface, SDL_Rect rect, Vec2 pivot,
         float pixels_per_unit)
      : name_(std::move(name)),
        surface_(std::move(surface)),
        rect_(rect),
        pivot_(pivot),
        pixels_per_unit_(pixels_per_unit) {}
  /// Pixels made by `load` when first wanted (drawn, outlined): a picture that is placed but
  /// never shown costs no read. `rect` must be known without them; `load` may give nullptr.
  using Loader = std::function<std::shared_ptr<SDL_Surface>()>;
  Sprite(std::string name, SDL_Rect rect, Vec2 pivot, float pixels_per_unit, Loader load)
      : name_(std::move(name)),
        load_(std::move(load)),
        rect_(rect),
        pivot_(pivot),
        pixels_per_unit_(pixels_per_unit) {}

  const std::string& name() const { return name_; }
  /// CPU pixels (RGBA32) of the whole image the sprite is cut from; kept for outlines.
  SDL_Surface* surface() const { return shared_surface().get(); }
  /// The same pixels as a shared owner, for caches that must keep them alive.
  const std::shared_ptr<SDL_Surface>& shared_surface() const {
    if (load_) {
      // Cleared before the call, so a loader that fails is not tried every frame.
      const Loader load = std::move(load_);
      load_ = nullptr;
      surface_ = load();
    }
    return surface_;
  }
  /// The sprite's region of the image, in pixels (y down).
  SDL_Rect rect() const { return rect_; }
  /// Pivot as a fraction of the rectangle, from its bottom-left corner.
  Vec2 pivot() const { return pivot_; }
  float pixels_per_unit() const { return pixels_per_unit_; }
  /// Size in world units.
  Vec2 size() const {
    return {static_cast<float>(rect_.w) / pixels_per_unit_,
            static_cast<float>(rect_.h) / pixels_per_unit_};
  }
  /// Bounds in the sprite's local space (world units, pivot at the origin).
  Bounds local_bounds() const {
    const Vec2 s = size();
    const Vec2 min{-pivot_.x * s.x, -pivot_.y * s.y};
    return Bounds::FromMinMax(min, min + s);
  }

  /// The GPU copy for the renderer in use; made on first use by the render system.
  SDL_Texture* texture() const { return texture_.get(); }
  void set_texture(std::shared_ptr<SDL_Texture> texture) { texture_ = std::move(texture); }

  /// An outline of the opaque pixels kept with the sprite (see OutlineFromSprite), by alpha
  /// threshold: the pixels never change once the sprite is made, so it is read once.
  const std::vector<Vec2>* kept_outline(int alpha_threshold) const {
    for (const auto& [threshold, outline] : outlines_) {
      if (threshold == alpha_threshold) return &outline;
    }
    return nullptr;
  }
  void keep_outline(int alpha_threshold, std::vector<Vec2> outline) const {
    outlines_.emplace_back(alpha_threshold, std::move(outline));
  }

 private:
  std::string name_;
  mutable Loader load_;
  mutable std::shared_ptr<SDL_Surface> surface_;
  SDL_Rect rect_;
  Vec2 pivot_;
  float pixels_per_unit_;
  std::shared_ptr<SDL_Texture> texture_;
  mutable std::vector<std::pair<int, std::vector<Vec2>>> outlines_;
};

}  // namespace engine
