#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_quad.h"
#include "engine/render/pixel_grid.h"
#include "engine/render/software_target.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

TextureCache::Look LookOf(const UiDrawContext& context) {
  return context.greyed ? TextureCache::Look::kGreyed : TextureCache::Look::kNormal;
}

}  // namespace

namespace {

// Copies `src` of `sprite` onto `dst` (logical pixels); on a renderer that scales on the CPU,
// from a copy kept at the drawn size, on the same output pixels.
void CopyPicture(const UiDrawContext& context, SDL_Texture* texture, const Sprite& sprite,
                 const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color) {
  if (context.textures.ScalesOnCpu(context.renderer)) {
    if (DrawWholePrescaled(context.renderer, context.textures, sprite, LookOf(context), src, dst,
                           color)) {
      return;
    }
  }
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyF(context.renderer, texture, &src, &dst);
}

}  // namespace

void Image::Draw(const UiDrawContext& context, const SDL_FRect& rect) {
  const SDL_Color c = DrawColor(context).ToSdl();
  if (c.a == 0 || rect.w <= 0 || rect.h <= 0) return;
  const std::shared_ptr<Sprite>& sprite = stateSprite() ? stateSprite() : sprite_;
  if (!sprite) {
    if (context.textures.ScalesOnCpu(context.renderer)) {
      // The software renderer's blended fill works pixel by pixel in a slow general way; a
      // picture of the colour at the same size blends the same pixels in its fast copy.
      const SDL_Rect out = PixelGrid(context.renderer).Covered(rect);
      if (out.w <= 0 || out.h <= 0) return;
      const TextureCache::Layout layout{
          {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, out.w, out.w}, {0, 0, out.h, out.h}};
      if (DrawPrescaled(context.renderer, context.textures, context.textures.SolidPixel(c),
                        TextureCache::Look::kNormal, layout, out.x, out.y,
                        SDL_Color{255, 255, 255, 255})) {
        return;
      }
    }
    // No copy at this size yet (its first frame, or a colour that changes every frame): SDL's
    // fill, or the same pixels drawn straight into the screen where that can be done.
    if (BlendFillOnTarget(context.renderer, rect, c)) return;
    SDL_SetRenderDrawBlendMode(context.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(context.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(context.renderer, &rect);
    return;
  }
  SDL_Texture* texture = context.textures.Get(context.renderer, *sprite, LookOf(context));
  if (!texture) return;
  if (type_ == Type::kSliced) {
    DrawSliced(context, texture, *sprite, rect, c);
    return;
  }
  const SDL_Rect src = sprite->rect();
  SDL_FRect dst = rect;
  if (cover_ && src.w > 0 && src.h > 0) {
    const float scale =
        std::max(rect.w / static_cast<float>(src.w), rect.h / static_cast<float>(src.h));
    const int w = std::min(src.w, std::max(1, static_cast<int>(std::lround(rect.w / scale))));
    const int h = std::min(src.h, std::max(1, static_cast<int>(std::lround(rect.h / scale))));
    const SDL_Rect part{src.x + (src.w - w) / 2, src.y + (src.h - h) / 2, w, h};
    CopyPicture(context, texture, *sprite, part, dst, c);
    return;
  }
  if (preserve_aspect_ && src.w > 0 && src.h > 0) {
    const float scale =
        std::min(rect.w / static_cast<float>(src.w), rect.h / static_cast<float>(src.h));
    dst.w = src.w * scale;
    dst.h = src.h * scale;
    dst.x = rect.x + (rect.w - dst.w) / 2;
    dst.y = rect.y + (rect.h - dst.h) / 2;
  }
  CopyPicture(context, texture, *sprite, src, dst, c);
}

void Image::DrawSliced(const UiDrawContext& context, SDL_Texture* texture, const Sprite& sprite,
                       const SDL_FRect& rect, SDL_Color color) const {
  const SDL_Rect src = sprite.rect();
  // Source columns and rows: margin, stretch, margin.
  const int sx[4] = {src.x, src.x + border_.left, src.x + src.w - border_.right, src.x + src.w};
  const int sy[4] = {src.y, src.y + border_.top, src.y + src.h - border_.bottom, src.y + src.h};
  // Margins are drawn at one canvas pixel per sprite pixel, shrunk when the rectangle is
  // smaller than both margins together.
  const float fit_x =
      std::min(1.0f, rect.w / std::max(1.0f, static_cast<float>(border_.left + border_.right)));
  const float fit_y =
      std::min(1.0f, rect.h / std::max(1.0f, static_cast<float>(border_.top + border_.bottom)));
  const float dx[4] = {rect.x, rect.x + border_.left * fit_x,
                       rect.x + rect.w - border_.right * fit_x, rect.x + rect.w};
  const float dy[4] = {rect.y, rect.y + border_.top * fit_y,
                       rect.y + rect.h - border_.bottom * fit_y, rect.y + rect.h};
  // Each edge is rounded to an output pixel once and shared by the slices on both sides of it,
  // so no seam opens between them at a fractional window scale.
  const PixelGrid grid(context.renderer);
  int px[4], py[4];
  for (int i = 0; i < 4; ++i) {
    px[i] = grid.EdgeX(dx[i]);
    py[i] = grid.EdgeY(dy[i]);
    if (i > 0) {
      px[i] = std::max(px[i], px[i - 1]);
      py[i] = std::max(py[i], py[i - 1]);
    }
  }
  if (px[3] <= px[0] || py[3] <= py[0]) return;
  if (context.textures.ScalesOnCpu(context.renderer)) {
    // The nine pieces put together once at the drawn size, and copied whole after that.
    const TextureCache::Layout layout{{sx[0], sx[1], sx[2], sx[3]},
                                      {sy[0], sy[1], sy[2], sy[3]},
                                      {0, px[1] - px[0], px[2] - px[0], px[3] - px[0]},
                                      {0, py[1] - py[0], py[2] - py[0], py[3] - py[0]}};
    if (DrawPrescaled(context.renderer, context.textures, sprite, LookOf(context), layout, px[0],
                      py[0], color)) {
      return;
    }
  }
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      if (s.w <= 0 || s.h <= 0 || px[col + 1] <= px[col] || py[row + 1] <= py[row]) continue;
      const SDL_FRect d = grid.Span(px[col], py[row], px[col + 1], py[row + 1]);
      SDL_RenderCopyF(context.renderer, texture, &s, &d);
    }
  }
}

void Image::DumpState(nlohmann::ordered_json& out) const {
  out["sprite"] = sprite_ ? sprite_->name() : "";
  out["color"] = color().ToHex();
}

}  // namespace engine
