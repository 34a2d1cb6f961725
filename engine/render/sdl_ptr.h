#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

/// Owning pointers for SDL objects: they free what they hold with SDL's own call.
struct SdlSurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct SdlTextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

/// A shared surface, as sprites hold their pixels.
inline std::shared_ptr<SDL_Surface> ShareSurface(SurfacePtr surface) {
  return std::shared_ptr<SDL_Surface>(surface.release(), SdlSurfaceDeleter{});
}

/// Texture of a surface for `renderer`, with alpha blending and linear filtering.
/// nullptr (and SDL's error set) when the renderer refuses.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

}  // namespace engine
