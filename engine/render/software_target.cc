#include "engine/render/software_target.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

SDL_Renderer* known_renderer = nullptr;
SDL_Surface* known_target = nullptr;

// Whether `renderer` draws logical pixel (x, y) on pixel (x, y) of its whole target.
bool OneToOne(SDL_Renderer* renderer, const SDL_Surface* target) {
  if (SDL_GetRenderTarget(renderer) != nullptr || SDL_RenderIsClipEnabled(renderer)) return false;
  float scale_x = 0, scale_y = 0;
  SDL_RenderGetScale(renderer, &scale_x, &scale_y);
  if (scale_x != 1.0f || scale_y != 1.0f) return false;
  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  return viewport.x == 0 && viewport.y == 0 && viewport.w == target->w && viewport.h == target->h;
}

// Four 8-bit channels, one of them alpha: the pictures SDL blends with its RGBA loop.
bool EightBitChannels(const SDL_PixelFormat* format) {
  return format->BytesPerPixel == 4 && format->Amask != 0 && format->Rloss == 0 &&
         format->Gloss == 0 && format->Bloss == 0 && format->Aloss == 0;
}

}  // namespace

void SetSoftwareTarget(SDL_Renderer* renderer, SDL_Surface* target) {
  known_renderer = target ? renderer : nullptr;
  known_target = renderer ? target : nullptr;
}

bool BlendFillOnTarget(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color color) {
  SDL_Surface* target = known_target;
  if (renderer == nullptr || renderer != known_renderer || target == nullptr ||
      !EightBitChannels(target->format) || !OneToOne(renderer, target)) {
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  // What is queued is drawn first, so the fill lands on it as it would in the queue.
  SDL_RenderFlush(renderer);
  // The pixels SDL's software renderer fills: corner and size each cut to a whole number, at
  // least one pixel wide and high, then clipped to the picture.
  const SDL_Rect asked{static_cast<int>(rect.x), static_cast<int>(rect.y),
                       std::max(static_cast<int>(rect.w), 1),
                       std::max(static_cast<int>(rect.h), 1)};
  const SDL_Rect whole{0, 0, target->w, target->h};
  SDL_Rect fill{};
  if (!SDL_IntersectRect(&asked, &whole, &fill)) return true;

  // SDL's blend of a fill, channel by channel: the colour premultiplied by its alpha, plus what
  // is there times the rest, each product divided by 255 and cut; as a table per channel value.
  const unsigned alpha = color.a, rest = 255 - alpha;
  std::array<Uint8, 256> kept;
  for (unsigned v = 0; v < 256; ++v) kept[v] = static_cast<Uint8>(rest * v / 255);
  const SDL_PixelFormat* format = target->format;
  const Uint32 added = (color.r * alpha / 255) << format->Rshift |
                       (color.g * alpha / 255) << format->Gshift |
                       (color.b * alpha / 255) << format->Bshift | alpha << format->Ashift;
  const int shifts[4] = {format->Rshift, format->Gshift, format->Bshift, format->Ashift};
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  for (int y = fill.y; y < fill.y + fill.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
    for (int x = fill.x; x < fill.x + fill.w; ++x) {
      const Uint32 pixel = row[x];
      Uint32 out = added;
      for (const int shift : shifts) out += Uint32{kept[(pixel >> shift) & 0xff]} << shift;
      row[x] = out;
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return true;
}

}  // namespace engine
