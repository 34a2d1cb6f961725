/*
 * Draws a sprite under an affine map by the simplest SDL call that can show it. DrawSpriteQuad()
 * splits the map into rotation, scale and skew. A skewed map goes to DrawSkewed() as two
 * triangles; an upright one on a CPU-scaling renderer first tries DrawWholePrescaled(), which
 * builds a plain stretch layout for DrawPrescaled(). The rest, and a try that returned false, end
 * in SDL's rotated copy. Colour and alpha mods stay on a texture between draws, so both copy paths
 * set them again before drawing.
 */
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
  const SDL_Rect out = PixelGrid(renderer).Covered(dst);
  // Covering no output pixel counts as done; false would send the caller on to the full texture.
  if (out.w <= 0 || out.h <= 0) return true;
  // Doubled first and last cuts leave the outer bands empty, so the middle band stretches over
  // everything: a source 80 wide at x 0 on 40 pixels maps {0,0,80,80} to {0,0,40,40}.
  const TextureCache::Layout layout{{src.x, src.x, src.x + src.w, src.x + src.w},
                                    {src.y, src.y, src.y + src.h, src.y + src.h},
                                    {0, 0, out.w, out.w},
                                    {0, 0, out.h, out.h}};
  return DrawPrescaled(renderer, textures, sprite, look, layout, out.x, out.y, color);
}

void DrawSpriteQuad(const RenderContext& context, const Sprite& sprite, SDL_Texture* texture,
                    const Affine2& m, Color tint) {
  const SDL_Color color = tint.ToSdl();
  if (color.a == 0) return;
  // The length of the first column is never negative, so a mirror in x appears as a half turn with
  // a negative sy: a = -1, d = 1 gives cs = -1 and sy = -1. Zero must leave before the division
  // below.
  const float sx = std::sqrt(m.a * m.a + m.b * m.b);
  if (sx == 0) return;
  const float cs = m.a / sx, sn = m.b / sx;
  // The second column seen from the rotated frame: (skew, signed y scale).
  const float skew = cs * m.c + sn * m.d;
  const float sy = -sn * m.c + cs * m.d;
  if (sy == 0) return;
  // The limit grows with the scale, so rounding in a plain rotation does not count as skew; at
  // scale 1 by 1 it is 0.0002.
  if (std::fabs(skew) > 1e-4f * (sx + std::fabs(sy))) {
    DrawSkewed(context, sprite, texture, m, color);
    return;
  }
  const Bounds local = sprite.local_bounds();
  const float x0 = local.min().x * sx, x1 = local.max().x * sx;
  const float y_a = local.min().y * sy, y_b = local.max().y * sy;
  // A negative sy swaps the two ends, and the height below must stay positive.
  const float y_min = std::fmin(y_a, y_b), y_max = std::fmax(y_a, y_b);
  const float k = context.camera.PixelsPerUnit();
  const SDL_FPoint origin = context.ToScreen({m.tx, m.ty});
  const SDL_FRect dst{origin.x + x0 * k, origin.y - y_max * k, (x1 - x0) * k, (y_max - y_min) * k};
  const SDL_Rect src = sprite.rect();
  if (sn == 0 && cs > 0 && sy > 0 && context.textures.ScalesOnCpu(context.renderer)) {
    // Upright and unmirrored on a renderer that scales on the CPU: drawn from a copy at its
    // drawn size when one is kept (a level's backdrop, goods lying still), on the pixels the
    // renderer would cover, so the picture is the same, only not scaled again every frame.
    if (DrawWholePrescaled(context.renderer, context.textures, sprite, TextureCache::Look::kNormal,
                           src, dst, color)) {
      return;
    }
  }
  // SDL turns the rectangle about this point, given relative to its corner, which keeps the pivot
  // in place.
  const SDL_FPoint center{origin.x - dst.x, origin.y - dst.y};
  // SDL's angles run clockwise on screen while the map's run anticlockwise with y up, hence the
  // minus: a = 0, b = 1 gives -90.
  const double angle = -std::atan2(sn, cs) * kRadToDeg;
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyExF(context.renderer, texture, &src, &dst, angle, &center,
                    sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace engine
