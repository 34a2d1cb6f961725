#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {
namespace {

// Rec. 601 luma keeps the brightness order of the colours, so a greyed button still reads.
SurfacePtr GreyCopy(SDL_Surface* source) {
  SurfacePtr grey(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
  if (!grey) return nullptr;
  SDL_LockSurface(grey.get());
  for (int y = 0; y < grey->h; ++y) {
    auto* row = static_cast<Uint8*>(grey->pixels) + y * grey->pitch;
    for (int x = 0; x < grey->w; ++x) {
      Uint8* p = row + x * 4;
      const auto luma = static_cast<Uint8>((299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000);
      p[0] = p[1] = p[2] = luma;
    }
  }
  SDL_UnlockSurface(grey.get());
  return grey;
}

SurfacePtr MakeDot() {
  constexpr int kSize = 32;
  SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
  if (!dot) return nullptr;
  const float radius = kSize / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    auto* row = static_cast<Uint8*>(dot->pixels) + y * dot->pitch;
    for (int x = 0; x < kSize; ++x) {
      const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
      const float d = std::sqrt(dx * dx + dy * dy) / radius;
      const float alpha = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
      Uint8* p = row + x * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<Uint8>(alpha * 255);
    }
  }
  return dot;
}

}  // namespace

TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* TextureCache::Get(SDL_Renderer* renderer, const Sprite& sprite, Look look) {
  SDL_Surface* surface = sprite.surface();
  if (!renderer || !surface) return nullptr;
  const Key key{renderer, {surface, look}};
  auto it = entries_.find(key);
  if (it != entries_.end()) return it->second.texture.get();
  TexturePtr texture;
  if (look == Look::kGreyed) {
    SurfacePtr grey = GreyCopy(surface);
    texture = MakeTexture(renderer, grey.get());
  } else {
    texture = MakeTexture(renderer, surface);
  }
  if (!texture) {
    Log::Warning("Cannot make a texture for sprite '" + sprite.name() + "': " + SDL_GetError());
  }
  // The entry is kept even when it failed, so a broken picture warns once, not every frame.
  Entry entry{sprite.shared_surface(), std::move(texture)};
  SDL_Texture* raw = entry.texture.get();
  entries_.emplace(key, std::move(entry));
  return raw;
}

SDL_Texture* TextureCache::Dot(SDL_Renderer* renderer) {
  auto it = dots_.find(renderer);
  if (it != dots_.end()) return it->second.get();
  SurfacePtr dot = MakeDot();
  TexturePtr texture = MakeTexture(renderer, dot.get());
  SDL_Texture* raw = texture.get();
  dots_.emplace(renderer, std::move(texture));
  return raw;
}

void TextureCache::Forget(SDL_Renderer* renderer) {
  std::erase_if(entries_, [&](const auto& entry) { return entry.first.first == renderer; });
  dots_.erase(renderer);
}

}  // namespace engine
