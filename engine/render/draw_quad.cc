#include "engine/render/draw_quad.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/pixel_grid.h"

namespace engine {
namespace {

// The tint travels in the vertices, as SDL_RenderGeometry ignores the texture's colour and alpha
// mods.
void DrawSkewed(const RenderContext& context, const Sprite& sprite, SDL_Texture* texture,
                const Affine2& m, SDL_Color color) {
  const Bounds local = sprite.local_bounds();
  const Vec2 lo = local.min(), hi = local.max();
  const SDL_Rect r = sprite.rect();
  const float tw = static_cast<float>(sprite.surface()->w);
  const float th = static_cast<float>(sprite.surface()->h);
  // Texture coordinates are fractions of the whole image: a rect at x 32, 64 wide, in a 128 pixel
  // image gives u from 0.25 to 0.75.
  const float u0 = r.x / tw, u1 = (r.x + r.w) / tw, v0 = r.y / th, v1 = (r.y + r.h) / th;
  // Image rows run top down while local y runs up: the top edge (hi.y) takes v0.
  const Vec2 corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i] = {context.ToScreen(m.Apply(corners[i])), color, uv[i]};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(context.renderer, texture, vertices, 4, indices, 6);
}

// Where DrawSpriteQuad puts a sprite: the world map split into a turn (cs, sn), a signed y
// scale and a skew, and the unturned box around the pivot on the screen.
struct Placement {
  bool shown = false;  // false: flattened to nothing
  bool skewed = false;
  float cs = 1, sn = 0, sy = 1;
  SDL_FRect dst{};      // logical pixels, before the turn
  SDL_FPoint origin{};  // the pivot on the screen
};

Placement Place(const RenderContext& context, const Sprite& sprite, const Affine2& m) {
  Placement p;
  const float sx = std::sqrt(m.a * m.a + m.b * m.b);
  if (sx == 0) return p;
  p.cs = m.a / sx;
  p.sn = m.b / sx;
  // The second column seen from the rotated frame: (skew, signed y scale).
  const float skew = p.cs * m.c + p.sn * m.d;
  p.sy = -p.sn * m.c + p.cs * m.d;
  if (p.sy == 0) return p;
  p.shown = true;
  p.skewed = std::fabs(skew) > 1e-4f * (sx + std::fabs(p.sy));
  const Bounds local = sprite.local_bounds();
  const float x0 = local.min().x * sx, x1 = local.max().x * sx;
  const float y_a = local.min().y * p.sy, y_b = local.max().y * p.sy;
  const float y_min = std::fmin(y_a, y_b), y_max = std::fmax(y_a, y_b);
  const float k = context.camera.PixelsPerUnit();
  p.origin = context.ToScreen({m.tx, m.ty});
  p.dst = {p.origin.x + x0 * k, p.origin.y - y_max * k, (x1 - x0) * k, (y_max - y_min) * k};
  return p;
}

// Upright and unmirrored on a renderer that scales on the CPU: drawn from a copy kept at its
// drawn size when there is one.
bool UprightOnCpu(const RenderContext& context, const Placement& p) {
  return !p.skewed && p.sn == 0 && p.cs > 0 && p.sy > 0 &&
         context.textures.ScalesOnCpu(context.renderer);
}

// The layout of all of `src` on the output pixels the software renderer covers with `dst`,
// which it returns in `out`.
TextureCache::Layout WholeLayout(SDL_Renderer* renderer, const SDL_Rect& src, const SDL_FRect& dst,
                                 SDL_Rect* out) {
  *out = PixelGrid(renderer).Covered(dst);
  return {{src.x, src.x, src.x + src.w, src.x + src.w},
          {src.y, src.y, src.y + src.h, src.y + src.h},
          {0, 0, out->w, out->w},
          {0, 0, out->h, out->h}};
}

// One cell: all of `src` stretched to w x h.
TextureCache::Layout Stretched(const SDL_Rect& src, int w, int h) {
  return {{src.x, src.x, src.x + src.w, src.x + src.w},
          {src.y, src.y, src.y + src.h, src.y + src.h},
          {0, 0, w, w},
          {0, 0, h, h}};
}

}  // namespace

bool DrawPrescaled(SDL_Renderer* renderer, TextureCache& textures, const Sprite& sprite,
                   TextureCache::Look look, const TextureCache::Layout& layout, int x, int y,
                   SDL_Color color) {
  const TextureCache::Scaled scaled = textures.GetScaled(renderer, sprite, look, layout);
  if (!scaled.texture) return false;
  const int w = layout.output_x[3] - layout.output_x[0];
  const int h = layout.output_y[3] - layout.output_y[0];
  SDL_SetTextureColorMod(scaled.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(scaled.texture, color.a);
  // A tint alpha below 255 needs blending even when the copy itself is opaque.
  SDL_SetTextureBlendMode(
      scaled.texture, scaled.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_Rect src{0, 0, w, h};
  const SDL_FRect dst = PixelGrid(renderer).Span(x, y, x + w, y + h);
  SDL_RenderCopyF(renderer, scaled.texture, &src, &dst);
  return true;
}

bool DrawWholePrescaled(SDL_Renderer* renderer, TextureCache& textures, const Sprite& sprite,
                        TextureCache::Look look, const SDL_Rect& src, const SDL_FRect& dst,
                        SDL_Color color) {
  SDL_Rect out{};
  const TextureCache::Layout layout = WholeLayout(renderer, src, dst, &out);
  if (out.w <= 0 || out.h <= 0) return true;
  return DrawPrescaled(renderer, textures, sprite, look, layout, out.x, out.y, color);
}

SDL_Rect SpriteQuadOpaqueCover(const RenderContext& context, const Sprite& sprite, const Affine2& m,
                               Color tint) {
  if (tint.ToSdl().a != 255) return {};
  const Placement p = Place(context, sprite, m);
  if (!p.shown || !UprightOnCpu(context, p)) return {};
  SDL_Rect out{};
  const TextureCache::Layout layout = WholeLayout(context.renderer, sprite.rect(), p.dst, &out);
  if (out.w <= 0 || out.h <= 0) return {};
  const TextureCache::Scaled scaled =
      context.textures.FindScaled(context.renderer, sprite, TextureCache::Look::kNormal, layout);
  return scaled.texture && scaled.opaque ? out : SDL_Rect{};
}

void DrawSpriteQuad(const RenderContext& context, const Sprite& sprite, SDL_Texture* texture,
                    const Affine2& m, Color tint) {
  const SDL_Color color = tint.ToSdl();
  if (color.a == 0) return;
  const Placement p = Place(context, sprite, m);
  if (!p.shown) return;
  if (p.skewed) {
    DrawSkewed(context, sprite, texture, m, color);
    return;
  }
  const SDL_Rect src = sprite.rect();
  const bool upright = UprightOnCpu(context, p);
  if (upright) {
    // Drawn from a copy at its drawn size when one is kept (a level's backdrop, goods lying
    // still), on the pixels the renderer would cover, so the picture is the same, only not
    // scaled again every frame.
    if (DrawWholePrescaled(context.renderer, context.textures, sprite, TextureCache::Look::kNormal,
                           src, p.dst, color)) {
      return;
    }
  }
  const SDL_FPoint center{p.origin.x - p.dst.x, p.origin.y - p.dst.y};
  const double angle = -std::atan2(p.sn, p.cs) * kRadToDeg;
  SDL_Texture* from = texture;
  SDL_Rect from_rect = src;
  // SDL's software renderer first scales the picture to the whole-pixel size of the box (its
  // logical size cut to whole numbers), then turns or mirrors that. A copy kept at that size
  // (a mouse walking, the swinging claw) is the same scaled picture, so it is used instead.
  // Only turned draws use it, so it stays blended as made.
  const int w = static_cast<int>(p.dst.w), h = static_cast<int>(p.dst.h);
  if (!upright && context.textures.ScalesOnCpu(context.renderer) && w > 0 && h > 0 &&
      (w != src.w || h != src.h)) {
    const TextureCache::Scaled scaled =
        context.textures.GetScaled(context.renderer, sprite, TextureCache::Look::kNormal,
                                   Stretched(src, w, h), TextureCache::Use::kTurned);
    if (scaled.texture) {
      from = scaled.texture;
      from_rect = {0, 0, w, h};
    }
  }
  SDL_SetTextureColorMod(from, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(from, color.a);
  SDL_RenderCopyExF(context.renderer, from, &from_rect, &p.dst, angle, &center,
                    p.sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace engine
