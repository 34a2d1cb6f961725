#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <utility>

#include "engine/render/sdl_ptr.h"
#include "engine/render/sprite.h"

namespace engine {

/// GPU copies of sprite pictures, made on first use for the renderer that draws them.
/// The cache keeps every picture it copied alive, so a texture never outlives its pixels'
/// identity. Destroy the cache (with its world) before the renderer it drew for.
class TextureCache {
 public:
  enum class Look { kNormal, kGreyed };

  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture of the whole image `sprite` is cut from, in the given look; nullptr when
  /// the sprite has no pixels or the renderer cannot make it.
  SDL_Texture* Get(SDL_Renderer* renderer, const Sprite& sprite, Look look = Look::kNormal);
  /// A soft white disc (32x32) that particles and dots are tinted from.
  SDL_Texture* Dot(SDL_Renderer* renderer);
  /// Drops every texture made for `renderer` (call before destroying a renderer that
  /// a living world drew into).
  void Forget(SDL_Renderer* renderer);
  int size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::shared_ptr<SDL_Surface> pixels;  // keeps the key's address from being reused
    TexturePtr texture;
  };
  using Key = std::pair<SDL_Renderer*, std::pair<SDL_Surface*, Look>>;
  std::map<Key, Entry> entries_;
  std::map<SDL_Renderer*, TexturePtr> dots_;
};

}  // namespace engine
