/*
 * Places a sprite in the world and draws it as one quad. Bounds, drawing and opaque cover all
 * start from DrawMatrix, so a flip or move reaches them alike. Without a sprite nothing is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/draw_quad.h"
#include "engine/render/texture_cache.h"

namespace engine {

Affine2 SpriteRenderer::DrawMatrix() const {
  const Affine2 flips{flip_x_ ? -1.0f : 1.0f, 0, 0, flip_y_ ? -1.0f : 1.0f, 0, 0};
  // Flips act first, in sprite space, so they mirror about the pivot: local x 0 to 2 becomes -2 to
  // 0.
  return transform().LocalToWorld() * flips;
}

Bounds SpriteRenderer::bounds() const {
  const Affine2 m = DrawMatrix();
  if (!sprite_) {
    const Vec2 at{m.tx, m.ty};
    return {at, {0, 0}};
  }
  const Bounds local = sprite_->local_bounds();
  const Vec2 lo = local.min(), hi = local.max();
  // Turned 45 degrees, a unit square's lo and hi share one x; the other two corners give its
  // width, about 1.41.
  const Vec2 corners[4] = {m.Apply(lo), m.Apply({hi.x, lo.y}), m.Apply(hi), m.Apply({lo.x, hi.y})};
  Vec2 min = corners[0], max = corners[0];
  for (const Vec2& c : corners) {
    min = {std::min(min.x, c.x), std::min(min.y, c.y)};
    max = {std::max(max.x, c.x), std::max(max.y, c.y)};
  }
  return Bounds::FromMinMax(min, max);
}

void SpriteRenderer::Draw(const RenderContext& context) {
  if (!sprite_) return;
  SDL_Texture* texture = context.textures.Get(context.renderer, *sprite_);
  if (!texture) return;
  DrawSpriteQuad(context, *sprite_, texture, DrawMatrix(), color_);
}

SDL_Rect SpriteRenderer::OpaqueCover(const RenderContext& context) const {
  return sprite_ ? SpriteQuadOpaqueCover(context, *sprite_, DrawMatrix(), color_) : SDL_Rect{};
}

void SpriteRenderer::DumpState(nlohmann::ordered_json& out) const {
  out["sprite"] = sprite_ ? sprite_->name() : "";
  out["color"] = color_.ToHex();
  out["sortingOrder"] = sortingOrder();
}

}  // namespace engine
